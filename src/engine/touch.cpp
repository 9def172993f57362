// Touch routing through the display tree: hit lists, propagation, focus and the
// one-touch-at-a-time rule.
#include "engine/touch.hpp"

#include <set>

namespace engine {

namespace {
// Finds the leaves under a point by walking children last to first, since later children lie on
// top, then offers an event to each leaf and up its parent chain. Groups never enter a hit list;
// they are reached only through that chain. One record per touch id lasts from began to ended or
// cancelled, and the focus calls edit it between or during events.
void collectHits(const std::shared_ptr<DisplayObject>& object, Vec2 p,
                 std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!object->isVisible || object->alpha <= 0) return;
    if (object->kind() == ObjectKind::group) {
        auto& kids = static_cast<Group&>(*object).children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(*it, p, out);
        return;
    }
    if (object->hitTest(p)) out.push_back(object);
}
}  // namespace

std::vector<std::shared_ptr<DisplayObject>> TouchRouter::hitList(Group& root, Vec2 p) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    if (!root.isEffectivelyVisible()) return out;
    auto& kids = root.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(*it, p, out);
    return out;
}

void TouchRouter::route(TouchEvent::Phase phase, int id, Vec2 position, const std::vector<Group*>& roots) {
    using Phase = TouchEvent::Phase;
    const bool ends = phase == Phase::ended || phase == Phase::cancelled;
    if (!m_multitouch) {
        // With touches 1 and 2 down, 2 is dropped; lifting 1 sets this back to -1, so 2 stays
        // silent until it begins again.
        if (phase == Phase::began && m_soleTouch < 0) m_soleTouch = id;
        if (id != m_soleTouch) return;
    }
    if (phase == Phase::began) {
        // An expired capture leaves the touch unfocused, so it goes through normal hit testing.
        m_active[id] = Active{position, m_capture, !m_capture.expired()};
    } else if (!m_active.count(id)) {
        return;  // its beginning was never delivered (or was forgotten at a scene change)
    }
    Active& active = m_active[id];
    TouchEvent event{phase, id, position, active.start, m_runtime.timeMs(), {}};

    // Erases by id, because a listener may have called reset() during dispatch and left the active
    // reference dangling.
    auto finishTouch = [&] {
        if (!ends) return;
        m_active.erase(id);
        if (m_soleTouch == id) m_soleTouch = -1;
    };

    if (active.focused) {
        // A focused touch belongs to its object alone; once that object is gone the rest of
        // the touch is dropped rather than landing on whatever lies beneath.
        if (auto target = active.focus.lock()) target->dispatchTouch(event);
        finishTouch();
        return;
    }

    // Two hits in one group share that group as parent; the set lets it hear the event once, right
    // after the first hit.
    std::set<const DisplayObject*> offered;
    bool handled = false;
    for (Group* root : roots) {
        if (!root || handled) continue;
        for (auto& hit : hitList(*root, position)) {
            for (DisplayObject* o = hit.get(); o && !handled; o = o->parent()) {
                if (!offered.insert(o).second) continue;
                if (o->hasTouchListeners()) handled = o->dispatchTouch(event);
            }
            if (handled) break;
        }
    }
    if (!handled) m_runtime.dispatchTouch(event);
    finishTouch();
}

void TouchRouter::routeZoom(const ZoomEvent& event, const std::vector<Group*>& roots) {
    for (Group* root : roots) {
        if (!root) continue;
        for (auto& hit : hitList(*root, event.position)) {
            bool listens = false;
            for (DisplayObject* o = hit.get(); o; o = o->parent()) {
                // A zoom listener that returns false does not end the search; the chain continues
                // upward.
                if (o->hasZoomListener() && o->dispatchZoom(event)) return;
                listens = listens || o->hasTouchListeners();
            }
            // A touch listener in this chain shields everything beneath it from the zoom.
            if (listens) return;
        }
    }
}

void TouchRouter::setFocus(const Ref<DisplayObject>& object, int touchId) {
    auto it = m_active.find(touchId);
    if (it == m_active.end()) return;
    it->second.focus = object;
    // An object already gone counts as no focus, so the touch keeps normal routing.
    it->second.focused = !object.expired();
}

void TouchRouter::clearFocus(int touchId) {
    auto it = m_active.find(touchId);
    if (it == m_active.end()) return;
    it->second.focus.reset();
    it->second.focused = false;
}

bool TouchRouter::hasFocus(int touchId) const {
    auto it = m_active.find(touchId);
    return it != m_active.end() && it->second.focused;
}

void TouchRouter::captureNewTouches(const Ref<DisplayObject>& object) { m_capture = object; }

void TouchRouter::releaseNewTouches() { m_capture.reset(); }

void TouchRouter::setMultitouch(bool on) {
    m_multitouch = on;
    m_soleTouch = -1;
    // The map is ordered by id, so of touches 3 and 5 in progress, 3 stays.
    if (!on && !m_active.empty()) m_soleTouch = m_active.begin()->first;
}

// Later moves and ends of forgotten touches are dropped until their id begins again.
void TouchRouter::reset() {
    m_active.clear();
    m_capture.reset();
    m_soleTouch = -1;
}

}  // namespace engine
