// The adventure level loader scene: it shows the level's name while the pictures of the
// level it builds are decoded, then hands the level over, or releases it when the player goes
// back to the main menu.
#include "game/loaders/loadAdventureLevel.hpp"

#include <utility>

#include "game/chain/chain.hpp"
#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/loaders/buildAdventureLevel.hpp"
#include "game/loaders/picturePreload.hpp"
#include "game/screens/borders.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

constexpr float kNameHeightsAboveBottom = 3;  // level 12: the name stands below the picture
constexpr int kLevelWithPicture = 12;
constexpr int kLevelWithMarker = 1;  // loading it marks the opening cutscenes as seen
constexpr engine::Color kNameColour{1, 1, 1, 1};

class LoadAdventureLevel final : public engine::Scene {
public:
    explicit LoadAdventureLevel(const RunParts& parts) : m_parts(parts), m_preload(parts.engine.display().renderer()) {}

    void create(const std::any&) override {
        engine::Engine& engine = m_parts.engine;
        const GameState& state = m_parts.state;
        m_level = state.currentLevel;
        m_watch = engine.runtime().addFrameListener(owner(), [this] { everyFrame(); });

        const float w = engine.contentWidth();
        const float h = engine.contentHeight();
        if (m_level == kLevelWithPicture) {
            auto picture = engine.display().newImageRect(&view(), content::kLevel12Loading.path, w, h);
            picture->name = "loadingPicture";
            picture->x = w / 2;
            picture->y = h / 2;
        }
        engine::TextDef name;
        name.text = m_parts.strings.lookUp("nameLevel" + std::to_string(m_level));
        name.font = state.font_2;
        name.fontSize = Layout(state).size(kLevelNameFontSize);
        name.color = kNameColour;
        name.x = w / 2;
        name.y = h / 2;
        m_name = engine.display().newText(&view(), name);
        m_name->name = "levelName";
        if (m_level == kLevelWithPicture) m_name->y = h - kNameHeightsAboveBottom * m_name->height;
        addBorders(m_parts, view());
        // While the change to this scene fades the old one out, its own pictures get made.
        m_preload.add(view());
    }

    void enter() override {
        engine::Engine& engine = m_parts.engine;
        // A saved file is written with an fsync that can stall the frame for long; once the
        // marker holds "true", writing it again would change nothing.
        if (m_level == kLevelWithMarker && m_parts.textFiles.load(kIsDemoPassedFile) != kIntroSeenMarker)
            m_parts.textFiles.save(kIsDemoPassedFile, kIntroSeenMarker);
        if (m_isAbandoned) return;
        m_bundle = buildAdventureLevel(m_parts, m_level);
        m_holdsLevel = true;
        for (const auto& [id, picture] : m_bundle.var1) m_preload.add(*picture);
        for (const auto& [id, picture] : m_bundle.var2) m_preload.add(*picture);
        const UserInterface& ui = m_bundle.var3.userInterface;
        if (ui.inventory) m_preload.add(*ui.inventory);
        if (ui.buttonHint) {
            m_preload.add(*ui.buttonHint);
            // The circle a hint lays over its target comes with the hint's tap, and is drawn at once.
            m_preload.addPath(content::kHintCircle.path);
        }
        for (const auto& [key, object] : m_bundle.var3.objects) m_preload.add(*object->view);

        engine::TweenDef fade;
        fade.time = kLevelNameFadeMs;
        fade.alpha = 0;
        fade.onComplete = [this] { handOff(); };
        m_nameFade = engine.runtime().tweenTo(owner(), m_name, std::move(fade));
    }

    void exit() override {
        engine::Runtime& runtime = m_parts.engine.runtime();
        runtime.removeListener(m_watch);
        runtime.cancel(m_nameFade);
        // Left before the hand-off by any other road: nobody else will release the level.
        release();
    }

private:
    void everyFrame() {
        if (m_parts.state.currentScene == kBackToMenuSignal) {
            abandon();
            return;
        }
        m_preload.step();
    }

    void abandon() {
        engine::Engine& engine = m_parts.engine;
        m_isAbandoned = true;
        engine.runtime().removeListener(m_watch);
        engine.runtime().cancel(m_nameFade);
        release();
    }

    void release() {
        if (m_holdsLevel) releaseLevelBundle(m_parts.engine, m_bundle);
        m_holdsLevel = false;
        m_preload.clear();
    }

    void handOff() {
        engine::SceneManager& scenes = m_parts.engine.scenes();
        const std::string key = adventureLevelSceneKey(m_level);
        if (!scenes.hasScene(key)) {
            scenes.gotoScene(key);  // logged; the level stays with the loader, which releases it on leaving
            return;
        }
        m_holdsLevel = false;  // from now on the level scene owns all of it
        scenes.gotoScene(key, {kLevelHandOffFadeMs, std::exchange(m_bundle, {})});
    }

    RunParts m_parts;
    int m_level = 0;
    std::shared_ptr<engine::Text> m_name;
    engine::ListenerHandle m_watch;
    engine::TweenHandle m_nameFade;
    LevelBundle m_bundle;  // what was built and not yet handed over
    PicturePreload m_preload;
    bool m_holdsLevel = false;  // m_bundle holds a built level that nobody else owns
    bool m_isAbandoned = false;
};

}  // namespace

std::unique_ptr<engine::Scene> makeLoadAdventureLevel(const RunParts& parts) {
    return std::make_unique<LoadAdventureLevel>(parts);
}

}  // namespace game
