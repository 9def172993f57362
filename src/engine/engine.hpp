// The engine runtime: owns every subsystem, runs one logic frame at a time (60 a second)
// and draws the display tree through the platform's renderer. The display tree has three
// roots, drawn in this order: the scenes, the black of scene fades, and the overlay of
// engine-drawn popups and banners.
//
// A window need not draw a frame that shows what the last one showed, nor run steps in which
// nothing would happen: the engine judges each frame against the last one drawn and tells how
// many of the coming steps may be left out, up to the next timer. Steps left out still move
// the logic time on, so that the game's clock and timers keep to the wall clock. Frame
// listeners do not keep the engine awake: the game's listeners only watch state that input,
// timers, tweens, sprites, particles, sounds and scene changes set, and each of those is
// given a step after it, to be answered in, before the engine rests.
//
// Once a suspend has been delivered (and the game has answered it) no game time passes until
// a resume: no step runs, no steps are passed at rest, no frame is drawn and every sound that
// plays is held where it is, as a phone's app is stopped while it is in the background.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/display.hpp"
#include "engine/letterbox.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/scene.hpp"
#include "engine/touch.hpp"

namespace engine {

class FrameStats;
class Services;

// What the game may ask about the device; on a desktop all of it comes from the command line.
struct DeviceInfo {
    std::string model = "Desktop";
    int screenHeightPx = 800;  // the screen's height in device pixels
    std::string language = "en";
    std::string store = "google";
    bool canEnd = true;  // the program can end itself (false in a browser's page, which stays)
};

struct EngineDef {
    DeviceInfo device;
    float contentWidth = 1280;
    float contentHeight = 800;
    uint64_t seed = 1;
    bool headless = false;          // virtual clock: logic time only moves with step()
    int64_t startEpochSeconds = 0;  // headless: the virtual wall clock's start
    // The wall clock counts from startEpochSeconds by logic time in a window too, as it does
    // headless, so that a recorded window run meets the same seeds when it is replayed.
    bool wallClockFromLogic = false;
};

// One input as the engine hands it on, told to an input observer (a recorder of play).
struct DeliveredInput {
    enum class Kind { touch, key, system, zoom };
    Kind kind = Kind::touch;
    TouchEvent::Phase phase = TouchEvent::Phase::began;  // touch
    int touchId = 0;                                     // touch
    Vec2 position;                                       // touch and zoom, in content coordinates
    float factor = 1;                                    // zoom
    std::string key;                                     // key
    bool down = false;                                   // key
    SystemEvent system = SystemEvent::suspend;           // system
    uint64_t framesBefore = 0;                           // logic frames run before it arrived
    // It arrived as frame framesBefore + 1 began, with that frame's time (queued platform
    // input), rather than between two frames (the test driver's).
    bool atFrameStart = false;
};
using InputObserver = std::function<void(const DeliveredInput&)>;

class Engine {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;

    Engine(Platform& platform, EngineDef def, Log& log);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Platform& platform() { return m_platform; }
    Log& log() { return m_log; }
    Runtime& runtime() { return m_runtime; }
    Display& display() { return m_display; }
    Animator& animator() { return m_animator; }
    SceneManager& scenes() { return *m_scenes; }
    TouchRouter& touch() { return m_touch; }
    Audio& audio() { return *m_audio; }
    Random& random() { return m_random; }
    ParticleSystem& particles() { return *m_particles; }
    Services& services() { return *m_services; }
    void setServices(std::unique_ptr<Services> services);
    const DeviceInfo& device() const { return m_def.device; }
    bool isHeadless() const { return m_def.headless; }

    Group& sceneRoot() { return *m_sceneRoot; }
    Group& overlay() { return *m_overlay; }
    float contentWidth() const { return m_def.contentWidth; }
    float contentHeight() const { return m_def.contentHeight; }
    void setContentSize(float width, float height);  // fixed once at start-up
    Letterbox letterbox() const;

    double timeMs() const { return m_runtime.timeMs(); }  // logic time since start
    int64_t epochSeconds();                               // current time in whole seconds
    uint64_t frameCount() const { return m_frames; }

    // Queues an input event; it is delivered at the start of the next step().
    void post(const InputEvent& event);
    // Delivers a touch at content coordinates at once (test driver and overlays).
    void deliverTouch(TouchEvent::Phase phase, int id, Vec2 contentPosition);
    // Delivers a zoom of `factor` about content coordinates at once.
    void deliverZoom(Vec2 contentPosition, float factor);
    void deliverKey(const std::string& key, bool down);
    // A suspend is heard by the game, then holds the engine; a resume frees it, then is heard.
    void deliverSystem(SystemEvent event);
    // Between a delivered suspend and the resume after it.
    bool isSuspended() const { return m_suspended; }
    // Told of every touch, zoom, key and system event delivered from now on (empty: no one).
    void setInputObserver(InputObserver observer) { m_inputObserver = std::move(observer); }

    // One logic frame; while suspended, only the queued input is handed on and no time passes.
    // It first tells, one console line each, of the saves that failed behind the game.
    void step();
    // Appends the draw list of the current frame in window pixels.
    void buildDrawList(std::vector<DrawQuad>& out);
    void render();
    // Draws and presents the frame unless it would show just what the last one drawn shows
    // and nothing asked for it to be drawn again (a window uncovered or resized); true when
    // it drew. Each call also judges whether the engine may rest (see restingSteps()).
    // Nothing is drawn while suspended.
    bool renderIfChanged();
    // How many of the coming logic steps would do nothing and may be left out: none while
    // input waits, a tween, a playing sprite, particles, a scene change, a sound's completion
    // callback or pictures being made ready are under way, nor while the frame judged last
    // differed from the one drawn before it or came after input or a timer; otherwise the
    // steps before the next timer fires, and kRestsForever when no timer runs or while
    // suspended (only input ends that rest).
    uint64_t restingSteps() const;
    static constexpr uint64_t kRestsForever = UINT64_MAX;
    // Moves the logic time on by `steps` steps left out at rest (at most restingSteps());
    // nothing while suspended.
    void passRestingSteps(uint64_t steps);
    // From now on, every render() adds its frame's times to stats (null: stop measuring).
    void setFrameStats(FrameStats* stats);
    // Draws the frame and writes it to pngPath before it returns.
    bool saveScreenshot(const std::string& pngPath);
    // Draws the frame and starts writing it (see Renderer::startFrameWrite()).
    FrameWrite startScreenshot(const std::string& pngPath);

    void requestExit() { m_exitRequested = true; }
    bool exitRequested() const { return m_exitRequested; }

    // Finds the first object of that name in the scenes, then the overlay; a visible one wins.
    std::shared_ptr<DisplayObject> findByName(const std::string& name);

private:
    void deliver(const InputEvent& event);
    void deliverQueue();
    void tellObserver(DeliveredInput input);
    // Something moves or waits to happen in the coming steps.
    bool isBusy() const;
    // Draws m_drawn; begin and built are the clock's times before and after its draw list.
    void drawFrame(double begin, double built);
    void collect(DisplayObject& object, const Affine& parentToContent, float parentAlpha, const Letterbox& box,
                 std::vector<DrawQuad>& out);

    Platform& m_platform;
    EngineDef m_def;
    Log& m_log;
    Runtime m_runtime;
    Animator m_animator;
    Display m_display;
    TouchRouter m_touch;
    Random m_random;
    std::shared_ptr<Group> m_root;
    std::shared_ptr<Group> m_sceneRoot;
    std::shared_ptr<Rectangle> m_fade;
    std::shared_ptr<Group> m_overlay;
    std::unique_ptr<ParticleSystem> m_particles;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<Services> m_services;
    std::vector<InputEvent> m_queue;
    InputObserver m_inputObserver;
    bool m_deliveringQueue = false;  // inside step(), handing on what post() queued
    std::vector<DrawQuad> m_drawn;   // the draw list of the last frame drawn
    std::vector<DrawQuad> m_judged;  // the frame renderIfChanged() holds against it
    bool m_drawAgain = true;         // nothing drawn yet, or the window lost its picture
    bool m_stirred = true;           // since the last frame judged: input, a timer, movement
    bool m_settled = false;          // the last frame judged was the last drawn, with nothing stirred
    FrameStats* m_stats = nullptr;
    double m_workSinceDrawMs = 0;  // of the logic steps since the last drawn frame, while measuring
    int m_stepsSinceDraw = 0;      // logic steps since the last drawn frame, while measuring
    uint64_t m_frames = 0;
    bool m_exitRequested = false;
    bool m_suspended = false;
};

}  // namespace engine
