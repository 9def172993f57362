// One mouse-wheel pinch: a zoom about the pointer.
#include "platform/wheelPinch.hpp"

#include <cmath>

namespace platform {

engine::InputEvent wheelPinch(engine::Vec2 pointer, float notches) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::zoom;
    e.position = pointer;
    e.zoomFactor = std::pow(kPinchStepFactor, notches);
    return e;
}

}  // namespace platform
