// A whole game over the fake platform for game tests: a fresh App per case, content and
// saved files seeded in memory before start-up, a recorded console, and stand-in scenes
// that note when they are created and entered.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../engine/fakePlatform.hpp"
#include "engine/driver.hpp"
#include "engine/services.hpp"
#include "game/app/app.hpp"

namespace gametest {

// The string tables and configuration that most cases start from.
inline constexpr const char* kLanguageList
    = R"({"languages": ["translations/english"], "default": "translations/english"})";
inline constexpr const char* kEnglishTable
    = R"({"play": "Play", "textFacebook": "Share on Facebook", "textTwitter": "Share on Twitter"})";
inline constexpr const char* kConfig = R"({
  "storePageUrl": "https://example.com/store",
  "appleApplicationId": "com.example.game",
  "googleAchievementIds": {
    "paintingIAP": "g.painting", "fireproofIAP": "g.fireproof", "memoriesIAP": "g.memories",
    "supermanIAP": "g.superman", "finishedTheGameIAP": "g.finished", "howToPlayIAP": "g.howToPlay",
    "screenCreditsIAP": "g.credits", "startedLostLevelsIAP": "g.lostLevels", "rateappIAP": "g.rate",
    "checkedoutthegameIAP": "g.otherGame", "sharedOnFacebookIAP": "g.facebook", "sharedOnTwitterIAP": "g.twitter"
  }
})";

// A scene that only notes its steps, in the engine's logic time.
class StubScene : public engine::Scene {
public:
    struct Log {
        int created = 0;
        int entered = 0;
        double enteredAtMs = -1;
    };
    StubScene(engine::Engine& engine, Log& log) : m_engine(engine), m_log(log) {}
    void create(const std::any&) override { ++m_log.created; }
    void enter() override {
        ++m_log.entered;
        m_log.enteredAtMs = m_engine.timeMs();
    }

private:
    engine::Engine& m_engine;
    Log& m_log;
};

inline engine::EngineDef headlessDef(engine::DeviceInfo device) {
    engine::EngineDef def;
    def.device = std::move(device);
    def.headless = true;
    return def;
}

inline engine::DeviceInfo device(std::string model = "Desktop", std::string store = "google",
                                 std::string language = "en") {
    engine::DeviceInfo info;
    info.model = std::move(model);
    info.store = std::move(store);
    info.language = std::move(language);
    return info;
}

struct TestGame {
    explicit TestGame(engine::DeviceInfo info = device()) : app(fake.platform, headlessDef(std::move(info)), log) {
        log.setRecording(true);
        content("language.txt", kLanguageList);
        content("translations/english.txt", kEnglishTable);
        content("config.json", kConfig);
    }
    // A fault of the game's own data (a level naming an object it was not handed, a missing
    // sheet frame) fails the case, unless the case expects it.
    ~TestGame() { EXPECT_EQ(log.faultCount(), expectedFaults) << "last fault: " << log.lastFault(); }
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    enginetest::FakePlatform fake;
    engine::Log log{[](const std::string&) {}};
    std::vector<std::unique_ptr<StubScene::Log>> logs;  // outlive the scenes that write them
    game::App app;
    engine::TestDriver driver{app.engine()};
    int expectedFaults = 0;

    engine::Engine& engine() { return app.engine(); }
    game::GameContext& context() { return app.context(); }
    game::LevelParts parts() { return game::levelParts(app.context()); }
    game::GameState& state() { return app.context().state; }
    const engine::ServiceLog& services() { return app.engine().services().log(); }

    void content(const std::string& name, const std::string& text) { fake.files.files["content/" + name] = text; }
    void noContent(const std::string& name) { fake.files.files.erase("content/" + name); }
    void document(const std::string& name, const std::string& text) { fake.files.files["documents/" + name] = text; }
    std::optional<std::string> documentText(const std::string& name) {
        return fake.files.readFile("documents/" + name);
    }
    // Console lines said so far that contain the text.
    int saidCount(const std::string& part) const {
        const auto& lines = log.recorded();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    // Registers a stand-in under the key before start-up.
    StubScene::Log& stub(const std::string& key) {
        logs.push_back(std::make_unique<StubScene::Log>());
        StubScene::Log& sceneLog = *logs.back();
        engine::Engine& e = engine();
        e.scenes().registerScene(key, [&e, &sceneLog] { return std::make_unique<StubScene>(e, sceneLog); });
        return sceneLog;
    }
    // Changes to the scene at once; it is entered in the next frame.
    void play(const std::string& key) {
        engine().scenes().gotoScene(key, {0, {}});
        driver.frames(1);
        entryMs = engine().timeMs();
    }
    double sinceEntry() { return engine().timeMs() - entryMs; }
    float alpha(const std::string& name) {
        auto object = driver.find(name);
        return object ? object->effectiveAlpha() : -1;
    }
    double entryMs = 0;  // engine time at which the scene started by play() was entered

    engine::RecordingSocialDialog& social() {
        return static_cast<engine::RecordingSocialDialog&>(engine().services().social());
    }
    engine::RecordingGameNetwork& network() {
        return static_cast<engine::RecordingGameNetwork&>(engine().services().gameNetwork());
    }
};

}  // namespace gametest
