// Touch routing: who receives a touch, in which order, and what focus and the
// one-touch-at-a-time rule do to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/touch.hpp"

using namespace engine;
using Phase = TouchEvent::Phase;

namespace {

// Sends touches by hand through a TouchRouter into a small tree of display objects and compares
// the listener calls, in order, with the expected ones. Each test builds its own Scene, adds areas
// that write "name:phase" into calls, and then uses send or tap, which route against root. An area
// added later lies above earlier ones in the same group, so the order of the area calls decides
// who is asked first. The log, runtime and router must stay declared in that order, as each is
// built from the one before. The area listeners keep the Scene's address, so it must not be moved
// or copied.
struct Scene {
    Log log{[](const std::string&) {}};
    Runtime runtime{log};
    TouchRouter router{runtime};
    std::shared_ptr<Group> root = std::make_shared<Group>();
    std::vector<std::string> calls;

    // A 100 by 100 area centred at (x, y) that records touches and answers `handles`.
    std::shared_ptr<Rectangle> area(const std::string& name, float x, float y, bool handles = true,
                                    Group* parent = nullptr) {
        auto r = std::make_shared<Rectangle>();
        r->name = name;
        r->x = x;
        r->y = y;
        r->width = r->height = 100;
        r->addTouchListener([this, name, handles](const TouchEvent& e) {
            // Indexed by the enum's value, so the names must stand in the order of the Phase
            // enumerators.
            static const char* kPhase[] = {"began", "moved", "ended", "cancelled"};
            calls.push_back(name + ":" + kPhase[int(e.phase)]);
            return handles;
        });
        (parent ? parent : root.get())->insert(r);
        return r;
    }
    void send(Phase phase, int id, float x, float y) { router.route(phase, id, {x, y}, {root.get()}); }
    void tap(float x, float y, int id = 0) {
        send(Phase::began, id, x, y);
        send(Phase::ended, id, x, y);
    }
};

// The areas span 0 to 100 and 10 to 110 on both axes, so (55, 55) lies in both and only the order
// decides.
TEST(TouchRouting, TopmostHandlerStopsTheTouch) {
    Scene s;
    s.area("below", 50, 50);
    s.area("above", 60, 60);
    s.tap(55, 55);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"above:began", "above:ended"}));
}

TEST(TouchRouting, UnhandledTouchGoesToTheGroupThenBelowThenRunWide) {
    Scene s;
    s.area("below", 50, 50, false);
    auto group = std::make_shared<Group>();
    s.root->insert(group);
    // Returns false so that the touch travels on; true here would end it before "below" and the
    // runtime listener.
    group->addTouchListener([&](const TouchEvent&) {
        s.calls.push_back("group");
        return false;
    });
    s.area("above", 60, 60, false, group.get());
    s.runtime.addTouchListener(kRunOwner, [&](const TouchEvent&) {
        s.calls.push_back("runtime");
        return true;
    });
    s.send(Phase::began, 0, 55, 55);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"above:began", "group", "below:began", "runtime"}));
}

TEST(TouchRouting, OnlyEffectivelyVisibleObjectsReceive) {
    struct Case {
        const char* what;
        bool visible;
        float alpha;
        bool parentVisible;
        float parentAlpha;
        bool receives;
    };
    // A touch needs the object and its ancestors visible with alpha above 0. The 0.01 rows show
    // that nearly transparent is enough, which lets an unseen area still catch touches.
    const Case cases[] = {
        {"plain", true, 1, true, 1, true},
        {"hidden", false, 1, true, 1, false},
        {"alpha 0", true, 0, true, 1, false},
        {"hidden ancestor", true, 1, false, 1, false},
        {"ancestor at alpha 0", true, 1, true, 0, false},
        {"alpha 0.01 area", true, 0.01f, true, 1, true},
        {"ancestor at alpha 0.01", true, 1, true, 0.01f, true},
    };
    for (const Case& c : cases) {
        Scene s;
        auto group = std::make_shared<Group>();
        s.root->insert(group);
        auto a = s.area("a", 50, 50, true, group.get());
        a->isVisible = c.visible;
        a->alpha = c.alpha;
        group->isVisible = c.parentVisible;
        group->alpha = c.parentAlpha;
        s.tap(50, 50);
        EXPECT_EQ(!s.calls.empty(), c.receives) << c.what;
    }
}

TEST(TouchRouting, HitTestFollowsScaleAndRotation) {
    Scene s;
    auto a = s.area("a", 200, 200);
    a->xScale = 2;     // now 200 wide
    // The area now spans x 150 to 250 and y 100 to 300. The tap at (200, 290) hits; the one at
    // (290, 200) would hit only if the rotation were ignored.
    a->rotation = 90;  // and, turned, 200 tall
    s.tap(200, 290);
    s.tap(290, 200);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"a:began", "a:ended"}));
}

TEST(TouchRouting, FocusKeepsATouchOnOneObjectUntilItEnds) {
    Scene s;
    auto a = s.area("a", 50, 50);
    s.area("b", 300, 50);
    // Takes off the recording listener from area, so that calls holds only what the new one
    // writes.
    a->clearTouchListeners();
    a->addTouchListener([&](const TouchEvent& e) {
        s.calls.push_back("a");
        // Focus is tied to the touch's id and is set while began is being delivered, so the moved
        // and ended at (300, 50) go to "a" although "b" lies there.
        if (e.phase == Phase::began) s.router.setFocus(e.target, e.id);
        return true;
    });
    s.send(Phase::began, 0, 50, 50);
    s.send(Phase::moved, 0, 300, 50);
    s.send(Phase::ended, 0, 300, 50);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"a", "a", "a"}));
    // The end of the touch gives up the focus without a call from the listener, so the next touch
    // with id 0 is routed by position again.
    EXPECT_FALSE(s.router.hasFocus(0));
    s.tap(300, 50);
    EXPECT_EQ(s.calls.back(), "b:ended");
}

TEST(TouchRouting, FocusedObjectRemovedMidTouchDropsTheRest) {
    Scene s;
    auto a = s.area("a", 50, 50);
    // Sent to the back because a newer area would otherwise lie on top and take the began before
    // "a" could set the focus.
    s.area("under", 50, 50, true)->toBack();
    a->clearTouchListeners();
    a->addTouchListener([&](const TouchEvent& e) {
        s.router.setFocus(e.target, e.id);
        return true;
    });
    s.send(Phase::began, 0, 50, 50);
    a->removeSelf();
    // With the group's hold and this one gone, the focused object no longer exists when the ended
    // arrives. The touch must not fall through to "under", which would then see an end without a
    // beginning.
    a.reset();
    s.send(Phase::ended, 0, 50, 50);
    EXPECT_TRUE(s.calls.empty());
}

TEST(TouchRouting, ACaptureTakesEveryTouchThatBeginsWhileItHolds) {
    Scene s;
    // Needed because touches 1 and 2 are down together; with it off, the second would be dropped.
    s.router.setMultitouch(true);
    auto catcher = s.area("catcher", 50, 50);
    s.area("button", 300, 50);
    s.send(Phase::began, 1, 300, 50);  // begun before the capture: keeps its way
    s.router.captureNewTouches(catcher);
    s.send(Phase::began, 2, 300, 50);
    s.send(Phase::moved, 2, 600, 600);  // off everything: still the catcher's
    s.send(Phase::ended, 1, 300, 50);
    s.send(Phase::ended, 2, 600, 600);
    s.router.releaseNewTouches();
    // A fresh id after the release goes by position again and reaches the button.
    s.tap(300, 50, 3);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"button:began", "catcher:began", "catcher:moved", "button:ended",
                                                 "catcher:ended", "button:began", "button:ended"}));

    // A capture whose object is gone, or that a scene change forgot, takes nothing.
    for (bool removed : {true, false}) {
        Scene t;
        auto gone = t.area("gone", 50, 50);
        t.area("under", 50, 50)->toBack();
        t.router.captureNewTouches(gone);
        if (removed) {
            gone->removeSelf();
            gone.reset();
        } else {
            // Puts "gone" beneath "under", so a plain hit test picks "under" and a capture that
            // survived the reset would show up as a call to "gone".
            gone->toBack();
            t.router.reset();
        }
        t.tap(50, 50);
        EXPECT_EQ(t.calls, (std::vector<std::string>{"under:began", "under:ended"})) << "removed " << removed;
    }
}

TEST(TouchRouting, MultitouchSwitch) {
    for (bool multitouch : {false, true}) {
        Scene s;
        s.router.setMultitouch(multitouch);
        s.area("a", 50, 50);
        s.send(Phase::began, 1, 50, 50);
        // With multitouch off, this touch is ignored while id 1 is down, and so is its ended; the
        // two calls left are those of id 1.
        s.send(Phase::began, 2, 60, 60);
        s.send(Phase::ended, 2, 60, 60);
        s.send(Phase::ended, 1, 50, 50);
        std::vector<std::string> expected = multitouch
                                                ? std::vector<std::string>{"a:began", "a:began", "a:ended", "a:ended"}
                                                : std::vector<std::string>{"a:began", "a:ended"};
        EXPECT_EQ(s.calls, expected) << "multitouch " << multitouch;
        // With the first finger up, a new one is delivered again.
        s.calls.clear();
        s.tap(50, 50, 3);
        EXPECT_EQ(s.calls.size(), 2u);
    }
}

TEST(TouchRouting, EventsOfAForgottenTouchAreDropped) {
    Scene s;
    s.area("a", 50, 50);
    s.send(Phase::began, 0, 50, 50);
    // Forgets touch 0 while it is down. The ended that follows is over "a" but belongs to no known
    // touch, so it is not routed by position.
    s.router.reset();
    s.send(Phase::ended, 0, 50, 50);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"a:began"}));
}

TEST(TouchRouting, EventCarriesStartAndCurrentPositions) {
    Scene s;
    auto a = s.area("a", 50, 50);
    std::vector<std::pair<Vec2, Vec2>> seen;
    a->clearTouchListeners();
    a->addTouchListener([&](const TouchEvent& e) {
        seen.push_back({e.start, e.position});
        return true;
    });
    s.send(Phase::began, 0, 40, 40);
    s.send(Phase::moved, 0, 60, 45);
    ASSERT_EQ(seen.size(), 2u);
    // The second event is the move: its start is still where the touch began, x 40, while its
    // position has gone on to 60.
    EXPECT_FLOAT_EQ(seen[1].first.x, 40);
    EXPECT_FLOAT_EQ(seen[1].second.x, 60);
}

}  // namespace
