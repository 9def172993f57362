// Start-up, the back-key rule and the scenario hooks.
#include "game/app/app.hpp"

#include <string>
#include <utility>

#include "game/app/sceneRegistry.hpp"
#include "game/chain/chapter.hpp"
#include "game/levels/hiddenObjectScene.hpp"
#include "game/state/layout.hpp"
#include "game/toolkit/toolkitState.hpp"

namespace game {

namespace {

constexpr const char* kBackKey = "back";
constexpr const char* kStartState = "main";
constexpr float kBaseFontSize = 20;

engine::EngineDef withContentArea(engine::EngineDef def) {
    const DeviceClass device = deviceClassFor(def.device.model);
    def.contentWidth = device.contentWidth;
    def.contentHeight = device.contentHeight;
    return def;
}

}  // namespace

App::App(engine::Platform& platform, engine::EngineDef def, engine::Log& log)
    : m_engine(std::make_unique<engine::Engine>(platform, withContentArea(std::move(def)), log)),
      m_context(std::make_unique<GameContext>(*m_engine)) {
    registerScenes(*m_context);
}

App::~App() {
    // The scenes leave while the engine's services and the context are still whole: a
    // scene's exit may close a web view or touch GameState.
    m_engine->scenes().shutdown();
    m_engine.reset();
    m_context.reset();
}

void App::start() {
    engine::Engine& e = *m_engine;
    GameContext& c = *m_context;
    GameState& s = c.state;
    engine::FileSystem& files = e.platform().files;

    // The scene manager always discards a left scene with its view, so every scene builds
    // itself anew on each entry. The desktop has no status bar to hide and no immersive
    // system interface mode to ask for.

    const DeviceClass device = deviceClassFor(e.device().model);
    s.isiPad = device.isiPad;
    s.isiPhone = device.isiPhone;
    s.imageMultiplier = device.imageMultiplier;

    s.isMusicOn = true;
    s.isSoundOn = true;
    s.shownLanguage = e.device().language;
    s.font_1 = "BernardMT-Condensed";
    s.font_2 = "RoundStyleBasic";
    s.currentLevel = kFirstLevel;
    s.currentLostLevel = 1;
    s.fontSize = Layout(s).size(kBaseFontSize);
    s.currentScene = kStartState;
    s.isGameFinished = false;
    s.isCleanedUp = false;

    c.preferences.load();
    if (std::optional<SettingsRecord> record = loadSettings(c.preferences, e.log())) {
        s.isMusicOn = record->isMusicOn;
        s.isSoundOn = record->isSoundOn;
        s.shownLanguage = record->shownLanguage;
        s.isGameFinished = record->isGameFinished;
    }

    const std::string reached = c.textFiles.load(kContinueFromLevelFile);
    if (reached != kEmptyFile) {
        if (std::optional<int> level = parseLevelReached(reached)) {
            s.currentLevel = *level;
            if (*level == kFinishedLevel) {
                s.isGameFinished = true;
                saveSettings(c.preferences, c.state);
            }
        } else {
            e.log().line(std::string("saved files: ") + kContinueFromLevelFile + " holds no level from "
                         + std::to_string(kFirstLevel) + " to " + std::to_string(kFinishedLevel)
                         + "; continuing from level " + std::to_string(kFirstLevel));
        }
    }

    // Install reporting belongs to the social network's mobile kit; the desktop build has
    // none, so the configured application id goes nowhere here.
    c.config = loadConfig(files, e.log());

    c.strings.loadAll(files);
    c.strings.selectLanguage(kEnglish);

    e.scenes().gotoScene(kLogoScene, {kLogoFadeMs, {}});
    e.runtime().addKeyListener(engine::kRunOwner, [&c](const engine::KeyEvent& key) { return backKeyRule(c, key); });

    // The game network comes up once start-up is done, and again on every return from the
    // background.
    c.gameNetwork.init();
    e.runtime().addSystemListener(engine::kRunOwner, [&c](engine::SystemEvent event) {
        if (event == engine::SystemEvent::resume) c.gameNetwork.init();
    });
}

engine::ScenarioHooks App::scenarioHooks() {
    GameContext& c = *m_context;
    engine::ScenarioHooks hooks;
    hooks.state = [&c](const std::string& field) { return stateField(c.state, field); };
    hooks.achievementCount = [&c](const std::string& name) -> std::optional<int> {
        std::optional<Achievement> achievement = achievementByName(name);
        if (!achievement) return std::nullopt;
        return c.gameNetwork.requestCount(*achievement);
    };
    hooks.inventory = [parts = levelParts(c)] { return inventoryIds(parts); };
    hooks.slotObject = [&c](const std::string& slot) -> std::optional<std::string> {
        const auto* scene = dynamic_cast<const HiddenObjectScene*>(c.engine.scenes().current());
        return scene ? scene->objectNamedBy(slot) : std::nullopt;
    };
    hooks.dumpGame = [&c] {
        nlohmann::json achievements = nlohmann::json::object();
        for (Achievement a : kAchievements) achievements[achievementName(a)] = c.gameNetwork.requestCount(a);
        return nlohmann::json{
            {"state", stateJson(c.state)},
            {"language", c.strings.currentLanguageName()},
            {"achievementRequests", std::move(achievements)},
        };
    };
    return hooks;
}

bool backKeyRule(GameContext& context, const engine::KeyEvent& event) {
    if (event.key != kBackKey || event.down) return false;
    if (context.state.currentScene == kBackToMenuSignal) {
        // In a browser's page there is nothing to end: the main menu stays.
        if (context.engine.device().canEnd) context.engine.requestExit();
        return true;
    }
    context.state.currentScene = kBackToMenuSignal;
    context.engine.scenes().gotoScene(kMainMenuScene, {kBackKeyFadeMs, {}});
    return true;
}

}  // namespace game
