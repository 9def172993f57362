// Wyldmere's entry point: reads the command line, builds the SDL platform and the game (which
// owns the engine), runs the game's start-up, then either runs a scenario (exit code: 0
// passed, 1 failed, 2 bad script), runs headless for a while, or runs the window's frames until
// the player leaves: in the program's own loop on the desktop, at the page's animation frames
// in a browser. A failed scenario prints its "line N: ..." message on standard output.
// With --stats, every drawn frame is measured (headless runs then draw each frame too) and
// the times are written, scene by scene, when the run ends. With --record, every input the
// engine delivers is written as a scenario that replays the run headless. Every run says
// once how long it took from the process's start to its first frame.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/commandLine.hpp"
#include "engine/driver.hpp"
#include "engine/engine.hpp"
#include "engine/framePacer.hpp"
#include "engine/frameStats.hpp"
#include "engine/inputRecorder.hpp"
#include "engine/scenario.hpp"
#include "engine/services.hpp"
#include "game/app/app.hpp"
#include "platform/browserLoop.hpp"
#include "platform/files.hpp"
#include "platform/sdlPlatform.hpp"
#include "platform/startupTimer.hpp"

namespace {

constexpr int kHeadlessFrames = 600;  // ten seconds of logic when no scenario is given

using SteadyClock = std::chrono::steady_clock;

double msSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Sleeps for what is left until the pacer's next step; the caller checks the clock again.
void restUntilNextStep(engine::FramePacer& pacer) {
    const double wait = pacer.msUntilNextStep();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
}

engine::CommandLineEnvironment environment(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path binary = fs::read_symlink("/proc/self/exe", error);
    if (error) binary = fs::absolute(argv0, error);
    const char* lang = std::getenv("LANG");
    return {(binary.parent_path() / "content").string(), lang ? lang : ""};
}

// One frame of the window, called by the desktop's loop and by the browser's animation frame:
// fixed 60 Hz logic steps that follow the real clock, every step that is due before a frame is
// drawn, and no frame without a new step, nor one that would show the last frame again. While
// nothing moves, the steps in which nothing would happen are passed, not run; with `mayWait`
// (the desktop; a browser's frame must not block) the frame sleeps until input or the next step
// that has something to do; while suspended, until input comes. An exit event reaches the game
// as SystemEvent::exit before the run ends.
platform::FrameOutcome windowFrame(engine::Engine& engine, engine::FramePacer& pacer, platform::StartupTimer& startup,
                                   bool mayWait) {
    if (engine.exitRequested()) return platform::FrameOutcome::ended;
    engine::Platform& p = engine.platform();
    // Judged before the input that ends a rest: the steps before it did nothing.
    const uint64_t resting = engine.restingSteps();
    const std::vector<engine::InputEvent> events = mayWait && resting > 0 ? p.events.wait(pacer.msUntilStep(resting))
                                                                          : p.events.poll();
    bool leaving = false;
    auto hand = [&] {
        for (const engine::InputEvent& event : events) {
            engine.post(event);
            leaving = leaving || event.type == engine::InputEvent::Type::exit;
        }
    };
    if (engine.isSuspended()) {
        // No game time passes while suspended: the input is heard (a resume, the exit) and the
        // steps start again from now, with none owed for the time away.
        hand();
        engine.step();
        pacer.restart();
        return leaving || engine.exitRequested() ? platform::FrameOutcome::ended : platform::FrameOutcome::rested;
    }
    const engine::DueSteps due = pacer.takeDueSteps(resting);
    engine.passRestingSteps(due.resting);
    hand();
    if (leaving) {
        engine.step();  // the game hears of the exit before the run ends
        return platform::FrameOutcome::ended;
    }
    // Drawing now would show the last frame again: wait for the step instead.
    if (due.run == 0) return resting > 0 ? platform::FrameOutcome::rested : platform::FrameOutcome::waiting;
    for (int i = 0; i < due.run; ++i) engine.step();
    startup.frameReady();
    const bool drawn = engine.renderIfChanged();
    startup.frameShown(engine.log());
    return drawn ? platform::FrameOutcome::drawn : platform::FrameOutcome::rested;
}

#ifndef __EMSCRIPTEN__
// The desktop's loop: the renderer's present waits for the display, and a frame with no step
// due sleeps until the next one.
void runWindow(engine::Engine& engine, engine::FramePacer& pacer, platform::StartupTimer& startup) {
    for (;;) {
        const platform::FrameOutcome outcome = windowFrame(engine, pacer, startup, true);
        if (outcome == platform::FrameOutcome::ended) return;
        if (outcome == platform::FrameOutcome::waiting) restUntilNextStep(pacer);
    }
}
#endif

// Headless, frames are drawn only for a screenshot, or to be measured when --stats asks;
// the first logic frame (drawn or not) ends the start-up.
void observeHeadlessFrames(engine::TestDriver& driver, const engine::CommandLineOptions& options,
                           platform::StartupTimer& startup) {
    const bool draw = !options.statsFile.empty();
    driver.setFrameObserver([&engine = driver.engine(), &startup, draw] {
        startup.frameReady();
        if (draw) engine.render();
        startup.frameShown(engine.log());
    });
}

int runScenario(game::App& app, const std::string& script, const engine::CommandLineOptions& options,
                engine::FramePacer& pacer, platform::StartupTimer& startup) {
    engine::Engine& engine = app.engine();
    std::error_code error;
    std::filesystem::create_directories(options.screenshotDir, error);
    engine::TestDriver driver(engine);
    if (options.headless) {
        observeHeadlessFrames(driver, options, startup);
    } else {
        // In a window the scenario plays at the game's own pace, so a person can watch it: the
        // driver's steps are the pacer's, a frame is drawn once no further step is due yet, and
        // the next step waits for its time. The observer keeps its own count of the steps due.
        driver.setFrameObserver([&engine, &pacer, &startup, due = pacer.takeDueSteps()]() mutable {
            engine.platform().events.poll();
            if (--due > 0) return;
            startup.frameReady();
            engine.render();
            startup.frameShown(engine.log());
            while ((due = pacer.takeDueSteps()) == 0) restUntilNextStep(pacer);
        });
    }
    engine::ScenarioRunner runner(driver, {options.screenshotDir, &std::cout}, app.scenarioHooks());
    engine::ScenarioResult result = runner.run(script, options.scriptFile);
    // A window writes a screenshot while drawing the frame after it was asked for.
    if (!options.headless) engine.render();
    if (!result.passed()) std::cout << result.message << std::endl;
    return result.exitCode();
}

int runHeadless(engine::Engine& engine, const engine::CommandLineOptions& options, platform::StartupTimer& startup) {
    engine::TestDriver driver(engine);
    observeHeadlessFrames(driver, options, startup);
    driver.frames(kHeadlessFrames);
    return 0;
}

// What a run played against how long it took: game time is its logic steps.
struct RunTimes {
    double gameMs = 0;
    double wallMs = 0;
    double droppedMs = 0;  // game time a window gave up after stalls
};

bool writeStats(const engine::FrameStats& stats, platform::SdlPlatform& sdl, const engine::CommandLineOptions& options,
                const RunTimes& times) {
    const engine::Vec2 output = sdl.platform().renderer.outputSize();
    const auto tenths = [](double ms) { return std::round(ms * 10) / 10; };
    const nlohmann::json run = {
        {"renderer", sdl.rendererName()},
        {"headless", options.headless},
        {"outputPixels", {int(output.x), int(output.y)}},
        {"device", options.device},
        {"script", options.scriptFile},
        {"gameMs", tenths(times.gameMs)},
        {"wallMs", tenths(times.wallMs)},
        {"droppedMs", tenths(times.droppedMs)},
    };
    return sdl.platform().files.writeFileAtomic(options.statsFile, stats.toJson(run).dump(2) + "\n");
}

// A shell word for the replay line.
std::string shellWord(const std::string& text) {
    if (!text.empty() && text.find_first_of(" \t\n'\"\\$`*?;&|<>()#~") == std::string::npos) return text;
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The comments that open a recording: how the run was made, and how to replay it.
engine::RecordingDef recordingFor(const engine::CommandLineOptions& options, const std::string& defaultContentDir,
                                  engine::Engine& engine) {
    const engine::Vec2 output = engine.platform().renderer.outputSize();
    const std::string window = std::to_string(int(output.x)) + "x" + std::to_string(int(output.y));
    const std::string documents = engine.platform().files.documentsPath("");
    std::string replay = "build/wyldmere --headless --window " + window + " --device " + shellWord(options.device)
                         + " --language " + shellWord(options.language) + " --store " + shellWord(options.store)
                         + " --screen-height " + std::to_string(engine.device().screenHeightPx);
    // Without a seed a headless run keeps its own defaults, which --seed would change.
    if (options.seed) replay += " --seed " + std::to_string(*options.seed);
    if (!options.headless || options.desktopServices) replay += " --desktop-services";
    if (options.contentDir != defaultContentDir) replay += " --content " + shellWord(options.contentDir);
    replay += " --documents COPY --script " + shellWord(options.recordFile);

    std::vector<std::string> about = {
        "Wyldmere play recorded with --record " + std::string(options.headless ? "headless" : "in a window")
            + (options.scriptFile.empty() ? "" : ", driven by the scenario " + options.scriptFile),
        "device " + options.device + ", language " + options.language + ", store " + options.store + ", content "
            + std::to_string(int(engine.contentWidth())) + "x" + std::to_string(int(engine.contentHeight()))
            + ", output " + window + " pixels, screen height " + std::to_string(engine.device().screenHeightPx)
            + " pixels",
        options.seed ? "seed " + std::to_string(*options.seed) : "no seed given: the headless defaults",
        "saved files at the start: " + documents
            + " (replay from a copy of them as they were when the run began, as COPY; the run changed them)",
        "replay: " + replay,
    };
    if (!options.headless) {
        about.push_back("a headless replay cannot match: sounds that end when the sound card has played them");
        about.push_back("(headless they end by logic time), and resizes of the window while playing");
    }
    std::string dumpFile = std::filesystem::path(options.recordFile).stem().string() + "-end.json";
    return {std::move(about), std::move(dumpFile)};
}

// Where the run ended, for its replay to check: the scene, and the level reached.
engine::RecordingEnd recordingEnd(game::App& app) {
    engine::RecordingEnd end{app.engine().scenes().currentKey(), {}};
    if (std::optional<std::string> level = app.scenarioHooks().state("currentLevel"))
        end.state.emplace_back("currentLevel", *level);
    return end;
}

// Writes a first copy of the recording (false when it cannot), then lets the recorder hear
// the engine's input, with a copy every few seconds of play and at each suspend, so that a
// crash loses little.
bool startRecording(engine::InputRecorder& recorder, engine::Engine& engine, const std::string& file) {
    engine::FileSystem& files = engine.platform().files;
    if (!files.writeFileAtomic(file, recorder.text(0))) return false;
    engine.setInputObserver([&recorder](const engine::DeliveredInput& input) { recorder.add(input); });
    auto writeWhenDue = [&recorder, &engine, &files, file, warned = false]() mutable {
        if (recorder.takePastReplayBound())
            std::cerr << "wyldmere: the recording " << file << " now holds more than a replay reads ("
                      << (engine::kMaxScenarioBytes >> 20) << " MiB); play from here on cannot be replayed\n";
        if (!recorder.isWriteDue(engine.frameCount())) return;
        if (!files.writeFileAtomic(file, recorder.text(engine.frameCount())) && !warned) {
            std::cerr << "wyldmere: cannot write the recording to " << file << " now; trying on\n";
            warned = true;
        }
        recorder.markWritten(engine.frameCount());
    };
    auto write = std::make_shared<decltype(writeWhenDue)>(std::move(writeWhenDue));
    engine.runtime().addFrameListener(engine::kRunOwner, [write] { (*write)(); });
    // No frame runs while the game is suspended, and the system may end it meanwhile.
    engine.runtime().addSystemListener(engine::kRunOwner, [write](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend) (*write)();
    });
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    platform::StartupTimer startup;
    // A browser may start the program with no arguments at all, not even its name.
    const char* argv0 = argc > 0 ? argv[0] : "wyldmere";
    engine::CommandLineResult parsed = engine::parseCommandLine(argc, argv, environment(argv0));
    if (!parsed.ok()) {
        std::cerr << "wyldmere: " << parsed.error << "\n";
        return 2;
    }
    engine::CommandLineOptions& options = parsed.options;
    if (options.help) {
        std::cout << engine::commandLineUsage();
        return 0;
    }
    std::optional<std::string> script;
    if (!options.scriptFile.empty()) {
        // A folder, a device or an endless file is a bad script, not an empty one.
        engine::FileRead read = platform::readWholeFile(options.scriptFile, engine::kMaxScenarioBytes);
        if (!read.ok()) {
            std::cerr << "wyldmere: cannot read the scenario " << options.scriptFile << ": it "
                      << engine::fileReadProblem(read, engine::kMaxScenarioBytes) << "\n";
            return 2;
        }
        script = std::move(read.text);
        if (engine::ParsedScenario check = engine::parseScenario(*script); !check.error.empty()) {
            std::cout << check.error << std::endl;
            return 2;
        }
    }

    engine::Log log;
    platform::PlatformDef platformDef;
    platformDef.headless = options.headless;
    platformDef.windowWidth = options.windowWidth;
    platformDef.windowHeight = options.windowHeight;
    platformDef.fullscreen = options.fullscreen;
    platformDef.contentDir = options.contentDir;
    platformDef.documentsDir = options.documentsDir;
    platformDef.title = "Wyldmere";
    platform::SdlPlatform sdl(platformDef, log);
    if (!sdl.isReady()) return 1;
    const std::string documentsDir = sdl.platform().files.documentsPath("");
    if (std::string problem = engine::outputFilesProblem(options, documentsDir, platform::inspectPath);
        !problem.empty()) {
        std::cerr << "wyldmere: " << problem << "\n";
        return 2;
    }
    engine::FrameStats stats;  // outlives the engine, which adds to it
    // A recorded window run seeds from the clock, and its recording passes the seed on.
    if (!options.recordFile.empty() && !options.seed && !options.headless)
        options.seed = uint64_t(sdl.platform().clock.epochSeconds());
    std::optional<engine::InputRecorder> recorder;  // outlives the engine, which tells it

    startup.gameBegins();
    engine::EngineDef engineDef = engine::engineDefFor(options, sdl.screenHeightPixels());
    engineDef.device.canEnd = !platform::kInBrowser;
    game::App app(sdl.platform(), std::move(engineDef), log);
    engine::Engine& engine = app.engine();
    // A window gets the services drawn in the engine's overlay, and so does the headless
    // replay of play recorded in one; other headless runs keep the recording ones, whose log
    // scenarios read.
    if (!options.headless || options.desktopServices) engine.setServices(engine::makeDesktopServices(engine));
    if (!options.recordFile.empty()) {
        recorder.emplace(recordingFor(options, environment(argv0).defaultContentDir, engine));
        if (!startRecording(*recorder, engine, options.recordFile)) {
            std::cerr << "wyldmere: cannot write the recording to " << options.recordFile << "\n";
            return 2;
        }
    }
    app.start();
    startup.gameStarted();

    if (!options.statsFile.empty()) engine.setFrameStats(&stats);
    const double gameBeganMs = engine.timeMs();
    const SteadyClock::time_point runBegan = SteadyClock::now();
    engine::FramePacer pacer(sdl.platform().clock);
    int exitCode = 0;
    if (script)
        exitCode = runScenario(app, *script, options, pacer, startup);
    else if (options.headless)
        exitCode = runHeadless(engine, options, startup);
#ifdef __EMSCRIPTEN__
    else {
        // The page's test hooks read the scene and the scenario's dump between two frames.
        engine::TestDriver driver(engine);
        engine::ScenarioRunner runner(driver, {}, app.scenarioHooks());
        platform::runBrowserFrames({
            .frame = [&] { return windowFrame(engine, pacer, startup, false); },
            .scene = [&] { return engine.scenes().currentKey(); },
            .dump = [&] { return runner.dump().dump(); },
        });
    }
#else
    else
        runWindow(engine, pacer, startup);
#endif
    const RunTimes times{engine.timeMs() - gameBeganMs, msSince(runBegan), pacer.droppedMs()};
    if (!options.statsFile.empty() && !writeStats(stats, sdl, options, times)) {
        std::cerr << "wyldmere: cannot write the frame times to " << options.statsFile << "\n";
        if (exitCode == 0) exitCode = 1;
    }
    if (recorder
        && !sdl.platform().files.writeFileAtomic(options.recordFile,
                                                 recorder->text(engine.frameCount(), recordingEnd(app)))) {
        std::cerr << "wyldmere: cannot write the recording to " << options.recordFile << "\n";
        if (exitCode == 0) exitCode = 1;
    }
    return exitCode;
}
