// Readying a level's pictures before they are first drawn. Decoding a room picture takes
// several milliseconds; a level scene whose first frame decoded all of its pictures at once
// would stall that frame. A loader queues the pictures of what it built and asks the renderer
// to ready one a frame while it shows the level's name: a renderer that decodes ahead only
// makes sure the picture is on its way (its decoder's thread and the frames' start do the
// work, so a logic step never waits on a decode), another decodes it then, so each frame
// carries at most one decode. Either way the level's first frames find every texture made.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/platform.hpp"

namespace game {

class PicturePreload {
public:
    explicit PicturePreload(engine::Renderer& renderer) : m_renderer(renderer) {}

    // Queues the picture files that the object and its children are drawn from (a picture's
    // file, a sheet's or sprite's image); a file already queued is not queued again.
    void add(const engine::DisplayObject& object);
    void addPath(const std::string& path);
    // Asks the renderer to ready the next queued picture; false when nothing was left to do.
    bool step();
    bool isDone() const { return m_next >= m_paths.size(); }
    const std::vector<std::string>& paths() const { return m_paths; }
    // Forgets the queue (the pictures already made stay in the renderer's cache).
    void clear();

private:
    engine::Renderer& m_renderer;
    std::vector<std::string> m_paths;  // in queuing order
    size_t m_next = 0;
};

}  // namespace game
