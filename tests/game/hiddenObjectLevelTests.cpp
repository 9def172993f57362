// Hidden-object play through the real loaders and scenes over the shipped string tables:
// the build and the fresh choice, restoring and saving an unfinished play, the taps and
// finds, the slots around the special item, the hint, the lost levels' differences and
// where the last find leads.
#include <fstream>
#include <set>
#include <sstream>

#include "game/chain/chain.hpp"
#include "game/content/contentFiles.hpp"
#include "game/levels/hiddenObjectScene.hpp"
#include "game/loaders/buildHiddenObjectLevel.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/toolkit/toolkitState.hpp"
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

using game::HiddenObjectKind;

// Read in binary so that the bytes arrive unchanged on every platform. A file that cannot be
// opened gives an empty string, not an error.
std::string shipped(const std::string& relative) {
    std::ifstream in(std::string(WYLDMERE_CONTENT_SOURCE) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// 8150 ms in all, from the loader's entry until its level can be played. load() waits for this in
// one go, so longer loading steps need a longer sum here.
constexpr double kLoaderToLevelMs = 5000 + 1000 + 50 + 2000 + 100;
// A found name leaves its slot at 1300 ms, so 1400 is late enough to read the next name. That name
// is still fading in then, and checks of alpha have to wait until about 1700.
constexpr double kFindAndRefillMs = 1400;

struct HiddenGame : TestGame {
    explicit HiddenGame(const std::string& model = "Desktop") : HiddenGame(device(model)) {}
    // Does not start the app, so a test can still put progress files, settings or textures in
    // place before load() or app.start() reads them.
    explicit HiddenGame(engine::DeviceInfo info) : TestGame(std::move(info)) {
        // Replaces the small table from TestGame, because the slots show the names of the real
        // objects.
        content("translations/english.txt", shipped("translations/english.txt"));
        menu = &stub(game::kMainMenuScene);
        adventureLoader = &stub(game::kLoadAdventureLevelScene);
        mapPieces = &stub(game::kMapPiecesScene);
        hell = &stub(game::kStoryHellScene);
        selection = &stub(game::kLostLevelSelectionScene);
    }
    // Starts the game and plays the row's loader into its level.
    void load(HiddenObjectKind kind, int level) {
        // A test may call load() several times in one game to come back to a level, and the app
        // must start only once. The flag is set only here, so a test that starts the app itself
        // should go on with play() instead.
        if (!started) app.start();
        started = true;
        // The main menu clears the back-to-menu signal when it is left; its stand-in does not.
        state().currentScene = "main";
        // The kind selects both the counter that is set and the loader that reads it. The counter
        // has to be set before the loader is played.
        const bool chapter = kind == HiddenObjectKind::chapterLevel;
        (chapter ? state().currentLevel : state().currentLostLevel) = level;
        play(chapter ? game::kLoadHiddenObjectsLevelScene : game::kLoadLostLevelScene);
        driver.wait(kLoaderToLevelMs);
    }
    // Throws where a null would crash, since helpers that return a value cannot use ASSERT. The
    // reference holds only while this scene is current, so it must be fetched again after every
    // change of scene.
    game::HiddenObjectScene& scene() {
        auto* current = dynamic_cast<game::HiddenObjectScene*>(engine().scenes().current());
        if (!current) throw std::runtime_error("not in a hidden-object scene: " + engine().scenes().currentKey());
        return *current;
    }
    // "(none)" marks a slot object that does not exist, as opposed to an empty string, which is a
    // slot with no name to show.
    std::string slot(const char* name) {
        auto text = driver.find(name);
        return text ? static_cast<engine::Text&>(*text).text() : "(none)";
    }
    // Taps the object that the slot names.
    std::string find(const char* slotName) {
        // The id is taken before the tap, because the find changes what the slot stands for. It is
        // returned so that a test can look at the same object later.
        std::optional<std::string> id = scene().objectNamedBy(slotName);
        if (!id) throw std::runtime_error(std::string(slotName) + " names nothing");
        driver.tap(*id);
        return *id;
    }
    // Finds every object still to find, a shown name at a time.
    void playToTheEnd() {
        // The count is read once. After the last find the level gives way to the next scene, where
        // scene() would throw.
        for (int left = scene().remaining(); left > 0; --left) {
            const char* named = nullptr;
            // Takes the first slot in order that shows a name. Towards the end slots stay empty,
            // so no fixed slot would do.
            for (const char* slot : game::kSlotNames)
                if (!named && this->slot(slot) != "") named = slot;
            ASSERT_TRUE(named);
            find(named);
            // Until its refill a slot goes on showing the name just found, and the next round
            // would tap an object that is already gone.
            driver.wait(kFindAndRefillMs);
        }
    }
    // The marks all carry the same name and find() hands back a single object, so the scene's tree
    // is walked to count them.
    int missMarks() {
        int count = 0;
        countNamed(engine().sceneRoot(), "missMark", count);
        return count;
    }
    static void countNamed(const engine::Group& group, const std::string& name, int& count) {
        // Adds to the caller's count as it descends. The kind is checked first, because the cast
        // to a group is not.
        for (const auto& child : group.children()) {
            if (child->name == name) ++count;
            if (child->kind() == engine::ObjectKind::group)
                countNamed(static_cast<const engine::Group&>(*child), name, count);
        }
    }
    // The first line of a progress file is the level, and each further one a place and whether it
    // is still to be found. "3\n-1, true\n3, false\n4, true\n" gives -1 and 4: stoi stops at the
    // comma, and -1 is the special item.
    std::set<int> chosenPlaces(const std::string& progress) {
        std::set<int> places;
        std::istringstream in(progress);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line))
            if (line.ends_with("true")) places.insert(std::stoi(line));
        return places;
    }

    StubScene::Log* menu = nullptr;
    StubScene::Log* adventureLoader = nullptr;
    StubScene::Log* mapPieces = nullptr;
    StubScene::Log* hell = nullptr;
    StubScene::Log* selection = nullptr;
    bool started = false;
};

// The special item is left out because var4 counts only the ordinary objects chosen.
int countActive(const game::HiddenObjectBundle& bundle) {
    return int(std::count_if(bundle.var5.begin(), bundle.var5.end(),
                             [](const auto& o) { return o->isActive && !o->isSpecialItem; }));
}

TEST(HiddenObjectBuild, ListsBackgroundSpecialItemAndEntriesAndChoosesTheRecordsCount) {
    struct Case {
        HiddenObjectKind kind;
        int level;
        size_t places;  // background, special item, entries
        int chosen;
        bool special;
    };
    // Level 10 has 13 places, the background and 12 entries, and all 12 are chosen. Level 3 has 32
    // places with a special item among them and chooses 15.
    const Case cases[] = {
        {HiddenObjectKind::chapterLevel, 3, 32, 15, true},   {HiddenObjectKind::chapterLevel, 9, 41, 30, false},
        {HiddenObjectKind::chapterLevel, 10, 13, 12, false}, {HiddenObjectKind::chapterLevel, 25, 35, 33, true},
        {HiddenObjectKind::lostLevel, 2, 20, 17, false},     {HiddenObjectKind::lostLevel, 3, 12, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HiddenGame game;
        game.app.start();
        // Built directly, without the loader scene, so the bundle can be examined before any level
        // scene changes it.
        game::HiddenObjectBundle bundle = game::buildHiddenObjectLevel(game.parts(), c.kind, c.level);
        ASSERT_EQ(bundle.var5.size(), c.places);
        EXPECT_EQ(bundle.var4, c.chosen);
        EXPECT_EQ(countActive(bundle), c.chosen);
        EXPECT_EQ(bundle.var5[0]->orderNum, 1);
        EXPECT_EQ(bundle.var5[1]->isSpecialItem, c.special);
        // The special item sits at index 1 but carries -1 instead of 2. The object after it still
        // gets 3, so an ordinary place is its index plus 1 whether or not the level has a special
        // item.
        EXPECT_EQ(bundle.var5[1]->orderNum, c.special ? -1 : 2);
        EXPECT_EQ(bundle.var5[2]->orderNum, 3);
        for (const auto& o : bundle.var5) EXPECT_FALSE(o->view->isVisible) << o->id;
    }
}

TEST(HiddenObjectBuild, PlacesObjectsAndTheInterfaceForTheDevice) {
    struct Case {
        const char* model;
        float x, y, barHeight, hintX, hintY;
    };
    // Level 3's special item Lighter stands at 827, 521.
    const Case cases[] = {
        {"Desktop", 827, 521, 116, 41, 800 - 41 - 4},
        {"iPhone", 620.25f, 416.8f, 93, 30.75f + 3, 640 - 30.75f - 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        HiddenGame game(c.model);
        game.app.start();
        game::HiddenObjectBundle bundle = game::buildHiddenObjectLevel(game.parts(), HiddenObjectKind::chapterLevel, 3);
        const engine::DisplayObject& lighter = *bundle.var5[1]->view;
        EXPECT_FLOAT_EQ(lighter.x, c.x);
        EXPECT_FLOAT_EQ(lighter.y, c.y);
        EXPECT_FLOAT_EQ(bundle.var6.inventory->height, c.barHeight);
        EXPECT_FLOAT_EQ(bundle.var6.hint->x, c.hintX);
        EXPECT_FLOAT_EQ(bundle.var6.hint->y, c.hintY);
    }
}

TEST(HiddenObjectBuild, ChoosesNoMoreThanTheListCanGive) {
    HiddenGame game;
    game.app.start();
    std::vector<std::shared_ptr<game::HiddenObject>> list;
    for (int place = 1; place <= 5; ++place) {
        auto o = std::make_shared<game::HiddenObject>();
        o->orderNum = place;
        // Only places 2 and 4 may be chosen, so a request for four can give two at most.
        o->canBeFound = place == 2 || place == 4;
        list.push_back(o);
    }
    // The return value is the number really chosen, and the caller must count with it. Taking the
    // requested 4 would leave a level that can never be finished.
    EXPECT_EQ(game::chooseObjectsToFind(game.engine(), list, 4), 2);
    EXPECT_TRUE(list[1]->isActive);
    EXPECT_TRUE(list[3]->isActive);
    EXPECT_FALSE(list[2]->isActive);
}

TEST(HiddenObjectRestore, RestoresTheSavedPlayOfTheLevelAndIgnoresAnotherLevelsFile) {
    struct Case {
        const char* file;
        int level;
        int toFind;                  // -1: a fresh choice
        std::vector<int> clickable;  // places still to be found
        // Left out in the rows whose file must be read without a word on the console.
        int told = 0;                // console lines about the file
    };
    // One good place and a hundred beyond the list. The table below keeps a pointer into this
    // string, so it must not change once the table is built.
    std::string manyBadPlaces = "3\n4, true\n";
    for (int place = 100; place < 200; ++place) manyBadPlaces += std::to_string(place) + ", true\n";
    // In the damaged file, place 2 is refused although the level has a second entry: that entry is
    // the special item, whose number is -1. The row that begins with three odd bytes has a byte
    // order mark and carriage returns, and must be read as if they were not there.
    const Case cases[] = {
        {"3\n-1, true\n3, false\n4, true\n9, true\n", 3, 2, {4, 9}},
        {"9\n3, true\n", 10, -1, {}},                     // another level's file
        {"3\n-1, true\n3, false\n4, false\n", 3, 0, {}},  // only the special item left
        {"3\n-1, true\n", 3, 0, {}},                      // the same, saved again after a visit
        // Damaged lines and places are skipped.
        {"3\n4, true\n99, true\n0, true\n2, true\nx, true\n\n9, tr", 3, 1, {4}, 6},
        {"3\n4, true\n4, true\n", 3, 1, {4}},         // a place saved twice is one object
        {"10\n2, false\n3, false\n", 10, -1, {}, 1},  // nothing to find: afresh
        {"2\n-1, true\n3, true\n", 2, 1, {3}, 1},     // a lost level has no special item
        {"\xEF\xBB\xBF"
         "3\r\n-1, true\r\n4, true\r\n",
         3,
         1,
         {4}},
        {manyBadPlaces.c_str(), 3, 1, {4}, 6},  // five told, the rest counted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        HiddenGame game;
        game.document(game::kProgressDataFile, c.file);
        game.app.start();
        // Only the lost-level row starts with "2", so the file's own first line tells which build
        // and which file name to use.
        const bool isLost = std::string_view(c.file).starts_with("2\n");
        // Written after start-up and still found, because the file is read when the level is
        // built.
        if (isLost) game.document(game::kLostLevelProgressDataFile, c.file);
        game::HiddenObjectBundle bundle = game::buildHiddenObjectLevel(game.parts(),
                                                                       isLost ? HiddenObjectKind::lostLevel
                                                                              : HiddenObjectKind::chapterLevel,
                                                                       c.level);
        EXPECT_EQ(game.saidCount("progress file"), c.told);
        if (c.toFind < 0) {
            // With no play to restore, the count must be that of the level's own record.
            EXPECT_EQ(bundle.var4, isLost ? game::lostLevelSetup(c.level)->noOfObjectsToFind
                                          : game::hiddenObjectSetup(c.level)->noOfObjectsToFind);
        } else {
            EXPECT_EQ(bundle.var4, c.toFind);
            // Places are collected in list order. The special item's -1 is in none of the expected
            // lists, not even where it is all that is left: the build does not make it clickable.
            std::vector<int> clickable;
            for (const auto& o : bundle.var5)
                if (o->isClickable) clickable.push_back(o->orderNum);
            EXPECT_EQ(clickable, c.clickable);
        }
        // Read, never rewritten by loading.
        EXPECT_EQ(game.documentText(isLost ? game::kLostLevelProgressDataFile : game::kProgressDataFile), c.file);
    }
}

TEST(HiddenObjectLoader, HandsTheLevelOverAfterItsTimeAndLeavesNothingWhenAbandoned) {
    HiddenGame game;
    game.load(HiddenObjectKind::chapterLevel, 21);
    EXPECT_EQ(game.engine().scenes().currentKey(), game::kHiddenObjectsLevelScene);

    HiddenGame abandoned;
    abandoned.app.start();
    abandoned.state().currentLevel = 21;
    abandoned.play(game::kLoadHiddenObjectsLevelScene);
    // One second into a loader that needs about eight, so the level is abandoned well before it is
    // handed over.
    abandoned.driver.wait(1000);
    auto built = abandoned.engine().findByName("Smiley");
    abandoned.driver.key("back");
    abandoned.driver.wait(1500);
    EXPECT_EQ(abandoned.engine().scenes().currentKey(), game::kMainMenuScene);
    // Smiley belongs to level 21, so finding it in the menu would mean that the loader's objects
    // had outlived it.
    EXPECT_EQ(abandoned.engine().findByName("Smiley"), nullptr);
    EXPECT_EQ(abandoned.saidCount("leak"), 0);
}

TEST(HiddenObjectScene, MissesLeaveEverythingAsItWas) {
    HiddenGame game;
    game.document(game::kProgressDataFile, "3\n-1, true\n3, true\n4, true\n5, true\n6, true\n");
    game.load(HiddenObjectKind::chapterLevel, 3);
    game::HiddenObjectScene& scene = game.scene();
    // Four ordinary names: three shown, one waits.
    std::set<std::string> shown;
    // Each slot must name something here, as the optional is read unchecked. Four ordinary names
    // for three slots ensure that.
    for (const char* s : game::kSlotNames) shown.insert(*scene.objectNamedBy(s));
    std::string waiting;
    for (const char* id : {"BaseballBat", "Hook", "Corkscrew", "Razorblade"})
        if (!shown.count(id)) waiting = id;
    ASSERT_FALSE(waiting.empty());
    // Two objects in the picture that no slot names: the special item, whose turn comes last, and
    // the fourth ordinary one. A tap on either is a miss.
    for (const std::string& id : {std::string("Lighter"), waiting}) {
        SCOPED_TRACE(id);
        game.driver.tap(id);
        EXPECT_EQ(game.missMarks(), 1);
        // remaining() includes the special item: four ordinary objects and the lighter.
        EXPECT_EQ(game.scene().remaining(), 5);
        EXPECT_FLOAT_EQ(game.alpha(id), 1);
        // Lets the mark disappear, so that the next round again counts a single one.
        game.driver.wait(2600);
        EXPECT_EQ(game.missMarks(), 0);
    }
}

TEST(HiddenObjectScene, CtrlWheelZoomsThePictureAndNeitherFindsNorMisses) {
    HiddenGame game;
    game.load(HiddenObjectKind::chapterLevel, 3);
    const std::string named = *game.scene().objectNamedBy("slotLeft");
    const engine::Vec2 over = engine::TestDriver::centreOf(*game.driver.find(named));
    const int remaining = game.scene().remaining();
    // Once over an object that a slot names, which a plain tap would find, and once elsewhere,
    // where a tap could miss.
    for (engine::Vec2 at : {over, engine::Vec2{640, 300}}) game.driver.zoom(at, 1.1f);
    EXPECT_EQ(game.missMarks(), 0);
    EXPECT_EQ(game.scene().remaining(), remaining);
    EXPECT_EQ(*game.scene().objectNamedBy("slotLeft"), named);
    // The two zooms multiply to 1.21, so both reached the picture's layer.
    EXPECT_FLOAT_EQ(game::toolkitState(game.parts()).pinch.layer.lock()->xScale, 1.1f * 1.1f);
}

TEST(HiddenObjectScene, ThreeFindsWithinASecondRefillEachSlotAfterItsOwnFind) {
    HiddenGame game;
    game.load(HiddenObjectKind::chapterLevel, 9);
    game.find("slotLeft");
    game.driver.wait(400);
    game.find("slotMiddle");
    game.driver.wait(400);
    game.find("slotRight");
    // 1200 ms after the first find: its slot fades out (1000 to 1300), the middle one still stands.
    game.driver.wait(400);
    EXPECT_LT(game.alpha("slotLeft"), 1);
    EXPECT_FLOAT_EQ(game.alpha("slotMiddle"), 1);
    // 1700: refilled at 1300 and faded in.
    game.driver.wait(500);
    EXPECT_FLOAT_EQ(game.alpha("slotLeft"), 1);
    EXPECT_NE(game.slot("slotLeft"), "");
    // This is 2700 ms after the first find. The last find came at 800 and its slot is complete
    // 1700 later, at 2500, so all three must stand again.
    game.driver.wait(1000);
    for (const char* slot : game::kSlotNames) EXPECT_FLOAT_EQ(game.alpha(slot), 1) << slot;
    // Three different names show that overlapping refills did not hand the same object to two
    // slots.
    std::set<std::string> names{game.slot("slotLeft"), game.slot("slotMiddle"), game.slot("slotRight")};
    EXPECT_EQ(names.size(), 3u);
    // Level 9 starts with 30 objects and has no special item.
    EXPECT_EQ(game.scene().remaining(), 27);
}

TEST(HiddenObjectScene, KeepsTheSpecialItemInTheMiddleWhenTheLastTwoFindsOverlap) {
    HiddenGame game;
    game.document(game::kProgressDataFile, "3\n-1, true\n3, true\n4, true\n");
    game.load(HiddenObjectKind::chapterLevel, 3);
    // Two ordinary names and the lighter: left and middle are filled, the right one is empty.
    EXPECT_EQ(game.slot("slotRight"), "");
    game.find("slotLeft");
    game.driver.wait(200);
    // Only 200 ms after the first find, so neither slot has been refilled when the last ordinary
    // object goes. Each refill must then see that only the lighter is left, and just one of them
    // may show it.
    game.find("slotMiddle");
    game.driver.wait(kFindAndRefillMs + 400);
    EXPECT_EQ(game.slot("slotMiddle"), "Lighter");
    EXPECT_FLOAT_EQ(game.alpha("slotMiddle"), 1);
    EXPECT_EQ(game.slot("slotLeft"), "");
    // With the lighter found nothing remains, and the level counter moves on within the tap.
    game.find("slotMiddle");
    EXPECT_EQ(game.state().currentLevel, 4);
}

TEST(HiddenObjectScene, LeavingSavesTheChosenObjectsAndLoadingAgainRestoresThem) {
    HiddenGame game;
    game.load(HiddenObjectKind::chapterLevel, 3);
    std::vector<std::string> found;
    for (int i = 0; i < 6; ++i) {
        found.push_back(game.find("slotLeft"));
        // Without the wait the left slot would still name the object just found.
        game.driver.wait(kFindAndRefillMs);
    }
    game.driver.key("back");
    // The file is read while the change to the menu is still under way, so the play must be saved
    // when leaving begins and not when the scene is gone.
    game.driver.frames(2);
    const std::optional<std::string> saved = game.documentText(game::kProgressDataFile);
    ASSERT_TRUE(saved);
    const std::set<int> unfound = game.chosenPlaces(*saved);
    EXPECT_TRUE(saved->starts_with("3\n-1, true\n"));
    EXPECT_EQ(unfound.size(), 10u);  // the nine still to find and the lighter
    // The menu has to be reached before load() sets the scene state for the second visit.
    game.driver.wait(1500);

    game.load(HiddenObjectKind::chapterLevel, 3);
    EXPECT_EQ(game.scene().remaining(), 10);
    // Found objects are still built on the second visit, but stay hidden.
    for (const std::string& id : found) EXPECT_FALSE(game.driver.find(id)->isEffectivelyVisible()) << id;
    EXPECT_TRUE(game.driver.find("Lighter")->isEffectivelyVisible());
    game.driver.wait(100);
    game.driver.suspend();
    // Saving straight after restoring must give the same places, or each visit would lose or add
    // some.
    EXPECT_EQ(game.chosenPlaces(*game.documentText(game::kProgressDataFile)), unfound);
}

TEST(HiddenObjectScene, OnlyTheSpecialItemLeftStaysSoThroughEveryLeave) {
    HiddenGame game;
    game.document(game::kProgressDataFile, "3\n-1, true\n3, true\n4, true\n");
    game.load(HiddenObjectKind::chapterLevel, 3);
    game.find("slotLeft");
    game.driver.wait(kFindAndRefillMs);
    game.find("slotMiddle");
    game.driver.wait(kFindAndRefillMs);
    ASSERT_EQ(game.slot("slotMiddle"), "Lighter");
    // Leave, come back, leave again, come back: each visit offers the lighter alone.
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        game.driver.key("back");
        game.driver.wait(1500);
        game.load(HiddenObjectKind::chapterLevel, 3);
        EXPECT_EQ(game.scene().remaining(), 1);
        EXPECT_EQ(game.slot("slotMiddle"), "Lighter");
    }
    game.find("slotMiddle");
    EXPECT_EQ(game.state().currentLevel, 4);
}

TEST(HiddenObjectScene, SuspendWritesTheFileInListOrder) {
    HiddenGame game;
    game.load(HiddenObjectKind::chapterLevel, 11);
    // Loading a level writes nothing, so a file appears only when play is interrupted.
    EXPECT_EQ(game.documentText(game::kProgressDataFile), std::nullopt);
    game.driver.suspend();
    // All nine entries of level 11 are chosen, so the text does not depend on the random choice.
    // It starts at 2 because place 1 is the background.
    EXPECT_EQ(game.documentText(game::kProgressDataFile),
              "11\n2, true\n3, true\n4, true\n5, true\n6, true\n7, true\n8, true\n9, true\n10, true\n");
}

TEST(HiddenObjectScene, TheLastFindFollowsTheChain) {
    struct Case {
        int level;
        const char* next;
        double fadeMs;
    };
    const Case cases[] = {
        {10, game::kMapPiecesScene, 2500},
        {21, game::kLoadAdventureLevelScene, 2500},
        {24, game::kLoadHiddenObjectsLevelScene, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HiddenGame game;
        // One object left to find.
        game.document(game::kProgressDataFile, std::to_string(c.level) + "\n2, true\n3, false\n");
        game.load(HiddenObjectKind::chapterLevel, c.level);
        game.find("slotLeft");
        // These checks follow the tap with no further frame: the counter, both files and the
        // request for the next scene are all settled by the find itself.
        EXPECT_EQ(game.state().currentLevel, c.level + 1);
        EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), std::to_string(c.level + 1));
        EXPECT_EQ(game.documentText(game::kProgressDataFile), std::nullopt);
        EXPECT_EQ(game.engine().scenes().lastRequested(), c.next);
        // The chain is asked with the counter after its step, so level 10 looks up 11.
        EXPECT_EQ(game::nextAfterLevel(c.level + 1).fadeMs, c.fadeMs);
        // Longer than the fade of 2500, so the finished scene has been taken down before the
        // console is searched for leaks.
        game.driver.wait(3000);
        EXPECT_EQ(game.saidCount("leak"), 0);
    }
}

TEST(HiddenObjectScene, FinishingALevelKeepsTheSavedPlayOfAnother) {
    HiddenGame game;
    // Left from a game before a new one was started.
    const std::string level24 = "24\n2, true\n3, false\n";
    game.document(game::kProgressDataFile, level24);
    game.load(HiddenObjectKind::chapterLevel, 21);
    // The whole level is played because the file belongs to another one and gives no shortcut.
    // Finishing may remove a saved play only if it is of the finished level.
    game.playToTheEnd();
    EXPECT_EQ(game.state().currentLevel, 22);
    EXPECT_EQ(game.documentText(game::kProgressDataFile), level24);
}

TEST(HiddenObjectScene, TheBackKeyAndTheLastFindInOneFrameEndInTheMainMenuWithNothingLost) {
    struct Case {
        HiddenObjectKind kind;
        int level;
        bool backKeyFirst;
    };
    // The last find leads to the map pieces and to the lost-level selection.
    const Case cases[] = {
        {HiddenObjectKind::chapterLevel, 10, true},
        {HiddenObjectKind::chapterLevel, 10, false},
        {HiddenObjectKind::lostLevel, 5, true},
        {HiddenObjectKind::lostLevel, 5, false},
    };
    for (const Case& c : cases) {
        const bool chapter = c.kind == HiddenObjectKind::chapterLevel;
        SCOPED_TRACE(std::string(chapter ? "level " : "lost level ") + std::to_string(c.level)
                     + (c.backKeyFirst ? ", the back key first" : ", the find first"));
        HiddenGame game;
        const StubScene::Log& next = *(chapter ? game.mapPieces : game.selection);
        const std::string progressFile = game::progressFileOf(c.kind);
        // One object left to find.
        game.document(progressFile, std::to_string(c.level) + "\n2, true\n3, false\n");
        game.load(c.kind, c.level);
        // Reads the counter afresh at each call, so it serves before and after the find.
        auto level = [&] { return chapter ? game.state().currentLevel : game.state().currentLostLevel; };
        // The position is taken now, while the slot still names the object and the scene is sure
        // to be there.
        const engine::Vec2 last = engine::TestDriver::centreOf(
            *game.driver.find(*game.scene().objectNamedBy("slotLeft")));

        // The back key acts when it is let go.
        game.driver.touch(engine::TouchEvent::Phase::began, engine::TestDriver::kMouseId, last);
        game.driver.keyChange("back", true);
        game.driver.frames(1);
        // Only the order of these releases differs between the cases, as no frame runs between
        // them.
        if (c.backKeyFirst) game.driver.keyChange("back", false);
        game.driver.touch(engine::TouchEvent::Phase::ended, engine::TestDriver::kMouseId, last);
        if (!c.backKeyFirst) game.driver.keyChange("back", false);
        game.driver.wait(3000);

        EXPECT_EQ(game.engine().scenes().currentKey(), game::kMainMenuScene);
        EXPECT_EQ(game.menu->entered, 1);
        // With the find first, the next scene had already been asked for. The back key must
        // replace that request before the scene is created.
        EXPECT_EQ(next.created, 0);
        if (c.backKeyFirst) {
            // Leaving had begun: the tap is no find, and the play is saved as it stood.
            EXPECT_EQ(level(), c.level);
            // Place 3, which was not chosen, is no longer in the file: saving writes only the
            // objects still to find.
            EXPECT_EQ(game.documentText(progressFile), std::to_string(c.level) + "\n2, true\n");
        } else {
            EXPECT_EQ(level(), c.level + 1);
            EXPECT_EQ(game.documentText(progressFile), std::nullopt);
        }
        // The back key was meant for the level and must not also act in the menu, where it could
        // end the program.
        EXPECT_FALSE(game.engine().exitRequested());
        EXPECT_EQ(game.saidCount("leak"), 0);
    }
}

TEST(HiddenObjectScene, PansAboveTheBar) {
    for (const char* model : {"Desktop", "iPhone"}) {
        SCOPED_TRACE(model);
        HiddenGame game(model);
        game.load(HiddenObjectKind::chapterLevel, 18);
        const game::PinchBounds bounds = game::getBounds(game::toolkitState(game.parts()).pinch);
        const float im = game.state().imageMultiplier;
        EXPECT_FLOAT_EQ(bounds.left, 0);
        EXPECT_FLOAT_EQ(bounds.right, game.engine().contentWidth());
        EXPECT_FLOAT_EQ(bounds.top, 0);
        // The movable area ends above the bar by 90 units scaled like the images, so the picture's
        // lower edge can be moved clear of the interface.
        EXPECT_FLOAT_EQ(bounds.bottom, game.engine().contentHeight() - 90 * im);
    }
}

TEST(HiddenObjectScene, AHintPressWithNothingNamedToFindWaits) {
    HiddenGame game;
    game.document(game::kProgressDataFile, "18\n2, true\n3, true\n4, true\n5, true\n");
    game.load(HiddenObjectKind::chapterLevel, 18);
    auto hint = std::static_pointer_cast<engine::Sprite>(game.driver.find("hintButton"));
    // Three of the four objects are found at once. The fourth is still to find, but no slot names
    // it yet.
    for (const char* slot : game::kSlotNames) game.find(slot);
    // Every slot shows a found name until its refill.
    game.driver.tap("hintButton");
    // The press must cost nothing: had the recharge begun, the player would have lost a hint that
    // pointed at nothing.
    EXPECT_FALSE(hint->isPlaying());
    EXPECT_EQ(game.driver.find("hintCircle"), nullptr);
    game.driver.wait(kFindAndRefillMs);
    game.driver.tap("hintButton");
    EXPECT_TRUE(hint->isPlaying());
}

TEST(HiddenObjectScene, TheHintPointsAtANamedObjectAndRechargesPausedByTheMenu) {
    HiddenGame game;
    game.load(HiddenObjectKind::chapterLevel, 10);
    auto hint = std::static_pointer_cast<engine::Sprite>(game.driver.find("hintButton"));
    game.driver.tap("hintButton");
    EXPECT_TRUE(hint->isPlaying());
    EXPECT_EQ(hint->frame(), 2);
    auto circle = game.driver.find("hintCircle");
    ASSERT_TRUE(circle);
    // The left slot's object is the one the circle must stand on, which its x shows.
    const std::string target = *game.scene().objectNamedBy("slotLeft");
    EXPECT_FLOAT_EQ(circle->x, game.driver.find(target)->x);
    game.driver.tap("menuButton");
    game.driver.wait(100);
    EXPECT_FALSE(hint->isPlaying());
    // Longer than the whole recharge, so without the pause the button would be back on frame 1 by
    // now.
    game.driver.wait(60000);
    EXPECT_EQ(hint->frame(), 2);
    game.driver.tapAt({20, 20});  // the shade, beside the menu's picture
    // Play goes on with the menu closed, and the rest of the recharge fits into this time.
    game.driver.wait(37600);
    EXPECT_EQ(hint->frame(), 1);
    EXPECT_FALSE(hint->isPlaying());
}

TEST(HiddenObjectScene, TheMenusSoundSwitchSavesTheSettingAndSetsTheMusic) {
    HiddenGame game;
    // Saved before load() starts the app, so that start-up itself finds the sound switched off.
    game.context().preferences.set(game::kSettingsKey, nlohmann::json::array({true, false, "en", false}));
    game.load(HiddenObjectKind::chapterLevel, 9);
    engine::Audio& audio = game.engine().audio();
    EXPECT_EQ(game.engine().audio().playLog().back(), "soundFiles/act1.mp3");
    EXPECT_FLOAT_EQ(audio.volume(), 0);  // silent from the first channel on
    game.driver.tap("menuButton");
    game.driver.wait(100);
    game.driver.tap("buttonSound");
    EXPECT_TRUE(game.state().isSoundOn);
    EXPECT_EQ(static_cast<engine::Button&>(*game.driver.find("buttonSound")).label(), "Sound On");
    EXPECT_FLOAT_EQ(audio.volume(), 2);
    // The channel already playing has a volume of its own. Setting only the overall one would
    // leave this music silent.
    EXPECT_FLOAT_EQ(audio.volume(game::toolkitState(game.parts()).musicChannel), 2);
    // Read back through the preferences, so the check covers what a next start would find and not
    // just the state in memory.
    const auto saved = game::loadSettings(game.context().preferences, game.log);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isSoundOn);
    game.driver.tap("buttonSound");
    EXPECT_FLOAT_EQ(audio.volume(game::toolkitState(game.parts()).musicChannel), 0);
}

// A browser's page has no program to end: the menu keeps its other buttons.
TEST(HiddenObjectScene, TheMenuOfABrowserPageHasNoExitButton) {
    struct Case {
        const char* label;
        bool canEnd;
    };
    for (const Case& c : {Case{"desktop", true}, Case{"browser page", false}}) {
        SCOPED_TRACE(c.label);
        engine::DeviceInfo info = device();
        // Has to be set before the game is built, because the device description is handed over in
        // the constructor.
        info.canEnd = c.canEnd;
        HiddenGame game(info);
        game.load(HiddenObjectKind::chapterLevel, 9);
        game.driver.tap("menuButton");
        game.driver.wait(100);
        EXPECT_TRUE(game.driver.find("buttonMainMenu"));
        EXPECT_TRUE(game.driver.find("buttonSound"));
        EXPECT_EQ(game.driver.find("buttonExit") != nullptr, c.canEnd);
    }
}

TEST(LostLevelScene, TenMissesLeaveAtMostNinePendingTimers) {
    HiddenGame game;
    game.load(HiddenObjectKind::lostLevel, 1);
    engine::Runtime& runtime = game.engine().runtime();
    const engine::OwnerId owner = game.scene().owner();
    // The scene has pending work of its own, so the misses are measured against this count.
    const size_t before = runtime.pendingCount(owner);
    // Ten taps near the top edge, 20 units apart from x 100 to 280.
    for (int i = 0; i < 10; ++i) game.driver.tapAt({float(100 + 20 * i), 30});
    EXPECT_EQ(game.missMarks(), 10);
    EXPECT_EQ(runtime.pendingCount(owner), before + 9);
    game.driver.wait(600);
    EXPECT_EQ(game.missMarks(), 1);  // the first one's timer was dropped
    // The mark without a timer is still there when the scene is left, and must go with it and not
    // be reported as a leak.
    game.driver.key("back");
    game.driver.wait(1500);
    EXPECT_EQ(game.saidCount("leak"), 0);
}

TEST(LostLevelScene, TheLostChainLeavesTheChapterAlone) {
    struct Case {
        int lost;
        const char* next;
    };
    for (const Case& c : {Case{2, game::kLoadLostLevelScene}, Case{5, game::kLostLevelSelectionScene}}) {
        SCOPED_TRACE(c.lost);
        HiddenGame game;
        // Start-up takes the chapter level from this file, which gives the test a value that the
        // lost chain must not touch.
        game.document(game::kContinueFromLevelFile, "7");
        game.document(game::kLostLevelProgressDataFile, std::to_string(c.lost) + "\n2, true\n");
        game.load(HiddenObjectKind::lostLevel, c.lost);
        game.find("slotLeft");
        EXPECT_EQ(game.state().currentLostLevel, c.lost + 1);
        EXPECT_EQ(game.state().currentLevel, 7);
        EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "7");
        EXPECT_EQ(game.documentText(game::kLostLevelProgressDataFile), std::nullopt);
        // After lost level 2 the loader runs again for level 3, while after 5 the player returns
        // to the selection.
        EXPECT_EQ(game.engine().scenes().lastRequested(), c.next);
    }
}

TEST(LostLevelScene, FinishingOneLostLevelKeepsAnothersSavedPlay) {
    HiddenGame game;
    game.load(HiddenObjectKind::lostLevel, 2);
    game.find("slotLeft");
    game.driver.wait(kFindAndRefillMs);
    // The slot has been refilled by now, so this is a second object and not the first one again.
    game.find("slotLeft");
    game.driver.wait(kFindAndRefillMs);
    const int leftInTwo = game.scene().remaining();
    game.driver.key("back");
    game.driver.wait(3000);
    const std::optional<std::string> saved = game.documentText(game::kLostLevelProgressDataFile);
    ASSERT_TRUE(saved);

    // Lost level 1 chosen and played to its end; the lost chain then walks into lost level 2.
    game.load(HiddenObjectKind::lostLevel, 1);
    game.playToTheEnd();
    EXPECT_EQ(game.state().currentLostLevel, 2);
    // Level 1 was loaded, played and finished while the file still held level 2, and the file must
    // be the same to the byte.
    EXPECT_EQ(game.documentText(game::kLostLevelProgressDataFile), saved);
    // Only the wait is needed here, 10150 ms in all, because the finished level has already asked
    // for the loader.
    game.driver.wait(2000 + kLoaderToLevelMs);  // the fade into the loader first
    EXPECT_EQ(game.scene().remaining(), leftInTwo);
    game.find("slotLeft");
    game.driver.wait(kFindAndRefillMs);
    game.driver.suspend();
    // A lost level has no special item, so the places in the file are exactly the objects left,
    // less the one just found.
    EXPECT_EQ(game.chosenPlaces(*game.documentText(game::kLostLevelProgressDataFile)).size(), size_t(leftInTwo - 1));
}

TEST(LostLevelScene, ShowsTheHintCircleAtTheScreensSizeDrawnFromTheSheetsWholeFrames) {
    struct Case {
        const char* model;
        // Model and pixel height count together: an iPhone shows the large circle at 640 and the
        // small one at 480, while the taller Desktop screen still gets the small one.
        int screenHeightPx;
        float side;
    };
    // The only sheet holds four frames of 217 pixels in a row; a circle of 132 shows them smaller.
    constexpr engine::TextureId kSheetTexture = 900;
    // A frame's side on the sheet. It is the same for both circle sizes, so a small circle must
    // scale a whole frame down and not cut 132 units out of it.
    constexpr float kSheetFrame = 217;
    constexpr double kCircleFrameMs = 10000.0 / 4;
    for (const Case& c :
         {Case{"iPad mini", 768, 217}, Case{"iPhone", 640, 217}, Case{"iPhone", 480, 132}, Case{"Desktop", 800, 132}}) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.screenHeightPx));
        engine::DeviceInfo info = device(c.model);
        info.screenHeightPx = c.screenHeightPx;
        HiddenGame game(info);
        // The fake renderer is given the sheet's real size under a known id, so the source
        // rectangles come out in the sheet's own units and the circle's quad can be picked out.
        game.fake.renderer.textures[game::content::kHintCircle.path] = {kSheetTexture,
                                                                        game::content::kHintCircle.sheetWidth(), 217};
        game.load(HiddenObjectKind::lostLevel, 3);
        game.driver.tap("hintButton");
        auto circle = game.driver.find("hintCircle");
        ASSERT_TRUE(circle);
        EXPECT_FLOAT_EQ(circle->width, c.side);
        EXPECT_FLOAT_EQ(circle->height, c.side);
        for (int frame = 1; frame <= 4; ++frame) {
            SCOPED_TRACE(frame);
            std::vector<engine::DrawQuad> quads;
            game.engine().buildDrawList(quads);
            auto drawn = std::find_if(quads.begin(), quads.end(),
                                      [&](const engine::DrawQuad& q) { return q.texture == kSheetTexture; });
            ASSERT_NE(drawn, quads.end());
            // The frames lie side by side, so the left edge runs 0, 217, 434, 651.
            EXPECT_FLOAT_EQ(drawn->src.x, kSheetFrame * float(frame - 1));
            EXPECT_FLOAT_EQ(drawn->src.y, 0);
            EXPECT_FLOAT_EQ(drawn->src.width, kSheetFrame);
            EXPECT_FLOAT_EQ(drawn->src.height, kSheetFrame);
            // One frame's share of the 10000 ms, so that each round meets the next frame of the
            // circle.
            game.driver.wait(kCircleFrameMs);
        }
    }
}

}  // namespace
}  // namespace gametest
