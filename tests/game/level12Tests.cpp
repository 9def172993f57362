// Level 12 played from the bundle its loader hands over: the television repaired in its one
// order and the video's key, the repairs refused while their picture is not there, the door
// before and after the teddy bear, the areas that leave touches to the room, and leaving.
#include "engine/random.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

constexpr const char* kLevel12 = "scripts.levels.level12";

struct Level12Game : LevelGame {
    // The room pushed up, so that the cassette comes out from behind the inventory bar; the
    // drag starts on the mess, since the set at the room's centre holds its touches.
    explicit Level12Game(const std::string& model = "Desktop") : LevelGame(model) {
        enterLevel(12);
        const engine::Vec2 mess = engine::TestDriver::centreOf(*find("messArea"));
        driver.dragBetween(mess, {mess.x, mess.y - 200});
        driver.frames(1);
    }

    // The set repaired as far as `steps` goes: adaptor, cable, cassette.
    void repair(int steps) {
        const char* parts[][2] = {{"adaptor", "tvArea"}, {"kablo", "oldtvA"}, {"kaset", "oldtvB"}};
        for (int i = 0; i < steps; ++i) {
            take(parts[i][0]);
            drop(parts[i][0], parts[i][1]);
        }
    }
    void takeKeyFromVideo() {
        open("oldtvC");
        take("anahtar");
        closePopup();
    }
    std::string interactionText() { return std::static_pointer_cast<engine::Text>(find("interactionCaption"))->text(); }
};

TEST(Level12Way, TheRepairedSetPlaysTheKeyWhichWithTheBearOpensTheDoor) {
    Level12Game game;
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel12);
    for (const char* hidden : {"oldtvA", "oldtvB", "oldtvC", "popup1", "anahtar"}) EXPECT_FALSE(game.isVisible(hidden));

    game.repair(1);
    EXPECT_TRUE(game.isVisible("oldtvA"));
    EXPECT_FALSE(game.isVisible("tvArea"));
    game.take("kablo");
    game.drop("kablo", "oldtvA");
    EXPECT_TRUE(game.isVisible("oldtvB"));
    EXPECT_FALSE(game.isVisible("oldtvA"));
    game.take("kaset");
    game.drop("kaset", "oldtvB");
    EXPECT_TRUE(game.isVisible("oldtvC"));
    EXPECT_FALSE(game.isVisible("oldtvB"));
    EXPECT_EQ(game.inventory(), "");

    game.open("oldtvC");
    EXPECT_TRUE(game.isVisible("popup1"));
    EXPECT_TRUE(game.isVisible("anahtar"));
    game.take("anahtar");
    game.closePopup();
    EXPECT_FALSE(game.isVisible("popup1"));
    EXPECT_TRUE(game.isVisible("anahtar"));  // in the inventory, no longer on the video
    game.open("oldtvC");
    game.closePopup();
    EXPECT_TRUE(game.isVisible("anahtar"));

    game.take("ayi");
    EXPECT_EQ(game.inventory(), "anahtar,ayi");
    game.drop("anahtar", "doorArea");
    EXPECT_EQ(game.state().currentLevel, 13);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "13");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);
    game.driver.wait(2100);
    EXPECT_EQ(game.loader->entered, 1);
    EXPECT_EQ(game.inventory(), "");
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(Level12Repairs, APartIsSentBackWhileTheSetItBelongsOnIsNotThere) {
    struct Case {
        const char* label;
        int repaired;  // steps done before the drop
        const char* part;
        const char* onto;
        const char* stillHidden;  // the picture the drop would have shown
    };
    const Case cases[] = {
        {"cable on the dead set", 0, "kablo", "tvArea", "oldtvB"},
        {"cassette on the dead set", 0, "kaset", "tvArea", "oldtvC"},
        {"cassette on the set with only the adaptor", 1, "kaset", "oldtvA", "oldtvC"},
        {"adaptor on the door", 0, "adaptor", "doorArea", "oldtvA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Level12Game game;
        game.repair(c.repaired);
        game.take(c.part);
        const engine::Vec2 place{game.find(c.part)->x, game.find(c.part)->y};
        game.drop(c.part, c.onto);
        EXPECT_EQ(game.inventory(), c.part);
        EXPECT_FLOAT_EQ(game.find(c.part)->x, place.x);
        EXPECT_FLOAT_EQ(game.find(c.part)->y, place.y);
        EXPECT_FLOAT_EQ(game.find(c.part)->alpha, 1);
        EXPECT_FALSE(game.isVisible(c.stillHidden));
        EXPECT_TRUE(game.isVisible(c.onto));
    }
}

TEST(Level12Door, TakesTheKeyOnlyOnceTheBearIsCarriedToo) {
    Level12Game game;
    game.repair(3);
    game.takeKeyFromVideo();
    game.driver.wait(2600);  // the key's own captions are gone
    const engine::Vec2 place{game.find("anahtar")->x, game.find("anahtar")->y};

    game.drop("anahtar", "doorArea");
    EXPECT_EQ(game.interactionText(), "Explore more");
    EXPECT_FLOAT_EQ(game.find("interactionCaption")->alpha, 1);
    EXPECT_EQ(game.inventory(), "anahtar");
    EXPECT_FLOAT_EQ(game.find("anahtar")->x, place.x);
    EXPECT_FLOAT_EQ(game.find("anahtar")->y, place.y);
    EXPECT_EQ(game.state().currentLevel, 12);
    EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));

    // The bear has no use but to be carried: dropped on the door, it comes back.
    game.take("ayi");
    game.drop("ayi", "doorArea");
    EXPECT_EQ(game.inventory(), "anahtar,ayi");
    EXPECT_EQ(game.state().currentLevel, 12);

    // With both carried, a key dropped beside the door still comes back; on it, it opens.
    game.dropAt("anahtar", {1000, 200});
    EXPECT_EQ(game.state().currentLevel, 12);
    EXPECT_EQ(game.inventory(), "anahtar,ayi");
    game.drop("anahtar", "doorArea");
    EXPECT_EQ(game.state().currentLevel, 13);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "13");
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

TEST(Level12Hint, PointsAtTheFirstThingLeftInTheRoomOrAtTheSetThatWillPlayTheVideo) {
    // The four loose things carried, the set not repaired: a pick of something carried or of
    // a picture not yet shown goes to the door, the first hint target left in the room; the
    // video's set is a popup area and is pointed at even before it shows.
    const char* const targets[] = {"adaptor", "ayi",    "kablo",  "kaset", "doorArea",
                                   "tvArea",  "oldtvA", "oldtvB", "oldtvC"};
    const char* const pointedAt[] = {"doorArea", "doorArea", "doorArea", "doorArea", "doorArea",
                                     "tvArea",   "doorArea", "doorArea", "oldtvC"};
    for (int index = 1; index <= 9; ++index) {
        SCOPED_TRACE(targets[index - 1]);
        Level12Game game;
        for (const char* item : {"adaptor", "ayi", "kablo", "kaset"}) game.take(item);
        auto circle = hintPicking(game, index, 9);
        ASSERT_TRUE(circle);
        auto target = game.find(pointedAt[index - 1]);
        EXPECT_FLOAT_EQ(circle->x, target->x);
        EXPECT_FLOAT_EQ(circle->y, target->y);
    }
}

TEST(Level12Room, TheMessAndTheDarkCornerLeaveTouchesToTheRoom) {
    for (const char* area : {"messArea", "darkArea"}) {
        SCOPED_TRACE(area);
        Level12Game game;
        game.driver.tap(area);
        EXPECT_EQ(game.interactionText(), "");
        const float lifted = game.find("roomLayer")->y;
        const engine::Vec2 at = engine::TestDriver::centreOf(*game.find(area));
        game.driver.dragBetween(at, {at.x, at.y + 200});
        game.driver.frames(1);
        EXPECT_GT(game.find("roomLayer")->y, lifted);  // the room was panned back down
    }
}

TEST(Level12Leaving, TheMenuAndTheBackKeyLeaveNothingOfTheLevel) {
    struct Road {
        const char* name;
        void (*leave)(Level12Game&);
    };
    const Road roads[] = {
        {"main menu button",
         [](Level12Game& g) {
             g.driver.tap("menuButton");
             g.driver.wait(100);
             g.driver.tap("buttonMainMenu");
         }},
        {"back key", [](Level12Game& g) { g.driver.key("back"); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Level12Game game;
        game.repair(3);
        game.take("ayi");
        game.driver.tap("oldtvC");  // the video opening, a caption and a sound running
        engine::Ref<engine::DisplayObject> set = game.find("oldtvC");
        engine::Ref<engine::DisplayObject> bear = game.find("ayi");
        road.leave(game);
        game.driver.wait(2500);
        EXPECT_EQ(game.engine().scenes().currentKey(), game::kMainMenuScene);
        EXPECT_EQ(game.menu->entered, 1);
        EXPECT_TRUE(set.expired());
        EXPECT_TRUE(bear.expired());
        EXPECT_TRUE(game.state().isCleanedUp);
        EXPECT_EQ(game.inventory(), "");
        EXPECT_TRUE(game.toolkit().levelSounds.empty());
        EXPECT_TRUE(game.toolkit().tweenList.empty());
        EXPECT_FALSE(game.anyChannelPlaying());
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace leveltest
