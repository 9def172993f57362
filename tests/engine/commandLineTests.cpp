// The command line: what each good argument list sets, the message of each bad one, the
// language taken from LANG, and the engine definition the options lead to.
#include "engine/commandLine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Feeds tables of argument lists to the parser and compares the outcome with a hand-written
// expectation: a dump of the options, an exact message or the fields of the engine definition. The
// parses share this environment, which supplies the content folder and the language when the
// arguments name neither, so defaults() has to change together with it. Parsed options then go on
// to the check of output files, which asks a made-up machine about paths, or to engineDefFor,
// which turns them into what the engine starts with. The tests keep no state between them, so
// their order does not matter.
const CommandLineEnvironment kEnvironment{"/opt/wyldmere/content", "tr_TR.UTF-8"};

// Every field, so that a case compares the whole result and an option that sets too much shows.
std::string describe(const CommandLineOptions& o) {
    std::ostringstream out;
    // An absent seed prints as none, so leaving the seed out and asking for seed 0 give different
    // text; printing *o.seed alone would be undefined when it is empty.
    out << "content=" << o.contentDir << " documents=" << o.documentsDir << " device=" << o.device
        << " language=" << o.language << " store=" << o.store << " window=" << o.windowWidth << "x" << o.windowHeight
        << " fullscreen=" << o.fullscreen << " headless=" << o.headless << " script=" << o.scriptFile
        << " screenshots=" << o.screenshotDir << " seed=" << (o.seed ? std::to_string(*o.seed) : "none")
        << " stats=" << o.statsFile << " record=" << o.recordFile << " desktopServices=" << o.desktopServices
        << " help=" << o.help;
    return out.str();
}

// What an empty argument list must give: the folder is copied from kEnvironment, and tr is what
// its tr_TR.UTF-8 comes down to. As tr is not the en that an unusable LANG falls back to, a parse
// that lost the environment's language would show in the comparisons.
CommandLineOptions defaults() {
    CommandLineOptions o;
    o.contentDir = "/opt/wyldmere/content";
    o.language = "tr";
    return o;
}

TEST(CommandLine, GoodArgumentsSetTheirOptionsAndNothingElse) {
    struct Case {
        std::vector<std::string> args;
        // Edits a copy of defaults() into the expected result, so a case names just the fields its
        // arguments change and the rest must keep their default values.
        std::function<void(CommandLineOptions&)> expect;
    };
    const Case cases[] = {
        {{}, [](auto&) {}},
        {{"--content", "c", "--documents", "d"},
         [](auto& o) {
             o.contentDir = "c";
             o.documentsDir = "d";
         }},
        {{"--device", "iPad"}, [](auto& o) { o.device = "iPad"; }},
        {{"--language", "de", "--store", "amazon"},
         [](auto& o) {
             o.language = "de";
             o.store = "amazon";
         }},
        {{"--window", "1600x800"},
         [](auto& o) {
             o.windowWidth = 1600;
             o.windowHeight = 800;
         }},
        {{"--fullscreen", "--headless"},
         [](auto& o) {
             o.fullscreen = true;
             o.headless = true;
         }},
        {{"--script", "a b.txt", "--screenshot-dir", "out"},
         [](auto& o) {
             o.scriptFile = "a b.txt";
             o.screenshotDir = "out";
         }},
        {{"--seed", "0"}, [](auto& o) { o.seed = 0; }},
        {{"--stats", "frames.json"}, [](auto& o) { o.statsFile = "frames.json"; }},
        {{"--record", "play.txt"}, [](auto& o) { o.recordFile = "play.txt"; }},
        {{"--desktop-services"}, [](auto& o) { o.desktopServices = true; }},
        {{"--screen-height", "1440"}, [](auto& o) { o.screenHeight = 1440; }},
        {{"--seed", "18446744073709551615"}, [](auto& o) { o.seed = 18446744073709551615ull; }},
        {{"--help"}, [](auto& o) { o.help = true; }},
        {{"--window=800x600", "--store=apple"},
         [](auto& o) {
             // An option and its value may be joined by an equals sign; the joined form must fill
             // the same fields as the form with two arguments.
             o.windowWidth = 800;
             o.windowHeight = 600;
             o.store = "apple";
         }},
        {{"--device", "A", "--device", "B"}, [](auto& o) { o.device = "B"; }},  // the last one wins
    };
    for (const auto& c : cases) {
        CommandLineResult result = parseCommandLine(c.args, kEnvironment);
        CommandLineOptions expected = defaults();
        c.expect(expected);
        // The joined arguments serve only as the label of a failure; for the empty list the label
        // is empty too.
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        EXPECT_TRUE(result.ok()) << joined << ": " << result.error;
        EXPECT_EQ(describe(result.options), describe(expected)) << joined;
    }
}

// Messages are compared whole, so rewording one in the parser means changing it here. A value that
// is absent and a value that is empty are told apart: --record alone "needs a file", while
// --record= adds "got an empty value".
TEST(CommandLine, BadArgumentsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The sizes probe both ends of the range 1 to 16384: 0x800 is a width of 0 and not a
    // hexadecimal number, and 99999 is too wide. The seed 18446744073709551616 is one more than 64
    // unsigned bits hold, the largest of which the good cases accept. In the last case a good
    // --headless comes first and must not hide the missing value after it.
    const Case cases[] = {
        {{"--content"}, "--content needs a folder"},
        {{"--script", ""}, "--script needs a scenario file, got an empty value"},
        {{"--window", "1600"}, "--window needs a size WIDTHxHEIGHT (1 to 16384 each), got 1600"},
        {{"--window", "0x800"}, "--window needs a size WIDTHxHEIGHT (1 to 16384 each), got 0x800"},
        {{"--window", "-5x800"}, "--window needs a size WIDTHxHEIGHT (1 to 16384 each), got -5x800"},
        {{"--window", "800x600x2"}, "--window needs a size WIDTHxHEIGHT (1 to 16384 each), got 800x600x2"},
        {{"--window", "99999x800"}, "--window needs a size WIDTHxHEIGHT (1 to 16384 each), got 99999x800"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 up, got -1"},
        {{"--seed", "12abc"}, "--seed needs a whole number from 0 up, got 12abc"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number from 0 up, got 18446744073709551616"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--desktop-services=on"}, "--desktop-services takes no value"},
        {{"--screen-height", "0"}, "--screen-height needs a height in pixels (1 to 16384), got 0"},
        {{"--screen-height", "tall"}, "--screen-height needs a height in pixels (1 to 16384), got tall"},
        {{"--stats"}, "--stats needs a file"},
        {{"--record"}, "--record needs a file"},
        {{"--record="}, "--record needs a file, got an empty value"},
        {{"--speed", "2"}, "unknown option --speed (see --help)"},
        {{"level3"}, "unexpected argument level3 (see --help)"},
        {{"--headless", "--seed"}, "--seed needs a whole number"},
    };
    for (const auto& c : cases) {
        CommandLineResult result = parseCommandLine(c.args, kEnvironment);
        // The label is the first argument, so each case here needs at least one; an empty list
        // would read past the end of the vector.
        EXPECT_EQ(result.error, c.error) << c.args[0];
    }
}

// A small machine: the documents folder, a scenario reached through a link in its folder, a
// hard link to it elsewhere, a device, a pipe and a link where files are written.
PathFacts onTheMachine(const std::string& path) {
    using Kind = PathFacts::Kind;
    struct Entry {
        const char* path;
        PathFacts facts;
    };
    // The identity shared by the three entries that are one file. The first two also agree in
    // their resolved path, but /backup/same-inode.txt does not, so this pair is all that shows it
    // to be the scenario.
    const std::pair<uint64_t, uint64_t> scenario{1, 10};
    const Entry machine[] = {
        {"/home/ada/docs/preferences.json", {Kind::regularFile, "/home/ada/docs/preferences.json", {{1, 3}}}},
        {"docs/new.txt", {Kind::missing, "/home/ada/docs/new.txt", {}}},
        {"play.txt", {Kind::regularFile, "/home/ada/play.txt", scenario}},
        {"./shortcut/../play.txt", {Kind::regularFile, "/home/ada/play.txt", scenario}},
        {"/backup/same-inode.txt", {Kind::regularFile, "/backup/same-inode.txt", scenario}},
        {"old-stats.json", {Kind::regularFile, "/home/ada/old-stats.json", {{1, 11}}}},
        {"/dev/null", {Kind::other, "/dev/null", {{5, 1}}}},
        {"fifo", {Kind::other, "/home/ada/fifo", {{1, 12}}}},
        {"link.txt", {Kind::other, "/etc/passwd", {{1, 13}}}},
        {"docs", {Kind::other, "/home/ada/docs", {{1, 2}}}},
    };
    for (const Entry& entry : machine)
        if (path == entry.path) return entry.facts;
    return {Kind::missing, "/home/ada/" + path, {}};
}

// Covers which files the two outputs may take. An existing plain file such as old-stats.json may
// be replaced, but not the scenario being played, the other output, a file in the documents folder
// or anything that is not a plain file.
TEST(CommandLine, RecordAndStatsWriteOnlyFilesOfTheirOwn) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    // Some cases sit close to a rule's edge. docs-like-name.json resolves to
    // /home/ada/docs-like-name.json, which begins with the letters of the documents folder
    // /home/ada/docs yet lies outside it, so it is allowed. out.txt does not exist and thus has no
    // identity pair, and still the two outputs must be seen to clash. docs/new.txt is refused
    // although there is nothing there yet to replace.
    const Case cases[] = {
        {{"--record", "new.txt", "--stats", "old-stats.json", "--script", "play.txt"}, ""},
        {{"--stats", "docs-like-name.json"}, ""},
        {{"--stats", "play.txt", "--script", "play.txt"}, "--stats play.txt would write over the scenario it plays"},
        {{"--script", "./shortcut/../play.txt", "--record", "/backup/same-inode.txt"},
         "--record /backup/same-inode.txt would write over the scenario it plays"},
        {{"--record", "out.txt", "--stats", "out.txt"},
         "--stats out.txt is the file of --record too; each needs a file of its own"},
        {{"--record", "/dev/null"}, "--record /dev/null is a folder, a device, a pipe or a link, not a file to write"},
        {{"--stats", "fifo"}, "--stats fifo is a folder, a device, a pipe or a link, not a file to write"},
        {{"--record", "link.txt"}, "--record link.txt is a folder, a device, a pipe or a link, not a file to write"},
        {{"--stats", "docs"}, "--stats docs is a folder, a device, a pipe or a link, not a file to write"},
        {{"--record", "/home/ada/docs/preferences.json"},
         "--record /home/ada/docs/preferences.json is inside the documents folder, whose saved files it would "
         "replace"},
        {{"--stats", "docs/new.txt"},
         "--stats docs/new.txt is inside the documents folder, whose saved files it would replace"},
    };
    for (const auto& c : cases) {
        CommandLineResult parsed = parseCommandLine(c.args, kEnvironment);
        // The arguments themselves must parse, since the problem is about files and is found in a
        // later call; a failed assertion ends the whole test, so the remaining cases do not run.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        // The documents folder is handed over as the relative docs, which the machine resolves to
        // /home/ada/docs, so the check has to compare resolved paths. The label is the second
        // argument, the value of the case's first option, so each case needs two.
        EXPECT_EQ(outputFilesProblem(parsed.options, "docs", onTheMachine), c.problem) << c.args[1];
    }
}

TEST(CommandLine, ArgcArgvSkipsTheProgramName) {
    // The count passed below includes the program name. If that name were kept, it would be
    // refused as an unexpected argument, like level3 among the bad cases. This array has no
    // closing null pointer, so the count must match its length.
    const char* argv[] = {"wyldmere", "--headless", "--seed", "7"};
    CommandLineResult result = parseCommandLine(4, argv, kEnvironment);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.seed, 7u);
}

TEST(CommandLine, LanguageComesFromTheFirstTwoLettersOfLang) {
    // Two letters count when they are the whole language part: fr_FR gives fr and de stays de, but
    // deu gives en and is not cut down to de. The names C and POSIX and an empty value give en as
    // well.
    const std::pair<std::string, std::string> cases[] = {
        {"tr_TR.UTF-8", "tr"}, {"de", "de"},      {"fr_FR", "fr"}, {"", "en"},
        {"C", "en"},           {"C.UTF-8", "en"}, {"POSIX", "en"}, {"deu", "en"},
    };
    for (const auto& [lang, language] : cases) EXPECT_EQ(languageFromLang(lang), language) << lang;
}

TEST(CommandLine, EngineDefinitionFollowsTheOptions) {
    struct Case {
        std::vector<std::string> args;
        float contentWidth, contentHeight;
        uint64_t seed;
        int64_t startEpochSeconds;
        // This field and the next have defaults and stand last, so most cases can leave them out;
        // the values are given by position, and a new field belongs after them.
        bool wallClockFromLogic = false;
        int screenHeightPx = 1440;  // the platform's, below
    };
    // Device names match by exact case: iPad gets 960 by 640, while ipad is treated like an
    // unknown device and gets 1280 by 800. Without a seed the engine gets 1. Headless runs start
    // their clock at the seed when one is given, here 42, and otherwise at kHeadlessEpochSeconds.
    const Case cases[] = {
        {{}, 1280, 800, 1, 0},
        {{"--device", "iPad"}, 960, 640, 1, 0},
        {{"--device", "iPhone4,1"}, 960, 640, 1, 0},
        {{"--device", "ipad"}, 1280, 800, 1, 0},
        {{"--device", "Kindle Fire"}, 1280, 800, 1, 0},
        {{"--headless"}, 1280, 800, 1, kHeadlessEpochSeconds},
        {{"--headless", "--seed", "42"}, 1280, 800, 42, 42},
        {{"--seed", "42"}, 1280, 800, 42, 0},  // a window keeps the real clock
        // ... unless it is recorded: then its replay must meet the same seeds headless.
        {{"--seed", "42", "--record", "r.txt"}, 1280, 800, 42, 42, true},
        {{"--headless", "--record", "r.txt"}, 1280, 800, 1, kHeadlessEpochSeconds},
        {{"--screen-height", "2160"}, 1280, 800, 1, 0, false, 2160},
    };
    for (const auto& c : cases) {
        CommandLineResult result = parseCommandLine(c.args, kEnvironment);
        ASSERT_TRUE(result.ok()) << result.error;
        // 1440 plays the screen height the platform reports; it reaches the definition unless
        // --screen-height gives another, as 2160 does in the last case.
        EngineDef def = engineDefFor(result.options, 1440);
        // back() on an empty list is undefined, so the case without arguments gets a name of its
        // own.
        std::string name = c.args.empty() ? "defaults" : c.args.back();
        EXPECT_EQ(def.contentWidth, c.contentWidth) << name;
        EXPECT_EQ(def.contentHeight, c.contentHeight) << name;
        EXPECT_EQ(def.seed, c.seed) << name;
        EXPECT_EQ(def.headless, result.options.headless) << name;
        EXPECT_EQ(def.startEpochSeconds, c.startEpochSeconds) << name;
        EXPECT_EQ(def.wallClockFromLogic, c.wallClockFromLogic) << name;
        EXPECT_EQ(def.device.screenHeightPx, c.screenHeightPx) << name;
        EXPECT_EQ(def.device.model, result.options.device) << name;
        // No case passes --language or --store, so these two lines hold the language taken from
        // kEnvironment and the store used when none is chosen.
        EXPECT_EQ(def.device.language, "tr") << name;
        EXPECT_EQ(def.device.store, "google") << name;
    }
}

}  // namespace
