// Letterbox arithmetic.
#include "engine/letterbox.hpp"

#include <algorithm>

namespace engine {

float Letterbox::scale() const {
    // A size of zero or less falls back to 1, which keeps toContent from dividing by zero.
    if (contentWidth <= 0 || contentHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return 1;
    // The smaller ratio fits both ways: 1280x800 in 1920x1080 gives min(1.5, 1.35) = 1.35, and
    // offset() then leaves bars of 96 pixels left and right.
    return std::min(windowWidth / contentWidth, windowHeight / contentHeight);
}

Vec2 Letterbox::offset() const {
    float s = scale();
    return {(windowWidth - contentWidth * s) / 2, (windowHeight - contentHeight * s) / 2};
}

Vec2 Letterbox::toContent(Vec2 p) const {
    float s = scale();
    Vec2 o = offset();
    return {(p.x - o.x) / s, (p.y - o.y) / s};
}

Vec2 Letterbox::toWindow(Vec2 p) const {
    float s = scale();
    Vec2 o = offset();
    return {p.x * s + o.x, p.y * s + o.y};
}

Rect Letterbox::visibleContentRect() const {
    // With a left bar this x is negative.
    Vec2 topLeft = toContent({0, 0});
    Vec2 bottomRight = toContent({windowWidth, windowHeight});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

}  // namespace engine
