// Level 22 played from the bundle its loader hands over: the mechanism that leads on at the
// first touch (on both content areas), the spots that answer and the ones that do not, the
// hint's targets, and a room without a clock.
#include "game/levels/adventureLevel.hpp"
#include "game/state/stringTable.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

// Each test builds its own game on the desktop or a phone or tablet model, enters level 22 with a
// small English string table, and drives it by touches, zooms and waits. Results are read back
// from the captions, the popup layer, the saved progress and the stub loader's entry count.
// Leaving the level takes a timed fade, so the waits decide which side of it a check falls on.
constexpr const char* kLevel22 = "scripts.levels.level22";

// The chest and wardrobe have texts here although both spots must stay silent, so an empty caption
// in the spots test is not down to a text missing from this table.
constexpr const char* kStrings22 = R"({
  "mainMenu": "Main Menu", "soundOn": "Sound On", "soundOff": "Sound Off", "exit": "Exit",
  "ceilingSplash_20": "Signs.", "ceilingSplashText_20": "Remember them.",
  "letterSplash_20": "A letter.", "letterSplashText_20": "Three signs.",
  "chest_20": "A chest.", "chestText_20": "Locked.", "wardrobe_20": "A wardrobe.", "wardrobeText_20": "Coats.",
  "anticlockwiseText": "A clock.", "anticlockwiseInteractionText": "Running backwards."
})";

struct Level22Game : LevelGame {
    // The order matters: the strings file must exist before it is loaded, and the language is
    // chosen before the level is entered and can show a caption.
    explicit Level22Game(const std::string& model = "Desktop") : LevelGame(model) {
        content("translations/english.txt", kStrings22);
        context().strings.loadAll(fake.files);
        context().strings.selectLanguage(game::kEnglish);
        enterLevel(22);
        // The letter and the chest lie low in the room, half behind the inventory bar.
        liftRoom();
    }
    std::string text(const std::string& name) { return std::static_pointer_cast<engine::Text>(find(name))->text(); }
    // Worked out afresh on each call, so it follows the lifted or zoomed room; a stored point
    // would go stale once the room moves.
    engine::Vec2 centre(const std::string& name) { return find(name)->localToContent({0, 0}); }
};

TEST(Level22Way, TheFirstTouchOnTheMechanismLeadsToLevel23) {
    for (const char* model : {"Desktop", "iPhone", "iPad mini"}) {
        SCOPED_TRACE(model);
        Level22Game game(model);
        EXPECT_EQ(game.engine().scenes().currentKey(), kLevel22);
        EXPECT_TRUE(game.isVisible("mechanismArea"));

        // The touch has only begun: the level is left all the same.
        game.driver.touch(engine::TouchEvent::Phase::began, 1, game.centre("mechanismArea"));
        EXPECT_EQ(game.state().currentLevel, 23);
        EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "23");
        EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);
        // Lifting the finger comes while the level is already being left; the level number is
        // checked again below, so a second advance to 24 would show.
        game.driver.touch(engine::TouchEvent::Phase::ended, 1, game.centre("mechanismArea"));
        // 1900 ms and then 200 more bracket the fade: the loader must not be entered before it
        // ends, and exactly once by 2100 ms.
        game.driver.wait(1900);
        EXPECT_EQ(game.loader->entered, 0);  // the doors' 2000 ms fade
        game.driver.wait(200);
        EXPECT_EQ(game.loader->entered, 1);
        EXPECT_EQ(game.state().currentLevel, 23);
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

TEST(Level22Way, CtrlWheelOverTheMechanismZoomsTheRoomAndLeadsNowhere) {
    Level22Game game;
    const engine::DisplayObject& room = *game.find("roomLayer");
    const float scaleBefore = room.xScale;
    // Two steps in and one out leave a net factor of 1.1 * 1.1 / 1.1 = 1.1, the scale expected
    // below.
    for (float factor : {1.1f, 1.1f, 1 / 1.1f}) game.driver.zoom(game.centre("mechanismArea"), factor);
    // Longer than the 2000 ms fade, so a departure set off by the wheel would have reached the
    // loader by now.
    game.driver.wait(2100);
    EXPECT_FLOAT_EQ(room.xScale, scaleBefore * 1.1f);
    EXPECT_EQ(game.state().currentLevel, 22);
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel22);
    EXPECT_EQ(game.loader->entered, 0);
}

TEST(Level22Spots, TheCeilingTheLetterAndTheClockAnswerTheChestAndTheWardrobeDoNot) {
    struct Case {
        const char* spot;
        const char* closeUp;  // opened by the touch, or none
        const char* text;
        const char* interaction;
        const char* sound;
        float above = 0;  // the letter shows only its top above the inventory bar
    };
    const Case cases[] = {
        {"ceilingArea", "popup1", "Signs.", "Remember them.", nullptr},
        {"letterArea", "popup2", "A letter.", "Three signs.", "soundFiles/05.mp3", 40},
        {"wallClock", nullptr, "A clock.", "Running backwards.", nullptr},
        {"chestArea", nullptr, "", "", nullptr},
        {"wardrobeArea", nullptr, "", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        // A new game for each spot keeps captions and sound counts from carrying over to the next
        // case.
        Level22Game game;
        const engine::Vec2 at = game.centre(c.spot);
        // Content y grows downwards, so subtracting moves the tap up, for the letter 40 units
        // above its centre.
        game.driver.tapAt({at.x, at.y - c.above});
        game.driver.wait(100);
        EXPECT_EQ(game.text("textCaption"), c.text);
        EXPECT_EQ(game.text("interactionCaption"), c.interaction);
        if (c.sound) {
            EXPECT_EQ(game.played(c.sound), 1);
        }
        if (c.closeUp) {
            EXPECT_TRUE(game.isVisible(c.closeUp));
            game.closePopup();
            EXPECT_FALSE(game.isVisible(c.closeUp));
        } else {
            // The whole layer is checked, so no close-up of any name may have opened.
            EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 0);
        }
        EXPECT_EQ(game.state().currentLevel, 22);
        EXPECT_EQ(game.engine().scenes().currentKey(), kLevel22);
    }
}

TEST(Level22Room, HasNoClockAndTheHintPointsAtTheCeilingAndTheMechanism) {
    Level22Game game;
    // Leaves time for a clock that would only turn up after the level has started.
    game.driver.wait(3000);
    // These ids must not exist at all, not merely be hidden; the "wallClock" touched in the spots
    // test is a different object.
    EXPECT_FALSE(game.find("clock"));
    EXPECT_FALSE(game.find("clockHand"));
    EXPECT_TRUE(game.engine().touch().isMultitouch());

    const auto& targets = static_cast<game::AdventureLevel*>(game.engine().scenes().current())->hintTargets();
    std::vector<std::string> ids;
    // Targets are held weakly, so this reads them while the level that owns the list is still
    // current.
    for (const auto& target : targets) ids.push_back(target.lock()->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"ceilingArea", "mechanismArea"}));

    game.driver.tap("hintButton");
    auto circle = game.find("hintCircle");
    ASSERT_TRUE(circle);
    // Which target gets the circle is left open; it must match one of them in both x and y.
    const bool onATarget = std::any_of(targets.begin(), targets.end(), [&](const auto& t) {
        auto view = t.lock()->view;
        return view->x == circle->x && view->y == circle->y;
    });
    EXPECT_TRUE(onATarget);
}

}  // namespace
}  // namespace leveltest
