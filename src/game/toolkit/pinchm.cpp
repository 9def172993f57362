// pinchm: gesture bookkeeping, zoom and pan arithmetic, the covering rule and tap delivery
// for the room layer of the current scene.
#include "game/toolkit/pinchm.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::DisplayObject;
using engine::TouchEvent;
using engine::Vec2;

const TouchEvent* findTouch(const PinchGesture& g, int id) {
    auto it = std::find_if(g.previousTouches.begin(), g.previousTouches.end(),
                           [id](const TouchEvent& e) { return e.id == id; });
    return it == g.previousTouches.end() ? nullptr : &*it;
}

// Touches in the gesture once this event is counted.
size_t touchCount(const PinchGesture& g, int id) { return g.previousTouches.size() + (findTouch(g, id) ? 0 : 1); }

// The first touch of the gesture that is not this event's; the callers make sure there is one.
const TouchEvent& otherTouch(const PinchGesture& g, int id) {
    return *std::find_if(g.previousTouches.begin(), g.previousTouches.end(),
                         [id](const TouchEvent& e) { return e.id != id; });
}

struct FingerPair {
    float length;
    Vec2 midpoint;  // whole units, rounded down
};

FingerPair measure(const TouchEvent& event, const TouchEvent& other) {
    const Vec2 a = event.position;
    const Vec2 b = other.position;
    return {std::hypot(b.x - a.x, b.y - a.y), {std::floor((a.x + b.x) / 2), std::floor((a.y + b.y) / 2)}};
}

void record(PinchGesture& g, const TouchEvent& event) {
    for (auto& e : g.previousTouches) {
        if (e.id == event.id) {
            e = event;
            return;
        }
    }
    g.previousTouches.push_back(event);
}

Vec2 offsetFrom(const DisplayObject& layer, Vec2 point) { return {point.x - layer.x, point.y - layer.y}; }

void mirror(const DisplayObject& layer, const engine::Ref<DisplayObject>& hintLayer) {
    auto hint = hintLayer.lock();
    if (!hint) return;
    hint->x = layer.x;
    hint->y = layer.y;
    hint->xScale = layer.xScale;
    hint->yScale = layer.yScale;
}

void touchBegan(PinchState& state, engine::TouchRouter& router, DisplayObject& layer, const TouchEvent& event) {
    PinchGesture& g = state.gesture;
    if (!g.isFocus()) {
        g = PinchGesture{};
        // The fingers that join the gesture come to the layer whatever they land on.
        router.captureNewTouches(layer.ref());
        g.offset = offsetFrom(layer, event.position);
        g.firstTouch = event;
    } else if (!g.distance && touchCount(g, event.id) >= 2) {
        const FingerPair fingers = measure(event, otherTouch(g, event.id));
        // Two fingers on one point give no distance to compare later moves with.
        if (fingers.length > 0) {
            g.distance = fingers.length;
            g.xScaleOriginal = layer.xScale;
            g.yScaleOriginal = layer.yScale;
            g.offset = offsetFrom(layer, fingers.midpoint);
        }
    }
    // Every finger of the gesture stays with the layer wherever it goes until it is lifted;
    // the router forgets the focus when the touch ends.
    router.setFocus(layer.ref(), event.id);
    record(g, event);
}

void pinchTo(PinchState& state, DisplayObject& layer, const TouchEvent& event) {
    const PinchGesture& g = state.gesture;
    const FingerPair fingers = measure(event, otherTouch(g, event.id));
    const float ratio = fingers.length / *g.distance;
    if (!(ratio > 0)) return;
    float xScale = g.xScaleOriginal * ratio;
    float yScale = g.yScaleOriginal * ratio;
    if (xScale > state.maxScale || yScale > state.maxScale) xScale = yScale = state.maxScale;
    // The position follows the unclamped ratio; the covering rule then keeps the room in place.
    layer.x = fingers.midpoint.x - g.offset.x * ratio;
    layer.y = fingers.midpoint.y - g.offset.y * ratio;
    if (xScale < kPinchMinScale || yScale < kPinchMinScale) xScale = yScale = kPinchMinScale;
    layer.xScale = xScale;
    layer.yScale = yScale;
}

void touchMoved(PinchState& state, DisplayObject& layer, const TouchEvent& event) {
    PinchGesture& g = state.gesture;
    // Moves and ends count only while a gesture is in progress, and only for fingers that
    // began on the layer. Another touch can wander onto the room after an object above
    // claimed its beginning; counting it would leave the gesture waiting for an end that
    // goes elsewhere.
    if (!findTouch(g, event.id)) return;
    if (g.distance) {
        if (touchCount(g, event.id) == 2) pinchTo(state, layer, event);
    } else if (event.id == g.firstTouch.id) {
        layer.x = event.position.x - g.offset.x;
        layer.y = event.position.y - g.offset.y;
    }
    keepBoundsCovered(state, layer);
    mirror(layer, state.hintLayer);
    if (event.id == g.firstTouch.id) g.firstTouch = event;
    record(g, event);
}

void deliverTap(const PinchState& state, Vec2 position) {
    if (state.touchedItems.empty()) return;
    // A copy: the handler may register items or change the scene's objects.
    const TouchedItem first = state.touchedItems.front();
    if (first.item.expired() || !first.dth) return;
    first.dth(position);
}

void touchEnded(PinchState& state, engine::TouchRouter& router, DisplayObject& layer, const TouchEvent& event) {
    if (!findTouch(state.gesture, event.id)) return;  // as for moves
    const bool isTap = std::abs(event.position.x - event.start.x) < kTapSlop
                       && std::abs(event.position.y - event.start.y) < kTapSlop;
    if (isTap) deliverTap(state, event.position);

    PinchGesture& g = state.gesture;
    std::erase_if(g.previousTouches, [&](const TouchEvent& e) { return e.id == event.id; });
    if (g.previousTouches.size() == 1) {
        // The finger left behind drives the pan from where it is, so nothing jumps.
        g.distance.reset();
        g.firstTouch = g.previousTouches.front();
        g.offset = offsetFrom(layer, g.firstTouch.position);
    } else if (g.previousTouches.empty()) {
        g = PinchGesture{};
        state.touchedItems.clear();
        router.releaseNewTouches();
    }
}

// The room's edges in the layer's own coordinates: its picture's box, or, with no picture in
// the layer, everything the layer holds. An object that sticks out of the picture must not
// widen the room: a strip of nothing would show beside it.
engine::Rect roomExtent(const PinchState& state, const DisplayObject& layer) {
    auto picture = state.picture.lock();
    if (!picture || picture->parent() != &layer) return layer.localBounds();
    const engine::Rect own = picture->localBounds();
    const float sx = std::abs(picture->xScale);
    const float sy = std::abs(picture->yScale);
    return {picture->x + own.x * sx, picture->y + own.y * sy, own.width * sx, own.height * sy};
}

}  // namespace

PinchBounds adventureRoomBounds(float contentWidth, float contentHeight, float initialContentHeight) {
    return {0, contentWidth, 0 - (contentHeight - initialContentHeight),
            initialContentHeight - kRoomLiftAboveInventory};
}

void initPinchModule(PinchState& state, engine::TouchRouter& router, const PinchDef& def) {
    state.bounds = def.bounds;
    state.layer = def.layer;
    state.hintLayer = def.hintLayer;
    state.picture = def.picture;
    state.gesture = PinchGesture{};
    state.touchedItems.clear();
    router.releaseNewTouches();
    if (!def.layer) return;
    def.layer->addTouchListener([&state, &router](const TouchEvent& e) { return pinchm(state, router, e); });
    def.layer->setZoomListener([&state](const engine::ZoomEvent& e) { return zoomm(state, e); });
}

PinchBounds getBounds(const PinchState& state) { return state.bounds; }

void setBounds(PinchState& state, PinchBounds bounds) { state.bounds = bounds; }

void setPanPicture(PinchState& state, engine::Ref<DisplayObject> picture) { state.picture = std::move(picture); }

void addTouchedItem(PinchState& state, TouchedItem item) { state.touchedItems.push_back(std::move(item)); }

void registerForTaps(PinchState& state, DisplayObject& item, TapHandler dth) {
    item.addTouchListener([&state, dth = std::move(dth)](const TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::began) addTouchedItem(state, {e.target, dth});
        return false;
    });
}

bool pinchm(PinchState& state, engine::TouchRouter& router, const TouchEvent& event) {
    // Held for the whole event: a tap handler may take objects out of the scene.
    auto layer = state.layer.lock();
    if (!layer) return true;
    switch (event.phase) {
        case TouchEvent::Phase::began: touchBegan(state, router, *layer, event); break;
        case TouchEvent::Phase::moved: touchMoved(state, *layer, event); break;
        case TouchEvent::Phase::ended:
        case TouchEvent::Phase::cancelled: touchEnded(state, router, *layer, event); break;
    }
    return true;
}

bool zoomm(PinchState& state, const engine::ZoomEvent& event) {
    auto layer = state.layer.lock();
    PinchGesture& g = state.gesture;
    // Two fingers already decide the scale; a wheel between their moves would be undone.
    if (!layer || g.distance || !(layer->xScale > 0)) return true;
    const float scale = std::clamp(layer->xScale * event.factor, kPinchMinScale, state.maxScale);
    // The point under the pointer stays where it is, as far as the covering rule allows.
    const float ratio = scale / layer->xScale;
    layer->x = event.position.x - (event.position.x - layer->x) * ratio;
    layer->y = event.position.y - (event.position.y - layer->y) * ratio;
    layer->xScale = scale;
    layer->yScale = scale;
    keepBoundsCovered(state, *layer);
    mirror(*layer, state.hintLayer);
    if (g.isFocus()) g.offset = offsetFrom(*layer, g.firstTouch.position);
    return true;
}

void keepBoundsCovered(const PinchState& state, DisplayObject& layer) {
    // The picture's extent around the layer's own position at its current scale; the
    // corrections below only translate, so the extent moves with the layer.
    const PinchBounds& bounds = state.bounds;
    const engine::Rect local = roomExtent(state, layer);
    const float leftOffset = local.x * layer.xScale;
    const float rightOffset = local.right() * layer.xScale;
    const float topOffset = local.y * layer.yScale;
    const float bottomOffset = local.bottom() * layer.yScale;
    if (layer.x + rightOffset < bounds.right) layer.x = bounds.right - rightOffset;
    if (layer.x + leftOffset > bounds.left) layer.x = bounds.left - leftOffset;
    if (layer.y + topOffset > bounds.top) layer.y = bounds.top - topOffset;
    if (layer.y + bottomOffset < bounds.bottom) layer.y = bounds.bottom - bottomOffset;
}

}  // namespace game
