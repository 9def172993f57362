// The adventure level loader: what it builds from a level's record (looks, variants drawn
// by the current second, the conversion to the 960 by 640 area, texts, sounds, the
// inventory bar and the hint button), its screen, the intro-seen marker, the hand-off to
// the level scene, the back key while the name is shown, and the pictures it decodes ahead.
#include <set>

#include "game/chain/chain.hpp"
#include "game/loaders/buildAdventureLevel.hpp"
#include "game/loaders/loaders.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

// Holds names for levels 1, 6 and 12 and texts for the door, and no more. Other tests count on the
// gaps: level 2's name and the texts of "kanca" must stay absent, so that a lookup gives "NO
// STRING".
constexpr const char* kStrings = R"({
  "nameLevel1": "The Cellar", "nameLevel6": "The Kitchen", "nameLevel12": "The Workshop",
  "doorText_1": "A heavy door.", "doorInteractionText_1": "It will not move."
})";

// A level scene that keeps the bundle it was given.
class LevelStandIn : public engine::Scene {
public:
    // Lives in the fixture, outside the scene, so the counts can still be read whatever the engine
    // does with the scene object. Several creations of one level's scene add up in the same log.
    struct Log {
        int created = 0;
        int entered = 0;
        // -1 marks a scene not yet entered, since engine time does not run below zero.
        double enteredAtMs = -1;
        // A copy of the bundle, whose shared pointers keep the handed-over views alive, so a test
        // can look into them long after the change of scene.
        std::optional<game::LevelBundle> bundle;
    };
    LevelStandIn(engine::Engine& engine, Log& log) : m_engine(engine), m_log(log) {}
    void create(const std::any& params) override {
        ++m_log.created;
        // The pointer form of any_cast gives null for a wrong type instead of throwing. The log's
        // bundle then stays empty, and the test's own ASSERT on it reports the failed hand-over.
        if (const auto* bundle = std::any_cast<game::LevelBundle>(&params)) m_log.bundle = *bundle;
    }
    void enter() override {
        ++m_log.entered;
        m_log.enteredAtMs = m_engine.timeMs();
    }

private:
    engine::Engine& m_engine;
    Log& m_log;
};

// A game past start-up with the loader, a stand-in main menu and stand-ins for every
// adventure level scene.
struct LoaderGame : TestGame {
    // Texts, the menu stub and the loaders are in place before start(). The level is set after it,
    // so nothing that start-up writes to the state can replace the number the test asked for.
    explicit LoaderGame(int level, const std::string& model = "Desktop") : TestGame(device(model)) {
        content("translations/english.txt", kStrings);
        menu = &stub(game::kMainMenuScene);
        game::registerLoaders(parts());
        for (int n : game::kAdventureLevels) {
            // A std::map keeps its elements in place when others are inserted, so this reference,
            // and the copy of it that the factory captures, stays good while later levels are
            // added. A vector would not allow this.
            LevelStandIn::Log& log = levels[n];
            engine::Engine& e = engine();
            // The factory makes a new scene for each creation but passes the same log, which is
            // how a second hand-over would show as created == 2.
            e.scenes().registerScene(game::adventureLevelSceneKey(n),
                                     [&e, &log] { return std::make_unique<LevelStandIn>(e, log); });
        }
        app.start();
        state().currentLevel = level;
    }
    // The change to the loader, applied in the next frame; with no fade it is entered at once.
    void enterLoader(double fadeMs = 0) {
        // The second member, the parameters, is left empty: the loader takes its level from
        // state().currentLevel, not from the request.
        engine().scenes().gotoScene(game::kLoadAdventureLevelScene, {fadeMs, {}});
        driver.frames(1);
    }
    // Runs the builder without the loader's scene, so no name fades and no hand-over follows. The
    // result belongs to the caller alone.
    game::LevelBundle build() { return game::buildAdventureLevel(parts(), state().currentLevel); }

    StubScene::Log* menu = nullptr;
    std::map<int, LevelStandIn::Log> levels;
};

// Throws with the key's name rather than returning null, so a wrong key ends the test with a clear
// message. The reference points into the bundle: it holds as long as the bundle does, and for a
// temporary bundle just to the end of the full expression.
const game::LevelObject& object(const game::LevelBundle& bundle, const std::string& key) {
    auto found = bundle.var3.objects.find(key);
    if (found == bundle.var3.objects.end()) throw std::runtime_error("no object " + key);
    return *found->second;
}

// Gives an empty string for a view that is not a sprite or has no sheet. The kind is checked first
// because the static_cast below checks nothing.
std::string sheetPathOf(const engine::DisplayObject& view) {
    if (view.kind() != engine::ObjectKind::sprite) return "";
    const auto& sprite = static_cast<const engine::Sprite&>(view);
    return sprite.sheet ? sprite.sheet->path : "";
}

// The counterpart for plain pictures. A view has one kind, so of this and sheetPathOf at most one
// gives a path, and a caller may simply join the two results.
std::string picturePathOf(const engine::DisplayObject& view) {
    if (view.kind() != engine::ObjectKind::image) return "";
    return static_cast<const engine::Image&>(view).path;
}

TEST(AdventureLoaderBuild, ConvertsLevelUnitsToTheContentArea) {
    struct Case {
        const char* model;
        const char* key;
        float width, height, x, y;  // width and height < 0: not checked (a sheet frame's own size)
    };
    // The two axes scale differently: 960 / 1280 = 0.75 across and 640 / 800 = 0.8 down. For the
    // door, 184 * 0.75 = 138 and 1185 * 0.75 = 888.75, while 350 * 0.8 = 280 and 450 * 0.8 = 360.
    const Case cases[] = {
        {"iPhone", "doorArea", 138, 280, 888.75f, 360},
        {"Desktop", "doorArea", 184, 350, 1185, 450},
        {"iPad mini", "kanca", -1, -1, 657, 216},
        {"iPhone", "torchlightIcon", -1, -1, 480, 320},  // no position: the centre of the area
        {"Desktop", "torchlightIcon", -1, -1, 640, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.key);
        LoaderGame game(1, c.model);
        const game::LevelBundle bundle = game.build();
        const engine::DisplayObject& view = *object(bundle, c.key).view;
        EXPECT_FLOAT_EQ(view.x, c.x);
        EXPECT_FLOAT_EQ(view.y, c.y);
        // Sizes of -1 in the table skip this check; ScalesSheetFramesLikeAreas covers the size of
        // a sheet frame.
        if (c.width >= 0) {
            EXPECT_FLOAT_EQ(view.width, c.width);
            EXPECT_FLOAT_EQ(view.height, c.height);
        }
    }
}

TEST(AdventureLoaderBuild, ScalesSheetFramesLikeAreas) {
    const auto descriptor = game::sheetDescriptor("images.levels.level1.kanca");
    // The lines below dereference the descriptor, so the test has to stop here when the sheet is
    // unknown.
    ASSERT_TRUE(descriptor);
    // The descriptor's list counts from 0 while a sprite's sheetFrame() counts from 1, so at(0) is
    // the frame that the room shows as frame 1.
    const engine::SheetFrame& first = descriptor->frames.at(0).frame;
    for (const char* model : {"Desktop", "iPhone"}) {
        SCOPED_TRACE(model);
        LoaderGame game(1, model);
        const float im = game.state().imageMultiplier;
        // The height follows 640 / 800 = 0.8 and not the multiplier, as it does for areas. A frame
        // 100 by 100 would stand at 75 by 80 with a multiplier of 0.75, so its proportions change
        // slightly.
        const float down = im < 1 ? 0.8f : 1;
        const game::LevelBundle bundle = game.build();
        const engine::DisplayObject& kanca = *object(bundle, "kanca").view;
        EXPECT_FLOAT_EQ(kanca.width, first.untrimmedWidth() * im);
        EXPECT_FLOAT_EQ(kanca.height, first.untrimmedHeight() * down);
    }
}

TEST(AdventureLoaderBuild, GivesEachEntryTheLookOfItsRule) {
    LoaderGame game(1);
    const game::LevelBundle bundle = game.build();

    const auto& kanca = static_cast<const engine::Sprite&>(*object(bundle, "kanca").view);
    ASSERT_EQ(kanca.kind(), engine::ObjectKind::sprite);
    EXPECT_EQ(kanca.sheet->path, "images/levels/level1/kanca.png");
    // Both frames are needed in one sprite: the second is what the object becomes in the inventory
    // bar.
    EXPECT_EQ(kanca.numFrames(), 2);
    EXPECT_EQ(kanca.sheetFrame(), 1);  // frame 1 in the room, frame 2 the inventory icon
    EXPECT_TRUE(object(bundle, "kanca").isAnimated);

    const auto& kolakutusu = static_cast<const engine::Sprite&>(*object(bundle, "kolakutusu").view);
    ASSERT_EQ(kolakutusu.kind(), engine::ObjectKind::sprite);
    EXPECT_EQ(kolakutusu.sheet->path, "images/levels/level1/objeler.png");
    // This sheet is shared by several objects, so the sprite is given the one frame that bears its
    // name and cannot step on to a neighbour's picture.
    EXPECT_EQ(kolakutusu.numFrames(), 1);
    // The expected index is looked up by name, so the test still holds if the sheet is packed in
    // another order.
    EXPECT_EQ(kolakutusu.sheetFrame(),
              game::sheetDescriptor("images.levels.level1.objeler")->getFrameIndex("kolakutusu"));
    EXPECT_FLOAT_EQ(kolakutusu.width, 84);  // a trimmed frame stands at its untrimmed size
    EXPECT_FLOAT_EQ(kolakutusu.height, 52);

    const engine::DisplayObject& door = *object(bundle, "doorArea").view;
    ASSERT_EQ(door.kind(), engine::ObjectKind::rectangle);
    // An area carries no picture of its own. At an alpha of 0.01 it is all but invisible, and the
    // exact value is pinned because it is not zero.
    EXPECT_FLOAT_EQ(door.alpha, 0.01f);

    LoaderGame level4(4);
    const game::LevelBundle four = level4.build();
    const engine::DisplayObject& ladder = *object(four, "ladderIcon").view;
    // Here the look comes from a picture file of its own, with its size taken from the record: 130
    // by 80 unchanged, as the default Desktop model has a factor of 1.
    EXPECT_EQ(picturePathOf(ladder), "images/levels/level4/merdivenIcon.png");
    EXPECT_FLOAT_EQ(ladder.width, 130);
    EXPECT_FLOAT_EQ(ladder.height, 80);
    EXPECT_TRUE(object(four, "ladderIcon").willBePlaced);
}

// Compares each built level with its own record instead of fixed numbers, so a new object or level
// is covered as soon as it enters the tables. Each level gets a fresh game, which keeps messages
// and sounds of one from counting for the next.
TEST(AdventureLoaderBuild, EveryLevelBuildsWholeAndHidden) {
    for (int level : game::kAdventureLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        LoaderGame game(level);
        const game::LevelBundle bundle = game.build();
        const game::AdventureSetup setup = *game::adventureSetup(level);
        EXPECT_EQ(game.saidCount("loader:"), 0);  // every sheet and frame the record needs exists
        EXPECT_EQ(bundle.var3.levelMusic, setup.music);
        // Checked before at("scene1") below, which would throw on a missing key and hide the plain
        // reason.
        ASSERT_EQ(bundle.var1.count("scene1"), 1u);
        EXPECT_EQ(picturePathOf(*bundle.var1.at("scene1")), setup.backgrounds.at(0).path);
        EXPECT_EQ(bundle.var2.size(), setup.popupBackgrounds.size());
        // Equal sizes together with the lookup of each key below prove that the map holds the
        // record's entries and nothing else. A key used twice in a record fails here too, as the
        // map keeps one entry per key.
        ASSERT_EQ(bundle.var3.objects.size(), setup.objects.size());
        for (const game::ObjectEntry& entry : setup.objects) {
            SCOPED_TRACE(entry.key);
            const game::LevelObject& built = object(bundle, entry.key);
            // ASSERT leaves the whole test, not just this round of the loop, because the checks
            // after it dereference the view.
            ASSERT_TRUE(built.view);
            EXPECT_EQ(built.id, entry.key);
            EXPECT_EQ(built.view->name, entry.key);
            EXPECT_FALSE(built.view->isVisible);
            EXPECT_EQ(built.view->parent(), nullptr);  // nothing lives in the loader's view
            EXPECT_TRUE(built.isClickable);
            EXPECT_FALSE(built.isInventoryObject);
            EXPECT_EQ(built.isKey, entry.isKey);
            // A target level set on an entry that is not a key must not reach the built object: it
            // is expected to be empty there, whatever the record says.
            EXPECT_EQ(built.toLevel, entry.isKey ? entry.toLevel : std::nullopt);
            EXPECT_EQ(built.objPopupText, entry.objPopupText);
            EXPECT_EQ(built.objSound, entry.objSound);
            // var4 is keyed by the object's key and has no entry at all for a silent object, so a
            // user must look a sound up rather than assume one.
            EXPECT_EQ(bundle.var4.count(entry.key), entry.objSound.empty() ? 0u : 1u);
        }
    }
}

// Texts are resolved while building, so the objects carry finished strings and not table keys. Two
// kinds of absence are kept apart: a key that the table lacks gives "NO STRING", an entry that
// names no key gives an empty string.
TEST(AdventureLoaderBuild, LooksUpTextsOnceAndLeavesAbsentOnesEmpty) {
    LoaderGame game(1);
    const game::LevelBundle bundle = game.build();
    struct Case {
        const char* key;
        const char* text;
        const char* interaction;
    };
    const Case cases[] = {
        {"doorArea", "A heavy door.", "It will not move."},
        {"kanca", "NO STRING", "NO STRING"},  // keys that the table lacks
        {"torchlightIcon", "", ""},           // an entry with no texts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(object(bundle, c.key).objText, c.text);
        EXPECT_EQ(object(bundle, c.key).objInteractionText, c.interaction);
    }
}

TEST(AdventureLoaderBuild, PicksLevel6sKeyFromOneOfFourSheetsBySecond) {
    LoaderGame game(6);
    const game::ObjectEntry entry = *game::adventureSetup(6)->object("anahtar");
    // The arrays are indexed by popupID - 1, so their order has to follow the numbering 1 to 4.
    // The positions are compared unconverted, which is right for the default Desktop model with
    // its factor of 1.
    const std::string sheets[] = {entry.id1, entry.id2, entry.id3, entry.id4};
    // Dereferences four optionals, so the record must give a position for all four variants.
    const float xs[] = {*entry.x1, *entry.x2, *entry.x3, *entry.x4};
    const float ys[] = {*entry.y1, *entry.y2, *entry.y3, *entry.y4};
    std::set<int> seen;
    // Each round is a second later and so draws with a new seed. Forty rounds leave ample room for
    // four variants to turn up; with too few, the final comparison of the set could miss one.
    for (int load = 0; load < 40; ++load) {
        const game::LevelBundle bundle = game.build();
        const game::LevelObject& key = object(bundle, "anahtar");
        ASSERT_TRUE(key.popupID);
        const int n = *key.popupID;
        // These limits come before n is used as an index: 0 or 5 would read outside the arrays.
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 4);
        seen.insert(n);
        EXPECT_EQ(sheetPathOf(*key.view), "images/levels/level6/" + sheets[n - 1] + ".png");
        EXPECT_FLOAT_EQ(key.view->x, xs[n - 1]);
        EXPECT_FLOAT_EQ(key.view->y, ys[n - 1]);
        // Within the same second the draw starts from the same seed.
        EXPECT_EQ(object(game.build(), "anahtar").popupID, key.popupID);
        game.driver.wait(1000);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST(AdventureLoaderBuild, PicksLevel15sBottleFromTwoPictures) {
    LoaderGame game(15);
    struct Variant {
        const char* path;
        float width, height, x, y;
    };
    // In the order of popupID, 1 then 2. Unlike the key of level 6, a variant here has its own
    // picture file and its own size as well as its own place.
    const Variant variants[] = {
        {"images/levels/level15/bottleBush.png", 116, 133, 390, 390},
        {"images/levels/level15/bottleCloset.png", 152, 200, 400, 400},
    };
    std::set<int> seen;
    for (int load = 0; load < 20; ++load) {
        const game::LevelBundle bundle = game.build();
        const game::LevelObject& bottle = object(bundle, "bottle");
        ASSERT_TRUE(bottle.popupID);
        // Has to hold before the number picks a row of the table below.
        ASSERT_TRUE(*bottle.popupID == 1 || *bottle.popupID == 2);
        seen.insert(*bottle.popupID);
        const Variant& v = variants[*bottle.popupID - 1];
        EXPECT_EQ(picturePathOf(*bottle.view), v.path);
        EXPECT_FLOAT_EQ(bottle.view->width, v.width);
        EXPECT_FLOAT_EQ(bottle.view->height, v.height);
        EXPECT_FLOAT_EQ(bottle.view->x, v.x);
        EXPECT_FLOAT_EQ(bottle.view->y, v.y);
        // These flags do not depend on the draw and must be set for either bottle.
        EXPECT_TRUE(bottle.isPopupObject);
        EXPECT_TRUE(bottle.activatesDoor);
        game.driver.wait(1000);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    // Objects without variants carry no number.
    EXPECT_FALSE(object(game.build(), "dogAreaActive").popupID);
}

TEST(AdventureLoaderBuild, PlacesTheInventoryBarAndTheHintButton) {
    for (const char* model : {"Desktop", "iPhone"}) {
        SCOPED_TRACE(model);
        LoaderGame game(1, model);
        const float im = game.state().imageMultiplier;
        const float w = game.engine().contentWidth(), h = game.engine().contentHeight();
        const game::LevelBundle bundle = game.build();
        const game::UserInterface& ui = bundle.var3.userInterface;

        ASSERT_TRUE(ui.inventory);
        EXPECT_EQ(picturePathOf(*ui.inventory), "images/common/inventory/inventory.png");
        EXPECT_FALSE(ui.inventory->isVisible);
        // The bounds are used instead of x and y, so the checks hold wherever the picture's anchor
        // is.
        const engine::Rect bar = ui.inventory->contentBounds();
        EXPECT_FLOAT_EQ(bar.x, 0);
        EXPECT_FLOAT_EQ(bar.width, w);
        EXPECT_FLOAT_EQ(bar.height, 170 * im);
        // With a multiplier of 0.75 the bar is 170 * 0.75 = 127.5 high, so its top lies at 640 -
        // 127.5 = 512.5.
        EXPECT_FLOAT_EQ(bar.y + bar.height, h);  // standing on the bottom edge

        ASSERT_TRUE(ui.buttonHint);
        EXPECT_FALSE(ui.buttonHint->isVisible);
        // The button is fitted by its scale, not by a new width and height: its frame stays 82
        // wide and shows as 82 * 0.75 = 61.5 on the smaller area.
        EXPECT_FLOAT_EQ(ui.buttonHint->xScale, im);
        EXPECT_FLOAT_EQ(ui.buttonHint->yScale, im);
        const engine::Rect button = ui.buttonHint->contentBounds();
        // A fixed tolerance, because EXPECT_FLOAT_EQ allows just a few rounding steps, and around
        // zero those are too tiny to absorb what scaling leaves over.
        EXPECT_NEAR(button.x, 0, 1e-4);
        EXPECT_FLOAT_EQ(button.width, 82 * im);
        // The gap of 4 units below the button is not scaled: the lower edge is at 796 of 800 and
        // at 636 of 640.
        EXPECT_FLOAT_EQ(button.y + button.height, h - 4);

        for (const auto& [id, popup] : bundle.var2) {
            SCOPED_TRACE(id);
            // Popups use the multiplier for both sides and so stay square, 375 by 375 at 0.75,
            // whereas object heights use 0.8.
            EXPECT_FLOAT_EQ(popup->width, 500 * im);
            EXPECT_FLOAT_EQ(popup->height, 500 * im);
            EXPECT_FLOAT_EQ(popup->x, w / 2);
            EXPECT_FLOAT_EQ(popup->y, h / 2);
        }
        const engine::DisplayObject& room = *bundle.var1.at("scene1");
        // The room is stretched to the whole area on both devices, which keeps it in line with
        // objects converted by 0.75 and 0.8.
        EXPECT_FLOAT_EQ(room.width, w);
        EXPECT_FLOAT_EQ(room.height, h);
    }
}

TEST(AdventureLoaderBuild, HintButtonRunsItsCooldownOnceOverAMinute) {
    LoaderGame game(1);
    const game::LevelBundle bundle = game.build();
    const std::shared_ptr<engine::Sprite> button = bundle.var3.userInterface.buttonHint;
    ASSERT_EQ(button->sheet->path, "images/common/inventory/hintButton.png");
    ASSERT_EQ(button->sheet->frameCount(), 16);
    EXPECT_EQ(button->sheet->frame(1)->width, 82);
    EXPECT_EQ(button->sheet->frame(1)->height, 82);
    EXPECT_FALSE(button->isPlaying());
    int ended = 0;
    // Counts the end of the sequence, so a sprite that loops or ends twice is told apart from one
    // that runs once.
    button->addSpriteListener(
        [&](const engine::SpriteEvent& e) { ended += e.phase == engine::SpriteEvent::Phase::ended; });

    // The first sample is taken before play(): the resting button already shows sheet frame 16,
    // which is also where the sequence begins. The other fifteen samples follow while it runs.
    std::vector<int> shown{button->sheetFrame()};
    button->play();
    // 60000 ms over 16 frames is 3750 ms each. Starting at 1875 ms puts the samples at 5625, 9375
    // and so on up to 58125 ms, far from the moments when the frame changes.
    game.driver.wait(3750 / 2);  // sample each frame in its middle
    for (int step = 1; step < 16; ++step) {
        game.driver.wait(3750);
        shown.push_back(button->sheetFrame());
    }
    const std::vector<int> expected{16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(shown, expected);
    // This passes from 58125 to 61875 ms, beyond the end of the sequence at 60000 ms.
    game.driver.wait(3750);
    EXPECT_FALSE(button->isPlaying());
    EXPECT_EQ(ended, 1);
    game.driver.wait(60000);
    EXPECT_EQ(ended, 1);  // played once, not looped
}

TEST(AdventureLoaderBuild, ReleasingABundleFreesEverythingItHeld) {
    LoaderGame game(1);
    game::LevelBundle bundle = game.build();
    // Weak pointers watch the views without owning them. A shared pointer here would itself keep
    // them alive and spoil the check.
    std::vector<std::weak_ptr<engine::DisplayObject>> built;
    for (const auto& [id, picture] : bundle.var1) built.push_back(picture);
    for (const auto& [id, picture] : bundle.var2) built.push_back(picture);
    for (const auto& [key, o] : bundle.var3.objects) built.push_back(o->view);
    built.push_back(bundle.var3.userInterface.inventory);
    built.push_back(bundle.var3.userInterface.buttonHint);
    // Makes sure that sounds were loaded in the first place; otherwise the check for an empty list
    // after the release would prove nothing.
    ASSERT_FALSE(game.fake.audio.loaded.empty());

    // The engine is passed because sounds are held by its audio, where dropping the bundle's
    // handles would not unload them. The views go when the bundle's shared pointers do.
    game::releaseLevelBundle(game.engine(), bundle);
    for (const auto& object : built) EXPECT_TRUE(object.expired());
    EXPECT_TRUE(game.fake.audio.loaded.empty());
    EXPECT_TRUE(bundle.var1.empty() && bundle.var2.empty() && bundle.var3.objects.empty() && bundle.var4.empty());
    EXPECT_FALSE(bundle.var3.userInterface.inventory);
}

TEST(AdventureLoaderScreen, ShowsTheNameAtTheCentreOrBelowLevel12sPicture) {
    struct Case {
        int level;
        const char* model;
        const char* name;
        bool hasPicture;
    };
    const Case cases[] = {
        {1, "Desktop", "The Cellar", false},   {6, "iPhone", "The Kitchen", false},
        {12, "Desktop", "The Workshop", true}, {12, "iPhone", "The Workshop", true},
        {2, "Desktop", "NO STRING", false},  // a level name that the table lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " on " + c.model);
        LoaderGame game(c.level, c.model);
        game.enterLoader();
        const float im = game.state().imageMultiplier;
        const float w = game.engine().contentWidth(), h = game.engine().contentHeight();

        // The cast gives null both when there is no such object and when it is not a text, so one
        // ASSERT covers the two.
        auto name = std::dynamic_pointer_cast<engine::Text>(game.driver.find("levelName"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), c.name);
        EXPECT_EQ(name->def().font, "RoundStyleBasic");
        EXPECT_FLOAT_EQ(name->def().fontSize, 25 * im);
        EXPECT_FLOAT_EQ(name->x, w / 2);
        // With a picture the name moves down to three of its own heights above the bottom edge; a
        // name 30 units high would stand at 800 - 90 = 710 on the desktop.
        EXPECT_FLOAT_EQ(name->y, c.hasPicture ? h - 3 * name->height : h / 2);

        auto picture = game.driver.find("loadingPicture");
        // Checked in both directions: a picture on another level's screen is as wrong as none on
        // level 12's.
        EXPECT_EQ(bool(picture), c.hasPicture);
        if (picture) {
            EXPECT_EQ(picturePathOf(*picture), "images/cutscenes/loadingSpheres/kure-kirik.jpg");
            EXPECT_FLOAT_EQ(picture->width, w);
            EXPECT_FLOAT_EQ(picture->height, h);
            EXPECT_FLOAT_EQ(picture->x, w / 2);
            EXPECT_FLOAT_EQ(picture->y, h / 2);
        }
        for (const char* border : {"topBorder", "downBorder", "leftBorder", "rightBorder"})
            EXPECT_TRUE(game.driver.find(border)) << border;
    }
}

TEST(AdventureLoaderScene, MarksTheOpeningCutscenesSeenOnlyWhenLevel1IsEntered) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        LoaderGame game(level);
        // The fade separates the request from the entry, so the test can see that the marker is
        // written at the entry and not when the scene is created.
        game.enterLoader(1000);
        game.driver.wait(500);
        EXPECT_FALSE(game.documentText(game::kIsDemoPassedFile));  // still fading in: not entered
        // Brings the total to 1020 ms, a little more than the fade, as the entry falls on a frame
        // and not exactly on 1000 ms.
        game.driver.wait(520);
        EXPECT_EQ(game.documentText(game::kIsDemoPassedFile),
                  level == 1 ? std::optional<std::string>("true") : std::nullopt);
    }
}

TEST(AdventureLoaderScene, HandsTheLevelOverOnceTheNameHasFaded) {
    LoaderGame game(1);
    // Without a fade the loader is entered within this call, so the time read next is the start of
    // the name's 6000 ms.
    game.enterLoader();
    const double enteredAt = game.engine().timeMs();
    auto name = game.driver.find("levelName");
    game.driver.wait(3000);
    EXPECT_NEAR(name->alpha, 0.5, 0.01);
    // Now at 5900 ms, just short of the end of the name's fade; the next wait crosses it to 6050
    // ms. Together they pin the request to that gap.
    game.driver.wait(2900);
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);

    game.driver.wait(150);
    // Written out rather than taken from adventureLevelSceneKey(), so a change to the key's form
    // is noticed.
    EXPECT_EQ(game.engine().scenes().lastRequested(), "scripts.levels.level1");
    LevelStandIn::Log& level = game.levels[1];
    ASSERT_EQ(level.created, 1);
    EXPECT_EQ(level.entered, 0);  // the 1000 ms fade runs
    game.driver.wait(1000);
    EXPECT_EQ(level.entered, 1);
    // 6000 ms for the name and 1000 ms for the fade into the level. Three frames of tolerance
    // cover requests and entries that wait for the next frame.
    EXPECT_NEAR(level.enteredAtMs - enteredAt, 7000, 3 * engine::Engine::kFrameMs);

    ASSERT_TRUE(level.bundle);
    const game::LevelBundle& bundle = *level.bundle;
    const game::AdventureSetup setup = *game::adventureSetup(1);
    EXPECT_EQ(bundle.level, 1);
    EXPECT_EQ(bundle.var3.levelMusic, "soundFiles/act1.mp3");
    ASSERT_EQ(bundle.var3.objects.size(), setup.objects.size());
    // The views arrive hidden, so showing them is left to the level scene.
    for (const auto& [key, o] : bundle.var3.objects) EXPECT_FALSE(o->view->isVisible) << key;
    EXPECT_TRUE(bundle.var3.userInterface.inventory);
    EXPECT_TRUE(bundle.var3.userInterface.buttonHint);
    EXPECT_EQ(bundle.var1.size(), 1u);
    EXPECT_EQ(bundle.var2.size(), 4u);
    // The two sets are compared whole at the end, which catches a sound that is absent as well as
    // one too many.
    std::set<std::string> withSound, sounded;
    for (const game::ObjectEntry& e : setup.objects)
        if (!e.objSound.empty()) withSound.insert(e.key);
    for (const auto& [key, sound] : bundle.var4) {
        sounded.insert(key);
        // The bundle holds a handle, not a path, so the engine's audio is asked which file it
        // stands for.
        EXPECT_EQ(game.engine().audio().pathOf(sound), setup.object(key)->objSound);
    }
    EXPECT_EQ(sounded, withSound);

    game.driver.wait(10000);
    EXPECT_EQ(level.created, 1);  // handed over once
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(AdventureLoaderScene, BackKeyDuringTheNameReleasesTheLevelAndEntersNoLevel) {
    struct Case {
        const char* when;
        double loaderFadeMs;
        double backAfterMs;
        bool isBuilt;  // the level was built before the key came
    };
    const Case cases[] = {
        {"while the name fades", 0, 2000, true},
        {"while the loader fades in", 1000, 200, false},  // the entry still runs, then the exit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        LoaderGame game(1);
        game.enterLoader(c.loaderFadeMs);
        game.driver.wait(c.backAfterMs);
        // Loaded sounds serve as the sign that the level has been built. This confirms that each
        // case presses the key at the stage it is named after.
        EXPECT_EQ(game.fake.audio.loaded.empty(), !c.isBuilt);
        game.driver.key("back");
        game.driver.frames(1);
        // Expected in both cases: even when the key comes before the loader is entered, the entry
        // runs and writes the marker before the exit.
        EXPECT_EQ(game.documentText(game::kIsDemoPassedFile), "true");
        EXPECT_TRUE(game.fake.audio.loaded.empty());  // every object sound released
        // Longer than the 6000 ms of the name and the 1000 ms fade together, so a hand-over left
        // running would show up as a created level.
        game.driver.wait(8000);
        EXPECT_EQ(game.engine().scenes().lastRequested(), game::kMainMenuScene);
        EXPECT_EQ(game.menu->entered, 1);
        EXPECT_EQ(game.levels[1].created, 0);
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

TEST(AdventureLoaderScene, DecodesEveryBuiltPictureAheadOneAFrame) {
    LoaderGame game(12);
    game.enterLoader();
    auto& textures = game.fake.renderer.textures;
    // The baseline is taken after the loader's first frame, so what the screen itself drew while
    // being entered does not count against the limit.
    size_t before = textures.size();
    int framesWithTwo = 0;
    for (int frame = 0; frame < 420; ++frame) {  // the name's 6000 ms and a little more
        game.driver.frames(1);
        // Adds 1 for a frame in which two or more textures appeared. Decoding several pictures in
        // one frame would make the name's fade stutter.
        framesWithTwo += textures.size() > before + 1;
        before = textures.size();
    }
    EXPECT_EQ(framesWithTwo, 0);

    // The bundle arrives when the level scene is created, so the frames above must reach past the
    // hand-over.
    ASSERT_TRUE(game.levels[12].bundle);
    const game::LevelBundle& bundle = *game.levels[12].bundle;
    // Gathered from the bundle that was really handed over, so a variant that was not drawn is not
    // asked for.
    std::set<std::string> wanted{picturePathOf(*bundle.var1.at("scene1")),
                                 picturePathOf(*bundle.var3.userInterface.inventory),
                                 sheetPathOf(*bundle.var3.userInterface.buttonHint),
                                 "images/cutscenes/loadingSpheres/kure-kirik.jpg",
                                 // laid by a hint's tap, and drawn in that frame
                                 "images/common/hintAnimation.png"};
    for (const auto& [id, popup] : bundle.var2) wanted.insert(picturePathOf(*popup));
    for (const auto& [key, o] : bundle.var3.objects) {
        // At most one of the two paths is non-empty. Both are empty for a plain area, which has
        // nothing to decode.
        const std::string path = picturePathOf(*o->view) + sheetPathOf(*o->view);
        if (!path.empty()) wanted.insert(path);
    }
    for (const std::string& path : wanted) EXPECT_EQ(textures.count(path), 1u) << path;
}

}  // namespace
}  // namespace gametest
