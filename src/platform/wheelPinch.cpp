// The six events of one mouse-wheel pinch: both fingers begin, both move, both end.
#include "platform/wheelPinch.hpp"

#include <cmath>

namespace platform {

// Builds one wheel step as a finished two-finger gesture, with finger 0 left of the pointer and
// finger 1 right of it at the same height.
std::vector<engine::InputEvent> wheelPinch(engine::Vec2 pointer, float notches) {
    using Type = engine::InputEvent::Type;
    // Two notches up give 100 * 1.1^2 = 121 pixels a side, and one notch down about 90.9.
    const float endSpan = kPinchHalfSpanPx * std::pow(kPinchStepFactor, notches);
    auto finger = [&](Type type, int index, float halfSpan) {
        float side = index == 0 ? -1.0f : 1.0f;
        engine::InputEvent e;
        e.type = type;
        e.touchId = kPinchFirstTouchId + index;
        e.position = {pointer.x + side * halfSpan, pointer.y};
        return e;
    };
    return {finger(Type::touchBegan, 0, kPinchHalfSpanPx), finger(Type::touchBegan, 1, kPinchHalfSpanPx),
            finger(Type::touchMoved, 0, endSpan),          finger(Type::touchMoved, 1, endSpan),
            finger(Type::touchEnded, 0, endSpan),          finger(Type::touchEnded, 1, endSpan)};
}

}  // namespace platform
