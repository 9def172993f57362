// Scenario scripts and the test driver: how lines are read (comments, quotes, texts with
// spaces), what a passing run does to a small room, the exact message of each failing
// check, malformed scripts, the "expect played" cursor, the game's hooks, dumps and
// screenshots, and the gestures the driver plays.
#include "engine/scenario.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "engine/services.hpp"
#include "fakePlatform.hpp"

using namespace engine;
using enginetest::TestEngine;

namespace {

// A room with a text, a box that counts taps and clicks, a bell that starts two sounds at
// once, a crack that logs a fault when touched, a hidden ghost and a faded object in a
// half-transparent group. The back key asks
// for the hall.
struct Room : TestEngine {
    // Counts finished touches on the box. It lives in the room and not in the scene, so that a
    // test can read it after the script has moved on to another scene.
    int taps = 0;
    SoundHandle click, first, second;

    class RoomScene : public Scene {
    public:
        // The scene keeps a reference, so the room has to outlive it. That holds because the
        // engine, which runs the scene, is part of the room.
        explicit RoomScene(Room& room) : m_room(room) {}
        // The names given to the objects below are what scripts address, so renaming one changes
        // the meaning of the scripts and of the messages expected from them.
        void create(const std::any&) override {
            Engine& e = m_room.engine;
            Display& d = e.display();
            TextDef label;
            label.text = "Nothing yet";
            label.x = 200;
            label.y = 100;
            auto text = d.newText(&view(), label);
            text->name = "label";

            // A rectangle's position is its centre: the box covers 250 to 350 both ways. Tests
            // further down that cover part of the box, or tap near its edge, count on these
            // numbers.
            auto box = d.newRect(&view(), {300, 300, 100, 100, {1, 1, 1, 1}, "box"});
            // The listener takes a weak reference to the text and locks it on each use, so it
            // neither keeps the text alive nor writes to one that is gone.
            box->addTouchListener([this, text = text->ref()](const TouchEvent& event) {
                // A tap arrives as two events, began and ended. Counting at ended alone makes one
                // tap raise the counter by one and start one sound.
                if (event.phase == TouchEvent::Phase::ended) {
                    ++m_room.taps;
                    if (auto t = std::static_pointer_cast<Text>(text.lock()))
                        t->setText("Box tapped " + std::to_string(m_room.taps));
                    m_room.engine.audio().play(m_room.click);
                }
                // True marks the touch as handled, at began as well as at ended, so that it stops
                // here and goes no further.
                return true;
            });
            auto bell = d.newRect(&view(), {600, 300, 100, 100, {1, 1, 1, 1}, "bell"});
            // Both sounds start within one event, so no step lies between them. The order of the
            // two calls is the order in which "expect played" has to meet them.
            bell->addTouchListener([this](const TouchEvent& event) {
                if (event.phase == TouchEvent::Phase::ended) {
                    m_room.engine.audio().play(m_room.first);
                    m_room.engine.audio().play(m_room.second);
                }
                return true;
            });
            // Touching it logs a fault while the script itself asks for nothing wrong. This is how
            // a test sees that a fault in the game fails the run at the line that brought it up.
            auto crack = d.newRect(&view(), {800, 500, 50, 50, {1, 1, 1, 1}, "crack"});
            crack->addTouchListener([this](const TouchEvent& event) {
                if (event.phase == TouchEvent::Phase::ended)
                    m_room.engine.log().fault("room: the crack has no picture");
                return true;
            });
            // It stays in the scene though it is not shown, so a check that finds it hidden
            // differs from one that finds no object of that name.
            d.newRect(&view(), {900, 300, 50, 50, {1, 1, 1, 1}, "ghost"})->isVisible = false;
            // The group's 0.5 times the object's own 0.5 gives the 0.25 that scripts expect of
            // "faded": an alpha check sees what reaches the screen, not the object's own property.
            auto shade = d.newGroup(&view());
            shade->alpha = 0.5f;
            d.newRect(shade.get(), {100, 600, 50, 50, {1, 1, 1, 1}, "faded"})->alpha = 0.5f;
            // It answers the release and not the press, so one "key back" asks for the hall once.
            // The change is a request at first: the hall is the current scene after a further
            // step.
            e.runtime().addKeyListener(owner(), [&e](const KeyEvent& key) {
                if (key.key == "back" && !key.down) e.scenes().gotoScene("hall");
                return true;
            });
        }

    private:
        Room& m_room;
    };

    // The scene change asked for at the end takes effect in the one frame run here. Every test on
    // a room therefore starts inside the scene with a frame count of 1, and totals checked later
    // include that frame.
    Room() {
        engine.scenes().registerScene("room", [this] { return std::make_unique<RoomScene>(*this); });
        engine.scenes().registerScene("hall", [] { return std::make_unique<Scene>(); });
        click = engine.audio().loadSound("sounds/click.mp3");
        first = engine.audio().loadSound("sounds/first.mp3");
        second = engine.audio().loadSound("sounds/second.mp3");
        // Scripts call this file notes.txt: "expect file" looks in the documents folder. The text
        // ends in a line break, which a script has to write out within quotes.
        fake.files.files["documents/notes.txt"] = "two words\n";
        engine.scenes().gotoScene("room");
        frames(1);
    }

    // Each call makes a new driver and runner on the same room, so a second script finds the taps,
    // scenes and sounds the first one left behind. The hooks are taken by value, which lets a test
    // hand the same set to several runs. The path names the script for its includes and may be
    // empty when it has none.
    ScenarioResult run(const std::string& script, ScenarioHooks hooks = {}, const std::string& path = "") {
        TestDriver driver(engine);
        ScenarioRunner runner(driver, {"shots", &out}, std::move(hooks));
        return runner.run(script, path);
    }
    // The runner is given its address and prints there what a dump without a file name produces.
    std::ostringstream out;
};

// Each line is parsed alone. Words that select a form of a command become part of the verb, as in
// "tap if visible", while the arguments stay strings exactly as written: ".1" is not turned into
// "0.1".
TEST(ScenarioParse, LinesBecomeCommandsWithTheirArguments) {
    struct Case {
        std::string line;
        std::string verb;
        std::vector<std::string> args;
    };
    // The cases fix how quotes and # are read. A quoted "if" is an object's name, a bare one
    // before "visible" is the condition. A # starts a comment after a space but not inside quotes
    // or a word, so item#2 stays whole. A text that ends a command takes the rest of the line,
    // spaces included; quotes inside it are kept unless it begins with one, and then \n and \" are
    // unescaped.
    const Case cases[] = {
        {"tap   box  ", "tap", {"box"}},
        {"tap box\r", "tap", {"box"}},
        {"tap box  if   visible # when it shows", "tap if visible", {"box"}},
        {"tap \"if\" if visible", "tap if visible", {"if"}},
        {"tap letter at 0.5 .1", "tap at", {"letter", "0.5", ".1"}},
        {"tapxy 10.5 -3", "tapxy", {"10.5", "-3"}},
        {"touch cancelled 2 5 6", "touch", {"cancelled", "2", "5", "6"}},
        {"expect text label Box tapped 1   # a comment", "expect text", {"label", "Box tapped 1"}},
        {"expect text label \"Box # 1\"", "expect text", {"label", "Box # 1"}},
        {"expect text label \"\"", "expect text", {"label", ""}},
        {"expect text label He said \"hi\"", "expect text", {"label", "He said \"hi\""}},
        {"expect text label \"two\\nlines \\\"quoted\\\"\"", "expect text", {"label", "two\nlines \"quoted\""}},
        {"expect text label item#2", "expect text", {"label", "item#2"}},
        {"expect state playerName Ayşe Kaya", "expect state", {"playerName", "Ayşe Kaya"}},
        {"expect inventory anahtar,kanca", "expect inventory", {"anahtar,kanca"}},
        {"expect requested \"\"", "expect requested", {""}},
        {"dump", "dump", {}},
        {"dump state.json", "dump", {"state.json"}},
        {"screenshot level1/start.png", "screenshot", {"level1/start.png"}},
        {"expect file ./continueFromLevel.txt 2", "expect file", {"./continueFromLevel.txt", "2"}},
        {"wait 16.5", "wait", {"16.5"}},
        {"zoom 640 400 1.1", "zoom", {"640", "400", "1.1"}},
    };
    for (const auto& c : cases) {
        ParsedScenario parsed = parseScenario(c.line);
        ASSERT_EQ(parsed.error, "") << c.line;
        // Stops the test here if the count is off, since the next checks index the first command.
        ASSERT_EQ(parsed.commands.size(), 1u) << c.line;
        EXPECT_EQ(parsed.commands[0].verb, c.verb) << c.line;
        EXPECT_EQ(parsed.commands[0].args, c.args) << c.line;
    }
}

TEST(ScenarioParse, CommentsAndBlankLinesAreSkippedButCounted) {
    // The lines run: comment, empty, blanks, indented comment, frames (5), empty, suspend (7).
    // Skipped lines have to count, or messages would point at the wrong place in the script.
    ParsedScenario parsed = parseScenario("# a scenario\n\n   \n  # indented\nframes 2\n\nsuspend # pause\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].line, 5);
    EXPECT_EQ(parsed.commands[1].line, 7);
    EXPECT_EQ(parsed.commands[1].verb, "suspend");
}

// The mark's last byte and the text after it are separate literals because a hex escape takes in
// every hex digit that follows: written together, the f of "frames" would become part of the
// escape.
TEST(ScenarioParse, AByteOrderMarkBeforeTheFirstLineIsNoPartOfIt) {
    // As an editor on another system saves a file; only at the start is it taken away.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF"
         "frames 2\nsuspend\n",
         ""},
        {"\xEF\xBB\xBF"
         "# recorded\nframes 2\nsuspend\n",
         ""},
        {"frames 2\n\xEF\xBB\xBF"
         "suspend\n",
         "line 2: unknown command \"\xEF\xBB\xBF"
         "suspend\""},
    };
    for (const auto& [text, error] : cases) {
        ParsedScenario parsed = parseScenario(text);
        EXPECT_EQ(parsed.error, error) << text;
        // A script that fails to parse is judged by its message alone; the checks on commands
        // below are for those that parse.
        if (!error.empty()) continue;
        ASSERT_EQ(parsed.commands.size(), 2u) << text;
        EXPECT_EQ(parsed.commands[0].verb, "frames") << text;
    }
}

TEST(ScenarioRun, PassingScriptDrivesTheRoomAndChecksIt) {
    Room room;
    // The text is a raw string, so the \n in the notes.txt line reaches the parser as a backslash
    // and an n, and unescaping it is the parser's work. Two lines are less plain than they look: a
    // name that no object has passes as hidden, and alpha 1.005 passes for an opaque box because
    // alpha is compared with some tolerance. The expect lines take no frames, so the total below
    // is made up of the driving commands alone.
    ScenarioResult result = room.run(R"(# the room, start to end

expect scene room
expect text label Nothing yet
tap box   # the first tap
expect text label Box tapped 1
expect text label "Box tapped 1"
expect visible box
expect hidden ghost
expect hidden nothingOfThatName
expect alpha faded 0.25
expect alpha box 1.005
expect file save.txt absent
expect file notes.txt "two words\n"
frames 3
wait 100
key back
expect requested hall
frames 1
expect scene hall
)");
    EXPECT_TRUE(result.passed()) << result.message;
    // The three exit codes are told apart across these tests: 0 for a passed run, 1 for a failed
    // check, 2 for a script that could not be run at all.
    EXPECT_EQ(result.exitCode(), 0);
    EXPECT_EQ(room.taps, 1);
    // Set-up 1, tap 1, frames 3, wait 100 ms 6, key 1, frames 1.
    EXPECT_EQ(room.engine.frameCount(), 13u);
}

TEST(ScenarioRun, FailingExpectStopsTheRunAtItsLine) {
    Room room;
    // Two taps are written but one is counted: the check between them expects 2, finds 1 and ends
    // the run.
    ScenarioResult result = room.run("tap box\nexpect text label Box tapped 2\ntap box\n");
    EXPECT_EQ(result.status, ScenarioResult::Status::failed);
    EXPECT_EQ(result.exitCode(), 1);
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(result.message, "line 2: expected text of label \"Box tapped 2\", got \"Box tapped 1\"");
    EXPECT_EQ(room.taps, 1);  // the line after the failure never ran
}

// The messages are compared whole, since they are what a script's writer has to work from. Each
// names the line, what was expected and what was found, and a missing object reads differently
// from a hidden one. A bare absent asks that there be no file, while a quoted "absent" is text to
// compare with the content. A failed "expect played" lists every start not yet consumed, so the
// bell's case names both sounds.
TEST(ScenarioRun, EachFailedCheckSaysWhatItExpectedAndGot) {
    const std::pair<std::string, std::string> cases[] = {
        {"expect scene hall", "line 1: expected scene hall, got room"},
        {"expect requested nowhere", "line 1: expected requested nowhere, got room"},
        {"expect visible ghost", "line 1: expected ghost visible, got hidden"},
        {"expect hidden box", "line 1: expected box hidden, got visible"},
        {"expect visible nobody", "line 1: expected nobody visible, got no object named nobody"},
        {"expect alpha faded 0.3", "line 1: expected alpha of faded 0.3, got 0.25"},
        {"expect alpha nobody 1", "line 1: expected alpha of nobody 1, got no object named nobody"},
        {"expect text box Hi", "line 1: expected text of box \"Hi\", got a rectangle, not a text"},
        {"expect text label \"\"", "line 1: expected text of label \"\", got \"Nothing yet\""},
        {"expect file notes.txt absent", "line 1: expected file notes.txt absent, got \"two words\\n\""},
        {"expect file notes.txt \"absent\"", "line 1: expected file notes.txt \"absent\", got \"two words\\n\""},
        {"expect file save.txt {}", "line 1: expected file save.txt \"{}\", got absent"},
        {"expect state currentLevel 2", "line 1: expected state currentLevel 2, got no game state"},
        {"expect inventory \"\"", "line 1: expected inventory \"\", got no inventory"},
        {"expect played sounds/click.mp3",
         "line 1: expected played sounds/click.mp3, got nothing played since the last expect played"},
        {"tap bell\nexpect played sounds/click.mp3",
         "line 2: expected played sounds/click.mp3, got sounds/first.mp3, sounds/second.mp3"},
        {"expect achievement finder 1", "line 1: expected achievement finder 1, got 0"},
        {"tap nobody", "line 1: tap: no object named nobody"},
        {"tap nobody at 0.5 0.5", "line 1: tap at: no object named nobody"},
        {"drag box nobody", "line 1: drag: no object named nobody"},
        {"dragxy nobody 1 2", "line 1: dragxy: no object named nobody"},
        {"tap box\ntap crack\ntap box", "line 2: the game reported a fault: room: the crack has no picture"},
    };
    for (const auto& [script, message] : cases) {
        // A new room for each case: taps, played sounds and logged faults of one script would
        // otherwise show up in the next one's message.
        Room room;
        ScenarioResult result = room.run(script);
        EXPECT_EQ(result.status, ScenarioResult::Status::failed) << script;
        EXPECT_EQ(result.message, message) << script;
    }
}

TEST(ScenarioRun, MalformedScriptFailsBeforeAnythingRuns) {
    const std::pair<std::string, std::string> cases[] = {
        {"frames 2\njump 3", "line 2: unknown command \"jump\""},
        {"expect colour box red", "line 1: unknown command \"expect colour\""},
        {"\n\n# comment\nsuspend\nfrobnicate", "line 5: unknown command \"frobnicate\""},
        {"tapxy 10", "line 1: usage: tapxy X Y"},
        {"tap box extra", "line 1: too many arguments (usage: tap NAME)"},
        {"tap box if", "line 1: too many arguments (usage: tap NAME)"},
        {"tap box if hidden", "line 1: too many arguments (usage: tap NAME)"},
        {"tap box \"if\" visible", "line 1: too many arguments (usage: tap NAME)"},
        {"tap if visible", "line 1: too many arguments (usage: tap NAME)"},
        {"\"tap if visible\" box", "line 1: unknown command \"tap if visible\""},
        {"\"expect text\" label Hi", "line 1: unknown command \"expect text\""},
        {"tap box at 0.5", "line 1: usage: tap NAME at FX FY"},
        {"tap box at 0.5 0.5 0.5", "line 1: too many arguments (usage: tap NAME at FX FY)"},
        {"tap box at half 0", "line 1: tap at: \"half\" is not a number (usage: tap NAME at FX FY)"},
        {"tap box at 0 1.5", "line 1: tap at: 1.5 is out of range (0 to 1) (usage: tap NAME at FX FY)"},
        {"tap box at -0.1 0", "line 1: tap at: -0.1 is out of range (0 to 1) (usage: tap NAME at FX FY)"},
        {"wait soon", "line 1: wait: \"soon\" is not a time in ms from 0 up (usage: wait MS)"},
        {"wait -5", "line 1: wait: \"-5\" is not a time in ms from 0 up (usage: wait MS)"},
        {"frames 1.5", "line 1: frames: \"1.5\" is not a whole number from 0 up (usage: frames N)"},
        {"touch pressed 0 1 2",
         "line 1: touch: \"pressed\" is not a touch phase (usage: touch began|moved|ended|cancelled ID X Y)"},
        {"expect alpha box half", "line 1: expect alpha: \"half\" is not a number (usage: expect alpha NAME VALUE)"},
        {"expect text label", "line 1: usage: expect text NAME TEXT"},
        {"expect text label \"open", "line 1: unterminated quote"},
        {"screenshot", "line 1: usage: screenshot FILE.png"},
        {"key back sideways", "line 1: key: \"sideways\" is neither down nor up (usage: key NAME [down|up])"},
        {"framestart 2", "line 1: too many arguments (usage: framestart)"},
        // Numbers past what their command can mean: a wait of more frames than an int holds
        // would wait none at all.
        {"wait 36000000000", "line 1: wait: 36000000000 is out of range (0 to 3600000 ms) (usage: wait MS)"},
        {"wait 3600000.5", "line 1: wait: 3600000.5 is out of range (0 to 3600000 ms) (usage: wait MS)"},
        {"frames 216001", "line 1: frames: 216001 is out of range (0 to 216000) (usage: frames N)"},
        {"frames 99999999999999999999",
         "line 1: frames: 99999999999999999999 is out of range (0 to 216000) (usage: frames N)"},
        {"tapxy 1e300 0", "line 1: tapxy: 1e300 is out of range (-1000000 to 1000000) (usage: tapxy X Y)"},
        {"pinch 0 0 -2e6 5", "line 1: pinch: -2e6 is out of range (-1000000 to 1000000) (usage: pinch X Y FROM TO)"},
        {"touch began 1000001 1 2",
         "line 1: touch: 1000001 is out of range (0 to 1000000) (usage: touch began|moved|ended|cancelled ID X Y)"},
        {"expect achievement finder 4294967297",
         "line 1: expect achievement: 4294967297 is out of range (0 to 1000000) (usage: expect achievement NAME N)"},
        {"zoom 640 400 0", "line 1: zoom: \"0\" is not a factor above 0 (usage: zoom X Y FACTOR)"},
        {"zoom 640 400 -2", "line 1: zoom: \"-2\" is not a factor above 0 (usage: zoom X Y FACTOR)"},
        {"zoom 640 400 2e6", "line 1: zoom: 2e6 is out of range (above 0 to 1000000) (usage: zoom X Y FACTOR)"},
        // A script may be a player's recording: what it writes stays in the screenshot folder,
        // and what it reads back is a saved file of the game.
        {"dump /tmp/state.json",
         "line 1: dump: \"/tmp/state.json\" is not a file of the screenshot folder (usage: dump [FILE.json])"},
        {"screenshot ../x.png",
         "line 1: screenshot: \"../x.png\" is not a file of the screenshot folder (usage: screenshot FILE.png)"},
        {"screenshot shots/../../x.png",
         "line 1: screenshot: \"shots/../../x.png\" is not a file of the screenshot folder (usage: screenshot "
         "FILE.png)"},
        {"screenshot \"\"",
         "line 1: screenshot: \"\" is not a file of the screenshot folder (usage: screenshot FILE.png)"},
        {"expect file /etc/hostname x",
         "line 1: expect file: \"/etc/hostname\" is not a file of the documents folder (usage: expect file NAME "
         "TEXT|absent)"},
        {"expect file ../../.ssh/id_rsa absent",
         "line 1: expect file: \"../../.ssh/id_rsa\" is not a file of the documents folder (usage: expect file "
         "NAME TEXT|absent)"},
    };
    for (const auto& [script, message] : cases) {
        Room room;
        ScenarioResult result = room.run(script);
        EXPECT_EQ(result.status, ScenarioResult::Status::badScript) << script;
        EXPECT_EQ(result.exitCode(), 2) << script;
        EXPECT_EQ(result.message, message) << script;
        // The one frame is the room's own set-up. Any more would mean that part of a malformed
        // script had been played.
        EXPECT_EQ(room.engine.frameCount(), 1u) << script;
    }
    Room room;
    // Only the beginning is compared, as the message goes on to list the kinds of check; a kind
    // added further on does not break this test.
    EXPECT_TRUE(room.run("expect").message.starts_with("line 1: expect needs what to check: scene, requested"));
}

// A cursor moves through the log of started sounds. A match puts it just behind the start that
// matched, and whatever was passed over on the way counts as consumed too. After the bell,
// expecting the second sound therefore uses up the first as well, and a later check for the first
// finds nothing. A failed check reports what lies between the cursor and the end.
TEST(ScenarioRun, ExpectPlayedConsumesTheLogUpToWhatItMatched) {
    Room room;
    // Sounds started together are checked in the order they started; each start counts once.
    ScenarioResult passing = room.run(R"(tap box
expect played sounds/click.mp3
tap bell
expect played sounds/first.mp3
expect played sounds/second.mp3
tap box
tap box
expect played sounds/click.mp3
expect played sounds/click.mp3
)");
    EXPECT_TRUE(passing.passed()) << passing.message;

    const std::pair<std::string, std::string> failing[] = {
        {"tap box\nexpect played sounds/click.mp3\nexpect played sounds/click.mp3",
         "line 3: expected played sounds/click.mp3, got nothing played since the last expect played"},
        {"tap bell\nexpect played sounds/second.mp3\nexpect played sounds/first.mp3",
         "line 3: expected played sounds/first.mp3, got nothing played since the last expect played"},
        {"tap bell\nexpect played sounds/first.mp3\nexpect played sounds/click.mp3",
         "line 3: expected played sounds/click.mp3, got sounds/second.mp3"},
    };
    for (const auto& [script, message] : failing) {
        // The cases need a log that holds nothing but their own sounds, hence a new room for each.
        Room fresh;
        EXPECT_EQ(fresh.run(script).message, message) << script;
    }
}

TEST(ScenarioRun, ExpectPlayedKeepsItsPlaceWhenTheLogDropsOldStarts) {
    // The log is one start short of dropping its oldest half; the click fills it and the
    // bell's two sounds come after the drop. The filling starts share one channel, so the
    // room's sounds find free ones.
    const auto fill = [](Room& room) {
        // The loop plays one sound fewer than twice kPlayLogKeep: with a keep of 4 it would run
        // for i from 0 to 6, seven starts, and the eighth comes from the script's tap.
        for (size_t i = 0; i + 1 < 2 * Audio::kPlayLogKeep; ++i) room.engine.audio().play(room.first, {.channel = 1});
    };
    Room room;
    fill(room);
    ScenarioResult passing = room.run(R"(tap box
expect played sounds/click.mp3
tap bell
expect played sounds/first.mp3
expect played sounds/second.mp3
)");
    EXPECT_TRUE(passing.passed()) << passing.message;
    // Shows that old starts really were dropped during the run. If the limit were changed and no
    // drop took place, the checks above would still pass but would prove nothing.
    ASSERT_GT(room.engine.audio().playLogFirst(), 0u);

    Room again;
    fill(again);
    // After the drop the message has to list the bell's two sounds and nothing older. A cursor
    // kept as a plain position in the log would point elsewhere once the front half was gone.
    EXPECT_EQ(again.run("tap box\nexpect played sounds/click.mp3\ntap bell\nexpect played sounds/click.mp3").message,
              "line 4: expected played sounds/click.mp3, got sounds/first.mp3, sounds/second.mp3");
}

TEST(ScenarioRun, GameHooksAnswerStateInventoryAndAchievements) {
    ScenarioHooks hooks;
    const std::map<std::string, std::string> state = {{"currentLevel", "2"},
                                                      {"musicOn", "true"},
                                                      {"playerName", "Ayşe Kaya"}};
    // An empty optional means that the game has no such field, which the runner reports as "no
    // state field" and not as a wrong value. The map is captured by reference, so it has to live
    // as long as the hooks are used.
    hooks.state = [&](const std::string& field) -> std::optional<std::string> {
        auto it = state.find(field);
        return it == state.end() ? std::nullopt : std::optional(it->second);
    };
    // Given without a space after the comma, while the script below writes one: spacing between
    // items is ignored. Their order is not, as the swapped pair among the failing cases shows.
    hooks.inventory = [] { return std::optional<std::string>("anahtar,kanca"); };
    // The empty optional for an unknown name is what lets a script be refused before it runs; a
    // count of 0 would turn the mistake into an ordinary failed check.
    hooks.achievementCount = [](const std::string& name) -> std::optional<int> {
        return name == "finder" ? std::optional(2) : std::nullopt;
    };

    Room room;
    // Unlocked in the network service and not through a hook, so that the run without hooks
    // further down has something to count.
    room.engine.services().gameNetwork().unlockAchievement("com.wyldmere.lostLevels");
    // Values are compared by meaning where they have one: 2.0 equals 2 and TRUE equals true. The
    // match goes no further, since among the failing cases 1 is not accepted for true.
    ScenarioResult passing = room.run(R"(expect state currentLevel 2
expect state currentLevel 2.0
expect state musicOn TRUE
expect state playerName Ayşe Kaya
expect inventory anahtar, kanca
expect achievement finder 2
)",
                                      hooks);
    EXPECT_TRUE(passing.passed()) << passing.message;

    // Without the game's names, a name is the game network's identifier.
    EXPECT_TRUE(
        room.run("expect achievement com.wyldmere.lostLevels 1\nexpect achievement com.wyldmere.other 0").passed());
    // With them, a name the game does not have is a mistake in the script, found before it runs.
    ScenarioResult unknown = room.run("frames 1\nexpect achievement com.wyldmere.lostLevels 1", hooks);
    EXPECT_EQ(unknown.status, ScenarioResult::Status::badScript);
    EXPECT_EQ(unknown.message, "line 2: expect achievement: the game has no achievement named com.wyldmere.lostLevels");

    const std::pair<std::string, std::string> failing[] = {
        {"expect state currentLevel 3", "line 1: expected state currentLevel 3, got 2"},
        {"expect state lives 3", "line 1: expected state lives 3, got no state field lives"},
        {"expect state musicOn 1", "line 1: expected state musicOn 1, got true"},
        {"expect inventory kanca,anahtar", "line 1: expected inventory \"kanca,anahtar\", got \"anahtar,kanca\""},
        {"expect achievement finder 1", "line 1: expected achievement finder 1, got 2"},
    };
    // One room serves all of these, as a check that fails changes nothing the next one looks at.
    for (const auto& [script, message] : failing) EXPECT_EQ(room.run(script, hooks).message, message) << script;
}

TEST(ScenarioRun, FindTapsTheObjectThatASlotNamesOrSaysWhyItCannot) {
    ScenarioHooks hooks;
    // The three answers stand for an object that can be tapped, one that is hidden and one that
    // does not exist; any other slot names nothing. Each leads to a message of its own, and where
    // an object's name is known the message gives both the name and the slot.
    hooks.slotObject = [](const std::string& slot) -> std::optional<std::string> {
        if (slot == "slotLeft") return "box";
        if (slot == "slotMiddle") return "ghost";
        if (slot == "slotRight") return "nothingOfThatName";
        return std::nullopt;
    };
    Room room;
    ScenarioResult found = room.run("find slotLeft\nexpect text label Box tapped 1\n", hooks);
    EXPECT_TRUE(found.passed()) << found.message;

    const std::pair<std::string, std::string> failing[] = {
        {"find slotNone", "line 1: find: slotNone names no object"},
        {"find slotMiddle", "line 1: find: ghost (named by slotMiddle) is not on screen"},
        {"find slotRight", "line 1: find: no object named nothingOfThatName (named by slotRight)"},
    };
    for (const auto& [script, message] : failing) EXPECT_EQ(room.run(script, hooks).message, message) << script;
    EXPECT_EQ(room.run("find slotLeft").message, "line 1: find: the game names no objects by slot");
    // Still the one tap of the passing run: a find that fails must not touch anything, and the
    // hidden object is reported where a plain tap would have gone through.
    EXPECT_EQ(room.taps, 1);
}

// A hidden lid over the box and a visible sign beyond the left edge: a plain tap lands on
// either whatever the player could see, a tap "if visible" on neither.
TEST(ScenarioRun, TapIfVisibleTapsOnlyWhatIsShownOnScreen) {
    // The lid has the box's place and size but is hidden, so a touch aimed at it falls through to
    // the box. The sign is centred at x -100 with a width of 100 and so covers -150 to -50, wholly
    // outside the window.
    Room room;
    Display& d = room.engine.display();
    Group& view = room.engine.scenes().current()->view();
    d.newRect(&view, {300, 300, 100, 100, {1, 1, 1, 1}, "lid"})->isVisible = false;
    int signTaps = 0;
    d.newRect(&view, {-100, 300, 100, 100, {1, 1, 1, 1}, "sign"})->addTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::ended) ++signTaps;
        return true;
    });
    // A name no object has is passed over here like a hidden one, while a plain "tap nobody" fails
    // the run.
    ScenarioResult skipped = room.run("tap lid if visible\ntap sign if visible\ntap nobody if visible\n");
    EXPECT_TRUE(skipped.passed()) << skipped.message;
    EXPECT_EQ(room.taps, 0);
    EXPECT_EQ(signTaps, 0);
    EXPECT_EQ(room.engine.frameCount(), 1u);  // passing over an object takes no time

    ScenarioResult tapped = room.run("tap box if visible\nexpect text label Box tapped 1\ntap lid\ntap sign\n");
    EXPECT_TRUE(tapped.passed()) << tapped.message;
    // One tap was aimed at the box, the other at the hidden lid above it.
    EXPECT_EQ(room.taps, 2);
    EXPECT_EQ(signTaps, 1);
}

// A bar over the box's lower part takes every touch there, the box's centre among them; a
// tap at the top of the box's bounds reaches the box.
TEST(ScenarioRun, TapAtTapsThePointOfTheObjectsBoundsPastWhatCoversItsCentre) {
    // The bar covers y 290 to 370 and x 200 to 400, in front of the box, which covers 250 to 350
    // both ways. The box's centre at 300 lies under the bar, and its uppermost 40 units stay free.
    Room room;
    int barTaps = 0;
    auto bar = room.engine.display().newRect(&room.engine.scenes().current()->view(),
                                             {300, 330, 200, 80, {1, 1, 1, 1}, "bar"});
    bar->addTouchListener([&](const TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::ended) ++barTaps;
        return true;
    });
    // The fractions run from the upper left corner of the bounds. At 0.5 0.1 the touch falls on
    // (300, 260), above the bar, and reaches the box. At 1 0.9 it falls on (350, 340), which the
    // bar covers, as it does the centre hit by the plain tap. That makes one tap for the box and
    // two for the bar.
    ScenarioResult result = room.run("tap box\ntap box at 0.5 0.1\nexpect text label Box tapped 1\ntap box at 1 0.9\n");
    EXPECT_TRUE(result.passed()) << result.message;
    EXPECT_EQ(room.taps, 1);
    EXPECT_EQ(barTaps, 2);
}

// Scripts of a play put together from others: the top one in plays/, the levels beside it,
// a shared step one folder down, and a few that go wrong.
struct IncludingRoom : Room {
    // The files exist in the fake file system alone. An include path is meant from the folder of
    // the file that holds it, so the same step is called steps/tapOnce.txt from plays/ and
    // ../steps/tapOnce.txt from plays/steps/.
    IncludingRoom() {
        auto& files = fake.files.files;
        // It expects a total of 2, its own tap and the included one, so it passes only in a room
        // where the box has not been tapped before.
        files["plays/tapTwice.txt"] = "tap box\ninclude steps/tapOnce.txt\nexpect text label Box tapped 2\n";
        files["plays/steps/tapOnce.txt"] = "# one more tap\ntap box\n";
        files["plays/steps/back.txt"] = "include ../steps/tapOnce.txt\n";
        files["plays/wrongCount.txt"] = "tap box\n\nexpect text label Box tapped 5\n";
        files["plays/nested.txt"] = "frames 1\ninclude steps/wrong.txt\n";
        files["plays/steps/wrong.txt"] = "expect scene hall\n";
        files["plays/malformed.txt"] = "frames 1\n\njump 3\n";
        files["plays/self.txt"] = "frames 1\ninclude self.txt\n";
        // The two include each other from different folders. The second way to ping.txt is written
        // plays/steps/../ping.txt, so the circle is noticed only if paths are reduced to one form
        // before they are compared.
        files["plays/ping.txt"] = "include steps/pong.txt\n";
        files["plays/steps/pong.txt"] = "frames 1\ninclude ../ping.txt\n";
        files["plays/lost.txt"] = "include nowhere.txt\n";
    }
    // The script is handed over as text, and plays/top.txt is not among the files. The path serves
    // to find the includes and to name the script in the chain of a circular include.
    ScenarioResult play(const std::string& script) { return run(script, {}, "plays/top.txt"); }
};

TEST(ScenarioInclude, IncludedCommandsRunInPlaceWithPathsFromTheIncludingFile) {
    IncludingRoom room;
    // tapTwice.txt names its step from plays/; back.txt goes up from plays/steps/ and down again.
    ScenarioResult result = room.play(R"(include tapTwice.txt
include "steps/tapOnce.txt"   # a quoted path, then a comment
expect text label Box tapped 3
include steps/back.txt
expect text label Box tapped 4
)");
    EXPECT_TRUE(result.passed()) << result.message;
    EXPECT_EQ(room.taps, 4);
}

TEST(ScenarioInclude, AFailureNamesTheFileAndLineItHappenedIn) {
    struct Case {
        std::string script;
        ScenarioResult::Status status;
        std::string file;  // where the result says it failed
        int line;
        std::string message;
    };
    // The file in a result is given from the top script's folder and is empty for the top script
    // itself, whose messages then begin with the plain line number. An include that cannot be read
    // is blamed on the line that asks for it, in the file that holds that line. A circle is
    // reported with the whole chain of files. The last case shows that the top script counts as
    // part of the chain, though it was passed in as text.
    const Case cases[] = {
        {"include wrongCount.txt", ScenarioResult::Status::failed, "wrongCount.txt", 3,
         "wrongCount.txt line 3: expected text of label \"Box tapped 5\", got \"Box tapped 1\""},
        {"frames 1\ninclude nested.txt", ScenarioResult::Status::failed, "steps/wrong.txt", 1,
         "steps/wrong.txt line 1: expected scene hall, got room"},
        // Once the include is over, lines are the top script's again.
        {"include steps/tapOnce.txt\nexpect text label Box tapped 9", ScenarioResult::Status::failed, "", 2,
         "line 2: expected text of label \"Box tapped 9\", got \"Box tapped 1\""},
        {"include malformed.txt", ScenarioResult::Status::badScript, "malformed.txt", 3,
         "malformed.txt line 3: unknown command \"jump\""},
        {"frames 1\ninclude lost.txt", ScenarioResult::Status::badScript, "lost.txt", 1,
         "lost.txt line 1: include: cannot read plays/nowhere.txt"},
        {"include missing.txt", ScenarioResult::Status::badScript, "", 1,
         "line 1: include: cannot read plays/missing.txt"},
        {"include \"\"", ScenarioResult::Status::badScript, "", 1, "line 1: usage: include FILE"},
        {"include", ScenarioResult::Status::badScript, "", 1, "line 1: usage: include FILE"},
        {"include self.txt", ScenarioResult::Status::badScript, "self.txt", 2,
         "self.txt line 2: include: self.txt includes itself (top.txt -> self.txt -> self.txt)"},
        {"include ping.txt", ScenarioResult::Status::badScript, "steps/pong.txt", 2,
         "steps/pong.txt line 2: include: ping.txt includes itself (top.txt -> ping.txt -> steps/pong.txt -> "
         "ping.txt)"},
        {"include top.txt", ScenarioResult::Status::badScript, "", 1,
         "line 1: include: top.txt includes itself (top.txt -> top.txt)"},
    };
    for (const auto& c : cases) {
        // A new room for each case, since some scripts tap the box before they fail and their
        // messages contain the count.
        IncludingRoom room;
        ScenarioResult result = room.play(c.script);
        EXPECT_EQ(result.status, c.status) << c.script;
        EXPECT_EQ(result.file, c.file) << c.script;
        EXPECT_EQ(result.line, c.line) << c.script;
        EXPECT_EQ(result.message, c.message) << c.script;
        // A malformed include stops the run before anything is driven.
        if (c.status == ScenarioResult::Status::badScript) {
            EXPECT_EQ(room.engine.frameCount(), 1u) << c.script;
        }
    }
}

// A renderer that remembers where frames were saved.
struct SavingRenderer : enginetest::FakeRenderer {
    std::vector<std::string> saved;
    // Reports success without writing a file, so the recorded path is the only trace a screenshot
    // leaves here.
    bool saveFrame(const std::string& path) override {
        saved.push_back(path);
        return true;
    }
};

// The engine is put together by hand because the renderer has to be the recording one; the
// remaining parts of the platform come from the fake. They are declared before the engine, which
// uses them until it is destroyed.
TEST(ScenarioRun, ScreenshotsAndDumpsGoIntoTheScreenshotFolder) {
    enginetest::FakePlatform fake;
    SavingRenderer renderer;
    Platform platform{fake.clock, renderer, fake.audio, fake.events, fake.files, fake.browser};
    // The sink drops every line, which keeps the log out of the test's output.
    Log log{[](const std::string&) {}};
    EngineDef def;
    def.headless = true;
    Engine engine(platform, def, log);
    engine.scenes().registerScene("plain", [&engine] {
        struct Plain : Scene {
            explicit Plain(Engine& e) : engine(e) {}
            void create(const std::any&) override {
                TextDef def;
                def.text = "Hello";
                engine.display().newText(&view(), def)->name = "greeting";
            }
            Engine& engine;
        };
        return std::make_unique<Plain>(engine);
    });
    // The change is asked for but not yet made. The script's "frames 1" runs the step that creates
    // the scene, and without it the dump would not show the greeting.
    engine.scenes().gotoScene("plain");

    ScenarioHooks hooks;
    // What this returns goes into the dump under "game", next to the engine's own entries for the
    // scene and its objects.
    hooks.dumpGame = [] { return nlohmann::json{{"currentLevel", 4}}; };
    std::ostringstream out;
    TestDriver driver(engine);
    ScenarioRunner runner(driver, {"shots", &out}, hooks);
    ScenarioResult result = runner.run("frames 1\nscreenshot first.png\ndump\ndump state.json\n");
    ASSERT_TRUE(result.passed()) << result.message;

    EXPECT_EQ(renderer.saved, (std::vector<std::string>{"shots/first.png"}));
    // Parsing the whole output also proves that the dump with a file name printed nothing: a
    // second document after the first would be a parse error.
    nlohmann::json printed = nlohmann::json::parse(out.str());
    // Has to come before the lookup by index, which would add an empty entry for a missing file
    // and blur the reason for the failure.
    ASSERT_TRUE(fake.files.files.count("shots/state.json"));
    EXPECT_EQ(nlohmann::json::parse(fake.files.files["shots/state.json"]), printed);
    EXPECT_EQ(printed["scene"], "plain");
    EXPECT_EQ(printed["game"], (nlohmann::json{{"currentLevel", 4}}));
    // The scene's view is named after its key, and lists first.
    ASSERT_EQ(printed["objects"].size(), 2u);
    EXPECT_EQ(printed["objects"][0]["name"], "plain");
    const nlohmann::json& greeting = printed["objects"][1];
    EXPECT_EQ(greeting["name"], "greeting");
    EXPECT_EQ(greeting["kind"], "text");
    EXPECT_EQ(greeting["text"], "Hello");
    EXPECT_EQ(greeting["visible"], true);
    EXPECT_EQ(greeting["alpha"], 1.0);
}

// A renderer whose screenshot files are written later: a path that holds "full" fails with
// the disk's words once written, one that holds "unreadable" fails at once. Its failures are
// told latest first, and only when waited for unless `toldEarly`, as a slow disk might.
struct LateWritingRenderer : enginetest::FakeRenderer {
    bool toldEarly = false;
    // Raised before it is used, so the first write gets 1 and 0 is left to mean that no write was
    // started.
    uint64_t lastTicket = 0;
    std::vector<FrameWrite> failed;  // not yet told
    // The paths in the order they were waited for, which lets a test see which commands wait and
    // for which file.
    std::vector<std::string> waitedFor;
    // Holds the flag of the latest call only. Read after a run, it tells whether the run's last
    // look at the failures waited for the writes still under way.
    bool lastTakeWaited = false;
    // There are three outcomes. A frame that cannot be read back returns ticket 0 and its reason
    // at once. A full disk returns a ticket with no error, and the failure is put by to be told
    // later. Anything else gets a ticket and is not heard of again.
    FrameWrite startFrameWrite(const std::string& path) override {
        if (path.find("unreadable") != std::string::npos) return {0, path, "the frame could not be read back"};
        ++lastTicket;
        if (path.find("full") != std::string::npos) failed.push_back({lastTicket, path, "No space left on device"});
        return {lastTicket, path, ""};
    }
    void waitForFrameWrites(const std::string& path) override { waitedFor.push_back(path); }
    // Failures not yet due stay in the list; those that are told are removed, so each is told
    // once. The reverse order keeps the runner from taking the first one it hears of for the first
    // that happened: with full.png and then full2.png, full2.png is told first, yet the run has to
    // fail at the line of full.png.
    std::vector<FrameWrite> takeFailedFrameWrites(bool wait) override {
        lastTakeWaited = wait;
        if (!wait && !toldEarly) return {};
        std::vector<FrameWrite> told(failed.rbegin(), failed.rend());
        failed.clear();
        return told;
    }
};

// Members are set up in the order they are declared, and this order matters: the platform refers
// to the fake and the renderer, and the engine is built from the platform and the log.
struct LateWritingRoom {
    enginetest::FakePlatform fake;
    LateWritingRenderer renderer;
    Platform platform{fake.clock, renderer, fake.audio, fake.events, fake.files, fake.browser};
    Log log{[](const std::string&) {}};
    Engine engine{platform, EngineDef{.headless = true}, log};
    LateWritingRoom() {
        engine.scenes().registerScene("plain", [] { return std::make_unique<Scene>(); });
        engine.scenes().gotoScene("plain");
        // The failing screenshot stands between two frames in an included file, so its failure has
        // to be traced back to that file and line after the include is over.
        fake.files.files["plays/steps/shots.txt"] = "frames 1\nscreenshot full.png\nframes 1\n";
    }
    ScenarioResult play(const std::string& script) {
        TestDriver driver(engine);
        ScenarioRunner runner(driver, {"shots", &out});
        return runner.run(script, "plays/top.txt");
    }
    std::ostringstream out;
};

// A screenshot whose file fails to be written after the script has gone on fails the run at
// its own line, with the path and the reason, whatever failed after it; the run never ends
// before every write has.
TEST(ScenarioRun, AScreenshotThatFailsLateFailsTheRunAtItsLine) {
    struct Case {
        std::string script;
        bool toldEarly;
        ScenarioResult::Status status;
        std::string file;
        int line;
        std::string message;
        uint64_t steps;  // the logic steps the run played: how far it went
    };
    const std::string full = "screenshot: could not write shots/full.png: No space left on device";
    const Case cases[] = {
        {"screenshot a.png\nframes 2\n", false, ScenarioResult::Status::passed, "", 0, "", 2},
        {"frames 1\nscreenshot full.png\nframes 2\n", false, ScenarioResult::Status::failed, "", 2, "line 2: " + full,
         3},
        {"frames 1\nscreenshot full.png\nframes 2\n", true, ScenarioResult::Status::failed, "", 2, "line 2: " + full,
         1},
        {"screenshot a.png\nscreenshot full.png\nscreenshot full2.png\n", false, ScenarioResult::Status::failed, "", 2,
         "line 2: " + full, 0},
        {"screenshot full.png\nexpect scene hall\n", false, ScenarioResult::Status::failed, "", 1, "line 1: " + full,
         0},
        {"include steps/shots.txt\nframes 1\n", false, ScenarioResult::Status::failed, "steps/shots.txt", 2,
         "steps/shots.txt line 2: " + full, 3},
        {"frames 1\nscreenshot unreadable.png\nframes 1\n", false, ScenarioResult::Status::failed, "", 2,
         "line 2: screenshot: could not write shots/unreadable.png: the frame could not be read back", 1},
    };
    for (const Case& c : cases) {
        LateWritingRoom room;
        room.renderer.toldEarly = c.toldEarly;
        // The difference is taken so that the count covers the script alone, whatever the engine
        // had run before it.
        const uint64_t framesBefore = room.engine.frameCount();
        ScenarioResult result = room.play(c.script);
        EXPECT_EQ(result.status, c.status) << c.script;
        EXPECT_EQ(result.exitCode(), c.status == ScenarioResult::Status::passed ? 0 : 1) << c.script;
        EXPECT_EQ(result.file, c.file) << c.script;
        EXPECT_EQ(result.line, c.line) << c.script;
        EXPECT_EQ(result.message, c.message) << c.script;
        EXPECT_EQ(room.engine.frameCount() - framesBefore, c.steps) << c.script;
        // Holds for the failing runs as well as the passing one: however a run ends, its last look
        // at the failures waits for the writes.
        EXPECT_TRUE(room.renderer.lastTakeWaited) << c.script;
    }
}

TEST(ScenarioRun, ExpectFileAndDumpWaitForAScreenshotOfTheirFile) {
    LateWritingRoom room;
    ScenarioResult result = room.play("screenshot x.png\nexpect file notes.txt absent\ndump x.png\ndump\n");
    ASSERT_TRUE(result.passed()) << result.message;
    // One wait each for "expect file" and "dump x.png", with the folder in the path. The
    // screenshot and the dump without a file add none, as neither reads or replaces a file that
    // may still be in the writing. Without the wait, a late screenshot could land on top of the
    // dump of the same name.
    EXPECT_EQ(room.renderer.waitedFor, (std::vector<std::string>{"documents/notes.txt", "shots/x.png"}));
    // This renderer writes no files at all, so what is found under this name can only have come
    // from the dump.
    EXPECT_TRUE(room.fake.files.files.count("shots/x.png"));
}

TEST(TestDriver, WaitRunsWholeFramesRoundingUp) {
    // A frame lasts 1000/60 ms, about 16.67. So 16 ms fit into one frame and 17 need a second,
    // while 500 and 1000 come out even at 30 and 60 and must not gain a frame through rounding
    // errors.
    const std::pair<double, int> cases[] = {{0, 0}, {1, 1}, {16, 1}, {17, 2}, {500, 30}, {1000, 60}, {1001, 61}};
    for (const auto& [ms, frames] : cases) EXPECT_EQ(TestDriver::framesFor(ms), frames) << ms;
}

// Records the touches no object handled, with the frame each arrived in.
struct Recorder : TestEngine {
    // One line for each touch, such as "began 0 10,20 @0": phase, id, position and the frame count
    // at that moment. The tests compare these strings whole.
    std::vector<std::string> events;
    Recorder() {
        // There are no objects in the way here, so every touch the driver plays gets as far as
        // this listener.
        engine.runtime().addTouchListener(kRunOwner, [this](const TouchEvent& e) {
            // Indexed by the phase's number, so the words have to stand in the same order as the
            // values of TouchEvent::Phase.
            static const char* kPhase[] = {"began", "moved", "ended", "cancelled"};
            std::ostringstream line;
            line << kPhase[int(e.phase)] << " " << e.id << " " << e.position.x << "," << e.position.y << " @"
                 << engine.frameCount();
            events.push_back(line.str());
            return true;
        });
        // The pinch plays touches 1 and 2 at the same time, so more than one has to be let
        // through.
        engine.touch().setMultitouch(true);
    }
};

TEST(TestDriver, TapDragAndPinchSpreadOverFrames) {
    Recorder tap;
    TestDriver(tap.engine).tapAt({10, 20});
    // Began and ended lie one frame apart, so the game runs a step with the finger down. The
    // parentheses around the expected list are needed because the commas inside its braces would
    // otherwise split the macro's arguments.
    EXPECT_EQ(tap.events, (std::vector<std::string>{"began 0 10,20 @0", "ended 0 10,20 @1"}));

    Recorder drag;
    TestDriver(drag.engine).dragBetween({0, 0}, {100, 50});
    // Two more than the moves, for began and ended. The test stops here on another count, because
    // the checks below reach into the list by index.
    ASSERT_EQ(drag.events.size(), size_t(TestDriver::kDragSteps + 2));
    EXPECT_EQ(drag.events.front(), "began 0 0,0 @0");
    // The first of ten equal moves: a tenth of (100, 50) is (10, 5). The tenth arrives at the goal
    // in frame 10, and the finger is lifted there a frame later without moving again.
    EXPECT_EQ(drag.events[1], "moved 0 10,5 @1");
    EXPECT_EQ(drag.events[TestDriver::kDragSteps], "moved 0 100,50 @10");
    EXPECT_EQ(drag.events.back(), "ended 0 100,50 @11");

    Recorder pinch;
    // The numbers are the distance between the two fingers, shared equally to the left and right
    // of the centre. At 100 they stand at 640 - 50 = 590 and 640 + 50 = 690, at 300 at 490 and
    // 790. Both fingers act in every frame, which doubles the number of events.
    TestDriver(pinch.engine).pinch({640, 400}, 100, 300);
    ASSERT_EQ(pinch.events.size(), size_t(2 * (TestDriver::kPinchSteps + 2)));
    EXPECT_EQ((std::vector<std::string>(pinch.events.begin(), pinch.events.begin() + 2)),
              (std::vector<std::string>{"began 1 590,400 @0", "began 2 690,400 @0"}));
    EXPECT_EQ((std::vector<std::string>(pinch.events.end() - 4, pinch.events.end())),
              (std::vector<std::string>{"moved 1 490,400 @10", "moved 2 790,400 @10", "ended 1 490,400 @11",
                                        "ended 2 790,400 @11"}));
}

TEST(TestDriver, TapLandsOnTheCentreOfWhatTheObjectCoversOnScreen) {
    TestEngine t;
    auto group = t.engine.display().newGroup(&t.engine.sceneRoot());
    group->x = 200;
    group->y = 200;
    // Position and scale of the group both count: the target's centre lies at 200 + 2 * 50 = 300
    // across and 200 + 2 * 0 = 200 down. A tap at the target's own (50, 0) would miss it.
    group->xScale = group->yScale = 2;
    auto target = t.engine.display().newRect(group.get(), {50, 0, 100, 50, {1, 1, 1, 1}, "target"});
    std::vector<Vec2> hits;
    target->addTouchListener([&](const TouchEvent& e) {
        hits.push_back(e.position);
        return true;
    });
    ASSERT_TRUE(TestDriver(t.engine).tap("target"));
    // Began and ended, and the second is the one compared. The size is asserted first because the
    // next lines index it.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[1].x, 300);
    EXPECT_FLOAT_EQ(hits[1].y, 200);
    // An unknown name is told by the return value, and it is left to the caller to make a message
    // of it.
    EXPECT_FALSE(TestDriver(t.engine).tap("nothing"));
}

}  // namespace
