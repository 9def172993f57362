// Touch routing. A touch goes to the topmost effectively visible object under it, then to
// the groups that hold it, then to the objects below, until a listener handles it, and last to the run-wide touch
// listeners of the Runtime. Focus sends every later event of one touch id to one object until that touch ends; a
// capture gives every touch that begins while it holds to one object, focused, ahead of any hit test. With
// multi-touch off, only one touch at a time is delivered; the others are dropped.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/display.hpp"
#include "engine/runtime.hpp"

namespace engine {

class TouchRouter {
public:
    explicit TouchRouter(Runtime& runtime) : m_runtime(runtime) {}

    // Routes one touch event through the trees of `roots`, topmost root first.
    void route(TouchEvent::Phase phase, int id, Vec2 contentPosition, const std::vector<Group*>& roots);
    // Offers a zoom to the objects under its point in a touch's order, topmost root first: the
    // first object under it that listens to touches or zooms (itself or a group that holds it)
    // decides, and the zoom goes to a zoom listener of that chain, or nowhere (a menu or a
    // close-up over a room keeps the room still). It touches nothing, so no touch listener
    // hears of it and no touch in progress changes.
    void routeZoom(const ZoomEvent& event, const std::vector<Group*>& roots);

    void setFocus(const Ref<DisplayObject>& object, int touchId);
    void clearFocus(int touchId);
    bool hasFocus(int touchId) const;
    // Every touch that begins from now on goes to `object` and stays focused on it until it
    // ends; touches already in progress keep their way. Holds until released or the object is gone.
    void captureNewTouches(const Ref<DisplayObject>& object);
    void releaseNewTouches();
    void setMultitouch(bool on);
    bool isMultitouch() const { return m_multitouch; }
    // Forgets every touch in progress and the capture (used when the scene changes).
    void reset();

    // The objects under a content point, topmost first (effectively visible leaves only).
    static std::vector<std::shared_ptr<DisplayObject>> hitList(Group& root, Vec2 contentPosition);

private:
    struct Active {
        Vec2 start;
        Ref<DisplayObject> focus;
        bool focused = false;
    };
    Runtime& m_runtime;
    std::map<int, Active> m_active;
    Ref<DisplayObject> m_capture;
    bool m_multitouch = false;
    int m_soleTouch = -1;  // the one touch id delivered while multi-touch is off
};

}  // namespace engine
