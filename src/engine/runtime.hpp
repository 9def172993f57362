// Deferred work: timers, tweens and listeners of frames, keys and system events.
// Everything registered here has an owner (a scene, or the run itself). Releasing an owner
// cancels what it still holds and names each leftover on the console, so nothing of a left
// scene can fire later. Handles are plain numbers that are never reused: a stale handle
// cancels nothing and never crashes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/log.hpp"

namespace engine {

using OwnerId = uint32_t;
constexpr OwnerId kRunOwner = 0;  // lives as long as the engine

struct TimerHandle {
    uint64_t id = 0;
};
struct TweenHandle {
    uint64_t id = 0;
};
struct ListenerHandle {
    uint64_t id = 0;
};

struct TimerEvent {
    TimerHandle handle;
    int count = 0;  // how many times this timer has fired, this one included
};

enum class Easing { linear, inQuad, outQuad, inOutQuad, outExpo };

// Target values of a tween; the fields left empty are not touched.
struct TweenDef {
    double time = 500;  // ms
    double delay = 0;   // ms before the tween starts (start values are read then)
    std::optional<float> x, y, xScale, yScale, rotation, alpha;
    Easing easing = Easing::linear;
    std::function<void()> onComplete;
};

struct KeyEvent {
    std::string key;   // "back" is the device's back key
    bool down = true;  // false: the "up" phase
};

enum class SystemEvent { suspend, resume, exit };

class Runtime {
public:
    explicit Runtime(Log& log) : m_log(log) {}

    OwnerId newOwner(const std::string& name);
    // Cancels everything the owner still holds, naming each leftover as a leak.
    void releaseOwner(OwnerId owner);
    size_t pendingCount(OwnerId owner) const;
    // Told of every released owner, so that other keepers of callbacks (audio) drop theirs.
    void onOwnerReleased(std::function<void(OwnerId)> fn) {
        m_releaseObservers.push_back(std::move(fn));
    }  // timers, tweens and listeners still held

    // Calls `fn` after `delayMs`, `iterations` times (0 = forever), delayMs apart.
    TimerHandle performWithDelay(OwnerId owner, double delayMs, std::function<void(const TimerEvent&)> fn,
                                 int iterations = 1);
    void cancel(TimerHandle handle);
    void pause(TimerHandle handle);
    void resume(TimerHandle handle);
    // The earliest time a running (unpaused) timer is due at; nullopt when none runs.
    std::optional<double> nextTimerDueMs() const;
    // Whether a timer due at dueMs fires in a frame at nowMs.
    static bool isDue(double dueMs, double nowMs);
    // How many times timers have fired so far.
    uint64_t timersFired() const { return m_timersFired; }

    // Moves the object's properties to the targets; a removed object ends the tween silently.
    TweenHandle tweenTo(OwnerId owner, const Ref<DisplayObject>& target, TweenDef def);
    void cancel(TweenHandle handle);
    bool isRunning(TweenHandle handle) const;
    void cancelTweensOf(const DisplayObject& target);
    bool hasTweens() const { return !m_tweens.empty(); }  // running or waiting out their delay

    ListenerHandle addFrameListener(OwnerId owner, std::function<void()> fn);
    // A key listener returns true when it handled the key; the newest listener goes first.
    ListenerHandle addKeyListener(OwnerId owner, std::function<bool(const KeyEvent&)> fn);
    // Touches that no display object handled.
    ListenerHandle addTouchListener(OwnerId owner, TouchListener fn);
    ListenerHandle addSystemListener(OwnerId owner, std::function<void(SystemEvent)> fn);
    void removeListener(ListenerHandle handle);

    // Delivery, called by the engine.
    bool dispatchKey(const KeyEvent& event);
    void dispatchSystem(SystemEvent event);
    bool dispatchTouch(const TouchEvent& event);
    void runFrameListeners();
    void updateTimers(double nowMs);
    void updateTweens(double nowMs);

    double timeMs() const { return m_now; }
    void setTime(double nowMs) { m_now = nowMs; }

private:
    struct Timer {
        OwnerId owner;
        double delay;
        double due;
        int iterations;
        int count = 0;
        bool paused = false;
        double remainingWhenPaused = 0;
        std::function<void(const TimerEvent&)> fn;
    };
    struct Tween {
        OwnerId owner;
        Ref<DisplayObject> target;
        TweenDef def;
        double startAt;
        bool started = false;
        float from[6] = {};
    };
    template <class Fn>
    struct Listener {
        OwnerId owner;
        Fn fn;
    };

    Log& m_log;
    double m_now = 0;
    uint64_t m_nextId = 1;
    uint64_t m_timersFired = 0;
    OwnerId m_nextOwner = 1;
    std::map<OwnerId, std::string> m_owners;
    std::vector<std::function<void(OwnerId)>> m_releaseObservers;
    // Ordered by handle, so that work runs in the order it was registered.
    std::map<uint64_t, Timer> m_timers;
    std::map<uint64_t, Tween> m_tweens;
    std::set<uint64_t> m_completing;  // tweens whose completion is due in this frame
    std::map<uint64_t, Listener<std::function<void()>>> m_frameListeners;
    std::map<uint64_t, Listener<std::function<bool(const KeyEvent&)>>> m_keyListeners;
    std::map<uint64_t, Listener<std::function<void(SystemEvent)>>> m_systemListeners;
    std::map<uint64_t, Listener<TouchListener>> m_touchListeners;
};

}  // namespace engine
