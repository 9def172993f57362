// Timers, tweens and listeners, run in the order they were registered, with owners that
// take their leftovers with them.
#include "engine/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

namespace {

// Slack for times that are sums of doubles: a timer due at 100.0000004 still fires in a frame at
// 100. updateTweens also adds it to a tween's progress, so that a tween a hair short of its length
// ends in that frame.
constexpr double kEpsilonMs = 1e-6;

// Turns progress t, from 0 to 1, into the share of the way covered. The curves start at 0 and end
// at 1, so the choice of easing changes the path and not the end values.
float ease(Easing e, float t) {
    switch (e) {
        case Easing::linear: return t;
        case Easing::inQuad: return t * t;
        case Easing::outQuad: return t * (2 - t);
        // The halves meet in the middle: at 0.5 both formulas give 0.5, so the motion has no jump
        // there.
        case Easing::inOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        // The formula alone would stop at 1 - 2^-10, about 0.999, hence the separate case for the
        // end.
        case Easing::outExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    }
    return t;
}

// The index is shared with targetOf and with Tween::from, so the two switches must keep the same
// order. The pointer leads into the object itself: writing through it moves the object.
float* property(DisplayObject& o, int i) {
    switch (i) {
        case 0: return &o.x;
        case 1: return &o.y;
        case 2: return &o.xScale;
        case 3: return &o.yScale;
        case 4: return &o.rotation;
        default: return &o.alpha;
    }
}

// Returns a reference into the definition, which must outlive its use; an empty optional means the
// tween leaves that property alone.
const std::optional<float>& targetOf(const TweenDef& d, int i) {
    switch (i) {
        case 0: return d.x;
        case 1: return d.y;
        case 2: return d.xScale;
        case 3: return d.yScale;
        case 4: return d.rotation;
        default: return d.alpha;
    }
}

// A snapshot of the ids lets callbacks add or remove entries while a loop runs. The loops look
// each id up again and skip it if it is gone; entries added meanwhile wait for the next pass.
template <class Map>
std::vector<uint64_t> keysOf(const Map& m) {
    std::vector<uint64_t> ids;
    ids.reserve(m.size());
    for (auto& [id, _] : m) ids.push_back(id);
    return ids;
}

template <class Map>
size_t countOwned(const Map& m, OwnerId owner) {
    return size_t(std::count_if(m.begin(), m.end(), [&](auto& e) { return e.second.owner == owner; }));
}

}  // namespace

OwnerId Runtime::newOwner(const std::string& name) {
    OwnerId id = m_nextOwner++;
    m_owners[id] = name;
    return id;
}

void Runtime::releaseOwner(OwnerId owner) {
    if (owner == kRunOwner) return;
    // The name is copied out because the entry is erased below. An owner that is not listed, such
    // as one released before, is called "owner 7" by its number.
    const std::string who = m_owners.count(owner) ? m_owners[owner] : "owner " + std::to_string(owner);
    // Generic because the maps hold different value types. It writes one line for a kind that had
    // leftovers, such as "leak: menu left 2 timers behind; cancelled".
    auto sweep = [&](auto& map, const char* what) {
        size_t n = std::erase_if(map, [&](auto& e) { return e.second.owner == owner; });
        if (n)
            m_log.line("leak: " + who + " left " + std::to_string(n) + " " + what + (n > 1 ? "s" : "")
                       + " behind; cancelled");
    };
    sweep(m_timers, "timer");
    sweep(m_tweens, "tween");
    sweep(m_frameListeners, "frame listener");
    sweep(m_keyListeners, "key listener");
    sweep(m_systemListeners, "system listener");
    sweep(m_touchListeners, "touch listener");
    m_owners.erase(owner);
    // Observers run last, when the maps hold nothing of this owner any more.
    for (auto& observer : m_releaseObservers) observer(owner);
}

// Counts the same six maps that releaseOwner sweeps; a new kind of registration has to be added to
// both.
size_t Runtime::pendingCount(OwnerId owner) const {
    return countOwned(m_timers, owner) + countOwned(m_tweens, owner) + countOwned(m_frameListeners, owner)
           + countOwned(m_keyListeners, owner) + countOwned(m_systemListeners, owner)
           + countOwned(m_touchListeners, owner);
}

// ---- Timers ------------------------------------------------------------------------------

TimerHandle Runtime::performWithDelay(OwnerId owner, double delayMs, std::function<void(const TimerEvent&)> fn,
                                      int iterations) {
    // Timers, tweens and listeners draw from one counter, so an id belongs to one entry at most
    // across all the maps.
    uint64_t id = m_nextId++;
    // A negative delay becomes 0, and a negative iteration count becomes 0 too, which means
    // forever.
    Timer t{owner, std::max(0.0, delayMs), m_now + std::max(0.0, delayMs), std::max(0, iterations), 0, false, 0, {}};
    t.fn = std::move(fn);
    m_timers.emplace(id, std::move(t));
    return {id};
}

void Runtime::cancel(TimerHandle handle) { m_timers.erase(handle.id); }

// Stores the time left instead of the due time: due at 500 and paused at 300 leaves 200, so a
// resume at 1000 makes it due at 1200. A second pause is ignored, or the time left would be worked
// out again from the old due time.
void Runtime::pause(TimerHandle handle) {
    auto it = m_timers.find(handle.id);
    if (it == m_timers.end() || it->second.paused) return;
    it->second.paused = true;
    it->second.remainingWhenPaused = std::max(0.0, it->second.due - m_now);
}

void Runtime::resume(TimerHandle handle) {
    auto it = m_timers.find(handle.id);
    if (it == m_timers.end() || !it->second.paused) return;
    it->second.paused = false;
    it->second.due = m_now + it->second.remainingWhenPaused;
}

// Looks at all timers, since the map is ordered by id and not by due time.
std::optional<double> Runtime::nextTimerDueMs() const {
    std::optional<double> next;
    for (const auto& [id, t] : m_timers)
        if (!t.paused && (!next || t.due < *next)) next = t.due;
    return next;
}

bool Runtime::isDue(double dueMs, double nowMs) { return dueMs <= nowMs + kEpsilonMs; }

// Fires a timer at most once per call. With a delay of 100, a timer due at 100 that fires at 116
// is next due at 200; if it fires at 250, it is next due at 250. A delay of 0 moves the due time
// just past the slack of isDue, so it is not due again at the same time.
void Runtime::updateTimers(double nowMs) {
    m_now = nowMs;
    for (uint64_t id : keysOf(m_timers)) {
        auto it = m_timers.find(id);
        if (it == m_timers.end() || it->second.paused || !isDue(it->second.due, m_now)) continue;
        Timer& t = it->second;
        ++t.count;
        ++m_timersFired;
        TimerEvent event{{id}, t.count};
        std::function<void(const TimerEvent&)> fn;
        // On the last firing the entry goes before the callback runs. The function is moved out
        // first, because erasing destroys the timer and `t` with it.
        if (t.iterations > 0 && t.count >= t.iterations) {
            fn = std::move(t.fn);
            m_timers.erase(it);
        } else {
            // At most once a frame; the next one keeps to the timer's own beat.
            t.due = std::max(t.due + t.delay, m_now + (t.delay > 0 ? 0 : kEpsilonMs * 10));
            // A copy, since the callback may cancel its own timer and so destroy the stored
            // function while it runs.
            fn = t.fn;
        }
        if (fn) fn(event);
    }
}

// ---- Tweens ------------------------------------------------------------------------------

TweenHandle Runtime::tweenTo(OwnerId owner, const Ref<DisplayObject>& target, TweenDef def) {
    uint64_t id = m_nextId++;
    double startAt = m_now + std::max(0.0, def.delay);
    m_tweens.emplace(id, Tween{owner, target, std::move(def), startAt});
    return {id};
}

// A tween that ended in this frame has already left m_tweens; taking its id out of m_completing
// keeps its completion from running.
void Runtime::cancel(TweenHandle handle) {
    m_tweens.erase(handle.id);
    m_completing.erase(handle.id);
}

// True during the delay as well, and already false when the tween's own completion runs.
bool Runtime::isRunning(TweenHandle handle) const { return m_tweens.count(handle.id) > 0; }

void Runtime::cancelTweensOf(const DisplayObject& target) {
    std::erase_if(m_tweens, [&](auto& e) {
        auto t = e.second.target.lock();
        if (t.get() != &target) return false;
        m_completing.erase(e.first);
        return true;
    });
}

// Moves all objects first and calls the completions afterwards. They therefore see this frame's
// final positions, and may start or cancel tweens without upsetting the iterator of the first
// loop.
void Runtime::updateTweens(double nowMs) {
    m_now = nowMs;
    std::vector<std::pair<uint64_t, std::function<void()>>> done;
    for (auto it = m_tweens.begin(); it != m_tweens.end();) {
        Tween& tw = it->second;
        auto target = tw.target.lock();
        if (!target) {
            it = m_tweens.erase(it);
            continue;
        }
        if (m_now + kEpsilonMs < tw.startAt) {
            ++it;
            continue;
        }
        // Start values are read in the first frame after the delay, so a tween sets out from
        // wherever the object is by then.
        if (!tw.started) {
            tw.started = true;
            for (int i = 0; i < 6; ++i) tw.from[i] = *property(*target, i);
        }
        // Started at 100 with a length of 500, a tween is halfway at 350, and a linear move from
        // 10 to 30 stands at 20. A length of 0 or less jumps straight to the end, which also
        // avoids dividing by zero.
        float t = tw.def.time <= 0 ? 1.0f : float(std::min(1.0, (m_now - tw.startAt) / tw.def.time + kEpsilonMs));
        float k = t >= 1 ? 1.0f : ease(tw.def.easing, t);
        for (int i = 0; i < 6; ++i)
            if (const auto& to = targetOf(tw.def, i)) *property(*target, i) = tw.from[i] + (*to - tw.from[i]) * k;
        if (t >= 1) {
            // The callback is moved out before the tween is erased; its id in m_completing is what
            // a cancel can still withdraw.
            done.emplace_back(it->first, std::move(tw.def.onComplete));
            m_completing.insert(it->first);
            it = m_tweens.erase(it);
        } else {
            ++it;
        }
    }
    // Completions run in start order; one may cancel another that ends in the same frame.
    for (auto& [id, fn] : done)
        if (m_completing.erase(id) && fn) fn();
}

// ---- Listeners ---------------------------------------------------------------------------

ListenerHandle Runtime::addFrameListener(OwnerId owner, std::function<void()> fn) {
    uint64_t id = m_nextId++;
    m_frameListeners.emplace(id, Listener<std::function<void()>>{owner, std::move(fn)});
    return {id};
}

ListenerHandle Runtime::addKeyListener(OwnerId owner, std::function<bool(const KeyEvent&)> fn) {
    uint64_t id = m_nextId++;
    m_keyListeners.emplace(id, Listener<std::function<bool(const KeyEvent&)>>{owner, std::move(fn)});
    return {id};
}

ListenerHandle Runtime::addTouchListener(OwnerId owner, TouchListener fn) {
    uint64_t id = m_nextId++;
    m_touchListeners.emplace(id, Listener<TouchListener>{owner, std::move(fn)});
    return {id};
}

ListenerHandle Runtime::addSystemListener(OwnerId owner, std::function<void(SystemEvent)> fn) {
    uint64_t id = m_nextId++;
    m_systemListeners.emplace(id, Listener<std::function<void(SystemEvent)>>{owner, std::move(fn)});
    return {id};
}

// The handle does not tell the kind of listener, so all four maps are tried; ids are unique, so at
// most one entry goes.
void Runtime::removeListener(ListenerHandle handle) {
    m_frameListeners.erase(handle.id);
    m_keyListeners.erase(handle.id);
    m_systemListeners.erase(handle.id);
    m_touchListeners.erase(handle.id);
}

bool Runtime::dispatchKey(const KeyEvent& event) {
    // The newest listener has the first say, so a popup can take the back key from the
    // run-wide rule while it is open.
    auto ids = keysOf(m_keyListeners);
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        auto it = m_keyListeners.find(*id);
        if (it == m_keyListeners.end()) continue;
        // Called through a copy, so that a listener may remove itself while it runs.
        auto fn = it->second.fn;
        if (fn && fn(event)) return true;
    }
    return false;
}

// No listener can stop the event: the ones registered when it arrives are told oldest first,
// unless an earlier one removes them.
void Runtime::dispatchSystem(SystemEvent event) {
    for (uint64_t id : keysOf(m_systemListeners)) {
        auto it = m_systemListeners.find(id);
        if (it == m_systemListeners.end()) continue;
        auto fn = it->second.fn;
        if (fn) fn(event);
    }
}

// Unlike keys, touches go to the oldest listener first; the first that returns true ends the
// delivery.
bool Runtime::dispatchTouch(const TouchEvent& event) {
    for (uint64_t id : keysOf(m_touchListeners)) {
        auto it = m_touchListeners.find(id);
        if (it == m_touchListeners.end()) continue;
        auto fn = it->second.fn;
        if (fn && fn(event)) return true;
    }
    return false;
}

void Runtime::runFrameListeners() {
    for (uint64_t id : keysOf(m_frameListeners)) {
        auto it = m_frameListeners.find(id);
        if (it == m_frameListeners.end()) continue;
        auto fn = it->second.fn;
        if (fn) fn();
    }
}

}  // namespace engine
