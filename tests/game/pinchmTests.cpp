// Pinch zoom and pan of a room layer, driven through the engine's touch routing: the scale
// stays between 1 and 2 and zooms about the fingers, the room never uncovers the pan
// rectangle, a pinch hands over to a pan without a jump, taps are told from drags and go to
// the first touched item, the hint layer follows every move, and a gesture takes every finger
// that lands while it lasts and keeps each until it is lifted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/fakePlatform.hpp"
#include "game/toolkit/pinchm.hpp"

using namespace game;
using engine::Group;
using engine::Rectangle;
using engine::Vec2;
using Phase = engine::TouchEvent::Phase;

namespace {

std::string point(float x, float y) { return std::to_string(int(x)) + "," + std::to_string(int(y)); }

// A room (1280 by 800 unless a case says otherwise) in a container, its hint layer above it
// and, above both, an interface bar that claims every touch; the adventure pan rectangle
// (down to 720).
struct Room {
    explicit Room(engine::Rect backgroundArea = kFullRoom) {
        t.engine.touch().setMultitouch(true);
        build(backgroundArea);
    }

    // Builds a fresh room in place of the old one, as the next scene would.
    void build(engine::Rect backgroundArea = kFullRoom) {
        if (container) container->removeSelf();
        auto& display = t.engine.display();
        container = display.newGroup(&t.engine.sceneRoot());
        layer = display.newGroup(container.get());
        hint = display.newGroup(container.get());
        const engine::Rect& a = backgroundArea;
        background = display.newRect(layer.get(),
                                     {a.x + a.width / 2, a.y + a.height / 2, a.width, a.height, {}, "background"});
        if (!bar) {
            bar = display.newRect(&t.engine.sceneRoot(), {640, 50, 1280, 100, {}, "bar"});
            bar->addTouchListener([this](const engine::TouchEvent&) {
                ++barTouches;
                return true;
            });
        } else {
            bar->toFront();
        }
        initPinchModule(pinch, t.engine.touch(), {layer, hint, adventureRoomBounds(1280, 800, 800), background});
    }

    // A 200 by 200 room object centred at (x, y) whose taps are noted by name.
    std::shared_ptr<Rectangle> item(const std::string& name, float x, float y, bool takesTaps = true) {
        auto r = t.engine.display().newRect(layer.get(), {x, y, 200, 200, {}, name});
        TapHandler dth;
        if (takesTaps) dth = [this, name](Vec2 p) { taps.push_back(name + " " + point(p.x, p.y)); };
        registerForTaps(pinch, *r, dth);
        return r;
    }

    void touch(Phase phase, int id, float x, float y) { t.engine.deliverTouch(phase, id, {x, y}); }
    void drag(int id, Vec2 from, Vec2 to) {
        touch(Phase::began, id, from.x, from.y);
        touch(Phase::moved, id, to.x, to.y);
        touch(Phase::ended, id, to.x, to.y);
    }
    // Two fingers across (640, 400), `from` apart, spread or closed to `to` apart.
    void pinchAcross(float from, float to, bool lift = true) {
        touch(Phase::began, 1, 640 - from / 2, 400);
        touch(Phase::began, 2, 640 + from / 2, 400);
        touch(Phase::moved, 1, 640 - to / 2, 400);
        touch(Phase::moved, 2, 640 + to / 2, 400);
        if (!lift) return;
        touch(Phase::ended, 1, 640 - to / 2, 400);
        touch(Phase::ended, 2, 640 + to / 2, 400);
    }
    void place(float scale, float x, float y) {
        layer->xScale = layer->yScale = scale;
        layer->x = x;
        layer->y = y;
    }

    static constexpr engine::Rect kFullRoom{0, 0, 1280, 800};  // in the layer

    enginetest::TestEngine t;
    PinchState pinch;
    std::shared_ptr<Group> container, layer, hint;
    std::shared_ptr<Rectangle> background, bar;
    int barTouches = 0;
    std::vector<std::string> taps;
};

struct Placement {
    float scale, x, y;
};

void expectPlacement(const engine::DisplayObject& layer, Placement want, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_FLOAT_EQ(layer.xScale, want.scale);
    EXPECT_FLOAT_EQ(layer.yScale, want.scale);
    EXPECT_FLOAT_EQ(layer.x, want.x);
    EXPECT_FLOAT_EQ(layer.y, want.y);
}

// ---- Zoom ---------------------------------------------------------------------------

TEST(PinchZoom, ScalesFromTheStartScaleBetweenOneAndTwoAboutTheFingers) {
    struct Case {
        const char* name;
        Placement start;
        float from, to;
        Placement want;
    };
    const Case cases[] = {
        // The point between the fingers stays under them: 640 - 640 * 1.5, 400 - 400 * 1.5.
        {"spread by half", {1, 0, 0}, 100, 150, {1.5f, -320, -200}},
        {"spread to twice", {1, 0, 0}, 100, 200, {2, -640, -400}},
        // Clamped at 2; the position still follows the fingers' ratio of 3.
        {"spread to three times", {1, 0, 0}, 100, 300, {2, -1280, -800}},
        // Below 1 the scale stays 1 and the covering rule puts the room back at the origin.
        {"pinched in from scale 1", {1, 0, 0}, 200, 100, {1, 0, 0}},
        {"pinched in from scale 2", {2, -640, -400}, 200, 150, {1.5f, -320, -200}},
        {"pinched in far from scale 2", {2, -640, -400}, 300, 50, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        Room room;
        room.place(c.start.scale, c.start.x, c.start.y);
        room.pinchAcross(c.from, c.to);
        expectPlacement(*room.layer, c.want, c.name);
    }
}

TEST(PinchZoom, TwoFingersOnOnePointStartNoPinch) {
    Room room;
    room.touch(Phase::began, 1, 640, 400);
    room.touch(Phase::began, 2, 640, 400);
    room.touch(Phase::moved, 2, 840, 400);
    expectPlacement(*room.layer, {1, 0, 0}, "the second finger neither zooms nor pans");
    room.touch(Phase::moved, 1, 640, 350);
    expectPlacement(*room.layer, {1, 0, -50}, "the first finger pans");
}

// ---- Pan and the pan rectangle ------------------------------------------------------

TEST(PinchPan, AtScaleOneTheRoomMovesOnlyUpAndAtMost80) {
    struct Case {
        float dx, dy;
        float x, y;
    };
    const Case cases[] = {
        {100, 0, 0, 0},   {-100, 0, 0, 0},  {0, 50, 0, 0},     {0, -50, 0, -50},
        {0, -80, 0, -80}, {0, -81, 0, -80}, {0, -300, 0, -80}, {-60, -30, 0, -30},
    };
    for (const Case& c : cases) {
        Room room;
        room.drag(1, {640, 400}, {640 + c.dx, 400 + c.dy});
        expectPlacement(*room.layer, {1, c.x, c.y}, "drag " + point(c.dx, c.dy));
    }
}

TEST(PinchPan, AtScaleTwoNoStripOutsideTheRoomShows) {
    struct Case {
        float dx, dy;
        float x, y;
    };
    // From (-640, -400) the room may go right and down to 0, left to 1280 - 2560 and up to
    // 720 - 1600.
    const Case cases[] = {
        {2000, 0, 0, -400}, {-2000, 0, -1280, -400},     {0, 2000, -640, 0},      {0, -2000, -640, -880},
        {2000, 2000, 0, 0}, {-2000, -2000, -1280, -880}, {300, -300, -340, -700},
    };
    for (const Case& c : cases) {
        Room room;
        room.place(2, -640, -400);
        room.drag(1, {640, 400}, {640 + c.dx, 400 + c.dy});
        const std::string label = "drag " + point(c.dx, c.dy);
        expectPlacement(*room.layer, {2, c.x, c.y}, label);
        const engine::Rect shown = room.background->contentBounds();
        EXPECT_LE(shown.x, 0) << label;
        EXPECT_GE(shown.right(), 1280) << label;
        EXPECT_LE(shown.y, 0) << label;
        EXPECT_GE(shown.bottom(), 720) << label;
    }
}

TEST(PinchPan, TheRoomsEdgesAreWhereItsContentIsShown) {
    // The background centred on the layer's own origin, the layer at the screen's centre.
    Room room({-640, -400, 1280, 800});
    room.place(1, 640, 400);
    room.drag(1, {640, 400}, {700, 200});
    expectPlacement(*room.layer, {1, 640, 320}, "scale 1");
    room.place(2, 640, 400);
    room.drag(1, {640, 400}, {2000, 2000});
    expectPlacement(*room.layer, {2, 1280, 800}, "scale 2, dragged to the bottom right");
}

TEST(PinchPan, AnObjectStickingOutOfTheRoomPictureDoesNotWidenTheRoom) {
    // A plank over the right edge of the picture and a lamp above its top, as in the cellar.
    struct Case {
        const char* name;
        Placement start;
        Vec2 drag;
        Placement want;
    };
    const Case cases[] = {
        {"scale 1, sideways", {1, 0, 0}, {-300, 0}, {1, 0, 0}},
        {"scale 1, sideways and down", {1, 0, 0}, {300, 200}, {1, 0, 0}},
        {"scale 2, far left and up", {2, -640, -400}, {-3000, -3000}, {2, -1280, -880}},
        {"scale 2, far right and down", {2, -640, -400}, {3000, 3000}, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        Room room;
        room.t.engine.display().newRect(room.layer.get(), {1290, 450, 60, 200, {}, "plank"});
        room.t.engine.display().newRect(room.layer.get(), {300, -20, 60, 60, {}, "lamp"});
        room.place(c.start.scale, c.start.x, c.start.y);
        room.drag(1, {640, 400}, {640 + c.drag.x, 400 + c.drag.y});
        expectPlacement(*room.layer, c.want, c.name);
        const engine::Rect shown = room.background->contentBounds();
        EXPECT_LE(shown.x, 0) << c.name;
        EXPECT_GE(shown.right(), 1280) << c.name;
        EXPECT_LE(shown.y, 0) << c.name;
    }
}

TEST(PinchPan, ARoomSmallerThanTheRectangleKeepsItsLeftAndBottomEdgesOnIt) {
    Room room({0, 0, 1000, 600});
    for (Vec2 to : {Vec2{900, 100}, Vec2{100, 700}}) {
        room.drag(1, {640, 400}, to);
        expectPlacement(*room.layer, {1, 0, 120}, "dragged to " + point(to.x, to.y));
    }
}

// ---- Pinch to pan -------------------------------------------------------------------

TEST(PinchGesture, LiftingOneFingerOfAPinchPansFromWhereTheOtherIs) {
    for (int lifted : {1, 2}) {
        Room room;
        room.pinchAcross(100, 150, false);
        expectPlacement(*room.layer, {1.5f, -320, -200}, "pinched");
        const int kept = 3 - lifted;
        const float keptX = kept == 1 ? 565 : 715;
        room.touch(Phase::ended, lifted, lifted == 1 ? 565 : 715, 400);
        room.touch(Phase::moved, kept, keptX, 400);
        expectPlacement(*room.layer, {1.5f, -320, -200}, "lifted finger " + std::to_string(lifted) + ", no move");
        room.touch(Phase::moved, kept, keptX - 30, 380);
        expectPlacement(*room.layer, {1.5f, -350, -220}, "lifted finger " + std::to_string(lifted) + ", panned");
    }
}

// ---- Taps ---------------------------------------------------------------------------

TEST(PinchTaps, ATouchThatEndsWithinNineUnitsOnBothAxesIsATap) {
    struct Case {
        float dx, dy;
        Phase end;
        bool isTap;
    };
    const Case cases[] = {
        {0, 0, Phase::ended, true},       {9, 9, Phase::ended, true},    {-9, -9, Phase::ended, true},
        {10, 0, Phase::ended, false},     {0, 10, Phase::ended, false},  {-10, 0, Phase::ended, false},
        {0, -10, Phase::ended, false},    {9.5f, 0, Phase::ended, true}, {3, 3, Phase::cancelled, true},
        {0, 12, Phase::cancelled, false},
    };
    for (const Case& c : cases) {
        Room room;
        room.item("ball", 640, 400);
        room.touch(Phase::began, 1, 640, 400);
        room.touch(Phase::moved, 1, 640 + c.dx, 400 + c.dy);
        room.touch(c.end, 1, 640 + c.dx, 400 + c.dy);
        const std::vector<std::string> want = c.isTap
                                                  ? std::vector<std::string>{"ball " + point(640 + c.dx, 400 + c.dy)}
                                                  : std::vector<std::string>{};
        EXPECT_EQ(room.taps, want) << "moved " << c.dx << "," << c.dy;
    }
}

TEST(PinchTaps, ATapGoesToTheFirstItemTouchedInTheGesture) {
    Room room;
    room.item("left", 540, 400);   // covers x 440 to 640
    room.item("right", 740, 400);  // covers x 640 to 840
    // Begun on the left item, ended 8 units further on the right one.
    room.touch(Phase::began, 1, 636, 400);
    room.touch(Phase::moved, 1, 644, 400);
    room.touch(Phase::ended, 1, 644, 400);
    // A second finger tapping the right item while the first rests on the left one: each
    // lifted finger is a tap of the first item.
    room.touch(Phase::began, 1, 500, 400);
    room.touch(Phase::began, 2, 800, 400);
    room.touch(Phase::ended, 2, 800, 400);
    room.touch(Phase::ended, 1, 500, 400);
    // The gesture is over: the next one starts with no touched items.
    room.drag(3, {800, 400}, {800, 400});
    EXPECT_EQ(room.taps, (std::vector<std::string>{"left 644,400", "left 800,400", "left 500,400", "right 800,400"}));
}

TEST(PinchTaps, ATapWithoutATakerOnlyEndsTheGesture) {
    Room room;
    room.item("mute", 300, 400, false);
    auto gone = room.item("gone", 900, 400);
    room.drag(1, {640, 400}, {640, 400});  // the background alone
    room.drag(1, {300, 400}, {302, 401});  // an item without a tap handler
    room.touch(Phase::began, 1, 900, 400);
    gone->removeSelf();
    gone.reset();
    room.touch(Phase::ended, 1, 900, 400);  // an item taken out of the room meanwhile
    EXPECT_TRUE(room.taps.empty());
    room.drag(1, {640, 400}, {640, 350});
    expectPlacement(*room.layer, {1, 0, -50}, "each gesture ended: the next finger pans");
}

// ---- Wheel zoom ---------------------------------------------------------------------

TEST(PinchWheel, AZoomScalesAboutItsPointBetweenOneAndTwoAndTapsNothing) {
    struct Case {
        const char* name;
        Placement from;
        Vec2 at;
        float factor;
        Placement want;
    };
    const Case cases[] = {
        {"a notch up about the centre", {1, 0, 0}, {640, 400}, 1.1f, {1.1f, -64, -40}},
        {"far up stops at two", {1, 0, 0}, {640, 400}, 3, {2, -640, -400}},
        {"down at scale one stays", {1, 0, 0}, {200, 300}, 0.5f, {1, 0, 0}},
        {"down to one, then covered", {2, -640, -400}, {100, 300}, 0.5f, {1, 0, -50}},
    };
    for (const Case& c : cases) {
        Room room;
        // Under the pointer: an object that takes taps through the layer, and one that
        // handles its own touches (a lever, a door), as the rooms have.
        room.item("under", c.at.x, c.at.y);
        int leverTouches = 0;
        auto lever = room.t.engine.display().newRect(room.layer.get(), {c.at.x, c.at.y, 50, 50, {}, "lever"});
        lever->addTouchListener([&](const engine::TouchEvent&) { return ++leverTouches > 0; });
        room.place(c.from.scale, c.from.x, c.from.y);
        room.t.engine.deliverZoom(c.at, c.factor);
        expectPlacement(*room.layer, c.want, c.name);
        EXPECT_FLOAT_EQ(room.hint->xScale, c.want.scale) << c.name;
        EXPECT_FLOAT_EQ(room.hint->x, c.want.x) << c.name;
        EXPECT_TRUE(room.taps.empty()) << c.name;
        EXPECT_EQ(leverTouches, 0) << c.name;
    }
}

TEST(PinchWheel, AZoomOverWhatClaimsTouchesAboveTheRoomLeavesTheRoomStill) {
    Room room;
    room.t.engine.deliverZoom({640, 50}, 2);  // over the interface bar
    expectPlacement(*room.layer, {1, 0, 0}, "the bar keeps the room still");
    EXPECT_EQ(room.barTouches, 0);
}

TEST(PinchWheel, AFingerPanningThroughAZoomGoesOnFromWhereItIs) {
    Room room;
    room.touch(Phase::began, 1, 640, 400);
    room.t.engine.deliverZoom({640, 400}, 2);
    expectPlacement(*room.layer, {2, -640, -400}, "zoomed about the finger");
    room.touch(Phase::moved, 1, 640, 300);
    expectPlacement(*room.layer, {2, -640, -500}, "the pan follows the finger without a jump");
    room.touch(Phase::ended, 1, 640, 300);
}

// ---- Hint layer ---------------------------------------------------------------------

TEST(PinchHint, TheHintLayerShowsTheLayersPlaceAfterEveryMove) {
    Room room;
    room.hint->x = 17;  // out of step until the first move
    struct Step {
        int id;
        Phase phase;
        float x, y;
    };
    const Step steps[] = {
        {1, Phase::began, 590, 400}, {2, Phase::began, 690, 400}, {1, Phase::moved, 560, 390},
        {2, Phase::moved, 730, 420}, {1, Phase::moved, 500, 380}, {2, Phase::ended, 730, 420},
        {1, Phase::moved, 900, 100},  // far enough to be corrected by the pan rectangle
        {1, Phase::moved, 520, 300}, {1, Phase::ended, 520, 300},
    };
    int moves = 0;
    for (const Step& s : steps) {
        room.touch(s.phase, s.id, s.x, s.y);
        if (s.phase != Phase::moved) continue;
        ++moves;
        SCOPED_TRACE("move " + std::to_string(moves));
        EXPECT_FLOAT_EQ(room.hint->x, room.layer->x);
        EXPECT_FLOAT_EQ(room.hint->y, room.layer->y);
        EXPECT_FLOAT_EQ(room.hint->xScale, room.layer->xScale);
        EXPECT_FLOAT_EQ(room.hint->yScale, room.layer->yScale);
    }
    EXPECT_GT(room.layer->xScale, 1) << "the steps zoomed the room";
}

// ---- Routing ------------------------------------------------------------------------

TEST(PinchRouting, AGestureStaysWithTheLayerOverObjectsThatClaimTouches) {
    Room room;
    room.touch(Phase::began, 1, 640, 400);
    room.touch(Phase::moved, 1, 640, 50);  // over the interface bar
    room.touch(Phase::ended, 1, 640, 50);
    EXPECT_EQ(room.barTouches, 0);
    expectPlacement(*room.layer, {1, 0, -80}, "panned up under the bar");
    room.drag(2, {640, 400}, {640, 440});
    expectPlacement(*room.layer, {1, 0, -40}, "the next finger starts a new pan");
}

TEST(PinchRouting, EveryFingerThatLandsDuringAGestureJoinsItWhateverItLandsOn) {
    // The second finger of a pinch on a room object that claims touches, or on the bar.
    for (Vec2 second : {Vec2{740, 400}, Vec2{740, 50}}) {
        SCOPED_TRACE("second finger at " + point(second.x, second.y));
        Room room;
        int leverTouches = 0;
        auto lever = room.t.engine.display().newRect(room.layer.get(), {740, 400, 200, 200, {}, "lever"});
        lever->addTouchListener([&](const engine::TouchEvent&) {
            ++leverTouches;
            return true;
        });
        room.touch(Phase::began, 1, 540, 400);
        room.touch(Phase::began, 2, second.x, second.y);
        room.touch(Phase::moved, 2, second.x + 200, second.y);  // the fingers spread
        EXPECT_GT(room.layer->xScale, 1.2f);
        room.touch(Phase::ended, 2, second.x + 200, second.y);
        room.touch(Phase::ended, 1, 540, 400);
        EXPECT_EQ(leverTouches, 0);
        EXPECT_EQ(room.barTouches, 0);
        // The gesture is over: touches find their objects again.
        room.drag(3, {740, 50}, {740, 50});
        EXPECT_EQ(room.barTouches, 3) << "began, moved and ended on the bar";
    }
}

TEST(PinchRouting, AFingerClaimedBeforeTheGestureBeganStaysOutOfIt) {
    Room room;
    auto lever = room.t.engine.display().newRect(room.layer.get(), {1000, 400, 200, 200, {}, "lever"});
    lever->addTouchListener([](const engine::TouchEvent&) { return true; });
    room.touch(Phase::began, 2, 1000, 400);  // claimed by the lever
    room.touch(Phase::began, 1, 300, 400);
    room.touch(Phase::moved, 2, 600, 400);  // wanders onto the background
    room.touch(Phase::moved, 1, 300, 350);
    expectPlacement(*room.layer, {1, 0, -50}, "a lone finger pans instead of pinching");
    room.touch(Phase::ended, 2, 600, 400);
    room.touch(Phase::ended, 1, 300, 350);
    room.drag(3, {300, 400}, {300, 420});
    expectPlacement(*room.layer, {1, 0, -30}, "the gesture ended with its own finger");
}

TEST(PinchRouting, ANewRoomStartsWithoutTheOldGesture) {
    Room room;
    room.item("oldItem", 640, 400);
    room.touch(Phase::began, 1, 640, 400);  // never ends: the scene changes meanwhile
    room.t.engine.touch().reset();
    room.build();
    room.item("newItem", 640, 400);
    room.drag(2, {640, 400}, {640, 400});
    room.drag(3, {640, 400}, {640, 350});
    EXPECT_EQ(room.taps, (std::vector<std::string>{"newItem 640,400"}));
    expectPlacement(*room.layer, {1, 0, -50}, "the new room pans");
}

}  // namespace
