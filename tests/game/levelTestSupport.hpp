// A whole game over the fake platform with the adventure level scenes registered and
// stand-ins for where a level leads (the main menu, the adventure loader), for the level
// frame's and the levels' tests. A case enters a level with the bundle its loader would
// hand over and plays it with the test driver through the engine's touch routing.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game/app/app.hpp"
#include "game/chain/chain.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/loaders/buildAdventureLevel.hpp"
#include "game/toolkit/toolkitState.hpp"
#include "gameTestSupport.hpp"

namespace leveltest {

inline constexpr const char* kStrings = R"({
  "mainMenu": "Main Menu", "soundOn": "Sound On", "soundOff": "Sound Off", "exit": "Exit",
  "retryLevel": "Try Again", "exploreMore": "Explore more",
  "anahtarText_1": "A small key.", "anahtarInteractionText_1": "It was in the can.",
  "popupCrackLightedText_1": "Something glints.", "popupCrackLightedInteractionText_1": "A crowbar!",
  "doorText_1": "A heavy door.", "toyText_1": "A toy.",
  "portraitText_2": "Grandpa in his good coat."
})";

struct LevelGame : gametest::TestGame {
    // `strings`: the English table, for a level whose texts a case reads.
    explicit LevelGame(const std::string& model = "Desktop", const std::string& strings = kStrings)
        : LevelGame(gametest::device(model), strings) {}
    explicit LevelGame(engine::DeviceInfo info, const std::string& strings = kStrings) : TestGame(std::move(info)) {
        content("translations/english.txt", strings);
        menu = &stub(game::kMainMenuScene);
        loader = &stub(game::kLoadAdventureLevelScene);
        game::registerLevels(parts());
        app.start();
    }

    // Enters the scene under `key` at once with the bundle that the loader builds for `level`.
    void enter(const std::string& key, int level) {
        state().currentLevel = level;
        engine().scenes().gotoScene(key, {0, game::buildAdventureLevel(parts(), level)});
        driver.frames(1);
    }
    void enterLevel(int level) { enter(game::adventureLevelSceneKey(level), level); }

    // A one-finger drag on the room that pushes it up as far as it goes (80 units).
    void liftRoom() {
        const float w = engine().contentWidth();
        const float h = engine().contentHeight();
        driver.dragBetween({w / 2, h / 2}, {w / 2, h / 2 - 200});
        driver.frames(1);
    }
    // Runs on to the start of the next clock second whose seed makes the engine's generator
    // draw `pick` from 1 to `count`, as the hint and the loader's variants draw.
    void waitForSecondDrawing(int pick, int count) {
        int64_t second = engine().epochSeconds() + 1;
        for (engine::Random random;; ++second) {
            random.reseed(uint64_t(second));
            if (random.between(1, count) == pick) break;
        }
        while (engine().epochSeconds() < second) driver.frames(1);
    }
    std::shared_ptr<engine::DisplayObject> find(const std::string& name) { return driver.find(name); }
    bool isVisible(const std::string& name) {
        auto o = find(name);
        return o && o->isEffectivelyVisible();
    }
    std::string inventory() { return game::inventoryIds(parts()).value_or("(no toolkit)"); }
    game::ToolkitState& toolkit() { return game::toolkitState(parts()); }

    // A touch on an object that takes it, and its flight into the inventory.
    void take(const std::string& name) {
        driver.tap(name);
        driver.wait(300);
    }
    void open(const std::string& name) {
        driver.tap(name);
        driver.wait(100);
    }
    // A touch on the shade beside the close-up, whose picture holds touches itself.
    void closePopup() {
        driver.tapAt({30, 30});
        driver.wait(100);
    }
    void drop(const std::string& item, const std::string& onto) {
        driver.drag(item, onto);
        driver.wait(400);
    }
    void dropAt(const std::string& item, engine::Vec2 at) {
        driver.dragTo(item, at);
        driver.wait(400);
    }
    int played(const std::string& path) {
        const auto& log = engine().audio().playLog();
        return int(std::count(log.begin(), log.end(), path));
    }
    bool anyChannelPlaying() {
        for (int channel = 1; channel <= engine::Audio::kChannels; ++channel)
            if (engine().audio().isPlaying(channel)) return true;
        return false;
    }

    gametest::StubScene::Log* menu = nullptr;
    gametest::StubScene::Log* loader = nullptr;
};

}  // namespace leveltest
