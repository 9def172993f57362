// Level 20 played from the bundle its loader hands over: the key from the mechanism's close-up
// to the chest and on to hidden-object level 21, the key left on or taken from its close-up,
// a drop beside the chest, the spots that answer and the one that does not, the wall clock
// on both content areas, and the hint's targets.
#include <set>

#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

constexpr const char* kLevel20 = "scripts.levels.level20";

constexpr const char* kStrings20 = R"({
  "mainMenu": "Main Menu", "soundOn": "Sound On", "soundOff": "Sound Off", "exit": "Exit",
  "key_20": "A tiny key.", "keyText_20": "Maybe a chest?", "chest_20": "A chest.", "chestText_20": "Locked.",
  "wardrobe_20": "A wardrobe.", "wardrobeText_20": "Coats.",
  "anticlockwiseText": "A clock.", "anticlockwiseInteractionText": "Running backwards."
})";

struct Level20Game : LevelGame {
    explicit Level20Game(const std::string& model = "Desktop") : LevelGame(model) {
        content("translations/english.txt", kStrings20);
        context().strings.loadAll(fake.files);
        context().strings.selectLanguage(game::kEnglish);
        enterLevel(20);
        // The chest and the letter lie low in the room, half behind the inventory bar.
        liftRoom();
    }
    std::string text(const std::string& name) { return std::static_pointer_cast<engine::Text>(find(name))->text(); }
    void takeKey() {
        open("mechanismArea");
        take("key");
        closePopup();
    }
    // A touch on the part of a spot that shows above the inventory bar.
    void touchAbove(const std::string& name, float by) {
        auto spot = find(name);
        const engine::Vec2 centre = spot->localToContent({0, 0});
        driver.tapAt({centre.x, centre.y - by});
        driver.frames(1);
    }
};

TEST(Level20Way, TheKeyFromTheMechanismOpensTheChestToLevel21) {
    Level20Game game;
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel20);
    EXPECT_FALSE(game.isVisible("key"));

    game.open("mechanismArea");
    EXPECT_TRUE(game.isVisible("popup3"));
    EXPECT_TRUE(game.isVisible("key"));
    EXPECT_EQ(game.played("soundFiles/06.mp3"), 1);
    game.driver.wait(1100);  // the mechanism's sound has ended: an object sound is never queued
    game.take("key");
    EXPECT_EQ(game.inventory(), "key");
    EXPECT_EQ(game.played("soundFiles/15.mp3"), 1);
    EXPECT_EQ(game.text("textCaption"), "A tiny key.");
    EXPECT_EQ(game.text("interactionCaption"), "Maybe a chest?");
    game.closePopup();

    // Taken for good: the close-up opens without it.
    game.open("mechanismArea");
    EXPECT_TRUE(game.isVisible("popup3"));
    EXPECT_EQ(game.find("key")->parent(), game.find("interfaceLayer").get());
    game.closePopup();

    game.drop("key", "chestArea");
    EXPECT_EQ(game.state().currentLevel, 21);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "21");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadHiddenObjectsLevelScene);
}

TEST(Level20Key, LeftOnItsCloseUpItIsThereAgainWhenTheCloseUpReopens) {
    Level20Game game;
    game.open("mechanismArea");
    game.closePopup();
    EXPECT_FALSE(game.find("key")->isVisible);
    game.open("mechanismArea");
    EXPECT_TRUE(game.isVisible("key"));
    EXPECT_EQ(game.inventory(), "");
}

TEST(Level20Key, DroppedBesideTheChestItComesBack) {
    Level20Game game;
    game.takeKey();
    const engine::Vec2 place{game.find("key")->x, game.find("key")->y};
    auto chest = game.find("chestArea");
    const engine::Vec2 centre = chest->localToContent({0, 0});
    game.dropAt("key", {centre.x - chest->width / 2 - 20, centre.y});
    EXPECT_EQ(game.inventory(), "key");
    EXPECT_FLOAT_EQ(game.find("key")->x, place.x);
    EXPECT_FLOAT_EQ(game.find("key")->y, place.y);
    EXPECT_EQ(game.state().currentLevel, 20);
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel20);
}

TEST(Level20Spots, TheChestAndTheClockAnswerTheWardrobeDoesNot) {
    struct Case {
        const char* spot;
        const char* text;
        const char* interaction;
        const char* sound;
        float above;  // the chest's centre lies on the bar's top edge
    };
    const Case cases[] = {
        {"chestArea", "A chest.", "Locked.", "soundFiles/08.mp3", 40},
        {"wallClock", "A clock.", "Running backwards.", nullptr, 0},
        {"wardrobeArea", "", "", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        Level20Game game;
        game.touchAbove(c.spot, c.above);
        EXPECT_EQ(game.text("textCaption"), c.text);
        EXPECT_EQ(game.text("interactionCaption"), c.interaction);
        if (c.sound) {
            EXPECT_EQ(game.played(c.sound), 1);
        }
        EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 0);
    }
}

TEST(Level20Clock, HangsOnTheWallAndRunsBackwardsOnBothContentAreas) {
    struct Case {
        const char* model;
        float im, k;
    };
    for (const Case& c : {Case{"Desktop", 1, 1}, Case{"iPhone", 0.75f, 0.8f}, Case{"iPad mini", 0.75f, 0.8f}}) {
        SCOPED_TRACE(c.model);
        Level20Game game(c.model);
        auto clock = std::static_pointer_cast<engine::Sprite>(game.find("wallClock"));
        ASSERT_TRUE(clock);
        EXPECT_EQ(clock->parent(), game.find("roomLayer").get());
        EXPECT_FLOAT_EQ(clock->x, 330 * c.im);
        EXPECT_FLOAT_EQ(clock->y, 470 * c.k);
        EXPECT_FLOAT_EQ(clock->xScale, c.im);
        EXPECT_FLOAT_EQ(clock->yScale, c.k);
        // Eight frames in 750 ms, again and again: over two turns every frame shows, and the
        // eighth gives way to the first.
        std::set<int> seen;
        int wraps = 0;
        for (int previous = clock->frame(), f = 0; f < 90; ++f) {
            game.driver.frames(1);
            seen.insert(clock->frame());
            wraps += previous == 8 && clock->frame() == 1;
            previous = clock->frame();
        }
        EXPECT_EQ(seen.size(), 8u);
        EXPECT_GE(wraps, 1);

        // The key lies on its close-up, counted from the picture's top left corner.
        auto popup = game.find("popup3");
        auto key = game.find("key");
        EXPECT_FLOAT_EQ(key->x, popup->x - popup->width / 2 + 56 * c.im);
        EXPECT_FLOAT_EQ(key->y, popup->y - popup->height / 2 + 54 * c.k);
    }
}

TEST(Level20Hint, PointsAtTheCeilingTheMechanismTheLetterAndTheChest) {
    Level20Game game;
    const auto& targets = static_cast<game::AdventureLevel*>(game.engine().scenes().current())->hintTargets();
    std::vector<std::string> ids;
    for (const auto& target : targets) ids.push_back(target.lock()->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"ceilingArea", "mechanismArea", "letterArea", "chestArea"}));
    for (const auto& target : targets) EXPECT_TRUE(target.lock()->isPopup || target.lock()->id == "chestArea");

    game.driver.tap("hintButton");
    auto circle = game.find("hintCircle");
    ASSERT_TRUE(circle);
    const bool onATarget = std::any_of(targets.begin(), targets.end(), [&](const auto& t) {
        auto view = t.lock()->view;
        return view->x == circle->x && view->y == circle->y;
    });
    EXPECT_TRUE(onATarget);
}

}  // namespace
}  // namespace leveltest
