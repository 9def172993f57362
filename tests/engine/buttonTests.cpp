// Push buttons through the engine's real touch routing: which touch paths press and
// release a button, its look while pressed, relabelling, and hidden buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.hpp"
#include "fakePlatform.hpp"

using namespace engine;
using Phase = TouchEvent::Phase;

namespace {

// With its size of 200 by 80 the button covers x 300 to 500 and y 260 to 340.
constexpr Vec2 kCentre{400, 300};
constexpr Vec2 kOutside{700, 300};  // the button is 200 by 80

// Sets a button above a larger touchable area in a test engine. Both write to `events`, so a test
// can read who received a touch and in which order. The callbacks capture `this`, so a rig must
// stay where it was built.
struct ButtonRig {
    enginetest::TestEngine te;
    std::vector<std::string> events;
    std::shared_ptr<Rectangle> below;  // a touchable area under the button
    std::shared_ptr<Button> button;

    explicit ButtonRig(ButtonDef def = {}) {
        below = te.engine.display().newRect(&te.engine.sceneRoot(), {kCentre.x, kCentre.y, 600, 600, {}, "below"});
        below->addTouchListener([this](const TouchEvent&) {
            events.push_back("below");
            return true;
        });
        // A test may choose the id, colours, pictures and label offsets through `def`; the label,
        // size, place and handlers are set here whatever it holds.
        if (def.id.empty()) def.id = "play";
        def.label = "Play";
        def.width = 200;
        def.height = 80;
        def.x = kCentre.x;
        def.y = kCentre.y;
        def.onPress = [this](const ButtonEvent& e) { events.push_back("press " + e.id); };
        def.onRelease = [this](const ButtonEvent& e) { events.push_back("release " + e.id); };
        button = newButton(te.engine.display(), te.engine.touch(), &te.engine.sceneRoot(), def);
    }
    void touch(Phase phase, Vec2 at, int id = 0) { te.engine.deliverTouch(phase, id, at); }
    // The rig sets no label colours, so this relies on the button's default pressed colour being
    // pure red.
    bool looksPressed() const {
        Color c = button->labelText().color();
        return c.r == 1 && c.g == 0 && c.b == 0;
    }
};

struct TouchStep {
    Phase phase;
    Vec2 at;
};

struct PathCase {
    const char* name;
    std::vector<TouchStep> steps;
    std::vector<std::string> expected;
};

class ButtonPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ButtonPathTest, ActsOnlyWhenItsOwnTouchEndsOnIt) {
    ButtonRig rig;
    // The steps all use touch id 0, the default of touch(), which is the id whose focus is checked
    // at the end.
    for (const TouchStep& s : GetParam().steps) rig.touch(s.phase, s.at);
    EXPECT_EQ(rig.events, GetParam().expected);
    EXPECT_FALSE(rig.button->isPressed());
    EXPECT_FALSE(rig.looksPressed());
    EXPECT_FALSE(rig.te.engine.touch().hasFocus(0));
}

// Point {450, 320} lies within the button, so sliding back there before the end still counts as a
// release. Ending outside or being cancelled leaves the press without one.
INSTANTIATE_TEST_SUITE_P(
    Paths, ButtonPathTest,
    ::testing::Values(
        PathCase{"tap", {{Phase::began, kCentre}, {Phase::ended, kCentre}}, {"press play", "release play"}},
        PathCase{"releasedOutside",
                 {{Phase::began, kCentre}, {Phase::moved, kOutside}, {Phase::ended, kOutside}},
                 {"press play"}},
        PathCase{
            "slidOffAndBack",
            {{Phase::began, kCentre}, {Phase::moved, kOutside}, {Phase::moved, {450, 320}}, {Phase::ended, {450, 320}}},
            {"press play", "release play"}},
        PathCase{"cancelled", {{Phase::began, kCentre}, {Phase::cancelled, kCentre}}, {"press play"}},
        // The area below takes a touch that began off the button; the button never sees it.
        PathCase{"begunElsewhere",
                 {{Phase::began, {400, 500}}, {Phase::moved, kCentre}, {Phase::ended, kCentre}},
                 {"below", "below", "below"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Button, ShowsTheOverLookOnlyWhileItsTouchIsOnIt) {
    ButtonRig rig;
    rig.touch(Phase::began, kCentre);
    EXPECT_TRUE(rig.looksPressed());
    EXPECT_TRUE(rig.button->isPressed());
    rig.touch(Phase::moved, kOutside);
    EXPECT_FALSE(rig.looksPressed());
    // The press lasts as long as the touch is held; the look alone follows whether the finger is
    // over the button.
    EXPECT_TRUE(rig.button->isPressed());
    rig.touch(Phase::moved, {490, 335});  // inside, near a corner
    EXPECT_TRUE(rig.looksPressed());
    rig.touch(Phase::ended, {490, 335});
    EXPECT_FALSE(rig.looksPressed());
}

TEST(Button, SwapsPicturesWhilePressed) {
    ButtonDef def;
    def.defaultFile = "images/menus/buttonInactive.png";
    def.overFile = "images/menus/buttonActive.png";
    ButtonRig rig(def);
    // Joins the paths of the visible pictures, so showing both at once would give a doubled string
    // and fail the comparison.
    auto visiblePicture = [&] {
        std::string shown;
        for (auto& child : rig.button->children())
            if (child->kind() == ObjectKind::image && child->isVisible) shown += static_cast<Image&>(*child).path;
        return shown;
    };
    EXPECT_EQ(visiblePicture(), "images/menus/buttonInactive.png");
    rig.touch(Phase::began, kCentre);
    EXPECT_EQ(visiblePicture(), "images/menus/buttonActive.png");
    rig.touch(Phase::moved, kOutside);
    EXPECT_EQ(visiblePicture(), "images/menus/buttonInactive.png");
}

TEST(Button, RectangleFaceRecoloursWhilePressed) {
    ButtonDef def;
    def.fillColorDefault = {0, 0, 1, 1};
    def.fillColorOver = {0, 1, 0, 1};
    ButtonRig rig(def);
    // The face is taken to be the button's first child. The cast is unchecked, so that child must
    // really be a Rectangle.
    auto face = std::static_pointer_cast<Rectangle>(rig.button->children().front());
    rig.touch(Phase::began, kCentre);
    EXPECT_EQ(face->fillColor.g, 1);
    rig.touch(Phase::ended, kCentre);
    EXPECT_EQ(face->fillColor.b, 1);
    EXPECT_EQ(face->fillColor.g, 0);
}

TEST(Button, TouchesOnItStopAtIt) {
    ButtonRig rig;
    bool runWide = false;
    // The assignment is also the return value: the listener notes the call and claims the touch.
    rig.te.engine.runtime().addTouchListener(kRunOwner, [&](const TouchEvent&) { return runWide = true; });
    rig.touch(Phase::began, kCentre);
    rig.touch(Phase::moved, kOutside);
    // The touch began on the button, so its later phases belong to the button even outside its
    // bounds and do not reach the run-wide listener.
    rig.touch(Phase::ended, kOutside);
    EXPECT_EQ(rig.events, std::vector<std::string>{"press play"});
    EXPECT_FALSE(runWide);
}

TEST(Button, HiddenButtonReceivesNothing) {
    ButtonRig rig;
    rig.button->isVisible = false;
    rig.touch(Phase::began, kCentre);
    rig.touch(Phase::ended, kCentre);
    // One entry for each phase: the area below gets the beginning and the end, as if the button
    // were not there.
    EXPECT_EQ(rig.events, (std::vector<std::string>{"below", "below"}));
    rig.button->isVisible = true;
    // Visible again but fully transparent, which must let touches through just as hiding does.
    rig.button->alpha = 0;
    rig.touch(Phase::began, kCentre);
    EXPECT_EQ(rig.events.back(), "below");
}

TEST(Button, RelabelKeepsTheLabelCentred) {
    ButtonDef def;
    def.labelXOffset = -6;
    def.labelYOffset = -6;
    ButtonRig rig(def);
    rig.button->setLabel("soundOff");
    EXPECT_EQ(rig.button->label(), "soundOff");
    EXPECT_EQ(rig.button->labelText().text(), "soundOff");
    EXPECT_FLOAT_EQ(rig.button->labelText().width, 80);  // re-measured: 8 characters
    // The width has doubled from the 40 of "Play", yet the position must still be the offsets
    // alone.
    EXPECT_FLOAT_EQ(rig.button->labelText().x, -6);
    EXPECT_FLOAT_EQ(rig.button->labelText().y, -6);
}

TEST(Button, PressForgottenByTheRouterDoesNotLockTheButton) {
    ButtonRig rig;
    rig.touch(Phase::began, kCentre);
    rig.te.engine.touch().reset();  // as at a scene change: the touch's end never comes
    // The button still remembers touch 0, which the router has dropped. A touch with another id
    // must be able to press it anew, so there are two presses and one release.
    rig.touch(Phase::began, kCentre, 1);
    rig.touch(Phase::ended, kCentre, 1);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"press play", "press play", "release play"}));
}

TEST(Button, SecondFingerOnAHeldButtonDoesNothing) {
    ButtonRig rig;
    // Multitouch is turned on so that the second finger counts as a touch of its own beside the
    // first.
    rig.te.engine.touch().setMultitouch(true);
    rig.touch(Phase::began, kCentre, 1);
    rig.touch(Phase::began, kCentre, 2);
    // Finger 2 lifts first and must not cause the release; that belongs to finger 1, which made
    // the press.
    rig.touch(Phase::ended, kCentre, 2);
    rig.touch(Phase::ended, kCentre, 1);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"press play", "release play"}));
}

TEST(Button, IsNamedByItsIdAndFoundByName) {
    ButtonDef def;
    def.id = "newGame";
    ButtonRig rig(def);
    EXPECT_EQ(rig.button->id(), "newGame");
    EXPECT_EQ(rig.te.engine.findByName("newGame"), rig.button);
}

TEST(Button, WithoutSizeFitsAroundItsLabel) {
    enginetest::TestEngine te;
    ButtonDef def;
    def.id = "exit";
    def.label = "Exit";  // 40 by 24 in the fake renderer
    auto button = newButton(te.engine.display(), te.engine.touch(), nullptr, def);
    Rect bounds = button->contentBounds();
    // The label's 40 by 24 grows by 32 each way, which is 16 on each side of a centred label.
    EXPECT_FLOAT_EQ(bounds.width, 72);
    EXPECT_FLOAT_EQ(bounds.height, 56);
}

TEST(Button, ReleaseHandlerMayRemoveTheScreenHoldingTheButton) {
    enginetest::TestEngine te;
    auto screen = te.engine.display().newGroup(&te.engine.sceneRoot());
    int released = 0;
    ButtonDef def;
    def.id = "buttonNo";
    def.width = 100;
    def.height = 100;
    def.x = 200;
    def.y = 200;
    def.onRelease = [&](const ButtonEvent& e) {
        ++released;
        // The handler takes away the group that holds the button while the button is still
        // handling the touch. The event's target must stay valid for the check that follows.
        screen->removeSelf();
        screen.reset();
        EXPECT_EQ(e.target->id(), "buttonNo");
    };
    // The returned pointer is dropped, so the test itself does not keep the button alive.
    newButton(te.engine.display(), te.engine.touch(), screen.get(), def);
    te.engine.deliverTouch(Phase::began, 0, {200, 200});
    te.engine.deliverTouch(Phase::ended, 0, {200, 200});
    EXPECT_EQ(released, 1);
    EXPECT_EQ(te.engine.findByName("buttonNo"), nullptr);
}

TEST(Button, TurnedButtonUsesItsOwnShapeForInside) {
    ButtonRig rig;
    rig.button->rotation = 90;  // now 80 wide and 200 tall on screen
    rig.touch(Phase::began, kCentre);
    // 60 to the side is within the unturned half width of 100 but past the turned one of 40. 90
    // down, tried next, is past the unturned 40 but within the turned 100.
    rig.touch(Phase::moved, {kCentre.x + 60, kCentre.y});
    EXPECT_FALSE(rig.looksPressed());
    rig.touch(Phase::moved, {kCentre.x, kCentre.y + 90});
    EXPECT_TRUE(rig.looksPressed());
}

}  // namespace
