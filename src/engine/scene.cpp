// The scene manager: a registry of factories and the change of scenes with its fade.
#include "engine/scene.hpp"

#include <algorithm>

namespace engine {

SceneManager::SceneManager(Runtime& runtime, Display& display, Group& sceneRoot, Log& log)
    : m_runtime(runtime), m_display(display), m_root(sceneRoot), m_log(log) {}

SceneManager::~SceneManager() = default;

// Registering a key again replaces its factory; a scene already built from the old one is
// unaffected.
void SceneManager::registerScene(const std::string& key, SceneFactory factory) {
    m_factories[key] = std::move(factory);
}

bool SceneManager::hasScene(const std::string& key) const { return m_factories.count(key) > 0; }

// Only records the request, so a scene may call this from its own callbacks without being torn
// down under itself. A second request before the next update replaces the first.
void SceneManager::gotoScene(const std::string& key, GotoOptions options) {
    m_lastRequested = key;
    if (!hasScene(key)) {
        m_log.line("scene: no scene is registered under \"" + key + "\"; staying where we are");
        return;
    }
    m_currentKey = key;
    m_pending = std::make_unique<Request>(Request{key, std::move(options)});
}

// With fadeMs 400 begun at 1000, the level is 0.5 at 1100, 1 at 1200 and, once update has moved
// m_fadeStart to 1200, 0.5 again at 1300.
double SceneManager::fadeLevel() const {
    if (m_phase == Phase::idle || m_fadeMs <= 0) return 0;
    double half = m_fadeMs / 2;
    double t = std::clamp((m_now - m_fadeStart) / half, 0.0, 1.0);
    return m_phase == Phase::fadingOut ? t : 1 - t;
}

void SceneManager::update(double nowMs) {
    m_now = nowMs;
    if (m_pending) {
        if (m_phase != Phase::idle) finish();  // the running change ends at once
        // Emptied before start runs, so a gotoScene made from exit or create is kept for the next
        // update.
        auto request = std::move(m_pending);
        start(std::move(*request), nowMs);
    }
    if (m_phase == Phase::idle) return;
    double half = m_fadeMs / 2;
    if (m_phase == Phase::fadingOut && m_now - m_fadeStart >= half - 1e-6) {
        if (m_old) m_old->view().isVisible = false;
        if (m_current) m_current->view().isVisible = true;
        m_phase = Phase::fadingIn;
        // Advances by half, not to m_now, so a late frame does not lengthen the fade. With fadeMs
        // 400 begun at 1000, an update at 1450 passes both checks and finishes at once.
        m_fadeStart += half;
    }
    if (m_phase == Phase::fadingIn && m_now - m_fadeStart >= half - 1e-6) finish();
}

void SceneManager::start(Request request, double nowMs) {
    SceneFactory& factory = m_factories[request.key];
    std::unique_ptr<Scene> next = factory ? factory() : nullptr;
    // Tested before the current scene is touched: on failure it stays, not exited, and the key
    // that gotoScene had set is put back.
    if (!next) {
        m_log.line("scene: the factory of \"" + request.key + "\" made no scene");
        m_currentKey = m_current ? m_current->key() : std::string();
        return;
    }
    m_old = std::move(m_current);
    if (m_old) m_old->exit();

    m_current = std::move(next);
    m_current->m_key = request.key;
    m_current->m_owner = m_runtime.newOwner("scene " + request.key);
    m_current->m_view = m_display.newGroup(&m_root);
    m_current->m_view->name = request.key;
    m_current->create(request.options.params);

    m_fadeMs = std::max(0.0, request.options.fadeMs);
    m_fadeStart = nowMs;
    if (m_fadeMs <= 0) {
        finish();
        return;
    }
    // With no scene before, the first half fades from black to black: the timing stays the same.
    m_current->view().isVisible = false;
    m_phase = Phase::fadingOut;
}

// The owner id is copied first because the scene is gone by the time it is released; destroy still
// finds the view in place.
void SceneManager::finishOld() {
    if (!m_old) return;
    m_old->destroy();
    OwnerId owner = m_old->m_owner;
    if (m_old->m_view) m_old->m_view->removeSelf();
    m_old->m_view.reset();
    m_old.reset();
    m_runtime.releaseOwner(owner);
}

void SceneManager::finish() {
    m_phase = Phase::idle;
    finishOld();
    if (m_current) {
        m_current->view().isVisible = true;
        m_current->enter();
    }
}

// Ending a running fade first gives the incoming scene its enter before its exit.
void SceneManager::shutdown() {
    m_pending.reset();
    if (m_phase != Phase::idle) finish();
    if (!m_current) return;
    m_current->exit();
    m_old = std::move(m_current);
    finishOld();
}

}  // namespace engine
