// The test driver's gestures, each spread over logic frames the way real input arrives.
#include "engine/driver.hpp"

#include <cmath>

namespace engine {

// Plays gestures by handing events straight to the engine and running logic frames between their
// phases. The calls that take a name look the object up, turn it into a content point and end in
// touch(), while keys, zooms and system notices go to the engine directly. Whatever runs a frame
// here goes through frame(), so the observer hears of each one after its step. A gesture ends on
// its last event with no frame after it, so the caller runs more with frames() or wait().
void TestDriver::frame() {
    m_engine.step();
    // A suspended game neither moves nor draws: there is no frame to observe.
    if (m_observer && !m_engine.isSuspended()) m_observer();
}

void TestDriver::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

// 20 ms is 1.2 frames and gives 2; zero or a negative time gives none.
int TestDriver::framesFor(double ms) {
    if (ms <= 0) return 0;
    // The small allowance keeps 1000 ms at exactly 60 frames despite the inexact frame length.
    return int(std::ceil(ms / Engine::kFrameMs - 1e-9));
}

void TestDriver::wait(double ms) { frames(framesFor(ms)); }

std::shared_ptr<DisplayObject> TestDriver::find(const std::string& name) { return m_engine.findByName(name); }

Vec2 TestDriver::centreOf(const DisplayObject& object) {
    Rect b = object.contentBounds();
    // An object with no extent in either direction, such as an empty group, is aimed at by its own
    // origin.
    if (b.width <= 0 && b.height <= 0) return object.localToContent({0, 0});
    return {b.x + b.width / 2, b.y + b.height / 2};
}

void TestDriver::touch(TouchEvent::Phase phase, int id, Vec2 position) { m_engine.deliverTouch(phase, id, position); }

void TestDriver::tapAt(Vec2 position) {
    touch(TouchEvent::Phase::began, kMouseId, position);
    frame();
    touch(TouchEvent::Phase::ended, kMouseId, position);
}

bool TestDriver::tap(const std::string& name) {
    auto object = find(name);
    if (!object) return false;
    tapAt(centreOf(*object));
    return true;
}

void TestDriver::dragBetween(Vec2 from, Vec2 to) {
    touch(TouchEvent::Phase::began, kMouseId, from);
    frame();
    for (int i = 1; i <= kDragSteps; ++i) {
        // From x 100 to 200 the moved events fall at 110, 120 and so on up to 200, so the release
        // comes where the last move ended.
        float t = float(i) / kDragSteps;
        touch(TouchEvent::Phase::moved, kMouseId, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        frame();
    }
    touch(TouchEvent::Phase::ended, kMouseId, to);
}

bool TestDriver::dragTo(const std::string& name, Vec2 target) {
    auto object = find(name);
    if (!object) return false;
    dragBetween(centreOf(*object), target);
    return true;
}

bool TestDriver::drag(const std::string& name, const std::string& target) {
    auto object = find(name);
    auto to = find(target);
    // Both ends are looked up before the first touch, so a missing target leaves no finger down.
    if (!object || !to) return false;
    dragBetween(centreOf(*object), centreOf(*to));
    return true;
}

void TestDriver::zoom(Vec2 position, float factor) { m_engine.deliverZoom(position, factor); }

void TestDriver::pinch(Vec2 centre, float from, float to) {
    // Each finger stands half the distance from the centre: 100 apart around x 640 is 590 and 690.
    auto place = [&](TouchEvent::Phase phase, float distance) {
        touch(phase, kPinchIds[0], {centre.x - distance / 2, centre.y});
        touch(phase, kPinchIds[1], {centre.x + distance / 2, centre.y});
    };
    place(TouchEvent::Phase::began, from);
    frame();
    for (int i = 1; i <= kPinchSteps; ++i) {
        place(TouchEvent::Phase::moved, from + (to - from) * float(i) / kPinchSteps);
        frame();
    }
    place(TouchEvent::Phase::ended, to);
}

void TestDriver::key(const std::string& name) {
    m_engine.deliverKey(name, true);
    frame();
    m_engine.deliverKey(name, false);
}

void TestDriver::keyChange(const std::string& name, bool down) { m_engine.deliverKey(name, down); }

void TestDriver::startNextFrame() {
    // The same product step() computes, so the frame that follows sets the very same time.
    m_engine.runtime().setTime(double(m_engine.frameCount() + 1) * Engine::kFrameMs);
}

void TestDriver::suspend() { m_engine.deliverSystem(SystemEvent::suspend); }
void TestDriver::resume() { m_engine.deliverSystem(SystemEvent::resume); }
void TestDriver::quit() { m_engine.deliverSystem(SystemEvent::exit); }

}  // namespace engine
