// Pinching with a mouse: Ctrl and the wheel stand in for two fingers, so that zoomable
// pictures can be tried on a desktop. Each wheel step is one whole gesture.
#pragma once

#include <vector>

#include "engine/platform.hpp"

namespace platform {

inline constexpr int kPinchFirstTouchId = 1000;  // the two fingers are this id and the next
inline constexpr float kPinchHalfSpanPx = 100;   // each finger starts this far from the pointer
inline constexpr float kPinchStepFactor = 1.1f;  // the span grows this much per notch up

// Two touches that begin at the pointer plus and minus (kPinchHalfSpanPx, 0), move apart by
// kPinchStepFactor^notches (together when notches is negative), and end there.
std::vector<engine::InputEvent> wheelPinch(engine::Vec2 pointer, float notches);

}  // namespace platform
