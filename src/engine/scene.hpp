// Scenes and the scene manager. A scene is made fresh by its factory on every entry and
// discarded after it is left. A change runs, between frames, in this order: the old scene's
// exit, the new scene's create, the fade (the old view to black over the first half, the new
// one in over the second), the old scene's destroy (its view and whatever it still owns go),
// the new scene's enter.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display.hpp"
#include "engine/log.hpp"
#include "engine/runtime.hpp"

namespace engine {

class Scene {
public:
    virtual ~Scene() = default;
    // Builds the view; params is the typed bundle the change was asked with (may be empty).
    virtual void create(const std::any& params) { (void)params; }
    virtual void enter() {}    // after the fade-in: start timers, tweens, music, listeners
    virtual void exit() {}     // the change away starts: stop and release all of it
    virtual void destroy() {}  // the view is about to be discarded

    Group& view() { return *m_view; }
    std::shared_ptr<Group> viewPtr() { return m_view; }
    OwnerId owner() const { return m_owner; }
    const std::string& key() const { return m_key; }

private:
    friend class SceneManager;
    std::shared_ptr<Group> m_view;
    OwnerId m_owner = kRunOwner;
    std::string m_key;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

struct GotoOptions {
    double fadeMs = 0;
    std::any params;  // a typed bundle such as a LevelBundle
};

class SceneManager {
public:
    SceneManager(Runtime& runtime, Display& display, Group& sceneRoot, Log& log);
    ~SceneManager();

    void registerScene(const std::string& key, SceneFactory factory);
    bool hasScene(const std::string& key) const;
    // Asks for a change; it is applied between frames. An unknown key is logged and ignored.
    // A change asked for while another runs finishes that one at once, then starts.
    void gotoScene(const std::string& key, GotoOptions options = {});

    // The current scene's key: the new one from the moment a change starts.
    const std::string& currentKey() const { return m_currentKey; }
    const std::string& lastRequested() const { return m_lastRequested; }
    Scene* current() { return m_current.get(); }
    bool isChanging() const { return m_phase != Phase::idle; }
    double fadeLevel() const;  // opacity of the black between the scenes, 0 to 1
    // A change was asked for, to be applied at the next update.
    bool isChangeAskedFor() const { return m_pending != nullptr; }

    // Applies a pending change and moves a running fade on; called once a logic frame.
    void update(double nowMs);
    // Leaves the current scene for good (exit, destroy) when the run ends.
    void shutdown();

private:
    enum class Phase { idle, fadingOut, fadingIn };
    struct Request {
        std::string key;
        GotoOptions options;
    };
    void start(Request request, double nowMs);
    void finishOld();
    void finish();

    Runtime& m_runtime;
    Display& m_display;
    Group& m_root;
    Log& m_log;
    std::map<std::string, SceneFactory> m_factories;
    std::unique_ptr<Scene> m_current;
    std::unique_ptr<Scene> m_old;
    std::string m_currentKey;
    std::string m_lastRequested;
    std::unique_ptr<Request> m_pending;
    Phase m_phase = Phase::idle;
    double m_fadeStart = 0;
    double m_fadeMs = 0;
    double m_now = 0;
};

}  // namespace engine
