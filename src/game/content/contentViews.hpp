// The files of the content header made into display objects at their file's size (times a
// scale, for the pictures that follow imageMultiplier), so that a scene names a file once.
#pragma once

#include <memory>

#include "engine/display.hpp"
#include "game/content/contentFiles.hpp"

namespace game::content {

// The picture at its width and height times `scale`.
inline std::shared_ptr<engine::Image> newPicture(engine::Display& display, engine::Group* parent,
                                                 const Picture& picture, float scale = 1) {
    return display.newImageRect(parent, picture.path, float(picture.width) * scale, float(picture.height) * scale);
}

// The sheet cut into its frames, as the file is drawn.
inline std::shared_ptr<const engine::ImageSheet> gridSheet(const GridSheet& grid) {
    return engine::ImageSheet::grid(grid.path, grid.frameWidth, grid.frameHeight, grid.frames, grid.sheetWidth());
}

}  // namespace game::content
