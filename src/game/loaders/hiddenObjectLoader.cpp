// The loading scene that both hidden-object loaders are: the build at the entry, the picture
// decoding a frame at a time, the timed hand-off and the abandon watch.
#include "game/loaders/hiddenObjectLoader.hpp"

#include <utility>

#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/loaders/buildHiddenObjectLevel.hpp"
#include "game/loaders/picturePreload.hpp"
#include "game/screens/borders.hpp"

namespace game {

namespace {

class HiddenObjectLoader final : public engine::Scene {
public:
    HiddenObjectLoader(const RunParts& parts, HiddenObjectLoaderDef def)
        : m_parts(parts), m_def(std::move(def)), m_preload(parts.engine.display().renderer()) {}

    void create(const std::any&) override {
        m_level = currentNumberOf(m_parts.state, m_def.kind);
        m_watch = m_parts.engine.runtime().addFrameListener(owner(), [this] { everyFrame(); });
        m_text = m_def.layLoadingScreen(m_parts, view(), m_level);
        addBorders(m_parts, view());
        m_preload.add(view());
    }

    void enter() override {
        if (m_isAbandoned) return;
        m_bundle = buildHiddenObjectLevel(m_parts, m_def.kind, m_level);
        m_holdsLevel = true;
        for (const auto& object : m_bundle.var5) m_preload.add(*object->view);
        if (m_bundle.var6.inventory) m_preload.add(*m_bundle.var6.inventory);
        if (m_bundle.var6.hint) {
            m_preload.add(*m_bundle.var6.hint);
            // The circle a hint lays over its object comes with the hint's tap, and is drawn at once.
            m_preload.addPath(content::kHintCircle.path);
        }

        engine::Runtime& runtime = m_parts.engine.runtime();
        m_timer = runtime.performWithDelay(owner(), kHiddenObjectLoaderHoldMs, [this](const engine::TimerEvent&) {
            // A tween that changes nothing: the text simply stands a second longer.
            m_pause = m_parts.engine.runtime().tweenTo(owner(), m_text,
                                                       {.time = kHiddenObjectLoaderPauseMs, .onComplete = [this] {
                                                            m_timer = m_parts.engine.runtime().performWithDelay(
                                                                owner(), kHiddenObjectLoaderLastMs,
                                                                [this](const engine::TimerEvent&) { handOff(); });
                                                        }});
        });
    }

    void exit() override {
        stopWork();
        // Left before the hand-off by any other road: nobody else will release the level.
        release();
        m_isAbandoned = false;
    }

private:
    void everyFrame() {
        if (m_parts.state.currentScene == kBackToMenuSignal) {
            m_isAbandoned = true;
            stopWork();
            release();
            return;
        }
        m_preload.step();
    }

    void stopWork() {
        engine::Runtime& runtime = m_parts.engine.runtime();
        runtime.removeListener(m_watch);
        runtime.cancel(m_timer);
        runtime.cancel(m_pause);
    }

    void release() {
        if (m_holdsLevel) releaseHiddenObjectBundle(m_bundle);
        m_holdsLevel = false;
        m_preload.clear();
    }

    void handOff() {
        engine::SceneManager& scenes = m_parts.engine.scenes();
        if (!scenes.hasScene(m_def.levelScene)) {
            scenes.gotoScene(
                m_def.levelScene);  // logged; the level stays with the loader, which releases it on leaving
            return;
        }
        m_holdsLevel = false;  // from now on the level scene owns all of it
        scenes.gotoScene(m_def.levelScene, {kHiddenObjectHandOffFadeMs, std::exchange(m_bundle, {})});
    }

    RunParts m_parts;
    HiddenObjectLoaderDef m_def;
    int m_level = 0;
    std::shared_ptr<engine::Text> m_text;
    engine::ListenerHandle m_watch;
    engine::TimerHandle m_timer;
    engine::TweenHandle m_pause;
    HiddenObjectBundle m_bundle;  // what was built and not yet handed over
    PicturePreload m_preload;
    bool m_holdsLevel = false;
    bool m_isAbandoned = false;
};

}  // namespace

std::unique_ptr<engine::Scene> makeHiddenObjectLoader(const RunParts& parts, HiddenObjectLoaderDef def) {
    return std::make_unique<HiddenObjectLoader>(parts, std::move(def));
}

}  // namespace game
