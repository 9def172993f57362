// The recorder of play: the lines it writes for each kind of input and for the frames
// between, coordinates that read back as the same floats, when a copy of the file is due,
// and the whole point of it: a recorded run, replayed as a scenario in a fresh engine,
// delivers the same input at the same frame and clock time, whether it came from the test
// driver or from a window's queue.
#include "engine/inputRecorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scenario.hpp"
#include "fakePlatform.hpp"

using namespace engine;
using enginetest::TestEngine;

namespace {

// The frames argument is the whole count of frames run before the input, not the gap since the
// last one; the recorder works out the gaps. atStart marks input that arrives as a frame begins,
// which is written under a framestart line.
DeliveredInput touchAt(uint64_t frames, TouchEvent::Phase phase, int id, float x, float y, bool atStart = false) {
    return {.kind = DeliveredInput::Kind::touch,
            .phase = phase,
            .touchId = id,
            .position = {x, y},
            .framesBefore = frames,
            .atFrameStart = atStart};
}

// Takes no atStart, so a key built here counts as arriving between frames and gets no framestart
// line.
DeliveredInput keyAt(uint64_t frames, const std::string& key, bool down) {
    return {.kind = DeliveredInput::Kind::key, .key = key, .down = down, .framesBefore = frames};
}

DeliveredInput systemAt(uint64_t frames, SystemEvent event, bool atStart = false) {
    return {.kind = DeliveredInput::Kind::system, .system = event, .framesBefore = frames, .atFrameStart = atStart};
}

TEST(InputRecorder, WritesEachInputAfterTheFramesBeforeIt) {
    using P = TouchEvent::Phase;
    // The empty second note comes out as a bare "#", and the second setting names the dump that
    // ends the script.
    InputRecorder recorder({{"made by a test", ""}, "end.json"});
    // The counts must not go down, since a frames line holds the difference between neighbours: 3
    // then 5 gives "frames 2", and the two inputs at 2 share one frames line.
    for (const DeliveredInput& input : {
             touchAt(0, P::began, 0, 10.5f, 20),
             touchAt(2, P::began, 1, 100, 200),
             touchAt(2, P::began, 2, 300, -4),
             touchAt(3, P::moved, 1, 99.25f, 200),
             touchAt(5, P::ended, 1, 99.25f, 200),
             touchAt(5, P::cancelled, 2, 300, -4),
             keyAt(5, "back", true),
             keyAt(6, "back", false),
             keyAt(6, "left shift", true),
             systemAt(7, SystemEvent::suspend),
             systemAt(10, SystemEvent::resume),
             // A window's input: one framestart for all that arrives as that frame begins.
             touchAt(216'100, P::began, 0, 1, 2, true),
             systemAt(216'100, SystemEvent::exit, true),
             touchAt(216'101, P::ended, 0, 1, 2, true),
         })
        recorder.add(input);
    // The argument is the count at which the run stopped, so 216103 after a last input at 216101
    // gives the closing "frames 2". The wait from 10 to 216100 is 216090 frames, written in two
    // lines as 216000 and 90, with the running total after each.
    EXPECT_EQ(recorder.text(216'103),
              "# made by a test\n"
              "#\n"
              "touch began 0 10.5 20\n"
              "frames 2  # frame 2\n"
              "touch began 1 100 200\n"
              "touch began 2 300 -4\n"
              "frames 1  # frame 3\n"
              "touch moved 1 99.25 200\n"
              "frames 2  # frame 5\n"
              "touch ended 1 99.25 200\n"
              "touch cancelled 2 300 -4\n"
              "key back down\n"
              "frames 1  # frame 6\n"
              "key back up\n"
              "key \"left shift\" down\n"
              "frames 1  # frame 7\n"
              "suspend\n"
              "frames 3  # frame 10\n"
              "resume\n"
              "frames 216000  # frame 216010\n"
              "frames 90  # frame 216100\n"
              "framestart\n"
              "touch began 0 1 2\n"
              "quit\n"
              "frames 1  # frame 216101\n"
              "framestart\n"
              "touch ended 0 1 2\n"
              "frames 2  # frame 216103\n"
              "dump end.json\n");
    // Matching the expected text is not enough: the scenario parser itself has to accept it, split
    // wait, quoted key name and framestart lines included.
    EXPECT_TRUE(parseScenario(recorder.text(216'103)).error.empty());
}

TEST(InputRecorder, TheLastCopyChecksThatTheReplayEndsWhereTheRunDid) {
    InputRecorder recorder({{}, "end.json"});
    recorder.add(touchAt(2, TouchEvent::Phase::began, 0, 5, 6));
    // Passing a RecordingEnd adds the expect lines after the dump. That order matters, because a
    // failed expect ends the replay and the dump must already be on disk to be looked at.
    const std::string ending = recorder.text(4, RecordingEnd{"hall", {{"currentLevel", "3"}}});
    EXPECT_TRUE(
        ending.ends_with("frames 2  # frame 4\n"
                         "dump end.json\n"
                         "expect scene hall\n"
                         "expect state currentLevel 3\n"))
        << ending;
    // A replay that goes elsewhere (here: no scene at all) fails after leaving its dump.
    TestEngine replay;
    TestDriver driver(replay.engine);
    ScenarioRunner runner(driver, {"shots"});
    ScenarioResult result = runner.run(ending);
    EXPECT_EQ(result.status, ScenarioResult::Status::failed);
    // With no notes the script has no header, so its lines are frames, touch, frames, dump, and
    // the scene check is the fifth.
    EXPECT_EQ(result.message, "line 5: expected scene hall, got no scene");
    EXPECT_TRUE(replay.fake.files.files.count("shots/end.json"));
}

TEST(InputRecorder, PlayPastWhatAReplayReadsIsToldOnce) {
    // The long note makes the header count: if its 3000 characters were left out of the size, the
    // recorder would tell of the bound some 3000 bytes late, far beyond the 200 allowed below.
    InputRecorder recorder({{std::string(3000, 'c'), "how it was recorded"}, "end.json"});
    uint64_t frame = 0;
    bool told = false;
    // A round adds a frames line and a touch line, about 50 bytes together, so the bound is passed
    // long before the second condition; that one just keeps a recorder that tells nothing from
    // looping for good.
    while (!told && frame < kMaxScenarioBytes) {
        recorder.add(touchAt(++frame, TouchEvent::Phase::moved, 0, 123.25f, 456.5f));
        told = recorder.takePastReplayBound();
    }
    ASSERT_TRUE(told);
    // Told as the file grew past the bound by its last lines, not long after.
    const size_t size = recorder.text(frame).size();
    EXPECT_GT(size, kMaxScenarioBytes);
    EXPECT_LT(size, kMaxScenarioBytes + 200);
    // The file stays past the bound from here on, so the answer must have been used up by the one
    // call that returned true.
    for (int more = 0; more < 1000; ++more) {
        recorder.add(touchAt(++frame, TouchEvent::Phase::moved, 0, 1, 2));
        EXPECT_FALSE(recorder.takePastReplayBound());
    }
}

TEST(InputRecorder, CoordinatesReadBackAsTheSameFloats) {
    // Chosen to need care: a negative zero, a third that has no exact decimal form, very small and
    // large values, and ones that need up to nine significant digits to come back unchanged.
    std::vector<float> values = {0.0f,  -0.0f,       0.1f,       1.0f / 3.0f, 639.99994f,
                                 1e-7f, -123456.79f, 999999.94f, 524288.03f};
    // A fixed seed, so a value that fails once fails again on the next run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-2000, 2000);
    for (int i = 0; i < 2000; ++i) values.push_back(anywhere(random));
    std::string script;
    // Ending the touch before the next begins lets one id serve for all the values. The script has
    // no frames lines, so the input goes in without the clock moving.
    for (float value : values) {
        const std::string x = InputRecorder::formatCoordinate(value);
        script += "touch began 0 " + x + " 0\ntouch ended 0 " + x + " 0\n";
    }
    TestEngine room;
    std::vector<float> seen;
    room.engine.runtime().addTouchListener(kRunOwner, [&](const TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::began) seen.push_back(e.position.x);
        return true;
    });
    TestDriver driver(room.engine);
    ScenarioRunner runner(driver, {});
    ScenarioResult result = runner.run(script);
    ASSERT_TRUE(result.passed()) << result.message;
    // Must stop the test on a mismatch, as the loop below indexes both lists by the same count.
    ASSERT_EQ(seen.size(), values.size());
    // Negative zero equals zero when floats are compared, so the comparison of the lists after
    // this loop would miss a lost sign.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(std::signbit(seen[i]), std::signbit(values[i])) << InputRecorder::formatCoordinate(values[i]);
    EXPECT_EQ(seen, values);
}

TEST(InputRecorder, ACopyIsDueEverySoOftenAndAfterASuspend) {
    // The last setting is the number of frames between copies.
    InputRecorder recorder({{}, "end.json", 300});
    EXPECT_FALSE(recorder.isWriteDue(299));
    EXPECT_TRUE(recorder.isWriteDue(300));
    recorder.markWritten(300);
    EXPECT_FALSE(recorder.isWriteDue(301));
    // A suspended game may not come back, so a suspend makes a copy due at once, one frame after
    // the last one was written.
    recorder.add(systemAt(301, SystemEvent::suspend));
    EXPECT_TRUE(recorder.isWriteDue(301));
    // Writing clears what the suspend asked for and starts the count afresh from 301: at 600 just
    // 299 frames have passed, at 601 the full 300.
    recorder.markWritten(301);
    EXPECT_FALSE(recorder.isWriteDue(600));
    EXPECT_TRUE(recorder.isWriteDue(601));
}

// An engine whose run hears every input and every frame, and starts two timers at each
// touch that begins, so that a touch a frame late or at another clock time shows.
struct Listening : TestEngine {
    // One line for each thing heard, in order. Two runs are the same if these lists are equal, so
    // whatever should be compared has to be noted here.
    std::vector<std::string> heard;
    std::shared_ptr<Rectangle> zoomable;

    Listening() {
        fake.renderer.output = {1000, 700};  // letterboxed: window pixels are not content units
        // Both plays below hold two touches down at the same time.
        engine.touch().setMultitouch(true);
        Runtime& r = engine.runtime();
        r.addTouchListener(kRunOwner, [this](const TouchEvent& e) {
            char line[160];
            // Nine significant digits tell any two different floats apart, so a coordinate off by
            // the smallest step still changes the line.
            std::snprintf(line, sizeof line, "touch %d %d %.9g %.9g", int(e.phase), e.id, double(e.position.x),
                          double(e.position.y));
            note(line);
            if (e.phase == TouchEvent::Phase::began)
                for (double delay : {0.0, 25.0})
                    engine.runtime().performWithDelay(kRunOwner, delay, [this, delay](const TimerEvent&) {
                        note("timer " + std::to_string(int(delay)));
                    });
            return true;
        });
        r.addKeyListener(kRunOwner, [this](const KeyEvent& e) {
            note("key " + e.key + (e.down ? " down" : " up"));
            return true;
        });
        r.addSystemListener(kRunOwner, [this](SystemEvent e) { note("system " + std::to_string(int(e))); });
        // Noting the frames themselves shows on which side of a frame's listeners an input came,
        // which the clock time alone might not.
        r.addFrameListener(kRunOwner, [this] { note("frame"); });
        // A picture that takes zooms and lets every touch through to the run's listener.
        zoomable = engine.display().newRect(&engine.sceneRoot(), {500, 350, 2000, 2000, {}, "picture"});
        zoomable->setZoomListener([this](const ZoomEvent& e) {
            char line[160];
            std::snprintf(line, sizeof line, "zoom %.9g %.9g %.9g", double(e.position.x), double(e.position.y),
                          double(e.factor));
            note(line);
            return true;
        });
    }
    // The clock's time and the order among the frames' own listeners place each input; the
    // frame count is left out, as a replayed window input reads the last frame's.
    void note(const std::string& what) {
        // Seventeen significant digits are enough to tell any two doubles apart, so the times must
        // match exactly.
        char at[64];
        std::snprintf(at, sizeof at, "%.17g ", engine.timeMs());
        heard.push_back(at + what);
    }
};

TEST(InputRecorder, AReplayDeliversTheSameInputAtTheSameFrameAndTime) {
    using P = TouchEvent::Phase;
    struct Case {
        const char* name;
        void (*play)(Listening& run, TestDriver& driver);
    };
    const Case cases[] = {
        {"the test driver's input, between frames",
         [](Listening&, TestDriver& d) {
             d.frames(3);
             d.tapAt({101.3f, 202.7f});
             d.zoom({321.7f, 123.45f}, 1.1f);
             d.frames(2);
             d.touch(P::began, 1, {300.1f, 400});
             d.touch(P::began, 2, {500, 400.9f});
             d.frames(1);
             d.touch(P::moved, 1, {290.05f, 400});
             d.touch(P::cancelled, 2, {500, 400.9f});
             d.frames(1);
             d.touch(P::ended, 1, {280, 400});
             d.key("back");
             d.suspend();
             // Frames are asked for while suspended, so the recording has to place the resume by
             // the same count the run had.
             d.frames(4);
             d.resume();
             d.quit();
             d.frames(2);
         }},
        {"a window's input, queued for the frame that follows",
         [](Listening& run, TestDriver& d) {
             using T = InputEvent::Type;
             // Posting puts the input in the engine's queue, to be delivered as the next frame
             // begins. Positions are window pixels, while the recording holds content units, so
             // the replay must not map them a second time.
             auto post = [&](T type, int id = 0, Vec2 at = {}, const std::string& key = "") {
                 run.engine.post({type, id, at, key});
             };
             d.frames(3);
             post(T::touchBegan, 0, {333.3f, 222.2f});
             d.frames(1);
             post(T::touchMoved, 0, {350.7f, 230.1f});
             post(T::touchBegan, 4, {10, 690});  // in the bar below the content
             InputEvent wheel{T::zoom, 0, {400.3f, 300.6f}};
             wheel.zoomFactor = 1 / 1.1f;
             run.engine.post(wheel);
             // The move, the second touch and the zoom all arrive at the first of these two
             // frames, in the order they were posted.
             d.frames(2);
             post(T::touchEnded, 0, {351, 231});
             post(T::touchCancelled, 4, {10, 690});
             post(T::keyDown, 0, {}, "back");
             d.frames(5);
             post(T::keyUp, 0, {}, "back");
             post(T::suspend);
             d.frames(1);
             post(T::resume);
             d.frames(3);
             post(T::exit);
             d.frames(1);
         }},
    };
    for (const Case& c : cases) {
        Listening played;
        InputRecorder recorder({{}, "end.json"});
        // Set before the play starts so that no input is missed. It holds the recorder by
        // reference, so the recorder has to be there for as long as input is delivered.
        played.engine.setInputObserver([&recorder](const DeliveredInput& input) { recorder.add(input); });
        TestDriver driver(played.engine);
        c.play(played, driver);
        // Taken after the play, so that frames run since the last input are written too.
        const std::string script = recorder.text(played.engine.frameCount());

        Listening replayed;
        TestDriver replayDriver(replayed.engine);
        std::ostringstream out;
        ScenarioRunner runner(replayDriver, {".", &out});
        ScenarioResult result = runner.run(script);
        ASSERT_TRUE(result.passed()) << c.name << ": " << result.message << "\n" << script;
        // Compares times, values and order at once: an input replayed one frame late changes its
        // own line and the times of the timers it started.
        EXPECT_EQ(replayed.heard, played.heard) << c.name << "\n" << script;
        EXPECT_EQ(replayed.engine.frameCount(), played.engine.frameCount()) << c.name;
    }
}

}  // namespace
