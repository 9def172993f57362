// pinchm: pinch zoom and one-finger pan of a room layer (an adventure room or a hidden-object
// picture). Two fingers zoom the layer between scale 1 and maxScale about their midpoint, one
// finger drags it, and the layer is never moved so far that its picture (the room picture,
// not whatever sticks out of it) stops covering the pan rectangle. A companion hint layer is kept at the layer's
// position and scale after every move. A touch that ends close to where it began is a tap, handed to the first item
// touched during the gesture. A zoom that comes as one step (Ctrl + wheel on a desktop) scales
// the layer about its point within the same limits; it has no fingers, so it taps nothing.
//
// The state lives for the whole run (the toolkit state holds it); the gesture bookkeeping in
// it belongs to the layer being served and starts afresh whenever a layer is installed.
// From a gesture's first finger until its last is lifted, every touch that begins goes to the
// layer, wherever it lands (a second finger on a door or on the inventory bar still zooms);
// each finger stays with the layer until it is lifted, so the gesture always ends.
//
// Taps: an item carries its tap handler (`dth`) in its own touch listener, installed by
// registerForTaps. When a touch begins on the item, the listener appends the item (a weak
// handle) and its handler to `touchedItems` and lets the touch go on to the layer beneath.
// The handler therefore lives and dies with the item; the state only holds it for the
// gesture in progress, and a removed item's handler is never called.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.hpp"
#include "engine/touch.hpp"

namespace game {

inline constexpr float kPinchMinScale = 1;
inline constexpr float kPinchMaxScale = 2;
// A touch that ends less than this far from its start on both axes is a tap.
inline constexpr float kTapSlop = 10;
// How far the room of an adventure level can be pushed up to bring its lower part out from
// behind the inventory bar.
inline constexpr float kRoomLiftAboveInventory = 80;

// The rectangle that the layer's content must always cover, in the coordinates of the
// layer's parent (the content area: room containers sit at the origin).
struct PinchBounds {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Called with the tap's position in content coordinates.
using TapHandler = std::function<void(engine::Vec2)>;

struct TouchedItem {
    engine::Ref<engine::DisplayObject> item;
    TapHandler dth;  // may be empty: the item then takes no taps
};

// Bookkeeping of the gesture in progress on the served layer.
struct PinchGesture {
    // The last event of every touch in the gesture, in the order the touches joined it.
    // A gesture is in progress while it is not empty.
    std::vector<engine::TouchEvent> previousTouches;
    engine::TouchEvent firstTouch;  // the touch that drives one-finger panning
    engine::Vec2 offset;            // from the layer's position to the driving point (x0, y0)
    std::optional<float> distance;  // between the fingers when the pinch began; set while pinching
    float xScaleOriginal = 1;       // the layer's scale when the pinch began
    float yScaleOriginal = 1;

    bool isFocus() const { return !previousTouches.empty(); }
};

struct PinchState {
    PinchBounds bounds;
    float maxScale = kPinchMaxScale;
    std::vector<TouchedItem> touchedItems;  // registered during the current gesture, in order
    engine::Ref<engine::DisplayObject> layer;
    engine::Ref<engine::DisplayObject> hintLayer;
    engine::Ref<engine::DisplayObject> picture;  // in the layer; its edges are the room's edges
    PinchGesture gesture;
};

struct PinchDef {
    std::shared_ptr<engine::DisplayObject> layer;  // the room or picture layer to serve
    engine::Ref<engine::DisplayObject> hintLayer;  // mirrors the layer's position and scale
    PinchBounds bounds;                            // the pan rectangle
    engine::Ref<engine::DisplayObject> picture;    // the room picture, when it is already in the layer
};

// The pan rectangle of an adventure room: the content width across, and from the top down to
// 80 units above the bottom, both measured from where the room container stands.
PinchBounds adventureRoomBounds(float contentWidth, float contentHeight, float initialContentHeight);

// Serves a new layer: installs pinchm as its touch and zoom listener (once per layer), sets the pan
// rectangle and the hint layer, and forgets any gesture and touched items of an earlier layer.
void initPinchModule(PinchState& state, engine::TouchRouter& router, const PinchDef& def);

// The pan rectangle.
PinchBounds getBounds(const PinchState& state);
// Replaces the pan rectangle; the layer is corrected at its next move.
void setBounds(PinchState& state, PinchBounds bounds);
// Names the picture (a child of the served layer) whose edges must cover the pan rectangle;
// without one, the extent of everything in the layer counts.
void setPanPicture(PinchState& state, engine::Ref<engine::DisplayObject> picture);

// Appends an item touched during the current gesture; the first one receives the gesture's taps.
void addTouchedItem(PinchState& state, TouchedItem item);
// Makes `item` take taps through the layer: a touch beginning on it registers it with `dth`
// and goes on (unclaimed) to the layer below. The item must lie inside the served layer.
void registerForTaps(PinchState& state, engine::DisplayObject& item, TapHandler dth);

// The touch handler of the served layer: zooms, pans and delivers taps. Always handled.
bool pinchm(PinchState& state, engine::TouchRouter& router, const engine::TouchEvent& event);

// The zoom listener of the served layer: scales it by the event's factor about the event's
// point, between scale 1 and maxScale, keeping the pan rectangle covered; a finger that pans
// meanwhile goes on from where it is. A two-finger pinch in progress leaves it unused. Always taken.
bool zoomm(PinchState& state, const engine::ZoomEvent& event);

// Moves `layer` the least so that its picture, as displayed, covers the pan rectangle: right
// edge first, then left, then top, then bottom (so the left and bottom edges win when the
// picture is smaller than the rectangle). Used after every pan or zoom and by the hint's
// room shift.
void keepBoundsCovered(const PinchState& state, engine::DisplayObject& layer);

}  // namespace game
