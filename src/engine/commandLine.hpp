// The game's command line: what each option means, its defaults, and how the options turn
// into the engine's definition. Parsing is a pure function of the arguments and of the few
// facts main() reads from the machine, so that tests can run every case without a process.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {

// The wall clock's start of a headless run when no seed is given, in whole seconds.
constexpr int64_t kHeadlessEpochSeconds = 1798000000;

struct CommandLineOptions {
    std::string contentDir;
    std::string documentsDir;  // empty: the platform's own documents folder
    std::string device = "Desktop";
    std::string language = "en";
    std::string store = "google";
    int windowWidth = 1280;
    int windowHeight = 800;
    bool fullscreen = false;
    bool headless = false;
    std::string scriptFile;  // empty: no scenario
    std::string screenshotDir = ".";
    std::optional<uint64_t> seed;
    std::string statsFile;            // empty: frame times are not measured
    std::string recordFile;           // empty: play is not recorded
    bool desktopServices = false;     // headless too, the service panels a window draws
    std::optional<int> screenHeight;  // the device's screen in pixels; none: the platform's
    bool help = false;
};

// Facts of the machine that decide defaults.
struct CommandLineEnvironment {
    std::string defaultContentDir;  // the folder "content" beside the binary
    std::string lang;               // the LANG variable, possibly empty
};

struct CommandLineResult {
    CommandLineOptions options;
    std::string error;  // empty when the arguments were good
    bool ok() const { return error.empty(); }
};

using PathInspector = std::function<PathFacts(const std::string& path)>;

// Parses the arguments after the program name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args, const CommandLineEnvironment& environment);
// The same over main()'s argc and argv (argv[0] is skipped).
CommandLineResult parseCommandLine(int argc, const char* const* argv, const CommandLineEnvironment& environment);
// The interface language a LANG value names: its first two letters, else "en".
std::string languageFromLang(const std::string& lang);
// Why --record or --stats cannot have the file it names, as the console line says it, or
// empty when both can: each names a regular file or a new one, outside the documents folder,
// neither the scenario nor the other one, since both are written over.
std::string outputFilesProblem(const CommandLineOptions& options, const std::string& documentsDir,
                               const PathInspector& inspect);
// The help text printed by --help.
std::string commandLineUsage();
// The engine's definition for these options; screenHeightPx comes from the platform unless
// --screen-height names one.
EngineDef engineDefFor(const CommandLineOptions& options, int screenHeightPx);

}  // namespace engine
