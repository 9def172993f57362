// Level 2 played from the bundle its loader hands over: the key on the door before and after
// the map piece has been looked at, the map piece leaving the room only once its close-up is
// fully open and for good, that close-up's own size, the hint once the piece is gone; and
// the hall in both its visits: the portrait's achievement on every touch event, and leaving
// by the menu or the back key.
#include "engine/random.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/services/achievements.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

constexpr const char* kLevel2 = "scripts.levels.level2";

struct Level2Game : LevelGame {
    explicit Level2Game(const std::string& model = "Desktop") : LevelGame(model) {
        spider = &stub(game::kStorySceneSpiderScene);
        enterLevel(2);
        // The map piece lies behind the inventory bar until the room is pushed up.
        liftRoom();
    }

    void takeKey() {
        open("jewelryArea");
        take("key");
        closePopup();
    }
    void lookAtMapPiece() {
        open("mapPiece");
        closePopup();
    }
    float captionAlpha() { return find("interactionCaption")->alpha; }
    std::string captionText() { return std::static_pointer_cast<engine::Text>(find("interactionCaption"))->text(); }

    gametest::StubScene::Log* spider = nullptr;
};

TEST(Level2Door, OpensToTheSpiderStoryOnlyOnceTheMapPieceHasBeenLookedAt) {
    for (bool mapPieceSeen : {false, true}) {
        SCOPED_TRACE(mapPieceSeen ? "after the map piece" : "before the map piece");
        Level2Game game;
        game.takeKey();
        game.driver.wait(2600);  // the key's own captions are gone
        if (mapPieceSeen) game.lookAtMapPiece();
        const engine::Vec2 place{game.find("key")->x, game.find("key")->y};
        game.driver.drag("key", "doorArea");
        game.driver.frames(1);

        if (!mapPieceSeen) {
            EXPECT_EQ(game.inventory(), "key");
            EXPECT_FLOAT_EQ(game.find("key")->x, place.x);
            EXPECT_FLOAT_EQ(game.find("key")->y, place.y);
            EXPECT_EQ(game.captionText(), "Explore more");
            game.driver.wait(1950);
            EXPECT_FLOAT_EQ(game.captionAlpha(), 1);  // held for 2000 ms ...
            game.driver.wait(150);
            EXPECT_FLOAT_EQ(game.captionAlpha(), 0);  // ... and faded over 100 ms
            EXPECT_EQ(game.state().currentLevel, 2);
            EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));
            EXPECT_EQ(game.engine().scenes().currentKey(), kLevel2);
            continue;
        }
        EXPECT_EQ(game.state().currentLevel, 3);
        EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "3");
        EXPECT_EQ(game.engine().scenes().lastRequested(), game::kStorySceneSpiderScene);
        game.driver.wait(1700);
        EXPECT_EQ(game.spider->entered, 0);  // the door's 2000 ms fade
        game.driver.wait(400);
        EXPECT_EQ(game.spider->entered, 1);
        EXPECT_EQ(game.loader->entered, 0);
        EXPECT_EQ(game.inventory(), "");
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

TEST(Level2MapPiece, LeavesTheRoomOnceItsCloseUpIsFullyOpenAndNeverComesBack) {
    Level2Game game;
    game.driver.tap("mapPiece");
    game.driver.frames(1);
    ASSERT_LT(game.find("popupLayer")->alpha, 1);
    EXPECT_TRUE(game.isVisible("mapPiece"));  // still opening
    game.driver.wait(100);
    EXPECT_TRUE(game.isVisible("popup4"));
    EXPECT_FALSE(game.find("mapPiece")->isVisible);

    game.closePopup();
    EXPECT_FALSE(game.find("popup4")->isVisible);
    game.driver.wait(3000);
    EXPECT_FALSE(game.find("mapPiece")->isVisible);
    // Where it lay, the floor answers no more.
    game.driver.tapAt(engine::TestDriver::centreOf(*game.find("mapPiece")));
    game.driver.wait(100);
    EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 0);
}

TEST(Level2MapPiece, ItsCloseUpIsShownAtItsOwnSizeOnBothAreas) {
    for (const char* model : {"Desktop", "iPhone 15"}) {
        SCOPED_TRACE(model);
        Level2Game game(model);
        const float im = game.state().imageMultiplier;
        game.open("mapPiece");
        auto splash = game.find("popup4");
        EXPECT_FLOAT_EQ(splash->width, 360 * im);
        EXPECT_FLOAT_EQ(splash->height, 360 * im);
        EXPECT_FLOAT_EQ(game.find("popup3")->width, 500 * im);
    }
}

TEST(Level2Hint, CirclesTheMapPieceWhileItLiesThereAndTheDoorOnceItIsGone) {
    for (bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "gone" : "lying there");
        Level2Game game;
        const auto& targets = static_cast<game::AdventureLevel*>(game.engine().scenes().current())->hintTargets();
        ASSERT_EQ(targets.size(), 4u);
        ASSERT_EQ(targets.back().lock()->id, "mapPiece");
        if (gone) game.lookAtMapPiece();
        // Wait for a second whose seed picks the map piece.
        int64_t second = game.engine().epochSeconds() + 1;
        for (engine::Random random;; ++second) {
            random.reseed(uint64_t(second));
            if (random.between(1, 4) == 4) break;
        }
        game.driver.wait(double(second - game.engine().epochSeconds()) * 1000 + 100);
        ASSERT_EQ(game.engine().epochSeconds(), second);

        game.driver.tap("hintButton");
        auto circle = game.find("hintCircle");
        ASSERT_TRUE(circle);
        auto circled = game.find(gone ? "doorArea" : "mapPiece");
        EXPECT_FLOAT_EQ(circle->x, circled->x);
        EXPECT_FLOAT_EQ(circle->y, circled->y);
    }
}

// The hall, in both its visits.

TEST(HallPortrait, EveryTouchEventAsksForTheAchievementBeforeTheCaption) {
    for (int level : {2, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LevelGame game;
        game.enterLevel(level);
        auto requests = [&] { return game.context().gameNetwork.requestCount(game::Achievement::paintingIAP); };
        const engine::Vec2 at = engine::TestDriver::centreOf(*game.find("portraitArea"));
        auto caption = std::static_pointer_cast<engine::Text>(game.find("textCaption"));

        game.driver.touch(engine::TouchEvent::Phase::began, 1, at);
        EXPECT_EQ(requests(), 1);
        game.driver.touch(engine::TouchEvent::Phase::moved, 1, {at.x + 3, at.y});
        game.driver.touch(engine::TouchEvent::Phase::moved, 1, {at.x + 6, at.y});
        EXPECT_EQ(requests(), 3);
        EXPECT_EQ(caption->text(), "");
        game.driver.touch(engine::TouchEvent::Phase::ended, 1, {at.x + 6, at.y});
        EXPECT_EQ(requests(), 4);
        EXPECT_EQ(caption->text(), "Grandpa in his good coat.");

        game.driver.tap("portraitArea");
        EXPECT_EQ(requests(), 6);
        // The books beside it are only looked at.
        game.driver.tap("booksArea");
        EXPECT_EQ(requests(), 6);
    }
}

TEST(HallLeaving, TheMenuAndTheBackKeyLeaveNothingOfTheLevel) {
    struct Road {
        const char* name;
        void (*leave)(LevelGame&);
    };
    const Road roads[] = {
        {"main menu button",
         [](LevelGame& g) {
             g.driver.tap("menuButton");
             g.driver.wait(100);
             g.driver.tap("buttonMainMenu");
         }},
        {"back key", [](LevelGame& g) { g.driver.key("back"); }},
    };
    for (int level : {2, 4}) {
        for (const Road& road : roads) {
            SCOPED_TRACE("level " + std::to_string(level) + ", " + road.name);
            LevelGame game;
            game.enterLevel(level);
            game.driver.tap("hintButton");
            game.driver.tap("portraitArea");  // a caption still showing
            engine::Ref<engine::DisplayObject> room = game.find("scene1");
            road.leave(game);
            game.driver.wait(2500);
            EXPECT_EQ(game.menu->entered, 1);
            EXPECT_TRUE(room.expired());
            EXPECT_TRUE(game.state().isCleanedUp);
            EXPECT_EQ(game.inventory(), "");
            EXPECT_TRUE(game.toolkit().tweenList.empty());
            EXPECT_FALSE(game.toolkit().musicStream);
            EXPECT_FALSE(game.anyChannelPlaying());
            game.driver.wait(10000);
            EXPECT_EQ(game.saidCount("leak:"), 0);
        }
    }
}

}  // namespace
}  // namespace leveltest
