// The chain of levels: every level walked from the end of the one before to its loader,
// fades included; where a saved game resumes; the main menu's roads into level 1; and the
// other tables that name successors (the cutscenes', the map pieces', the doors') agreeing
// with the chain, so that none of them can drift from it.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameTestSupport.hpp"

#include "game/chain/chain.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/screens/cutscenes.hpp"
#include "game/screens/mapPieces.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/state/savedState.hpp"
#include "game/toolkit/completeLevel.hpp"

namespace game {
void PrintTo(const Road& road, std::ostream* os) { *os << '{' << road.scene << ", " << road.fadeMs << '}'; }
}  // namespace game

namespace {

using game::Road;
using Walk = std::vector<Road>;

const std::string kAdventure = game::kLoadAdventureLevelScene;
const std::string kHiddenObjects = game::kLoadHiddenObjectsLevelScene;
const std::string kMapPieces = "screens.sceneMapPieces";

// The scenes passed from `first` on, each asking the chain what follows it on the way into
// `level`, up to the loader (or to the end of the chain). A loop in the tables stops the
// walk at a length no level comes near.
Walk walkFrom(const Road& first, int level) {
    constexpr size_t kLongerThanAnyWay = 8;
    Walk walk{first};
    while (walk.size() < kLongerThanAnyWay && walk.back().scene != kAdventure && walk.back().scene != kHiddenObjects) {
        std::optional<Road> next = game::afterCutscene(walk.back().scene, level);
        if (!next) break;
        walk.push_back(*next);
    }
    return walk;
}

TEST(Chain, SolvingEachLevelLeadsThroughTheNextOnesArrivalScenesToItsLoader) {
    struct Case {
        int newLevel;  // currentLevel once the level before is solved
        Walk walk;
    };
    const Case cases[] = {
        {2, {{kAdventure, 2000}}},
        {3, {{"screens.storySceneSpider", 2000}, {kHiddenObjects, 1000}}},
        {4, {{kAdventure, 2500}}},
        {5, {{kAdventure, 2000}}},
        {6, {{"screens.storySceneBeforeFire", 2000}, {kAdventure, 1000}}},
        {7, {{"screens.storySceneAfterFire", 2000}, {kAdventure, 1000}}},
        {8, {{kAdventure, 2000}}},
        {9, {{kHiddenObjects, 2000}}},
        {10, {{kMapPieces, 2500}, {kHiddenObjects, 1000}}},
        {11, {{kMapPieces, 2500}, {kHiddenObjects, 1000}}},
        {12, {{kMapPieces, 2500}, {kAdventure, 1000}}},
        {13, {{kAdventure, 2000}}},
        {14, {{kAdventure, 2000}}},
        {15, {{"screens.snowyFlying", 2000}, {"screens.snowyLake", 1000}, {kAdventure, 1000}}},
        {16, {{"screens.beforePark", 2000}, {kAdventure, 1000}}},
        {17, {{kAdventure, 2000}}},
        {18, {{kHiddenObjects, 2000}}},
        {19, {{kAdventure, 2500}}},
        {20, {{"screens.afterPark", 1000}, {kAdventure, 1000}}},
        {21, {{kHiddenObjects, 2000}}},
        {22, {{kAdventure, 2500}}},
        {23, {{kAdventure, 2000}}},
        {24, {{"screens.storyAscension", 1500}, {"screens.storyLighthouse", 1000}, {kHiddenObjects, 1000}}},
        {25, {{kHiddenObjects, 2500}}},
        {game::kFinishedLevel,
         {{"screens.storyHell", 4000}, {"screens.credits", 4000}}},  // the ending; the credits end the chain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newLevel);
        EXPECT_EQ(walkFrom(game::nextAfterLevel(c.newLevel), c.newLevel), c.walk);
    }
}

TEST(ChainAgreement, EveryLevelsKindAgreesWithItsRecordItsFrameAndTheEventThatEndsIt) {
    using enum game::LevelEnd;
    ASSERT_EQ(game::chainLevels().size(), size_t(game::kFinishedLevel));
    for (int level = game::kFirstLevel; level <= game::kFinishedLevel; ++level) {
        SCOPED_TRACE(level);
        const game::ChainLevel* row = game::chainLevel(level);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->level, level);
        switch (game::levelKind(level)) {
            case game::LevelKind::adventure:
                EXPECT_TRUE(game::adventureSetup(level));
                EXPECT_TRUE(game::levelFrameDef(level));
                EXPECT_TRUE(row->end == keyOnDoor || row->end == doorTouched || row->end == objectPlaced
                            || row->end == ownEnding);
                break;
            case game::LevelKind::hiddenObjects:
                EXPECT_TRUE(game::hiddenObjectSetup(level));
                EXPECT_FALSE(game::levelFrameDef(level));
                EXPECT_EQ(row->end, lastObjectFound);
                break;
            case game::LevelKind::finished:
                EXPECT_FALSE(game::getData(game::levelUnitName(level)));
                EXPECT_EQ(row->end, none);
                break;
        }
    }
    EXPECT_FALSE(game::chainLevel(0));
    EXPECT_FALSE(game::chainLevel(game::kFinishedLevel + 1));
}

// A record or a level scene registers itself from its own file: a file copied for a new
// level and left with the old number would leave one level without and the other with two.
TEST(ChainAgreement, EveryRecordAndEveryAdventureLevelsSceneIsRegisteredOnceUnderItsOwnNumber) {
    std::vector<std::string> records;
    for (const game::ChainLevel& row : game::kChapter) records.push_back(game::levelUnitName(row.level));
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost) records.push_back(game::lostLevelUnitName(lost));
    std::sort(records.begin(), records.end());
    EXPECT_EQ(game::registeredUnitNames(), records);

    std::vector<int> scenes;
    for (const game::LevelDescriptor& descriptor : game::levelDescriptors()) scenes.push_back(descriptor.level);
    EXPECT_EQ(scenes, std::vector<int>(game::kAdventureLevels.begin(), game::kAdventureLevels.end()));
}

// A level that ends at a door holds the key (or the door) that leads to the next level, with
// the mark of the next level's kind; a level with its own ending holds none.
TEST(ChainAgreement, TheKeysOfEveryRecordLeadToTheNextLevelOfTheChain) {
    using enum game::LevelEnd;
    for (int level : game::kAdventureLevels) {
        SCOPED_TRACE(level);
        const game::ChainLevel* row = game::chainLevel(level);
        const std::optional<game::AdventureSetup> setup = game::adventureSetup(level);
        ASSERT_TRUE(setup);
        int keys = 0;
        for (const game::ObjectEntry& entry : setup->objects) {
            if (!entry.isKey) continue;
            SCOPED_TRACE(entry.key);
            ++keys;
            EXPECT_EQ(entry.toLevel, level + 1);
            EXPECT_EQ(entry.toHiddenObjectsLevel, game::levelKind(level + 1) == game::LevelKind::hiddenObjects);
        }
        EXPECT_EQ(keys > 0, row->end != ownEnding);
    }
}

TEST(Chain, ContinueResumesEachSavedLevelAtItsFirstArrivalSceneButTheMapPieces) {
    const std::vector<std::pair<int, std::string>> resume = {
        {2, kAdventure},
        {3, "screens.storySceneSpider"},
        {4, kAdventure},
        {5, kAdventure},
        {6, "screens.storySceneBeforeFire"},
        {7, "screens.storySceneAfterFire"},
        {8, kAdventure},
        {9, kHiddenObjects},
        {10, kHiddenObjects},  // closed on the map pieces after level 9
        {11, kHiddenObjects},
        {12, kAdventure},
        {13, kAdventure},
        {14, kAdventure},
        {15, "screens.snowyFlying"},  // also when closed during "screens.snowyLake"
        {16, "screens.beforePark"},
        {17, kAdventure},
        {18, kHiddenObjects},
        {19, kAdventure},
        {20, "screens.afterPark"},
        {21, kHiddenObjects},
        {22, kAdventure},
        {23, kAdventure},
        {24, "screens.storyAscension"},  // also when closed during "screens.storyLighthouse"
        {25, kHiddenObjects},
        {game::kFinishedLevel, "screens.storyHell"},  // the ending plays again
        {1, kAdventure},                              // "any other"; "continue" is not offered at level 1
        {game::kFinishedLevel + 1, kAdventure},
    };
    for (const auto& [level, scene] : resume) {
        SCOPED_TRACE(level);
        EXPECT_EQ(game::resumeRoad(level), (Road{scene, 2500}));
        EXPECT_EQ(game::continueSceneFor(level), scene);
    }
    // A resumed game replays the rest of the saved level's arrival scenes and reaches the
    // same loader as the road from the level before.
    for (int level = 2; level <= game::kFinishedLevel; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(walkFrom(game::resumeRoad(level), level).back().scene,
                  walkFrom(game::nextAfterLevel(level), level).back().scene);
    }
}

TEST(Chain, PlayAtLevelOneSkipsTheOpeningCutscenesOnlyOnceTheMarkerHoldsTrue) {
    const Walk opening = {{"screens.storyScene1", 2500}, {"screens.act1Intro", 2000}, {kAdventure, 1000}};
    struct Case {
        const char* marker;
        Walk walk;
    };
    const Case cases[] = {
        {"true", {{kAdventure, 2500}}},
        {game::kEmptyFile, opening},  // no marker file
        {"", opening},
        {"false", opening},
        {"true\n", opening},
        {"TRUE", opening},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        EXPECT_EQ(walkFrom(game::playRoad(c.marker), 1), c.walk);
    }
    EXPECT_EQ(walkFrom(game::newGameRoad(), 1), opening);
}

TEST(Chain, AnswersNothingForScenesOutsideItAndTheAdventureLoaderForLevelsBeyondIt) {
    EXPECT_EQ(game::afterCutscene("screens.mainMenu", 3), std::nullopt);
    EXPECT_EQ(game::afterCutscene("screens.credits", game::kFinishedLevel), std::nullopt);
    EXPECT_EQ(game::afterCutscene("", 1), std::nullopt);
    EXPECT_EQ(game::nextAfterLevel(game::kFinishedLevel + 1), (Road{kAdventure, 2000}));
    EXPECT_EQ(game::nextAfterLevel(1), (Road{kAdventure, 2000}));
}

TEST(ChainAgreement, EveryCutsceneGoesOnAtEveryLevel) {
    // A cutscene reached with any saved level (a resumed game, a test) still has a road on.
    for (const std::string& cutscene : game::cutsceneScenes())
        for (int level = 0; level <= game::kFinishedLevel + 1; ++level)
            EXPECT_TRUE(game::afterCutscene(cutscene, level).has_value()) << cutscene << " at level " << level;
}

TEST(ChainAgreement, TheMapPiecesGoOnToTheLoaderOfTheLevelAfterThem) {
    const std::pair<int, const char*> expected[] = {{10, game::kLoadHiddenObjectsLevelScene},
                                                    {11, game::kLoadHiddenObjectsLevelScene},
                                                    {12, game::kLoadAdventureLevelScene}};
    for (const auto& [level, loader] : expected) {
        SCOPED_TRACE(level);
        EXPECT_EQ(game::afterCutscene(game::kMapPiecesScene, level), (Road{loader, 1000}));
        EXPECT_EQ(game::nextAfterLevel(level).scene, game::kMapPiecesScene);
    }
}

// Every road out of a level, whichever event ends it, is completeLevel: the next level saved,
// the chain's road taken with the fade of the solved level's end, and the chapter marked
// finished (the settings saved with it) exactly when the next level is the finished chapter.
TEST(Chain, CompletingEachLevelSavesTheNextTakesTheChainsRoadAndMarksOnlyTheLastAsFinishing) {
    for (const game::ChainLevel& row : game::chainLevels()) {
        if (row.end == game::LevelEnd::none) continue;
        SCOPED_TRACE(row.level);
        gametest::TestGame game;
        const Road road = game::nextAfterLevel(row.level + 1);
        game.stub(road.scene);
        game.state().currentLevel = row.level;
        game::completeLevel(game.parts(), row.level);
        const bool finishes = row.level + 1 == game::kFinishedLevel;
        EXPECT_EQ(game.state().currentLevel, row.level + 1);
        EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), std::to_string(row.level + 1));
        EXPECT_EQ(game.state().isGameFinished, finishes);
        const std::optional<std::string> settings = game.documentText(game::kPreferencesFile);
        EXPECT_EQ(settings.has_value(), finishes);
        if (settings) {
            EXPECT_EQ(nlohmann::json::parse(*settings)["settings"][3], true);
        }
        EXPECT_EQ(game.engine().scenes().lastRequested(), road.scene);
        game.driver.frames(1);
        game.driver.wait(road.fadeMs - 100);
        EXPECT_TRUE(game.engine().scenes().isChanging());
        game.driver.wait(200);
        EXPECT_FALSE(game.engine().scenes().isChanging()) << "a fade of " << road.fadeMs << " ms";
    }
}

}  // namespace
