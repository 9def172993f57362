// Sprite-sheet descriptors: where each picture of a sheet image lies and under which name.
// A descriptor's name is its image's path with dots for slashes and without ".png"
// ("images.levels.level12.kaset" describes images/levels/level12/kaset.png). Frame numbers
// run from 1; frame names are case-sensitive and kept exactly as the game spells them.
// Sizes are in content units of the plain image; an "@2x" image maps onto the same size.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace game {

struct DescriptorFrame {
    std::string name;
    engine::SheetFrame frame;  // sourceWidth 0: not trimmed
};

struct SheetDescriptor {
    int sheetContentWidth = 0;
    int sheetContentHeight = 0;
    std::vector<DescriptorFrame> frames;  // in frame-number order

    // The image sheet of `imagePath` built from this frame list.
    engine::SheetRef getSheet(const std::string& imagePath) const;
    // The frame number of a name, or nothing when the sheet holds no such frame.
    std::optional<int> getFrameIndex(const std::string& name) const;
};

// The descriptor of that name, or nothing.
std::optional<SheetDescriptor> sheetDescriptor(const std::string& name);
// Every descriptor's name, for the content generator and the content check.
std::vector<std::string> sheetDescriptorNames();
// "images/levels/level1/objeler.png" -> "images.levels.level1.objeler", and back.
std::string descriptorNameOf(const std::string& imagePath);
std::string imagePathOf(const std::string& descriptorName);

}  // namespace game
