// Pinching with a mouse: Ctrl and the wheel zoom what is under the pointer, so that zoomable
// pictures can be tried on a desktop. A notch is one zoom step, not a pair of fingers: it
// touches nothing, so it can never tap what lies under the pointer.
#pragma once

#include "engine/platform.hpp"

namespace platform {

inline constexpr float kPinchStepFactor = 1.1f;  // the picture grows this much per notch up

// A zoom about the pointer by kPinchStepFactor^notches (it shrinks when notches is negative).
engine::InputEvent wheelPinch(engine::Vec2 pointer, float notches);

}  // namespace platform
