// Decoding a level's pictures before they are first drawn. The renderer decodes a picture
// the first time its texture is asked for, which for a room picture takes several
// milliseconds; a level scene whose first frame asked for all of its pictures at once would
// stall that frame. A loader queues the pictures of what it built and asks the renderer for
// one texture a frame while it shows the level's name, so each frame carries at most one
// decode and the level's first frames find every texture made.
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
    // Asks the renderer for the next queued texture; false when nothing was left to do.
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
