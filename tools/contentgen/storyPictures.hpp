// The cutscene pictures beside the captions laid over them, as cutscenes.cpp paints them: the
// tests hold the captions against the game's cutscenes and the fire against the story.
#pragma once

#include <string>
#include <vector>

namespace contentgen {

struct StoryPicture {
    std::string path;
    std::string subject;     // what it shows
    std::string captionKey;  // the caption over it; empty for none
    bool burns = false;      // it shows a fire burning
};

// Every cutscene picture of the generator's table, in its order.
std::vector<StoryPicture> storyPictures();

}  // namespace contentgen
