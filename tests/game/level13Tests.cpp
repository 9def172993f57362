// Level 13 played from the bundle its loader hands over: the umbrella, the ruby and the
// robot's page on the way to the telescope, the ruby that cannot be touched before the
// umbrella is taken, the items that come back from where they do not belong, and leaving.
#include "engine/random.hpp"
#include "game/state/stringTable.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

constexpr const char* kLevel13 = "scripts.levels.level13";

// The robot's three pages, told apart.
constexpr const char* kPageStrings = R"({
  "exploreMore": "Explore more",
  "robotPopupText1": "You do not carry it.", "robotPopupText2": "Umbrella detected.",
  "robotPopupText3": "Goodbye."
})";

struct Level13Game : LevelGame {
    // The room pushed up, so that the umbrella comes out from behind the inventory bar; the
    // drag starts on the books, which leave touches to the room.
    explicit Level13Game(const std::string& model = "Desktop") : LevelGame(model) {
        content("translations/english.txt", kPageStrings);
        context().strings.loadAll(engine().platform().files);
        context().strings.selectLanguage(game::kEnglish);
        enterLevel(13);
        const engine::Vec2 books = engine::TestDriver::centreOf(*find("booksArea"));
        driver.dragBetween(books, {books.x, books.y - 200});
        driver.frames(1);
    }

    std::string page() { return std::static_pointer_cast<engine::Text>(find("robotPage"))->text(); }
    void openRobot() { open("popupRobot"); }
};

TEST(Level13Way, TheUmbrellaWinsTheRubyWhichTheTelescopeTakes) {
    Level13Game game;
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel13);
    EXPECT_FALSE(game.isVisible("robotPage"));

    game.openRobot();
    EXPECT_TRUE(game.isVisible("popup2"));
    EXPECT_TRUE(game.isVisible("robotPage"));
    EXPECT_EQ(game.page(), "You do not carry it.");
    EXPECT_FALSE(game.isVisible("ruby"));  // there, but fully transparent
    game.closePopup();
    EXPECT_FALSE(game.find("robotPage")->isVisible);

    game.take("semsiye");
    EXPECT_EQ(game.inventory(), "semsiye");
    EXPECT_EQ(game.page(), "Umbrella detected.");
    game.openRobot();
    EXPECT_TRUE(game.isVisible("ruby"));
    game.closePopup();
    game.openRobot();
    EXPECT_EQ(game.page(), "Umbrella detected.");  // the page holds across visits

    game.take("ruby");
    EXPECT_EQ(game.inventory(), "semsiye,ruby");
    EXPECT_EQ(game.page(), "Goodbye.");
    game.closePopup();
    EXPECT_TRUE(game.isVisible("ruby"));  // in the inventory, no longer in the close-up
    game.openRobot();
    EXPECT_EQ(game.page(), "Goodbye.");
    game.closePopup();

    game.drop("ruby", "telescopeArea");
    EXPECT_EQ(game.state().currentLevel, 14);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "14");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);
    game.driver.wait(2100);
    EXPECT_EQ(game.loader->entered, 1);
    EXPECT_EQ(game.inventory(), "");
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(Level13Ruby, CannotBeTakenBeforeTheUmbrella) {
    Level13Game game;
    game.openRobot();
    game.driver.tapAt(engine::TestDriver::centreOf(*game.find("ruby")));
    game.driver.wait(300);
    EXPECT_EQ(game.inventory(), "");
    EXPECT_TRUE(game.isVisible("popup2"));  // the touch went to the close-up, which holds it
    EXPECT_EQ(game.page(), "You do not carry it.");
}

TEST(Level13Items, ComeBackFromWhereTheyDoNotBelong) {
    struct Case {
        const char* label;
        const char* item;
        const char* onto;  // "" for a bare spot of the room
    };
    const Case cases[] = {
        {"umbrella on the telescope", "semsiye", "telescopeArea"},
        {"umbrella on the robot", "semsiye", "popupRobot"},
        {"ruby on the window", "ruby", "windowArea"},
        {"ruby on a bare wall", "ruby", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Level13Game game;
        game.take("semsiye");
        if (std::string(c.item) == "ruby") {
            game.openRobot();
            game.take("ruby");
            game.closePopup();
        }
        const std::string before = game.inventory();
        const engine::Vec2 place{game.find(c.item)->x, game.find(c.item)->y};
        if (*c.onto)
            game.drop(c.item, c.onto);
        else
            game.dropAt(c.item, {1100, 150});
        EXPECT_EQ(game.inventory(), before);
        EXPECT_FLOAT_EQ(game.find(c.item)->x, place.x);
        EXPECT_FLOAT_EQ(game.find(c.item)->y, place.y);
        EXPECT_EQ(game.state().currentLevel, 13);
        EXPECT_EQ(game.engine().scenes().currentKey(), kLevel13);
    }
}

// Waits for a second whose seed makes the hint pick the target at `index` (1-based) of
// `count`, then asks for the hint; the circle it puts up, if any.
std::shared_ptr<engine::DisplayObject> hintPicking(LevelGame& game, int index, int count) {
    int64_t second = game.engine().epochSeconds() + 1;
    for (engine::Random random;; ++second) {
        random.reseed(uint64_t(second));
        if (random.between(1, count) == index) break;
    }
    game.driver.wait(double(second - game.engine().epochSeconds()) * 1000 + 100);
    game.driver.tap("hintButton");
    return game.find("hintCircle");
}

TEST(Level13Hint, PointsAtEachTargetInTurnAndFromTheCarriedUmbrellaToTheTelescope) {
    const char* const pointedAt[] = {"telescopeArea", "telescopeArea", "popupHint", "popupRobot"};
    for (int index = 1; index <= 4; ++index) {
        SCOPED_TRACE(index);
        Level13Game game;
        game.take("semsiye");
        auto circle = hintPicking(game, index, 4);
        ASSERT_TRUE(circle);
        auto target = game.find(pointedAt[index - 1]);
        EXPECT_FLOAT_EQ(circle->x, target->x);
        EXPECT_FLOAT_EQ(circle->y, target->y);
    }
}

TEST(Level13Leaving, TheMenuAndTheBackKeyLeaveNothingOfTheLevel) {
    struct Road {
        const char* name;
        void (*leave)(Level13Game&);
    };
    const Road roads[] = {
        {"main menu button",
         [](Level13Game& g) {
             g.driver.tap("menuButton");
             g.driver.wait(100);
             g.driver.tap("buttonMainMenu");
         }},
        {"back key", [](Level13Game& g) { g.driver.key("back"); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Level13Game game;
        game.take("semsiye");
        game.driver.tap("popupRobot");  // the robot opening, with its captions
        engine::Ref<engine::DisplayObject> page = game.find("robotPage");
        engine::Ref<engine::DisplayObject> umbrella = game.find("semsiye");
        road.leave(game);
        game.driver.wait(2500);
        EXPECT_EQ(game.engine().scenes().currentKey(), game::kMainMenuScene);
        EXPECT_EQ(game.menu->entered, 1);
        EXPECT_TRUE(page.expired());
        EXPECT_TRUE(umbrella.expired());
        EXPECT_TRUE(game.state().isCleanedUp);
        EXPECT_EQ(game.inventory(), "");
        EXPECT_TRUE(game.toolkit().tweenList.empty());
        EXPECT_FALSE(game.anyChannelPlaying());
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace leveltest
