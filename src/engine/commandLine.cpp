// Parsing of the game's command line. Every error names the option and what it needs, so
// a mistyped run says at once what went wrong.
#include "engine/commandLine.hpp"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

// Turns the program's arguments into options and those options into the engine's definition.
// Parsing first fills the defaults that depend on the machine, then walks the arguments once from
// left to right, so a repeated option keeps its last value, and stops at the first error. Which
// file an output option may write is a separate check over finished options, which asks about
// paths through the callback it is given. The limit below bounds both sides of the window and the
// screen height.
constexpr int kMaxWindowSide = 16384;

// Accepts decimal digits and nothing else: signs, spaces and empty text are refused. A number
// beyond 64 bits, such as 18446744073709551616, passes the digit loop but makes from_chars report
// an error, so it is refused rather than wrapped.
bool parseUnsigned(const std::string& text, uint64_t& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x: "1280x800" gives "1280" and "800", while "1280x" leaves an empty second
// half and "1x2x3" leaves "2x3", both refused by parseUnsigned.
bool parseWindow(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    uint64_t w = 0;
    uint64_t h = 0;
    if (!parseUnsigned(text.substr(0, x), w) || !parseUnsigned(text.substr(x + 1), h)) return false;
    // The range is checked while the numbers are still 64 bits wide, so the narrowing to int below
    // cannot lose anything. The outputs are set only after both sides pass.
    if (w < 1 || h < 1 || w > kMaxWindowSide || h > kMaxWindowSide) return false;
    width = int(w);
    height = int(h);
    return true;
}

}  // namespace

// A third letter means a longer code, which is not cut down: "de_DE.UTF-8" gives "de", but
// "fil_PH", "C" and an empty value give "en". The size tests come first so that no character past
// the end is read.
std::string languageFromLang(const std::string& lang) {
    if (lang.size() >= 2 && std::islower(static_cast<unsigned char>(lang[0]))
        && std::islower(static_cast<unsigned char>(lang[1]))
        && (lang.size() == 2 || !std::isalpha(static_cast<unsigned char>(lang[2]))))
        return lang.substr(0, 2);
    return "en";
}

// On an error the returned options hold whatever was read before it, so a caller must look at ok()
// before using them.
CommandLineResult parseCommandLine(const std::vector<std::string>& args, const CommandLineEnvironment& environment) {
    CommandLineResult result;
    CommandLineOptions& o = result.options;
    o.contentDir = environment.defaultContentDir;
    o.language = languageFromLang(environment.lang);

    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with two dashes are split, and at the first equals sign, so
        // "--content=a=b" has the value "a=b". From here on the option holds the bare name, which
        // is what the error messages print.
        if (size_t eq = option.find('='); option.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = option.substr(eq + 1);
            option = option.substr(0, eq);
        }
        // The value of an option that takes one: inline after '=', else the next argument.
        auto value = [&](const char* what, std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Moving the loop's own index on keeps the value from being read as an option in
                // the next round. The argument is taken as it stands, even if it begins with a
                // dash.
                out = args[++i];
            } else {
                result.error = option + " needs " + what;
                return false;
            }
            // Catches both "--content=" and an empty argument of its own. For several options an
            // empty string means "not given", so letting one through would quietly drop the
            // request.
            if (out.empty()) {
                result.error = option + " needs " + what + ", got an empty value";
                return false;
            }
            return true;
        };
        auto flag = [&](bool& out) -> bool {
            // Without this, "--headless=false" would switch the option on.
            if (inlineValue) {
                result.error = option + " takes no value";
                return false;
            }
            out = true;
            return true;
        };

        // Holds the raw text of values that still need converting; plain text options are written
        // straight into their field.
        std::string v;
        if (option == "--content") {
            if (!value("a folder", o.contentDir)) return result;
        } else if (option == "--documents") {
            if (!value("a folder", o.documentsDir)) return result;
        } else if (option == "--device") {
            if (!value("a device model", o.device)) return result;
        } else if (option == "--language") {
            if (!value("a language code", o.language)) return result;
        } else if (option == "--store") {
            if (!value("a store name", o.store)) return result;
        } else if (option == "--window") {
            if (!value("a size WIDTHxHEIGHT", v)) return result;
            if (!parseWindow(v, o.windowWidth, o.windowHeight))
                return fail("--window needs a size WIDTHxHEIGHT (1 to " + std::to_string(kMaxWindowSide)
                            + " each), got " + v);
        } else if (option == "--fullscreen") {
            if (!flag(o.fullscreen)) return result;
        } else if (option == "--headless") {
            if (!flag(o.headless)) return result;
        } else if (option == "--script") {
            if (!value("a scenario file", o.scriptFile)) return result;
        } else if (option == "--screenshot-dir") {
            if (!value("a folder", o.screenshotDir)) return result;
        } else if (option == "--seed") {
            if (!value("a whole number", v)) return result;
            uint64_t seed = 0;
            if (!parseUnsigned(v, seed)) return fail("--seed needs a whole number from 0 up, got " + v);
            o.seed = seed;
        } else if (option == "--stats") {
            if (!value("a file", o.statsFile)) return result;
        } else if (option == "--record") {
            if (!value("a file", o.recordFile)) return result;
        } else if (option == "--screen-height") {
            if (!value("a height in pixels", v)) return result;
            uint64_t height = 0;
            if (!parseUnsigned(v, height) || height < 1 || height > kMaxWindowSide)
                return fail("--screen-height needs a height in pixels (1 to " + std::to_string(kMaxWindowSide)
                            + "), got " + v);
            o.screenHeight = int(height);
        } else if (option == "--desktop-services") {
            if (!flag(o.desktopServices)) return result;
        } else if (option == "--help" || option == "-h") {
            // Parsing goes on after this, so a bad argument later on the line still yields an
            // error.
            if (!flag(o.help)) return result;
        } else if (option.rfind("-", 0) == 0) {
            // Must stay below the known options, since the prefix test matches them as well.
            return fail("unknown option " + option + " (see --help)");
        } else {
            return fail("unexpected argument " + option + " (see --help)");
        }
    }
    return result;
}

// Looks at --record before --stats and returns the first problem found. An output that was not
// asked for is skipped.
std::string outputFilesProblem(const CommandLineOptions& options, const std::string& documentsDir,
                               const PathInspector& inspect) {
    struct Named {
        const char* option;
        const std::string& path;
    };
    const Named outputs[] = {{"--record", options.recordFile}, {"--stats", options.statsFile}};
    const std::string documents = documentsDir.empty() ? "" : inspect(documentsDir).resolved;
    // Identities, when both paths have one, can tell that two differently spelled paths are one
    // file. Otherwise the resolved paths are compared.
    auto same = [](const PathFacts& a, const PathFacts& b) {
        return a.identity && b.identity ? *a.identity == *b.identity : a.resolved == b.resolved;
    };
    std::optional<PathFacts> script;
    if (!options.scriptFile.empty()) script = inspect(options.scriptFile);
    std::vector<std::pair<const Named*, PathFacts>> seen;
    for (const Named& output : outputs) {
        if (output.path.empty()) continue;
        const std::string named = std::string(output.option) + " " + output.path;
        const PathFacts facts = inspect(output.path);
        if (facts.kind == PathFacts::Kind::other)
            return named + " is a folder, a device, a pipe or a link, not a file to write";
        // The added slash keeps a sibling folder out of the match: with documents at /a/docs,
        // /a/docs/x is inside but /a/docs2/x is not.
        if (!documents.empty() && facts.resolved.rfind(documents + "/", 0) == 0)
            return named + " is inside the documents folder, whose saved files it would replace";
        if (script && same(facts, *script)) return named + " would write over the scenario it plays";
        for (const auto& [earlier, earlierFacts] : seen)
            if (same(facts, earlierFacts))
                return named + " is the file of " + earlier->option + " too; each needs a file of its own";
        // Remembered only after passing its own checks, so an output is compared with earlier ones
        // and never with itself. The stored pointer stays good because the array lives until the
        // function returns.
        seen.emplace_back(&output, facts);
    }
    return "";
}

CommandLineResult parseCommandLine(int argc, const char* const* argv, const CommandLineEnvironment& environment) {
    std::vector<std::string> args;
    // Starting at 1 also leaves the list empty when argc is 0.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseCommandLine(args, environment);
}

// The defaults named here are typed by hand and repeat the initial values in CommandLineOptions,
// so a change to one needs the other.
std::string commandLineUsage() {
    return "usage: wyldmere [options]\n"
           "  --content DIR         content folder (default: content beside the program)\n"
           "  --documents DIR       folder of saved files (default: the user's data folder)\n"
           "  --device MODEL        device model, e.g. iPad or Desktop (default: Desktop)\n"
           "  --language CODE       interface language (default: from LANG, else en)\n"
           "  --store NAME          target store (default: google)\n"
           "  --window WxH          window size in pixels (default: 1280x800)\n"
           "  --fullscreen          start in full screen\n"
           "  --headless            no window, no audio device, virtual clock\n"
           "  --script FILE         run a scenario, then exit with its result\n"
           "  --screenshot-dir DIR  where scenario screenshots and dumps go (default: .)\n"
           "  --seed N              random seed; headless, also the clock's start in seconds\n"
           "  --stats FILE          write each scene's frame times to FILE (JSON) at the end\n"
           "  --record FILE         write the run's input to FILE as a scenario that replays it\n"
           "  --screen-height PX    the device's screen height (default: the display's)\n"
           "  --desktop-services    headless too, the service panels a window draws (replays)\n"
           "  --help                this text\n";
}

EngineDef engineDefFor(const CommandLineOptions& options, int screenHeightPx) {
    EngineDef def;
    def.device.model = options.device;
    def.device.screenHeightPx = options.screenHeight.value_or(screenHeightPx);
    def.device.language = options.language;
    def.device.store = options.store;
    // The game's art comes in two content sizes: the older iOS devices' 960x640, and the rest.
    bool small = options.device.rfind("iP", 0) == 0;
    // Chosen by the device model alone: "iPad" gets 960x640 and "Desktop" 1280x800, whatever the
    // window size.
    def.contentWidth = small ? 960 : 1280;
    def.contentHeight = small ? 640 : 800;
    def.seed = options.seed.value_or(1);
    def.headless = options.headless;
    // A recorded window run tells the time as a headless one does, so that its replay,
    // headless with the same seed, reseeds the levels alike.
    def.wallClockFromLogic = !options.headless && !options.recordFile.empty();
    // With --seed 42, a headless or recorded run starts its clock at 42 seconds. Without a seed
    // the clock starts at kHeadlessEpochSeconds while the random seed is 1, so leaving the option
    // out is not the same run as --seed 1. This reads wallClockFromLogic, which must be set first.
    def.startEpochSeconds = options.headless || def.wallClockFromLogic
                                ? int64_t(options.seed.value_or(kHeadlessEpochSeconds))
                                : 0;
    return def;
}

}  // namespace engine
