// Letterbox scaling: the whole content area shown at the largest scale that fits the
// window, centred, with bars at two edges. Converts between window pixels and content units.
#pragma once

#include "engine/geometry.hpp"

namespace engine {

struct Letterbox {
    float contentWidth = 1280;
    float contentHeight = 800;
    float windowWidth = 1280;
    float windowHeight = 800;

    static Letterbox fit(float contentWidth, float contentHeight, float windowWidth, float windowHeight) {
        return {contentWidth, contentHeight, windowWidth, windowHeight};
    }
    float scale() const;  // window pixels per content unit
    Vec2 offset() const;  // window position of the content area's top left corner
    Vec2 toContent(Vec2 windowPixel) const;
    Vec2 toWindow(Vec2 contentPoint) const;
    // The whole window in content coordinates (the content area plus the bars).
    Rect visibleContentRect() const;
};

}  // namespace engine
