// Level 15 played from bundles its loader hands over: the bottle in each of its two hiding
// places (both drawn within a few loads) on both content areas, with the other place empty,
// the hint targets of each, the letter waking the dog's way out at the start of a touch;
// before the letter the dog only answers, and the lake and the sky answer nothing.
#include <set>

#include "game/levels/adventureLevel.hpp"
#include "game/state/stringTable.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

constexpr int kLevel = 15;
constexpr int kMostLoads = 20;  // seconds apart: far more than two variants need
constexpr const char* kDogSound = "soundFiles/14.mp3";

constexpr const char* kLakeStrings = R"({
  "mainMenu": "Main Menu", "soundOn": "Sound On", "soundOff": "Sound Off", "exit": "Exit",
  "retryLevel": "Try Again",
  "dog_15": "The dog.", "dogText_15": "Where to?",
  "sky_15": "The sky.", "skyText_15": "Purple.",
  "frozenLake_15": "The lake.", "frozenLakeText_15": "Frozen."
})";

// Where a variant hides the bottle: the way to its close-up, the way to the other place,
// the second hint target and the bottle's place on its close-up, in level units.
struct Variant {
    int popupID;
    std::vector<const char*> toBottle;
    std::vector<const char*> toEmptyPlace;
    const char* hintTarget;
    engine::Vec2 bottleAt;
};

const Variant kSedges{1, {"bushArea"}, {"boatArea", "closetArea"}, "bushArea", {390, 390}};
const Variant kCloset{2, {"boatArea", "closetArea"}, {"bushArea"}, "boatArea", {400, 400}};

struct Level15Game : LevelGame {
    explicit Level15Game(const std::string& model = "Desktop") : LevelGame(model) {
        content("translations/english.txt", kLakeStrings);
        context().strings.loadAll(engine().platform().files);
        context().strings.selectLanguage(game::kEnglish);
        park = &stub(game::kBeforeParkScene);
    }

    // The bottle's variant that the loader draws now.
    static int variantOf(const game::LevelBundle& bundle) {
        return bundle.var3.objects.at("bottle")->popupID.value_or(0);
    }
    // Loads the lake a second apart until the loader hides the bottle as asked, then enters
    // it with the room pushed up; false when no load of kMostLoads did.
    bool enterWithVariant(int popupID) {
        for (int load = 0; load < kMostLoads; ++load, driver.wait(1000)) {
            game::LevelBundle bundle = game::buildAdventureLevel(parts(), kLevel);
            if (variantOf(bundle) != popupID) continue;
            state().currentLevel = kLevel;
            engine().scenes().gotoScene(game::adventureLevelSceneKey(kLevel), {0, std::move(bundle)});
            driver.frames(1);
            liftRoom();
            return true;
        }
        return false;
    }
    void openAll(const std::vector<const char*>& areas) {
        for (const char* area : areas) open(area);
    }
    std::vector<std::string> hintTargetIds() {
        std::vector<std::string> ids;
        auto* level = dynamic_cast<game::AdventureLevel*>(engine().scenes().current());
        if (!level) return ids;
        for (const game::LevelObjectRef& target : level->hintTargets())
            if (auto o = target.lock()) ids.push_back(o->id);
        return ids;
    }
    std::string caption(const std::string& name) { return static_cast<engine::Text&>(*find(name)).text(); }

    gametest::StubScene::Log* park = nullptr;
};

// Where the object lies from the picture's top left corner, in content units.
engine::Vec2 offsetOn(const engine::DisplayObject& object, const engine::DisplayObject& picture) {
    const engine::Rect box = picture.contentBounds();
    const engine::Vec2 centre = engine::TestDriver::centreOf(object);
    return {centre.x - box.x, centre.y - box.y};
}

TEST(Level15Variants, TheLoaderDrawsBothHidingPlacesAcrossLoads) {
    Level15Game game;
    std::set<int> drawn;
    for (int load = 0; load < kMostLoads && drawn.size() < 2; ++load, game.driver.wait(1000))
        drawn.insert(Level15Game::variantOf(game::buildAdventureLevel(game.parts(), kLevel)));
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
}

TEST(Level15Way, TheBottleInEitherPlaceReadsTheLetterAndTheDogLeadsOut) {
    for (const char* model : {"Desktop", "iPhone"}) {
        for (const Variant* variant : {&kSedges, &kCloset}) {
            SCOPED_TRACE(std::string(model) + ", variant " + std::to_string(variant->popupID));
            Level15Game game(model);
            ASSERT_TRUE(game.enterWithVariant(variant->popupID));
            EXPECT_FALSE(game.engine().touch().isMultitouch());
            EXPECT_EQ(game.hintTargetIds(), (std::vector<std::string>{"dogArea", variant->hintTarget}));
            EXPECT_FALSE(game.isVisible("dogAreaActive"));

            game.openAll(variant->toEmptyPlace);
            EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 1);
            EXPECT_FALSE(game.isVisible("bottle"));
            game.closePopup();

            game.openAll(variant->toBottle);
            const char* closeUp = variant->popupID == 1 ? "popup3" : "popup2";
            ASSERT_TRUE(game.isVisible(closeUp));
            ASSERT_TRUE(game.isVisible("bottle"));
            // Its place on the close-up, scaled like every level position; on the small area
            // it sits 10 units higher.
            const bool small = game.state().imageMultiplier < 1;
            const engine::Vec2 at = offsetOn(*game.find("bottle"), *game.find(closeUp));
            EXPECT_FLOAT_EQ(at.x, variant->bottleAt.x * (small ? 0.75f : 1));
            EXPECT_FLOAT_EQ(at.y, variant->bottleAt.y * (small ? 0.8f : 1) - (small ? 10 : 0));

            game.open("bottle");
            EXPECT_TRUE(game.isVisible("popup4"));
            EXPECT_EQ(game.state().currentLevel, kLevel);
            game.closePopup();
            EXPECT_TRUE(game.isVisible("dogAreaActive"));

            const engine::Vec2 dog = engine::TestDriver::centreOf(*game.find("dogAreaActive"));
            game.driver.touch(engine::TouchEvent::Phase::began, 1, dog);
            game.driver.frames(1);
            EXPECT_EQ(game.state().currentLevel, 16);
            EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "16");
            EXPECT_EQ(game.engine().scenes().lastRequested(), game::kBeforeParkScene);
            game.driver.touch(engine::TouchEvent::Phase::ended, 1, dog);
            game.driver.wait(1700);
            EXPECT_EQ(game.park->entered, 0);  // the 2000 ms fade
            game.driver.wait(400);
            EXPECT_EQ(game.park->entered, 1);
            EXPECT_EQ(game.saidCount("leak:"), 0);
        }
    }
}

TEST(Level15Room, BeforeTheLetterTheDogOnlyAnswersAndTheLakeAndSkyNothing) {
    Level15Game game;
    ASSERT_TRUE(game.enterWithVariant(kCloset.popupID));
    game.driver.tap("frozenLakeArea");
    game.driver.tap("purpleSkyArea");
    game.driver.wait(100);
    EXPECT_EQ(game.caption("textCaption"), "");
    EXPECT_EQ(game.caption("interactionCaption"), "");
    EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 0);

    game.driver.tap("dogArea");
    game.driver.wait(100);
    EXPECT_EQ(game.caption("textCaption"), "The dog.");
    EXPECT_EQ(game.caption("interactionCaption"), "Where to?");
    EXPECT_EQ(game.played(kDogSound), 1);
    EXPECT_EQ(game.state().currentLevel, kLevel);
    EXPECT_EQ(game.engine().scenes().currentKey(), game::adventureLevelSceneKey(kLevel));
}

TEST(Level15Hint, PointsAtTheDogOrAtThePlaceThatHoldsTheBottle) {
    for (const Variant* variant : {&kSedges, &kCloset}) {
        SCOPED_TRACE(variant->popupID);
        Level15Game game;
        ASSERT_TRUE(game.enterWithVariant(variant->popupID));
        game.driver.tap("hintButton");
        game.driver.wait(100);
        auto circle = game.find("hintCircle");
        ASSERT_TRUE(circle);
        auto on = [&](const char* target) {
            return circle->x == game.find(target)->x && circle->y == game.find(target)->y;
        };
        EXPECT_TRUE(on("dogArea") || on(variant->hintTarget));
    }
}

}  // namespace
}  // namespace leveltest
