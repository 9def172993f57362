// Level 1 played from the bundle its loader hands over: the way through to level 2, the
// refused stick, both orders of the two combinations, the key on the barred door, the torch
// on the dark close-up, the hint on the hidden lit crack, the popup shade during its fade,
// object sounds in quick succession, the drip, and leaving by every road.
#include "engine/random.hpp"
#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

constexpr const char* kLevel1 = "scripts.levels.level1";

struct Level1Game : LevelGame {
    // The room pushed up, as a player does to bring its lower part out from behind the bar.
    explicit Level1Game(bool liftRoom = true) {
        enterLevel(1);
        if (liftRoom) this->liftRoom();
    }

    // The lantern and the knife from the garbage close-up.
    void takeFromPile(std::initializer_list<const char*> ids) {
        open("popupPile");
        for (const char* id : ids) take(id);
        closePopup();
    }
    // The hook freed by the knife, with the stick in the inventory beside it.
    void takeStickAndHook() {
        take("sopa");
        takeFromPile({"bicak"});
        drop("bicak", "kanca");
    }
    void makeTorch() {
        take("pil");
        takeFromPile({"fener"});
        drop("pil", "fener");
    }
};

TEST(Level1Way, FromTheCellarThroughTheBarredDoorToLevel2) {
    Level1Game game;
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel1);
    EXPECT_EQ(game.inventory(), "");

    game.open("kolakutusu");
    EXPECT_TRUE(game.isVisible("popup4"));
    game.take("anahtar");
    EXPECT_EQ(game.inventory(), "anahtar");
    game.closePopup();
    EXPECT_FALSE(game.isVisible("popup4"));

    game.takeFromPile({"fener", "bicak"});
    game.take("pil");
    game.take("sopa");
    EXPECT_EQ(game.inventory(), "anahtar,fener,bicak,pil,sopa");

    game.drop("pil", "fener");
    EXPECT_EQ(game.inventory(), "anahtar,bicak,torchlightIcon,sopa");
    game.drop("bicak", "kanca");
    EXPECT_EQ(game.inventory(), "anahtar,torchlightIcon,sopa,kanca");
    game.drop("sopa", "kanca");
    EXPECT_EQ(game.inventory(), "anahtar,torchlightIcon,hookstickIcon");

    game.open("popupCrack");
    EXPECT_TRUE(game.isVisible("popup2"));
    EXPECT_FALSE(game.isVisible("levye"));
    game.drop("torchlightIcon", "popupCrack");
    EXPECT_TRUE(game.isVisible("levye"));
    EXPECT_EQ(game.inventory(), "anahtar,torchlightIcon,hookstickIcon");
    game.drop("hookstickIcon", "levye");
    EXPECT_EQ(game.inventory(), "anahtar,torchlightIcon,levye");
    game.closePopup();

    game.drop("levye", "tahta");
    EXPECT_EQ(game.inventory(), "anahtar,torchlightIcon");
    EXPECT_FALSE(game.isVisible("tahta"));
    EXPECT_TRUE(game.toolkit().doorUnlocked);

    game.drop("anahtar", "doorArea");
    EXPECT_EQ(game.state().currentLevel, 2);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "2");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);
    EXPECT_EQ(game.loader->entered, 0);  // the door's 2000 ms fade
    game.driver.wait(1700);
    EXPECT_EQ(game.loader->entered, 1);
    EXPECT_EQ(game.inventory(), "");
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(Level1Stick, IsRefusedOnTheHookInTheRoomUntilTheKnifeHasFreedIt) {
    Level1Game game;
    game.take("sopa");
    const engine::Vec2 place{game.find("sopa")->x, game.find("sopa")->y};
    game.drop("sopa", "kanca");
    EXPECT_EQ(game.inventory(), "sopa");
    EXPECT_FLOAT_EQ(game.find("sopa")->x, place.x);
    EXPECT_FLOAT_EQ(game.find("sopa")->y, place.y);
    EXPECT_TRUE(game.isVisible("kanca"));
    EXPECT_FLOAT_EQ(game.find("kanca")->alpha, 1);
    EXPECT_FALSE(game.isVisible("hookstickIcon"));

    game.takeFromPile({"bicak"});
    game.drop("bicak", "kanca");
    EXPECT_EQ(game.inventory(), "sopa,kanca");
    game.drop("sopa", "kanca");
    EXPECT_EQ(game.inventory(), "hookstickIcon");
}

TEST(Level1Combinations, EitherPartnerCanBeTheDraggedOne) {
    struct Case {
        const char* dragged;
        const char* onto;
        bool torch;  // else the hook on a stick
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"pil", "fener", true, "pil,fener", "torchlightIcon"},
        {"fener", "pil", true, "pil,fener", "torchlightIcon"},
        {"sopa", "kanca", false, "sopa,kanca", "hookstickIcon"},
        {"kanca", "sopa", false, "sopa,kanca", "hookstickIcon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dragged) + " on " + c.onto);
        Level1Game game;
        if (c.torch) {
            game.take("pil");
            game.takeFromPile({"fener"});
        } else {
            game.takeStickAndHook();
        }
        ASSERT_EQ(game.inventory(), c.before);
        game.drop(c.dragged, c.onto);
        EXPECT_EQ(game.inventory(), c.after);
        EXPECT_TRUE(game.isVisible(c.after));
        EXPECT_FALSE(game.isVisible(c.dragged));
        EXPECT_FALSE(game.isVisible(c.onto));
    }
}

TEST(Level1Door, TheKeyBeforeThePlankReturnsWithoutAMessage) {
    Level1Game game;
    game.open("kolakutusu");
    game.take("anahtar");
    game.closePopup();
    game.driver.wait(2600);  // the key's own captions are gone
    auto caption = game.find("interactionCaption");
    ASSERT_FLOAT_EQ(caption->alpha, 0);
    const engine::Vec2 place{game.find("anahtar")->x, game.find("anahtar")->y};

    game.drop("anahtar", "doorArea");
    EXPECT_EQ(game.inventory(), "anahtar");
    EXPECT_FLOAT_EQ(game.find("anahtar")->x, place.x);
    EXPECT_FLOAT_EQ(game.find("anahtar")->y, place.y);
    EXPECT_FLOAT_EQ(caption->alpha, 0);
    EXPECT_EQ(game.state().currentLevel, 1);
    EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel1);
}

TEST(Level1Torch, LightsTheCrackWhereverItLandsOnTheOpenDarkCloseUp) {
    Level1Game game;
    game.makeTorch();
    game.open("popupCrack");
    auto popup = game.find("popup2");
    // A corner of the close-up, far from the crack in the room.
    const engine::Vec2 corner{popup->x + 200, popup->y - 200};
    game.dropAt("torchlightIcon", corner);
    EXPECT_TRUE(game.isVisible("popup2"));
    EXPECT_TRUE(game.isVisible("levye"));
    EXPECT_EQ(game.inventory(), "torchlightIcon");
    EXPECT_EQ(std::static_pointer_cast<engine::Text>(game.find("interactionCaption"))->text(), "A crowbar!");
    EXPECT_FALSE(game.find("popupCrackLighted")->isVisible);  // the lit crack stays an unseen area

    // With the close-up shut, a drop beside the crack opens nothing.
    game.closePopup();
    game.dropAt("torchlightIcon", corner);
    EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 0);
}

TEST(Level1Hint, MayPointAtTheHiddenLitCrack) {
    Level1Game game(false);
    const auto& targets = static_cast<game::AdventureLevel*>(game.engine().scenes().current())->hintTargets();
    ASSERT_EQ(targets.size(), 9u);
    ASSERT_EQ(targets.back().lock()->id, "popupCrackLighted");
    // Wait for a second whose seed picks the last target.
    int64_t second = game.engine().epochSeconds();
    for (engine::Random random;; ++second) {
        random.reseed(uint64_t(second));
        if (random.between(1, 9) == 9) break;
    }
    game.driver.wait(double(second - game.engine().epochSeconds()) * 1000 + 100);
    ASSERT_EQ(game.engine().epochSeconds(), second);

    game.driver.tap("hintButton");
    auto circle = game.find("hintCircle");
    ASSERT_TRUE(circle);
    auto crack = game.find("popupCrackLighted");
    EXPECT_FLOAT_EQ(circle->x, crack->x);
    EXPECT_FLOAT_EQ(circle->y, crack->y);
    // Near the bottom of the room: the room is pushed up so that the circle shows.
    EXPECT_FLOAT_EQ(game.find("roomLayer")->y, 720 - (692 + 70));
    EXPECT_FLOAT_EQ(game.find("hintLayer")->y, game.find("roomLayer")->y);
}

TEST(Level1Popups, ATouchOnTheShadeDuringTheOpeningFadeKeepsTheCloseUpOpen) {
    Level1Game game;
    game.driver.tap("kolakutusu");
    game.driver.frames(1);
    ASSERT_GT(game.find("popupLayer")->alpha, 0);
    ASSERT_LT(game.find("popupLayer")->alpha, 1);
    game.driver.tap("popupShade");
    game.driver.wait(200);
    EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 1);
    EXPECT_TRUE(game.isVisible("popup4"));
    EXPECT_TRUE(game.isVisible("anahtar"));

    game.closePopup();
    EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 0);
    EXPECT_FALSE(game.find("popup4")->isVisible);
}

TEST(Level1Sounds, OfTwoObjectsTouchedInQuickSuccessionOnlyTheFirstPlays) {
    Level1Game game;
    // Above the plank, which lies over the door's middle.
    game.driver.tapAt(game.find("doorArea")->localToContent({0, -150}));
    game.driver.frames(2);
    game.driver.tap("toyArea");
    EXPECT_EQ(game.played("soundFiles/funeral.mp3"), 1);
    EXPECT_EQ(game.played("soundFiles/07.mp3"), 0);
    EXPECT_EQ(std::static_pointer_cast<engine::Text>(game.find("textCaption"))->text(), "A toy.");

    game.driver.wait(1100);  // the first sound has ended
    game.driver.tap("toyArea");
    EXPECT_EQ(game.played("soundFiles/07.mp3"), 1);
}

TEST(Level1Ambience, TheFanTurnsAndTheDropFallsSplashesAndFallsAgain) {
    Level1Game game;
    auto fan = game.find("fan");
    auto drop = game.find("drop");
    auto splash = game.find("splash");
    const float turn = fan->rotation;
    game.driver.frames(3);
    EXPECT_FLOAT_EQ(fan->rotation, turn - 30);

    // 120 to 720 at 15 a frame: the splash and its sound on the 40th frame of falling.
    while (drop->isVisible) game.driver.frames(1);
    EXPECT_EQ(game.played("soundFiles/waterdrop.mp3"), 1);
    EXPECT_TRUE(splash->isVisible);
    EXPECT_FLOAT_EQ(drop->y, 120);
    game.driver.wait(450);
    EXPECT_FALSE(splash->isVisible);
    EXPECT_TRUE(drop->isVisible);
    game.driver.wait(700);
    EXPECT_EQ(game.played("soundFiles/waterdrop.mp3"), 2);
}

TEST(Level1Leaving, TheBackKeyLeavesNothingOfTheLevel) {
    Level1Game game;
    game.take("pil");
    game.driver.tap("doorArea");
    engine::Ref<engine::DisplayObject> battery = game.find("pil");
    engine::Ref<engine::DisplayObject> fan = game.find("fan");
    ASSERT_TRUE(game.anyChannelPlaying());

    game.driver.key("back");
    game.driver.frames(1);
    const float turn = fan.lock()->rotation;
    game.driver.frames(2);
    EXPECT_FLOAT_EQ(fan.lock()->rotation, turn);  // the per-frame work stopped at once
    EXPECT_EQ(game.engine().scenes().currentKey(), game::kMainMenuScene);
    game.driver.wait(1000);
    EXPECT_EQ(game.menu->entered, 1);

    EXPECT_TRUE(battery.expired());
    EXPECT_TRUE(fan.expired());
    EXPECT_FALSE(game.find("inventory"));
    EXPECT_FALSE(game.anyChannelPlaying());
    EXPECT_EQ(game.inventory(), "");
    EXPECT_TRUE(game.toolkit().levelSounds.empty());
    EXPECT_FALSE(game.toolkit().musicStream);
    EXPECT_EQ(game.saidCount("leak:"), 0);
    game.driver.wait(10000);
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(Level1Leaving, EveryRoadRunsTheCleanUpOnce) {
    struct Road {
        const char* name;
        void (*leave)(Level1Game&);
    };
    const Road roads[] = {
        {"main menu button",
         [](Level1Game& g) {
             g.driver.tap("menuButton");
             g.driver.wait(100);
             g.driver.tap("buttonMainMenu");
         }},
        {"exit button",
         [](Level1Game& g) {
             g.driver.tap("menuButton");
             g.driver.wait(100);
             g.driver.tap("buttonExit");
             // The platform ends the run; the scenes leave as the App goes.
             g.engine().scenes().shutdown();
         }},
        {"back key", [](Level1Game& g) { g.driver.key("back"); }},
        {"door",
         [](Level1Game& g) {
             g.toolkit().doorUnlocked = true;
             g.open("kolakutusu");
             g.take("anahtar");
             g.closePopup();
             g.drop("anahtar", "doorArea");
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Level1Game game;
        game.take("pil");
        game.driver.tap("doorArea");  // a caption and a sound still running
        road.leave(game);
        game.driver.wait(2500);
        EXPECT_TRUE(game.state().isCleanedUp);  // the exit ran the clean-up
        EXPECT_EQ(game.inventory(), "");
        EXPECT_TRUE(game.toolkit().levelSounds.empty());
        EXPECT_TRUE(game.toolkit().tweenList.empty());
        EXPECT_FALSE(game.anyChannelPlaying());
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace leveltest
