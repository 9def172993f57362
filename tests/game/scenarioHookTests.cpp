// What the scenario runner reads of the game: every GameState member by name, and the
// game's part of a dump.
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

TEST(ScenarioHooks, ReadEveryStateMember) {
    TestGame game(device("iPad mini", "apple", "tr"));
    game.document("continueFromLevel.txt", "7");
    game.app.start();
    game.state().currentScene = "";
    const std::pair<const char*, const char*> expected[] = {
        {"isiPhone", "false"},
        {"isiPad", "true"},
        {"imageMultiplier", "0.75"},
        {"isMusicOn", "true"},
        {"isSoundOn", "true"},
        {"shownLanguage", "tr"},
        {"font_1", "BernardMT-Condensed"},
        {"font_2", "RoundStyleBasic"},
        {"currentLevel", "7"},
        {"currentLostLevel", "1"},
        {"fontSize", "15"},
        {"currentScene", ""},
        {"isGameFinished", "false"},
        {"isCleanedUp", "false"},
    };
    engine::ScenarioHooks hooks = game.app.scenarioHooks();
    nlohmann::json dumped = hooks.dumpGame()["state"];
    EXPECT_EQ(dumped.size(), std::size(expected));
    for (const auto& [field, text] : expected) {
        EXPECT_EQ(hooks.state(field), text) << field;
        EXPECT_TRUE(dumped.contains(field)) << field;
    }
    EXPECT_EQ(hooks.state("currentlevel"), std::nullopt);
    EXPECT_EQ(hooks.state("inventory"), std::nullopt);
    ASSERT_TRUE(hooks.inventory);
    EXPECT_EQ(hooks.inventory(), std::nullopt);  // no level has loaded the toolkit yet
    EXPECT_EQ(hooks.dumpGame()["language"], "translations/english");
}

}  // namespace
}  // namespace gametest
