// Room interaction: the hint's room shift and circle, objects that give way, close-ups with
// their fades and shade, the doors and where they lead, and the clean-up that runs once on
// every way out of a level, leaving nothing of it to fire later.
#include <gtest/gtest.h>

#include "toolkitTestSupport.hpp"

#include "game/content/contentFiles.hpp"

using namespace toolkittest;

namespace {

// Each case sets the room's scale and position, asks for a shift towards one target, then compares
// where the room ends up. The move has to satisfy two limits at once: the target plus its margin
// inside the rectangle, and the room's edges not pulled into it.
TEST(ToolkitShiftRoom, BringsTheTargetInsideThePanRectangle) {
    struct Case {
        const char* name;
        float scale;
        Vec2 roomAt;
        // Room coordinates, so the scale applies before the room's own offset: at scale 2 with the
        // room at (-1000, -700), the target (30, 40) stands at (-940, -620) on screen.
        Vec2 target;  // in the room
        // The room's final position. A target at y 690 with margin 70 reaches 760, 40 past the
        // bound of 720, so y becomes -40. The margin itself is not scaled: at scale 2 the target y
        // 700 stands at 1400, and 1400 + 70 - 720 gives -750.
        Vec2 expected;
    };
    // The adventure pan rectangle: (0, 0) to (1280, 720); margin 70.
    const Case cases[] = {
        {"inside already", 1, {0, 0}, {640, 400}, {0, 0}},
        {"near the bottom at scale 1: up by at most 80", 1, {0, 0}, {640, 780}, {0, -80}},
        {"just below the bound", 1, {0, 0}, {640, 690}, {0, -40}},
        {"near the top of a lifted room: back down", 1, {0, -80}, {640, 20}, {0, 0}},
        {"zoomed, right and low", 2, {0, 0}, {1200, 700}, {-1190, -750}},
        {"zoomed, left and high", 2, {-1000, -700}, {30, 40}, {0, -10}},
        {"zoomed, far right kept covering", 2, {0, 0}, {1275, 400}, {-1280, -150}},
    };
    // Two cases stop at the room's edge before the margin is met. For x 1275 at scale 2, 2550 + 70
    // - 1280 asks for 1340, but a room twice the width of 1280 can only go 1280 left. From (-1000,
    // -700) the left target asks for x 10 and gets 0, while its y of -10 is allowed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolkitGame t;
        t.enterLevel(1, [&](LevelScene& s) { t.area("target", c.target.x, c.target.y, 10, 10, *s.layers.roomLayer); });
        auto& room = *t.layers().roomLayer;
        room.xScale = room.yScale = c.scale;
        room.x = c.roomAt.x;
        room.y = c.roomAt.y;
        t.actions().shiftRoom(t["target"], 70);
        EXPECT_FLOAT_EQ(c.expected.x, room.x);
        EXPECT_FLOAT_EQ(c.expected.y, room.y);
        // The hint layer must copy the room's position and scale exactly, or a circle drawn at
        // room coordinates would sit beside its target.
        EXPECT_EQ(room.x, t.layers().hintLayer->x);
        EXPECT_EQ(room.y, t.layers().hintLayer->y);
        EXPECT_EQ(c.scale, t.layers().hintLayer->xScale);
    }
}

// Follows a circle through its whole life: about ten seconds of turning, then a 2500 ms change
// from scale 0.75 to 2 and from alpha 1 to 0.
TEST(ToolkitHintCircle, TurnsWhileItsTargetShowsThenGrowsAndFades) {
    ToolkitGame t;
    t.enterLevel(1, [&](LevelScene& s) { t.area("kanca", 876, 270, 100, 100, *s.layers.roomLayer); });
    t.actions().addHintCircle(t.objects["kanca"], 70);
    auto circle = t.toolkit().hintCircle.lock();
    ASSERT_TRUE(circle);
    EXPECT_EQ(t.layers().hintLayer.get(), circle->parent());
    EXPECT_EQ(circle, t["kanca"].myHintCircle.lock());
    EXPECT_EQ(876, circle->x);
    EXPECT_EQ(0.75f, circle->xScale);
    t.game.driver.frames(10);
    // Ten frames at 5 degrees each. The turn is counted per frame, not by elapsed time.
    EXPECT_FLOAT_EQ(50, circle->rotation);
    t["kanca"].view->alpha = 0;
    t.game.driver.frames(10);
    EXPECT_FLOAT_EQ(50, circle->rotation) << "still while its target is fully transparent";
    t["kanca"].view->alpha = 1;
    // The 20 frames already run are part of the ten seconds, including those spent with the target
    // transparent, so this wait stops 100 ms before the fade begins.
    t.wait(10000 - 20 * engine::Engine::kFrameMs - 100);
    EXPECT_EQ(1, circle->alpha);
    t.wait(100 + 1250);
    // Half of the 2500 ms fade has run: 0.75 + 1.25 / 2 is 1.375, and alpha is 0.5. The tolerance
    // allows for time advancing in whole frames.
    EXPECT_NEAR(1.375, circle->xScale, 0.02);
    EXPECT_NEAR(0.5, circle->alpha, 0.02);
    // 1250 + 1300 is 2550 ms, just past the end of the fade, so the final values can be compared
    // exactly.
    t.wait(1300);
    EXPECT_EQ(2, circle->xScale);
    EXPECT_EQ(0, circle->alpha);
    const float turned = circle->rotation;
    t.game.driver.frames(5);
    EXPECT_EQ(turned, circle->rotation) << "the per-frame work has stopped";
    EXPECT_EQ(t.layers().hintLayer.get(), circle->parent()) << "it stays, invisible, until the scene goes";
}

// Removing the target ends the hint early: the fade starts at once instead of after the ten
// seconds.
TEST(ToolkitHintCircle, StopsAndFadesWhenItsTargetLeavesTheRoom) {
    ToolkitGame t;
    t.enterLevel(1, [&](LevelScene& s) { t.area("tahta", 1188, 450, 100, 100, *s.layers.roomLayer); });
    t.actions().addHintCircle(t.objects["tahta"], 70);
    auto circle = t.toolkit().hintCircle.lock();
    t.game.driver.frames(3);
    t["tahta"].view->removeSelf();
    // One frame lets the circle's per-frame work notice the removal. The rotation is read only
    // after it, because from here on it must not change.
    t.game.driver.frames(1);
    const float turned = circle->rotation;
    t.wait(2600);
    EXPECT_EQ(turned, circle->rotation);
    EXPECT_EQ(0, circle->alpha);
}

// One touch changes five objects: the touched one, b and c disappear, while a and d appear.
TEST(ToolkitMakeObjectAppearOnClick, TheTouchedObjectGivesWay) {
    ToolkitGame t;
    t.enterLevel(1, [&](LevelScene& s) {
        t.area("touched", 500, 300, 50, 50, *s.layers.roomLayer);
        for (const char* id : {"a", "b", "c", "d"}) t.area(id, 300, 300, 50, 50, *s.layers.roomLayer);
        // Only a and d start hidden, so every visibility check below needs a real change and none
        // passes on the starting state.
        t["a"].view->isVisible = false;
        t["d"].view->isVisible = false;
        // The flag sits on the object that appears, not on the touched one; its appearing is what
        // unlocks the door.
        t["a"].activatesDoor = true;
        s.layers.roomLayer->findByName("touched")->addTouchListener([&](const engine::TouchEvent& e) {
            return t.actions().makeObjectAppearOnClick(e, t.objects["a"], t.objects["b"], t.objects["c"],
                                                       t.objects["d"]);
        });
    });
    t.tap("touched");
    EXPECT_FALSE(t["touched"].view->isVisible);
    EXPECT_TRUE(t["a"].view->isVisible);
    // The last child is drawn on top, so the new object also has to move in front of its siblings.
    EXPECT_EQ(t["a"].view, t.layers().roomLayer->children().back());
    EXPECT_FALSE(t["b"].view->isVisible);
    EXPECT_FALSE(t["c"].view->isVisible);
    EXPECT_TRUE(t["d"].view->isVisible);
    EXPECT_TRUE(t.toolkit().doorUnlocked);
}

// A pile in the room whose close-up shows two objects, and a lantern to place on it.
struct PopupRoom {
    // The level is a parameter because the shade behaves differently in level 8.
    explicit PopupRoom(int level = 1) {
        t.enterLevel(level, [this](LevelScene& s) {
            auto& e = t.engine();
            // The picture has to exist before the listener is made further down, since the
            // listener is handed this pointer.
            popup = e.display().newImageRect(s.layers.popupLayer.get(), "images/test/garbage.jpg", 500, 500);
            popup->name = "popup1";
            popup->x = 640;
            popup->y = 400;
            popup->isVisible = false;
            t.area("popupPile", 710, 623, 159, 83, *s.layers.roomLayer);
            t["popupPile"].objText = "A pile";
            t["popupPile"].isPopup = true;
            for (const char* id : {"fener", "bicak"}) {
                t.area(id, 500, 400, 60, 60, *s.layers.popupLayer);
                t[id].view->isVisible = false;
                // The order of this list is the order in which the objects are stacked above the
                // picture on opening.
                t["popupPile"].elements.push_back(t.objects[id]);
            }
            t.area("extra", 100, 100, 50, 50, *s.layers.roomLayer);
            t["extra"].view->isVisible = false;
            // Opening shows this object too, but it is not one of the elements: it stays out of
            // the close-up's layer, and closing leaves its visible flag set.
            t["popupPile"].toBePlaced = t.objects["extra"];
            t["popupPile"].view->addTouchListener(s.actions->openPopupListener(s.shade, popup, t.objects["popupPile"]));
        });
    }
    // Declared before the picture, so it is built first and destroyed last; the picture's
    // reference is released while the game still exists.
    ToolkitGame t;
    std::shared_ptr<engine::Image> popup;
};

TEST(ToolkitPopups, OpenWithSoundCaptionsAndObjectsAboveThePicture) {
    PopupRoom r;
    ToolkitGame& t = r.t;
    t.tap("popupPile");
    EXPECT_EQ(1, t.played(game::content::kPopupOpenSound.path));
    EXPECT_EQ("A pile", t.toolkit().textCaption.lock()->text());
    EXPECT_TRUE(r.popup->isVisible);
    const auto& kids = t.layers().popupLayer->children();
    // Compares the complete child list, back to front: shade, picture, then the elements. Any
    // other order would let the shade or the picture cover the objects.
    EXPECT_EQ((std::vector<std::shared_ptr<engine::DisplayObject>>{t.scene->shade, r.popup, t["fener"].view,
                                                                   t["bicak"].view}),
              kids);
    EXPECT_TRUE(t["fener"].view->isVisible);
    EXPECT_TRUE(t["extra"].view->isVisible);
    t.wait(60);
    EXPECT_EQ(1, t.layers().popupLayer->alpha);
}

TEST(ToolkitPopups, TheShadeClosesOnlyOnceTheOpeningFadeHasRun) {
    PopupRoom r;
    ToolkitGame& t = r.t;
    // The touch is sent phase by phase and followed by a single frame, so that the test stops in
    // the middle of the fade.
    t.game.driver.touch(Phase::began, 0, t.centreOf("popupPile"));
    t.game.driver.touch(Phase::ended, 0, t.centreOf("popupPile"));
    t.game.driver.frames(1);
    // Requires a half-faded layer; with the fade not begun or already over, the tap that follows
    // would prove nothing.
    ASSERT_GT(t.layers().popupLayer->alpha, 0);
    ASSERT_LT(t.layers().popupLayer->alpha, 1);
    t.tap(Vec2{100, 600});  // on the shade, during the 50 ms fade: nothing closes
    t.wait(100);
    EXPECT_EQ(1, t.layers().popupLayer->alpha);
    EXPECT_TRUE(r.popup->isVisible);
    EXPECT_EQ(0, t.played(game::content::kPopupCloseSound.path));

    // The same point as before, now that the layer is opaque. The picture spans x 390 to 890, so x
    // 100 touches the shade alone.
    t.tap(Vec2{100, 600});
    t.wait(100);
    EXPECT_EQ(0, t.layers().popupLayer->alpha);
    EXPECT_FALSE(r.popup->isVisible);
    EXPECT_FALSE(t["fener"].view->isVisible);
    EXPECT_TRUE(t["extra"].view->isVisible) << "hidden by the transparent layer alone";
    EXPECT_EQ(1, t.played(game::content::kPopupCloseSound.path));
}

// The shade has two duties, keeping touches from the room below and closing the close-up; level 8
// drops only the second.
TEST(ToolkitPopups, TheShadeHoldsTouchesBackAndInLevel8ClosesNothing) {
    PopupRoom r(8);
    ToolkitGame& t = r.t;
    int chairTouches = 0;
    t.area("chairArea", 100, 600, 80, 80, *t.layers().roomLayer);
    // Counts every event that gets through. The incremented count is never zero, so the listener
    // would also claim the touch.
    t["chairArea"].view->addTouchListener([&](const engine::TouchEvent&) { return bool(++chairTouches); });
    t.tap("popupPile");
    t.wait(100);
    t.tap("chairArea");  // lies under the shade now
    t.wait(100);
    EXPECT_EQ(0, chairTouches);
    EXPECT_EQ(1, t.layers().popupLayer->alpha);
    EXPECT_TRUE(r.popup->isVisible);
    EXPECT_EQ(1, t.played(game::content::kPopupOpenSound.path));
}

// A door goes by the chain into the level after its own, whatever level its record names.
TEST(ToolkitDoors, EachLeadsByTheChainToTheArrivalSceneOrLoaderOfTheNextLevel) {
    struct Case {
        int level;
        int toLevel;  // the record's link
        const char* scene;
    };
    const Case cases[] = {
        {1, 2, "scripts.utilities.loadAdventureLevel"},
        {2, 3, "screens.storySceneSpider"},
        {4, 5, "scripts.utilities.loadAdventureLevel"},
        {5, 6, "screens.storySceneBeforeFire"},
        {6, 7, "screens.storySceneAfterFire"},
        {14, 15, "screens.snowyFlying"},
        {15, 16, "screens.beforePark"},
        {17, 18, "scripts.utilities.loadHiddenObjectsLevel"},
        {20, 21, "scripts.utilities.loadHiddenObjectsLevel"},
        {5, 30, "screens.storySceneBeforeFire"},               // a link beyond the chain
        {17, 19, "scripts.utilities.loadHiddenObjectsLevel"},  // a link that skips a level
        {25, 26, "screens.storyHell"},                         // the last level: the chapter is finished
    };
    // A new game for each case, so neither the saved level nor the finished flag carries over from
    // the previous one.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " to " << c.toLevel);
        ToolkitGame t;
        // The state has to agree with the level being entered, as the checks below expect it to
        // have moved on by one.
        t.state().currentLevel = c.level;
        t.enterLevel(c.level, [&](LevelScene& s) {
            t.area("door", 1100, 300, 150, 300, *s.layers.roomLayer);
            t["door"].toLevel = c.toLevel;
            t["door"].view->addTouchListener(s.actions->openDoorListener(t.objects["door"]));
        });
        t.tap("door");
        EXPECT_EQ(c.scene, t.engine().scenes().lastRequested());
        // The next level comes from the door's own level: 17 with a link to 19 still gives 18, and
        // 5 with a link to 30 gives 6.
        EXPECT_EQ(c.level + 1, t.state().currentLevel);
        EXPECT_EQ(std::to_string(c.level + 1), t.game.documentText("continueFromLevel.txt"));
        EXPECT_EQ(c.level == game::kLastLevel, t.state().isGameFinished);
    }
}

// Calls the door's handler directly with a began phase, to see its return value and what has
// changed before any frame runs.
TEST(ToolkitDoors, ATouchedDoorLeavesWhenTheTouchBeginsAndPassesItOn) {
    ToolkitGame t;
    t.state().currentLevel = 5;
    t.enterLevel(5, [&](LevelScene& s) {
        t.area("doorActiveArea", 600, 300, 100, 200, *s.layers.roomLayer);
        t["doorActiveArea"].isKey = true;
        t["doorActiveArea"].toLevel = 6;
    });
    t.toolkit().doorUnlocked = true;
    // False means the touch is not claimed and goes on to other listeners, although the door has
    // already acted on it.
    EXPECT_FALSE(t.actions().openDoor({Phase::began, 0, {600, 300}, {600, 300}, 0, {}}, t.objects["doorActiveArea"]));
    // Leaving uses up the unlocked flag, so the next level does not start with its door open.
    EXPECT_FALSE(t.toolkit().doorUnlocked);
    EXPECT_EQ(6, t.state().currentLevel);
    // Progress is written at once, not when the fade ends, so quitting during the fade still keeps
    // it.
    EXPECT_EQ("6", t.game.documentText("continueFromLevel.txt"));
    EXPECT_EQ("screens.storySceneBeforeFire", t.engine().scenes().lastRequested());
    t.game.driver.frames(1);
    t.wait(900);
    EXPECT_TRUE(t.engine().scenes().isChanging()) << "a 2000 ms fade";
    // 900 + 1200 is 2100 ms, past the 2000 ms fade.
    t.wait(1200);
    EXPECT_FALSE(t.engine().scenes().isChanging());
}

// The ways out of a level; each must run the clean-up (once: the exit's guard).
struct WayOut {
    const char* name;
    // Only starts the exit; the test itself runs the frame in which the clean-up happens.
    std::function<void(ToolkitGame&)> leave;
};

// Fills a level with running work of several kinds (music, an object's sound, a caption, a hint
// circle, an inventory item), leaves it in one of four ways, and checks that all of it is gone.
TEST(ToolkitCleanUp, RunsOnEveryWayOutAndLeavesNothingToFire) {
    const WayOut ways[] = {
        {"door touched", [](ToolkitGame& t) { t.tap("door"); }},
        {"key on the door",
         [](ToolkitGame& t) {
             // Dragging the key needs the door unlocked beforehand, while the touched door above
             // leaves without the flag.
             t.toolkit().doorUnlocked = true;
             t.game.driver.dragBetween(t.centreOf("key"), t.centreOf("door"));
         }},
        {"main menu button",
         [](ToolkitGame& t) { t.engine().scenes().gotoScene("screens.mainMenu", {.fadeMs = 2000}); }},
        {"back key",
         [](ToolkitGame& t) {
             game::backKeyRule(t.context(), {"back", false});
         }},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        ToolkitGame t;
        // A full minute, so the object's sound is still playing at the exit and has to be stopped
        // rather than ending by itself.
        t.game.fake.audio.durations["content/soundFiles/06.mp3"] = 60000;
        t.enterLevel(1, [&](LevelScene& s) {
            s.actions->playMusic("soundFiles/act1.mp3", {{"pil", t.engine().audio().loadSound("soundFiles/06.mp3")}});
            t.area("door", 1100, 300, 150, 300, *s.layers.roomLayer);
            t["door"].toLevel = 2;
            t["door"].view->addTouchListener(s.actions->openDoorListener(t.objects["door"]));
            t.area("pil", 550, 495, 100, 100, *s.layers.roomLayer);
            t["pil"].objText = "A battery";
            t["pil"].objSound = "soundFiles/06.mp3";
            t["pil"].view->addTouchListener(s.actions->giveInformationListener(t.objects["pil"]));
            t.picture("key", 0, 0, 130, 80, *s.layers.interfaceLayer);
            t["key"].isKey = true;
            t["key"].toLevel = 2;
            // Naming the door as the item's target is what gives dropping the key on it a meaning.
            s.actions->placeItemToInventory(t.objects["key"], {.target = t.objects["door"]});
        });
        // Taken before leaving, because the level's pending work is looked up by this owner after
        // the scene has been left.
        const engine::OwnerId owner = t.scene->owner();
        t.tap("pil");
        t.actions().addHintCircle(t.objects["pil"], 70);
        // Makes sure something is pending, otherwise the zero expected after the exit would hold
        // without any clean-up.
        ASSERT_GT(t.engine().runtime().pendingCount(owner), 0u);

        way.leave(t);
        // The request alone does not leave the level; this frame carries out the exit.
        t.game.driver.frames(1);
        // Exactly one exit. As an ASSERT it ends the whole test, so the remaining ways are not
        // tried after a failure here.
        ASSERT_EQ(1, t.scene->exits);
        EXPECT_TRUE(t.state().isCleanedUp) << "the level's clean-up has run";
        EXPECT_EQ(0u, t.engine().runtime().pendingCount(owner));
        EXPECT_TRUE(t.toolkit().tweenList.empty());
        EXPECT_TRUE(t.inventory().empty());
        EXPECT_EQ("", t.toolkit().textCaption.lock()->text());
        EXPECT_FALSE(t.toolkit().musicStream);
        EXPECT_TRUE(t.toolkit().levelSounds.empty());
        EXPECT_FALSE(t.toolkit().objectSoundBusy);
        EXPECT_TRUE(t.game.fake.audio.voices.empty()) << "every sound stopped";

        // Longer than the 2000 ms fade, so work that survived the exit has time to show itself
        // before the log is searched.
        t.wait(3000);
        EXPECT_EQ(0, t.game.saidCount("leak")) << "nothing of the level was left to cancel";
    }
}

}  // namespace
