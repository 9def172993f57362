// The in-level frame that both kinds of level hold: every kind lays the same menu, menu
// button and borders for its device, with only its own font, fade and border order, and
// every road out of every kind stops the hint's cool-down and cleans up once.
#include <functional>

#include "game/loaders/buildHiddenObjectLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

// How a case enters its level, and what of the frame is its kind's own.
struct Kind {
    // Goes into the trace of a failing check together with the device or the road out, since the
    // same checks run for each row of kKinds.
    const char* name;
    std::function<void(LevelGame&)> enter;
    // True where the menu labels' font size is 30 times the image multiplier, false where it stays
    // 30; at a multiplier of 0.5 that is 15 against 30, while at 1 the two can't be told apart.
    bool scaledMenuFont;
    bool stripsAboveMenu;
    // The time between the tap on the main menu button and the main menu scene being entered; the
    // first test checks it to within 100 ms on either side.
    double mainMenuFadeMs;
};

// Sets the level number in the state field of its kind before the bundle is built and handed to
// the scene, so state and bundle name the same level. The frame run at the end lets the scene
// change go through before the caller looks for objects.
void enterHiddenObjectLevel(LevelGame& game, game::HiddenObjectKind kind, int level) {
    const bool isChapter = kind == game::HiddenObjectKind::chapterLevel;
    (isChapter ? game.state().currentLevel : game.state().currentLostLevel) = level;
    game.engine().scenes().gotoScene(isChapter ? game::kHiddenObjectsLevelScene : game::kLostLevelScene,
                                     {0, game::buildHiddenObjectLevel(game.parts(), kind, level)});
    game.driver.frames(1);
}

// Two adventure levels are listed because they differ in font and fade; the hidden-object and lost
// levels share the values of all three frame fields.
const Kind kKinds[] = {
    {"adventure level 1", [](LevelGame& g) { g.enterLevel(1); }, false, false, 2000},
    {"adventure level 7", [](LevelGame& g) { g.enterLevel(7); }, true, false, 1000},
    {"hidden-object level 3", [](LevelGame& g) { enterHiddenObjectLevel(g, game::HiddenObjectKind::chapterLevel, 3); },
     true, true, 2500},
    {"lost level 2", [](LevelGame& g) { enterHiddenObjectLevel(g, game::HiddenObjectKind::lostLevel, 2); }, true, true,
     2500},
};

const char* const kDevices[] = {"Desktop", "iPhone12,1"};

// The cast is unchecked and the found object is dereferenced at once, so the name must belong to
// an existing button.
engine::Button& button(LevelGame& game, const std::string& name) {
    return static_cast<engine::Button&>(*game.find(name));
}

// Where the object lies among the scene view's layers, bottom to top.
size_t layerIndex(LevelGame& game, const std::string& name) {
    auto object = game.find(name);
    // Climbs from the object's parent to the group that is a direct child of the view. For an
    // object placed directly in the view the climb starts at the view itself, passes it and ends
    // at null; the object itself is then the layer to look for.
    const engine::Group* layer = object->parent();
    while (layer && layer->parent() != &game.engine().scenes().current()->view()) layer = layer->parent();
    const auto& layers = game.engine().scenes().current()->view().children();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].get() == (layer ? static_cast<const engine::DisplayObject*>(layer) : object.get())) return i;
    // One past the last index means that the layer was not found.
    return layers.size();
}

TEST(InLevelFrame, EveryKindOfLevelLaysTheSameMenuForItsDevice) {
    for (const Kind& kind : kKinds) {
        for (const char* model : kDevices) {
            SCOPED_TRACE(std::string(kind.name) + " on " + model);
            // A new game for each pair of kind and device, so no menu state or entry count carries
            // over from the pair before.
            LevelGame game(model);
            kind.enter(game);
            const float im = game.state().imageMultiplier;
            const float w = game.engine().contentWidth();
            const float h = game.engine().contentHeight();

            auto menuButton = game.find("menuButton");
            ASSERT_TRUE(menuButton);
            // At a multiplier of 1 the button stands at w - 40.5 and h - 48.5: the 4 is added
            // across but subtracted down.
            EXPECT_FLOAT_EQ(menuButton->x, w - 89 * im / 2 + 4);
            EXPECT_FLOAT_EQ(menuButton->y, h - 89 * im / 2 - 4);
            EXPECT_FLOAT_EQ(game.find("menuLayer")->alpha, 0);
            game.driver.tap("menuButton");
            game.driver.wait(100);
            EXPECT_FLOAT_EQ(game.find("menuLayer")->alpha, 1);

            EXPECT_TRUE(game.isVisible("menuShade"));
            EXPECT_FLOAT_EQ(game.find("menuShade")->alpha, 0.5f);
            EXPECT_FLOAT_EQ(game.find("menuBackground")->width * game.find("menuBackground")->xScale, 938 * im);
            // At a multiplier of 1 the step is 116, which puts the buttons at h/2 - 111, h/2 + 5
            // and h/2 + 121.
            const float buttonStep = 111 * im + 5;
            EXPECT_FLOAT_EQ(game.find("buttonMainMenu")->y, h / 2 - 111 * im);
            EXPECT_FLOAT_EQ(game.find("buttonSound")->y, game.find("buttonMainMenu")->y + buttonStep);
            EXPECT_EQ(button(game, "buttonMainMenu").label(), "Main Menu");
            EXPECT_EQ(button(game, "buttonSound").label(), "Sound On");
            EXPECT_FLOAT_EQ(button(game, "buttonSound").labelText().def().fontSize, kind.scaledMenuFont ? 30 * im : 30);
            if (im < 1) {
                EXPECT_FALSE(game.find("buttonExit"));
            } else {
                ASSERT_TRUE(game.find("buttonExit"));
                EXPECT_FLOAT_EQ(game.find("buttonExit")->y, game.find("buttonSound")->y + buttonStep);
                EXPECT_EQ(button(game, "buttonExit").label(), "Exit");
            }
            // At a multiplier of 1 this is w/2 + 469 - 70 - 55, so w/2 + 344, and the facebook
            // button lies 75 further left at w/2 + 269.
            const float twitterX = w / 2 + 938 * im / 2 - 70 * im - 55;
            EXPECT_FLOAT_EQ(game.find("twitter")->x, twitterX);
            EXPECT_FLOAT_EQ(game.find("twitter")->y, h / 2 + 714 * im / 2 - 70 * im - 55);
            EXPECT_FLOAT_EQ(game.find("facebook")->x, twitterX - 70 * im - 5);
            EXPECT_TRUE(game.isVisible("facebook"));

            // The side borders lie under the menu; the top and bottom ones over it where the kind says so.
            const size_t menu = layerIndex(game, "menuLayer");
            EXPECT_LT(layerIndex(game, "leftBorder"), menu);
            // Comparing with the flag checks both ways: a strip above the menu fails where the
            // kind says it lies below, and the reverse.
            EXPECT_EQ(layerIndex(game, "topBorder") > menu, kind.stripsAboveMenu);
            EXPECT_EQ(layerIndex(game, "downBorder") > menu, kind.stripsAboveMenu);

            game.driver.tapAt({5, 5});  // the shade, beside the menu's background
            game.driver.wait(100);
            EXPECT_FLOAT_EQ(game.find("menuLayer")->alpha, 0);
            game.driver.tap("menuButton");
            game.driver.wait(100);
            game.driver.tap("buttonMainMenu");
            EXPECT_EQ(game.engine().scenes().lastRequested(), game::kMainMenuScene);
            // Brackets the end of the fade: for 2000 ms the menu scene must not be entered after
            // 1900 ms and must be after 2100 ms.
            game.driver.wait(kind.mainMenuFadeMs - 100);
            EXPECT_EQ(game.menu->entered, 0);
            game.driver.wait(200);
            EXPECT_EQ(game.menu->entered, 1);
        }
    }
}

TEST(InLevelFrame, EveryRoadOutStopsTheHintAndCleansUpOnce) {
    struct Road {
        const char* name;
        std::function<void(LevelGame&)> take;
    };
    const Road roads[] = {
        {"the back key", [](LevelGame& g) { g.driver.key("back"); }},
        {"the menu's main menu button",
         [](LevelGame& g) {
             g.driver.tap("menuButton");
             g.driver.wait(100);
             g.driver.tap("buttonMainMenu");
         }},
    };
    for (const Kind& kind : kKinds) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(kind.name) + ", " + road.name);
            LevelGame game;
            kind.enter(game);
            EXPECT_FALSE(game.state().isCleanedUp);
            // Kept as a shared pointer so that the button can still be asked about its animation
            // after the level has been left.
            auto hint = std::static_pointer_cast<engine::Sprite>(game.find("hintButton"));
            game.driver.tap("hintButton");
            // Without a running cool-down the later check that it has stopped would pass and prove
            // nothing.
            ASSERT_TRUE(hint->isPlaying());
            road.take(game);
            // Only one frame passes before the checks, so the hint must stop and the clean-up be
            // done on leaving, not when the fade ends.
            game.driver.frames(1);
            EXPECT_FALSE(hint->isPlaying()) << "the cool-down would run on in the view fading out";
            EXPECT_TRUE(game.state().isCleanedUp);
            // Longer than the longest fade in kKinds, 2500 ms, so a second entry into the main
            // menu would show in the count.
            game.driver.wait(3000);
            EXPECT_EQ(game.menu->entered, 1);
            EXPECT_EQ(game.saidCount("leak:"), 0);
        }
    }
}

}  // namespace
}  // namespace leveltest
