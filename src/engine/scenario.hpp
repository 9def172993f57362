// Scenario scripts: a plain text file of commands, one a line, that drives the game through
// the test driver and checks what it shows, plays and saves. '#' at the start of a word
// begins a comment (quote a text that holds one); blank lines are skipped. A text argument
// runs to the end of the line; a whole text in double quotes is unquoted ("" is the empty
// text, and \" \\ \n \t are understood inside quotes).
//
// A run stops at the first failed expect with "line N: expected ..., got ..."; a command that
// cannot be carried out (an object that does not exist, a screenshot that cannot be written)
// stops it with "line N: ...", and so does a fault that the game logs during a command
// (engine/log.hpp). The whole script is read before anything runs, so a malformed
// line fails the run at once without driving the game.
//
// A screenshot's frame is drawn and read at its line, and its file is compressed and written
// while the script goes on; the run ends only once every file is written. A write that fails
// late stops the run after the command then under way, with the screenshot's own line ("line
// N: screenshot: could not write PATH: why"); of several, the first is told. "expect file"
// and "dump FILE" wait for a screenshot still being written to the file they name.
//
// A few checks have rules of their own: "expect hidden" holds for a name that no object has
// (a removed object cannot be seen); "expect played" consumes the play log up to the entry
// it matched, so consecutive checks name sounds in the order they started and each start
// counts once; "expect file NAME absent" asks for no file, while "absent" in quotes is text.
// "quit" sends the exit notification and the script goes on, so that it can check what
// the game saved. A script may be a player's recording, so it stays in its folders: the
// files of "screenshot" and "dump" are relative paths inside the screenshot folder, and
// "expect file" names a file of the documents folder; an absolute path or a ".." is a
// malformed line.
//
// "zoom X Y FACTOR" is a pinch that comes as one step, as Ctrl + wheel gives it: what is
// under the point grows by FACTOR (above 0) and nothing is touched.
//
// "key NAME" presses and releases a key with a frame between; "key NAME down" and "key NAME
// up" deliver one half at once, for a recording that holds a key as long as the player did.
// "framestart" moves the clock on to the next frame's time, so that the input after it, up
// to the next frames or wait, arrives as a window's does: as that frame begins, before its
// listeners, timers and tweens run. Play recorded in a window replays exactly through it.
//
// "find SLOT" taps the centre of the object that a name slot names, which the game tells
// through its slotObject hook; it fails when the slot is empty or the object is not on screen.
// "tap NAME if visible" taps the object's centre when it is shown and that centre lies on
// screen, and does nothing otherwise (nor for a name that no object has), so that one script
// plays a level whichever place the game drew for what it hides. "tap NAME at FX FY" taps
// the point at those fractions of the object's bounds on screen (0 0 its top-left corner,
// 1 1 its bottom-right), for an object partly covered, whatever the size of the content area.
//
// "include FILE" runs another script's commands in its place, so that the walkthroughs of
// single levels compose into longer plays. The path is relative to the including file's
// folder. Includes are read with the script, before anything runs: a file that cannot be
// read, or one that includes itself directly or through others, makes the script malformed.
// A message about a line of an included file names that file ("level7.txt line 12: ..."),
// as seen from the top script's folder; a line of the top script keeps "line N: ...".
//
// The game's own data (its state, inventory and names of achievements) reaches the runner
// through ScenarioHooks; a check whose hook is missing fails with a "got" that says so.
// Achievements otherwise count the unlock requests in the engine's service log.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/driver.hpp"

namespace engine {

struct ScenarioHooks {
    // A GameState member as text ("2", "true", "anahtar"); nullopt when there is no such field.
    std::function<std::optional<std::string>(const std::string& field)> state;
    // Unlock requests sent so far for an achievement by the game's name for it; nullopt when
    // the game has no such one, which makes a script that names it a bad script. Without
    // this hook a name is taken as the game network's identifier.
    std::function<std::optional<int>(const std::string& name)> achievementCount;
    // The inventory's ids, left to right, joined with commas; nullopt when there is none.
    std::function<std::optional<std::string>()> inventory;
    // The name of the object that a name slot of the current scene names ("slotLeft" ->
    // "Hammer"); nullopt when the slot is empty or the scene has no such slot.
    std::function<std::optional<std::string>(const std::string& slot)> slotObject;
    // The game's part of a dump.
    std::function<nlohmann::json()> dumpGame;
};

struct ScenarioCommand {
    int line = 0;
    std::string file;               // the included file it comes from; empty in the top script
    std::string verb;               // "tap", "expect text", ...
    std::vector<std::string> args;  // unquoted, in the order the command takes them
    bool quotedText = false;        // its text argument was written in quotes
};

struct ParsedScenario {
    std::vector<ScenarioCommand> commands;
    int line = 0;       // of the malformed line
    std::string file;   // the included file that holds it; empty in the top script
    std::string error;  // "line N: ..." (or "FILE line N: ...") when a line is malformed
};

struct ScenarioResult {
    enum class Status { passed, failed, badScript };
    Status status = Status::passed;
    int line = 0;         // of the command that failed
    std::string file;     // the included file that holds it; empty in the top script
    std::string message;  // "line N: ..." (or "FILE line N: ...") unless passed
    bool passed() const { return status == Status::passed; }
    int exitCode() const;  // 0 passed, 1 failed, 2 bad script
};

// The largest script a run reads: far beyond any real one, and a bound for a file without end.
inline constexpr size_t kMaxScenarioBytes = size_t(4) << 20;

// A text in double quotes, as a script's line reads it back whole (\" \\ \n \t escaped).
std::string quoteScenarioText(const std::string& text);

// Reads a whole script (after a byte-order mark, if it starts with one); stops at the first
// malformed line. A number out of its command's
// range (a wait beyond an hour, a coordinate beyond a million) is a malformed line. Includes
// stay commands of their own.
ParsedScenario parseScenario(const std::string& text);

// The text of a script file by its path; nullopt when it cannot be read.
using ScenarioReader = std::function<std::optional<std::string>(const std::string& path)>;
// Reads a whole script that lives at scriptPath, with every file it includes read through
// `read` and put in place of its include; stops at the first malformed line of any of them.
ParsedScenario loadScenario(const std::string& text, const std::string& scriptPath, const ScenarioReader& read);

struct ScenarioConfig {
    std::string screenshotDir = ".";  // screenshots and dump files go here
    std::ostream* out = nullptr;      // where "dump" without a file prints (default: stdout)
};

class ScenarioRunner {
public:
    ScenarioRunner(TestDriver& driver, ScenarioConfig config, ScenarioHooks hooks = {});

    // Reads and runs a script that lives at scriptPath (its includes are found from there,
    // through the platform's files); the result says how it ended.
    ScenarioResult run(const std::string& scriptText, const std::string& scriptPath = "");
    // The state of the game as a dump writes it.
    nlohmann::json dump();

private:
    // An error message without its line number, or nothing when the command went well.
    // A bad-script result for the first check that names what the game does not have.
    std::optional<ScenarioResult> unknownName(const ParsedScenario& parsed) const;
    std::optional<std::string> execute(const ScenarioCommand& command);
    std::optional<std::string> expect(const ScenarioCommand& command);
    std::optional<std::string> find(const std::string& slot);
    // Shown, with the centre that a tap lands on inside the content area.
    bool isOnScreen(const DisplayObject& object);
    std::string outputPath(const std::string& file) const;
    // The failed result that a screenshot's write left, when one failed: the first of them, at
    // its own line. With `wait`, once every write started has ended.
    std::optional<ScenarioResult> failedScreenshot(bool wait);
    static std::string screenshotFailure(const std::string& path, const std::string& reason);

    // A screenshot whose file may still be being written, and where the script asked for it.
    struct PendingShot {
        uint64_t ticket = 0;
        int line = 0;
        std::string file;
    };

    TestDriver& m_driver;
    ScenarioConfig m_config;
    ScenarioHooks m_hooks;
    size_t m_playedCursor = 0;  // into the audio play log: what expect played has consumed
    std::vector<PendingShot> m_pendingShots;
};

}  // namespace engine
