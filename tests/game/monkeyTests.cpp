// The monkey: seeded random taps (the letterbox bars included), drags, pinches, wheel zooms,
// back keys, suspends with their resumes and taps on the named objects of the scene at hand, played
// over the whole game with the string tables and configuration it ships, from a starting
// point before every scene. After each run the scene manager comes to rest on a registered
// scene, no left scene holds work, and no scene, the last one included when the game ends,
// left work behind ("leak:" lines); the back key still leads home. A run whose game is asked
// to end goes on from its starting point in a fresh game. Every failure names the start and
// the seed; a crash or a sanitizer report comes after the line "monkey: START seed N" that
// names the run. What the monkey found is kept below as a plain case.
//
// By default every start plays a short table of seeds, short enough for every test run.
// A soak (scripts/soak.sh) sets WYLDMERE_MONKEY_SEED and WYLDMERE_MONKEY_EVENTS instead:
// every start then plays that one seed for that many events, an event being one frame of
// monkey play (a frame that sends an action plays on for as many frames as the action
// takes). Each run ends with a line of what it played.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/chain/chain.hpp"
#include "game/screens/cutscenes.hpp"
#include "game/screens/menuScreens.hpp"
#include "game/state/savedState.hpp"
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

constexpr uint64_t kRunFrames = 3000;  // monkey frames of one run, over all its games
constexpr uint64_t kSeeds[] = {1, 2, 3};
constexpr const char* kSeedVariable = "WYLDMERE_MONKEY_SEED";
constexpr const char* kEventsVariable = "WYLDMERE_MONKEY_EVENTS";
constexpr double kActionChance = 1.0 / 12;  // that a frame sends one action
constexpr float kBeyondX = 200;             // how far taps reach into the bars, each side
constexpr float kBeyondY = 100;
constexpr int kReachFrames = 60 * 30;   // the longest road to a start: the menu, a cutscene, the loader
constexpr int kSettleFrames = 60 * 10;  // past the longest fade and the gaps between changes
constexpr int kMaxSuspendFrames = 60;
constexpr int kMaxDragSteps = 15;
constexpr float kMinPinch = 20;  // distance between the two fingers
constexpr float kMaxPinch = 600;
constexpr float kMinZoom = 0.5f;  // a wheel's zoom factor, some notches each way
constexpr float kMaxZoom = 2;
constexpr double kCancelledDragChance = 0.1;  // a drag that the system takes away
constexpr const char* kLevel1Scene = "scripts.levels.level1";

// The weights of the actions.
enum class Action { tap, drag, pinch, namedTap, namedDrag, back, suspend, zoom };
constexpr double kWeights[] = {30, 15, 10, 25, 10, 2, 8, 5};

// How a start is reached in a fresh game.
enum class Way {
    launch,     // start-up, and the monkey at once: the logo and its fade
    menu,       // start-up, then the logo's way into the main menu
    play,       // the main menu's "play", and "continue" when a later level is saved
    gotoScene,  // from the main menu, straight into `via` (or the scene) with no fade
};

struct Start {
    const char* name;
    Way way;
    const char* scene;          // the monkey starts once this scene is entered and at rest
    int savedLevel = 0;         // continueFromLevel.txt; 0: none
    bool introSeen = false;     // isDemoPassed.txt holds the marker
    const char* via = nullptr;  // gotoScene: the scene asked for, when it is not `scene`
    const char* model = "Desktop";
};

const Start kStarts[] = {
    {"launch", Way::launch, game::kLogoScene},
    {"mainMenu", Way::menu, game::kMainMenuScene},
    {"mainMenuOnIPhone", Way::menu, game::kMainMenuScene, 0, false, nullptr, "iPhone 15"},
    {"mainMenuAtLevel5", Way::menu, game::kMainMenuScene, 5},
    {"playToOpeningComic", Way::play, game::kStoryScene1Scene},
    {"playToLevel1", Way::play, kLevel1Scene, 0, true},
    {"continueToSpider", Way::play, game::kStorySceneSpiderScene, 3},
    {"continueToBeforeFire", Way::play, game::kStorySceneBeforeFireScene, 6},
    {"continueToAfterFire", Way::play, game::kStorySceneAfterFireScene, 7},
    {"continueToLevel12Loader", Way::play, game::kLoadAdventureLevelScene, 12},
    {"continueToSnowyFlying", Way::play, game::kSnowyFlyingScene, 15},
    {"continueToBeforePark", Way::play, game::kBeforeParkScene, 16},
    {"continueToAfterPark", Way::play, game::kAfterParkScene, 20},
    {"continueToAscension", Way::play, game::kStoryAscensionScene, 24},
    {"continueToEnding", Way::play, game::kStoryHellScene, game::kFinishedLevel},
    {"howToPlay", Way::gotoScene, game::kHowToPlayScene},
    {"credits", Way::gotoScene, game::kCreditsScene, game::kFinishedLevel},
    {"openingComic", Way::gotoScene, game::kStoryScene1Scene},
    {"act1Intro", Way::gotoScene, game::kAct1IntroScene},
    {"spider", Way::gotoScene, game::kStorySceneSpiderScene, 3},
    {"beforeFire", Way::gotoScene, game::kStorySceneBeforeFireScene, 6},
    {"afterFire", Way::gotoScene, game::kStorySceneAfterFireScene, 7},
    {"mapPieces", Way::gotoScene, game::kMapPiecesScene, 10},
    {"snowyFlying", Way::gotoScene, game::kSnowyFlyingScene, 15},
    {"snowyLake", Way::gotoScene, game::kSnowyLakeScene, 15},
    {"beforePark", Way::gotoScene, game::kBeforeParkScene, 16},
    {"afterPark", Way::gotoScene, game::kAfterParkScene, 20},
    {"ascension", Way::gotoScene, game::kStoryAscensionScene, 24},
    {"lighthouse", Way::gotoScene, game::kStoryLighthouseScene, 24},
    {"ending", Way::gotoScene, game::kStoryHellScene, game::kFinishedLevel},
    {"level1Loader", Way::gotoScene, game::kLoadAdventureLevelScene},
    {"level1", Way::gotoScene, kLevel1Scene, 0, false, game::kLoadAdventureLevelScene},
    {"level1OnIPad", Way::gotoScene, kLevel1Scene, 0, false, game::kLoadAdventureLevelScene, "iPad Air"},
    {"continueToLevel9Loader", Way::play, game::kLoadHiddenObjectsLevelScene, 9},
    {"level3", Way::gotoScene, game::kHiddenObjectsLevelScene, 3, false, game::kLoadHiddenObjectsLevelScene},
    {"level25OnIPhone", Way::gotoScene, game::kHiddenObjectsLevelScene, 25, false, game::kLoadHiddenObjectsLevelScene,
     "iPhone 15"},
    {"lostLevelSelection", Way::gotoScene, game::kLostLevelSelectionScene, 5},
    {"lostLevel1", Way::gotoScene, game::kLostLevelScene, 5, false, game::kLoadLostLevelScene},
};

void PrintTo(const Start& start, std::ostream* os) { *os << start.name; }

std::string shipped(const std::string& relative) {
    std::ifstream in(std::string(WYLDMERE_CONTENT_SOURCE) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh game over the shipped content and the start's saved files, started up. It notes
// the owner of every scene it shows, to look after their work once they are left.
struct MonkeyGame : TestGame {
    explicit MonkeyGame(const Start& start) : TestGame(device(start.model)) {
        for (const char* file : {"language.txt", "translations/english.txt", "config.json"})
            content(file, shipped(file));
        if (start.savedLevel > 0) document(game::kContinueFromLevelFile, std::to_string(start.savedLevel));
        if (start.introSeen) document(game::kIsDemoPassedFile, game::kIntroSeenMarker);
        driver.setFrameObserver([this] {
            if (engine::Scene* scene = engine().scenes().current()) owners.emplace(scene->owner(), scene->key());
        });
        app.start();
    }

    engine::SceneManager& scenes() { return engine().scenes(); }
    // Frames until the scene is current and no change runs; false past `limit` frames. A
    // change asked for between frames only starts in the next one, so one frame always runs.
    bool reach(const std::string& key, int limit = kReachFrames) {
        for (int i = 0; i < limit; ++i) {
            driver.frames(1);
            if (scenes().currentKey() == key && !scenes().isChanging()) return true;
        }
        return false;
    }

    // Brings the game from start-up to the start, where the monkey begins.
    bool reachStart(const Start& start) {
        if (start.way == Way::launch) return true;
        if (!reach(game::kMainMenuScene)) return false;
        if (start.way == Way::play) {
            driver.tap("play");
            driver.frames(1);
            if (state().currentLevel > game::kFirstLevel) {
                driver.tap("continue");
                driver.frames(1);
            }
        } else if (start.way == Way::gotoScene) {
            scenes().gotoScene(start.via ? start.via : start.scene, {0, {}});
        }
        return reach(start.scene);
    }

    std::string leakLines() const {
        std::string lines;
        for (const std::string& line : log.recorded())
            if (line.find("leak:") != std::string::npos) lines += "\n  " + line;
        return lines;
    }

    std::map<engine::OwnerId, std::string> owners;  // of every scene seen current, with its key
};

bool chance(std::mt19937_64& random, double p) { return std::bernoulli_distribution(p)(random); }
float between(std::mt19937_64& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}
int between(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A point of the whole window in content coordinates, the bars around the content included.
engine::Vec2 anyPoint(MonkeyGame& game, std::mt19937_64& random) {
    return {between(random, -kBeyondX, game.engine().contentWidth() + kBeyondX),
            between(random, -kBeyondY, game.engine().contentHeight() + kBeyondY)};
}

void collectNamed(const engine::DisplayObject& object, std::vector<std::shared_ptr<engine::DisplayObject>>& out) {
    if (object.kind() != engine::ObjectKind::group) return;
    for (const auto& child : static_cast<const engine::Group&>(object).children()) {
        if (!child->name.empty() && child->isEffectivelyVisible()) out.push_back(child);
        collectNamed(*child, out);
    }
}

// The objects of the current scene (and of the overlay) that have a name and can be seen.
std::vector<std::shared_ptr<engine::DisplayObject>> namedObjects(MonkeyGame& game) {
    std::vector<std::shared_ptr<engine::DisplayObject>> named;
    if (engine::Scene* scene = game.scenes().current()) collectNamed(scene->view(), named);
    collectNamed(game.engine().overlay(), named);
    return named;
}

// The centre of one of them; a point anywhere when there is none.
engine::Vec2 namedPoint(MonkeyGame& game, std::mt19937_64& random) {
    const auto named = namedObjects(game);
    if (named.empty()) return anyPoint(game, random);
    return engine::TestDriver::centreOf(*named[size_t(between(random, 0, int(named.size()) - 1))]);
}

// A finger that lands, moves in a few steps with a frame each and lifts, or is taken away.
void drag(MonkeyGame& game, std::mt19937_64& random, engine::Vec2 from, engine::Vec2 to) {
    using Phase = engine::TouchEvent::Phase;
    const int steps = between(random, 1, kMaxDragSteps);
    game.driver.touch(Phase::began, engine::TestDriver::kMouseId, from);
    game.driver.frames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        game.driver.touch(Phase::moved, engine::TestDriver::kMouseId,
                          {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        game.driver.frames(1);
    }
    game.driver.touch(chance(random, kCancelledDragChance) ? Phase::cancelled : Phase::ended,
                      engine::TestDriver::kMouseId, to);
}

// One frame of the monkey: most frames only pass, some send one action, which may take
// frames. True when it sent one.
bool monkeyFrame(MonkeyGame& game, std::mt19937_64& random) {
    if (!chance(random, kActionChance)) {
        game.driver.frames(1);
        return false;
    }
    std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    switch (Action(pick(random))) {
        case Action::tap: game.driver.tapAt(anyPoint(game, random)); break;
        case Action::drag: {
            const engine::Vec2 from = anyPoint(game, random);
            drag(game, random, from, anyPoint(game, random));
            break;
        }
        case Action::pinch: {
            const engine::Vec2 centre = anyPoint(game, random);
            const float from = between(random, kMinPinch, kMaxPinch);
            game.driver.pinch(centre, from, between(random, kMinPinch, kMaxPinch));
            break;
        }
        case Action::namedTap: game.driver.tapAt(namedPoint(game, random)); break;
        case Action::namedDrag: {
            // As an item is brought to what it is used on.
            const engine::Vec2 from = namedPoint(game, random);
            drag(game, random, from, namedPoint(game, random));
            break;
        }
        case Action::zoom: game.driver.zoom(anyPoint(game, random), between(random, kMinZoom, kMaxZoom)); break;
        case Action::back: game.driver.key("back"); break;
        case Action::suspend:
            game.driver.suspend();
            game.driver.frames(between(random, 1, kMaxSuspendFrames));
            game.driver.resume();
            break;
    }
    game.driver.frames(1);
    return true;
}

// What must hold of a game once the monkey stops: the scene manager comes to rest on a
// registered scene; the way home still works (the back key leads to the main menu, and
// there out of the game); no left scene holds work; and when the game ends, no scene has
// left work behind.
void checkGame(MonkeyGame& game, const std::string& where) {
    // A change asked for by the last touch or key starts in the next frame.
    for (int i = 0; i < kSettleFrames; ++i) {
        game.driver.frames(1);
        if (!game.scenes().isChanging()) break;
    }
    EXPECT_FALSE(game.scenes().isChanging())
        << where << ": the change to " << game.scenes().currentKey() << " never ended";
    EXPECT_TRUE(game.scenes().hasScene(game.scenes().currentKey()))
        << where << ": on \"" << game.scenes().currentKey() << "\", which is no registered scene";

    if (!game.engine().exitRequested()) {
        if (game.scenes().currentKey() != game::kMainMenuScene) {
            const std::string left = game.scenes().currentKey();
            game.driver.key("back");
            EXPECT_TRUE(game.reach(game::kMainMenuScene))
                << where << ": the back key led from " << left << " to " << game.scenes().currentKey();
        }
        game.driver.key("back");
        EXPECT_TRUE(game.engine().exitRequested())
            << where << ": the back key did not end the game from " << game.scenes().currentKey();
    }

    const engine::Scene* current = game.scenes().current();
    for (const auto& [owner, key] : game.owners) {
        if (current && owner == current->owner()) continue;
        EXPECT_EQ(game.engine().runtime().pendingCount(owner), 0u)
            << where << ": " << key << " holds timers, tweens or listeners after it was left";
    }

    game.scenes().shutdown();  // as the game ends
    EXPECT_EQ(game.saidCount("leak:"), 0) << where << ":" << game.leakLines();
}

// What a run plays: the short table, or the seed and event count a soak sets.
struct Plan {
    std::vector<uint64_t> seeds;
    uint64_t frames = 0;
};

// A variable that is set must hold a whole number (at least 1 for the count): a mistyped
// one fails the case rather than quietly playing the short table in its place.
std::optional<uint64_t> fromEnvironment(const char* variable, uint64_t least) {
    const char* text = std::getenv(variable);
    if (!text) return std::nullopt;
    const std::string_view value(text);
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || number < least) {
        ADD_FAILURE() << variable << "=\"" << value << "\" is no whole number of at least " << least;
        return std::nullopt;
    }
    return number;
}

Plan plan() {
    Plan run{{std::begin(kSeeds), std::end(kSeeds)}, kRunFrames};
    if (auto seed = fromEnvironment(kSeedVariable, 0)) run.seeds = {*seed};
    if (auto events = fromEnvironment(kEventsVariable, 1)) run.frames = *events;
    return run;
}

// One seeded run of `frames` monkey frames from the start; a game asked to end is checked
// and followed by a fresh one from the same start.
void monkeyRun(const Start& start, uint64_t seed, uint64_t frames) {
    const std::string where = std::string(start.name) + " seed " + std::to_string(seed);
    std::cout << "monkey: " << where << std::endl;  // names the run when a crash cuts the report short
    std::mt19937_64 random(seed);
    uint64_t played = 0;
    uint64_t actions = 0;
    int games = 0;
    while (played < frames) {
        auto game = std::make_unique<MonkeyGame>(start);
        ++games;
        ASSERT_TRUE(game->reachStart(start))
            << where << ": the start never reached " << start.scene << ", on " << game->scenes().currentKey();
        const uint64_t begun = game->engine().frameCount();
        while (played + (game->engine().frameCount() - begun) < frames && !game->engine().exitRequested())
            actions += monkeyFrame(*game, random) ? 1 : 0;
        played += game->engine().frameCount() - begun;
        checkGame(*game, where + (game->engine().exitRequested() ? " (the game was asked to end)" : ""));
    }
    std::cout << "monkey: " << where << " played " << played << " events, " << actions << " actions, in " << games
              << (games > 1 ? " games" : " game") << std::endl;
}

// What the monkey found, kept as a plain case: level 1 left by the back key while the hint
// circle turns, so that the circle's sequence ends during the fade out of the level.
TEST(MonkeyFinding, AHintCircleEndingAsTheLevelFadesOutStartsNoWorkForTheLeftLevel) {
    constexpr double kHintCircleMs = 10000;  // the circle's one run of its sequence
    constexpr double kBeforeItsEndMs = 500;  // within the 1000 ms fade to the main menu
    const Start& level1 = *std::find_if(std::begin(kStarts), std::end(kStarts),
                                        [](const Start& s) { return std::string_view(s.name) == "level1"; });
    MonkeyGame game(level1);
    ASSERT_TRUE(game.reachStart(level1));
    ASSERT_TRUE(game.driver.tap("hintButton"));
    ASSERT_TRUE(game.driver.find("hintCircle"));
    game.driver.wait(kHintCircleMs - kBeforeItsEndMs);
    game.driver.key("back");
    ASSERT_TRUE(game.reach(game::kMainMenuScene));
    EXPECT_EQ(game.saidCount("leak:"), 0) << game.leakLines();
}

class Monkey : public testing::TestWithParam<Start> {};

TEST_P(Monkey, FindsNoCrashNoStuckSceneAndNoWorkLeftBehind) {
    const Plan run = plan();
    for (uint64_t seed : run.seeds) monkeyRun(GetParam(), seed, run.frames);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
