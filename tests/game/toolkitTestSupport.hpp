// A stand-in adventure level for the toolkit's tests: a scene built as the level frame
// builds its own (layers, inventory bar, captions, hint button, pan rectangle, popup shade)
// whose exit runs the clean-up handshake, inside a whole game over the fake platform. A
// case adds its objects with small builders and plays touches through the engine's
// routing, so drag handlers, focus and the touch blocker take part as they do in the game.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/app/app.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/toolkit/actions.hpp"
#include "game/toolkit/toolkitState.hpp"
#include "gameTestSupport.hpp"

namespace toolkittest {

using engine::Vec2;
using game::Actions;
using game::DropRule;
using game::LevelObject;
using Phase = engine::TouchEvent::Phase;

inline constexpr const char* kLevelScene = "test.adventureLevel";
inline constexpr float kHintX = 41;  // the hint button's centre and width, as the level frame records them
inline constexpr float kHintWidth = 82;
inline constexpr float kBarHeight = 100;

inline constexpr const char* kStrings = R"({
  "exploreMore": "Explore more", "soundOn": "Sound on", "soundOff": "Sound off"
})";

// The scene: everything a case needs of the level it plays in.
class LevelScene : public engine::Scene {
public:
    LevelScene(const game::LevelParts& parts, int level, std::function<void(LevelScene&)> build)
        : m_parts(parts), m_level(level), m_build(std::move(build)) {}

    void create(const std::any&) override {
        m_parts.state.isCleanedUp = false;
        actions.emplace(m_parts, owner(), m_level, game::levelRules(m_level));
        layers = actions->createLayers(view());
        engine::Engine& e = m_parts.engine;
        const float w = e.contentWidth();
        const float h = e.contentHeight();
        bar = e.display().newRect(layers.interfaceLayer.get(),
                                  {w / 2, h - kBarHeight / 2, w, kBarHeight, {0.3f, 0.2f, 0.1f, 1}, "inventory"});
        bar->addTouchListener([](const engine::TouchEvent&) { return true; });
        actions->createTextDisplaysAndSound(*layers.interfaceLayer, *bar);
        actions->setButtonHintXY(kHintX, h - kBarHeight / 2, kHintWidth, kHintWidth);
        background = e.display().newRect(layers.roomLayer.get(), {w / 2, h / 2, w, h, {0.5f, 0.5f, 0.5f, 1}, "scene1"});
        shade = e.display().newRect(layers.popupLayer.get(), {w / 2, h / 2, w, h, {0, 0, 0, 1}, "popupShade"});
        shade->alpha = 0.5f;
        actions->initPinchModule(background);
        actions->createBorders(*layers.borderLayer);
        if (m_build) m_build(*this);
    }
    void exit() override {
        ++exits;
        if (!m_parts.state.isCleanedUp) {
            actions->cleanUp();
            m_parts.state.isCleanedUp = true;
        }
    }

    std::optional<Actions> actions;
    game::Layers layers;
    std::shared_ptr<engine::Rectangle> bar;
    std::shared_ptr<engine::Rectangle> background;
    std::shared_ptr<engine::Rectangle> shade;
    int exits = 0;

private:
    game::LevelParts m_parts;
    int m_level;
    std::function<void(LevelScene&)> m_build;
};

struct ToolkitGame {
    explicit ToolkitGame(engine::DeviceInfo device = gametest::device()) : game(std::move(device)) {
        game.content("translations/english.txt", kStrings);
        context().strings.loadAll(game.fake.files);
        context().strings.selectLanguage(game::kEnglish);
        for (const char* key :
             {"screens.mainMenu", "scripts.utilities.loadAdventureLevel", "scripts.utilities.loadHiddenObjectsLevel",
              "screens.storySceneSpider", "screens.storySceneBeforeFire", "screens.storySceneAfterFire",
              "screens.snowyFlying", "screens.beforePark"})
            game.stub(key);
    }

    // Enters a fresh level scene of that number; `build` adds the case's objects.
    LevelScene& enterLevel(int level = 1, std::function<void(LevelScene&)> build = {}) {
        engine().scenes().registerScene(kLevelScene, [this, level, build] {
            auto made = std::make_unique<LevelScene>(parts(), level, build);
            scene = made.get();
            return made;
        });
        engine().scenes().gotoScene(kLevelScene);
        game.driver.frames(1);
        return *scene;
    }

    engine::Engine& engine() { return game.engine(); }
    game::GameContext& context() { return game.context(); }
    game::LevelParts parts() { return game.parts(); }
    game::GameState& state() { return game.state(); }
    game::ToolkitState& toolkit() { return game::toolkitState(parts()); }
    Actions& actions() { return *scene->actions; }
    game::Layers& layers() { return scene->layers; }

    // A level object whose view is an area (a nearly transparent rectangle) in the layer.
    std::shared_ptr<LevelObject> area(const std::string& id, float x, float y, float w, float h, engine::Group& layer) {
        auto view = engine().display().newRect(&layer, {x, y, w, h, {1, 1, 1, 1}, id});
        view->alpha = 0.01f;
        return keep(id, view);
    }
    // A level object shown as a picture of the given size.
    std::shared_ptr<LevelObject> picture(const std::string& id, float x, float y, float w, float h,
                                         engine::Group& layer) {
        auto view = engine().display().newImageRect(&layer, "images/test/" + id + ".png", w, h);
        view->name = id;
        view->x = x;
        view->y = y;
        return keep(id, view);
    }
    std::shared_ptr<LevelObject> keep(const std::string& id, std::shared_ptr<engine::DisplayObject> view) {
        auto object = std::make_shared<LevelObject>();
        object->id = id;
        object->view = std::move(view);
        objects[id] = object;
        return object;
    }
    LevelObject& operator[](const std::string& id) { return *objects.at(id); }

    // Touch ended on the object's centre, as the operations see it.
    engine::TouchEvent endedOn(const std::string& id) {
        Vec2 c = engine::TestDriver::centreOf(*objects.at(id)->view);
        return {Phase::ended, 0, c, c, engine().timeMs(), objects.at(id)->view};
    }
    Vec2 centreOf(const std::string& id) { return engine::TestDriver::centreOf(*objects.at(id)->view); }
    void tap(Vec2 at) { game.driver.tapAt(at); }
    void tap(const std::string& id) { tap(centreOf(id)); }
    // Drags the item from where it is seen to the point, then lets every flight finish.
    void drop(const std::string& id, Vec2 to, double settleMs = 400) {
        game.driver.dragBetween(centreOf(id), to);
        game.driver.wait(settleMs);
    }
    void drop(const std::string& id, const std::string& onto, double settleMs = 400) {
        drop(id, centreOf(onto), settleMs);
    }
    void wait(double ms) { game.driver.wait(ms); }

    std::vector<std::string> inventory() {
        std::vector<std::string> ids;
        for (const auto& ref : toolkit().inventoryList)
            if (auto o = ref.lock()) ids.push_back(o->id);
        return ids;
    }
    int played(const std::string& path) {
        const auto& log = engine().audio().playLog();
        return int(std::count(log.begin(), log.end(), path));
    }
    bool blockerUp() { return scene && scene->layers.interfaceLayer->findByName("touchBlocker") != nullptr; }

    gametest::TestGame game;
    LevelScene* scene = nullptr;
    std::map<std::string, std::shared_ptr<LevelObject>> objects;
};

}  // namespace toolkittest
