// Simulated input for tests and scenarios: it moves the engine on frame by frame and plays
// touches, drags, pinches, keys and system notifications as a person on the device would,
// with logic frames between the steps of a gesture. Positions are content coordinates.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace engine {

class TestDriver {
public:
    static constexpr int kMouseId = 0;  // tap and drag use the single touch of a mouse
    static constexpr int kPinchIds[2] = {1, 2};
    static constexpr int kDragSteps = 10;   // moved events of a drag, one frame each
    static constexpr int kPinchSteps = 10;  // moved steps of a pinch, one frame each

    explicit TestDriver(Engine& engine) : m_engine(engine) {}

    Engine& engine() { return m_engine; }
    // Called after every logic frame the driver runs (a window can draw and pace itself).
    void setFrameObserver(std::function<void()> observer) { m_observer = std::move(observer); }

    void frames(int count);
    void wait(double ms);  // whole 60 Hz frames, rounding up
    static int framesFor(double ms);

    // The first object of that name in the current scene (then the overlay), a visible one preferred.
    std::shared_ptr<DisplayObject> find(const std::string& name);
    // Where a tap on the object lands: the centre of its content bounds.
    static Vec2 centreOf(const DisplayObject& object);

    // Began, a frame, ended, on the named object's centre; false when there is no such object.
    // Like a finger, it lands whether or not the object can be seen: the touch reaches
    // whatever is on top there.
    bool tap(const std::string& name);
    void tapAt(Vec2 position);
    // Began on NAME's centre, moved in steps with a frame each, ended on the target.
    bool drag(const std::string& name, const std::string& target);
    bool dragTo(const std::string& name, Vec2 target);
    void dragBetween(Vec2 from, Vec2 to);
    // One raw touch event, delivered at once.
    void touch(TouchEvent::Phase phase, int id, Vec2 position);
    // Two fingers on a horizontal line through the centre, from distance `from` apart to `to`.
    void pinch(Vec2 centre, float from, float to);
    // A zoom by `factor` about content coordinates, as Ctrl + wheel gives it; no frame passes.
    void zoom(Vec2 position, float factor);
    // Key down, a frame, key up ("back" is the device's back key).
    void key(const std::string& name);
    // One key event, delivered at once.
    void keyChange(const std::string& name, bool down);
    // The clock reads the next frame's time already: what is delivered before that frame
    // runs arrives as a window's input does, as the frame begins (only the engine's frame
    // count still reads the last frame's).
    void startNextFrame();
    void suspend();
    void resume();
    void quit();  // the platform's exit notification

private:
    void frame();
    Engine& m_engine;
    std::function<void()> m_observer;
};

}  // namespace engine
