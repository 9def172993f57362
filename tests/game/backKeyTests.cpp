// The back-key rule over a whole run: back to the main menu from anywhere, out of the game
// from the main menu, and nothing at all for other keys or the key's "down" phase.
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

// A game past start-up with stand-ins for the logo and the main menu; the stand-in menu
// does what the real one does to the back-to-menu signal.
struct BackKeyGame : TestGame {
    explicit BackKeyGame(engine::DeviceInfo info = device()) : TestGame(std::move(info)) {
        logo = &stub(game::kLogoScene);
        menu = &stub(game::kMainMenuScene);
        app.start();
        driver.wait(2600);  // the logo is in
    }
    StubScene::Log* logo = nullptr;
    StubScene::Log* menu = nullptr;
};

TEST(BackKey, DuringTheLogoShowsTheMainMenuAfterASecondsFade) {
    BackKeyGame game;
    ASSERT_EQ(game.logo->entered, 1);
    game.driver.key("back");
    EXPECT_EQ(game.state().currentScene, "mainMenu");
    EXPECT_EQ(game.engine().scenes().lastRequested(), "screens.mainMenu");
    const double pressedAt = game.engine().timeMs();
    game.driver.wait(900);
    EXPECT_EQ(game.menu->created, 1);
    EXPECT_EQ(game.menu->entered, 0);
    game.driver.wait(150);
    EXPECT_EQ(game.menu->entered, 1);
    EXPECT_NEAR(game.menu->enteredAtMs - pressedAt, 1000, 2 * engine::Engine::kFrameMs);
    EXPECT_FALSE(game.engine().exitRequested());
}

TEST(BackKey, InTheMainMenuEndsTheGame) {
    BackKeyGame game;
    game.state().currentScene = "mainMenu";
    game.driver.key("back");
    EXPECT_TRUE(game.engine().exitRequested());
    EXPECT_EQ(game.engine().scenes().lastRequested(), "screens.logo");  // no change asked for
    EXPECT_EQ(game.menu->created, 0);
}

TEST(BackKey, InTheMainMenuOfABrowserPageTheGameStays) {
    engine::DeviceInfo page = device();
    page.canEnd = false;
    BackKeyGame game(page);
    game.state().currentScene = "mainMenu";
    EXPECT_TRUE(game::backKeyRule(game.context(), {"back", false}));
    game.driver.frames(2);
    EXPECT_FALSE(game.engine().exitRequested());
    EXPECT_EQ(game.state().currentScene, "mainMenu");
    EXPECT_EQ(game.engine().scenes().lastRequested(), "screens.logo");
}

TEST(BackKey, OtherKeysAndTheDownPhaseChangeNothing) {
    struct Case {
        const char* key;
        bool down;
        const char* currentScene;
    };
    const Case cases[] = {
        {"back", true, "main"},   {"back", true, "mainMenu"}, {"a", false, "main"},
        {"a", false, "mainMenu"}, {"escape", false, ""},      {"Back", false, "main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.down ? " down in " : " up in ") + c.currentScene);
        BackKeyGame game;
        game.state().currentScene = c.currentScene;
        EXPECT_FALSE(game::backKeyRule(game.context(), {c.key, c.down}));  // left to the platform
        game.engine().deliverKey(c.key, c.down);
        game.driver.frames(2);
        EXPECT_EQ(game.state().currentScene, c.currentScene);
        EXPECT_EQ(game.engine().scenes().lastRequested(), "screens.logo");
        EXPECT_FALSE(game.engine().exitRequested());
    }
}

TEST(BackKey, ReportsTheBackKeyHandledEverywhere) {
    for (const char* scene : {"main", "", "mainMenu"}) {
        SCOPED_TRACE(scene);
        BackKeyGame game;
        game.state().currentScene = scene;
        EXPECT_TRUE(game::backKeyRule(game.context(), {"back", false}));
    }
}

}  // namespace
}  // namespace gametest
