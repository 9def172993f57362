// The letterbox border pictures that every screen lays over its content: where the screen's
// aspect differs from the content area's, the bars show these instead of black.
#pragma once

#include "engine/display.hpp"

namespace game {

struct SceneParts;

// Lays the four border pictures (topBorder, downBorder, leftBorder, rightBorder) just outside
// the content area, on top of what `view` holds so far.
void addBorders(const SceneParts& parts, engine::Group& view);

}  // namespace game
