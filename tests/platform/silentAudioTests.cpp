// The silent device's playback in logic time: one pass, loops, endless loops, pause and
// resume, and which endings it reports (its own, once; never a stop or a replaced sound).
#include "platform/silentAudio.hpp"

#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

// When each channel was reported finished, in ms of logic time.
struct Finish {
    int channel;
    double atMs;
    bool operator==(const Finish&) const = default;
};

void PrintTo(const Finish& f, std::ostream* os) { *os << "channel " << f.channel << " at " << f.atMs; }

class SilentAudioTest : public testing::Test {
protected:
    static constexpr double kStepMs = 10;

    SilentAudioTest() {
        writeBytes(dir.path("sounds/tick.wav"), wavBytes(8000, 1, 16, 1600));  // 100 ms
        writeBytes(dir.path("sounds/tone.mp3"), mp3Bytes(500));
    }

    // Advances by `ms` in 10 ms steps and returns what finished, with the time it did.
    std::vector<Finish> run(double ms) {
        std::vector<Finish> out;
        for (double end = now + ms; now < end;) {
            now += kStepMs;
            for (int channel : audio.update(kStepMs)) out.push_back({channel, now});
        }
        return out;
    }

    TempDir dir;
    platform::SilentAudioDevice audio{dir.path()};
    double now = 0;
};

TEST_F(SilentAudioTest, LoadsByContentPathAndKnowsDurations) {
    int tick = audio.load("sounds/tick.wav", false);
    int tone = audio.load(dir.path("sounds/tone.mp3"), true);
    ASSERT_NE(tick, 0);
    ASSERT_NE(tone, 0);
    EXPECT_NE(tick, tone);
    EXPECT_NEAR(audio.durationMs(tick), 100, 0.01);
    EXPECT_NEAR(audio.durationMs(tone), 500, 2 * 1152 * 1000.0 / 44100 + 1);  // LAME's delay and padding
    EXPECT_EQ(audio.load("sounds/missing.mp3", false), 0);
    EXPECT_EQ(audio.durationMs(12345), 0);
}

TEST_F(SilentAudioTest, FolderOrDeviceInASoundsPlaceIsNoSound) {
    // Read as a file, a folder throws from the stream library: the headless game must go on.
    std::filesystem::create_directories(dir.path("sounds/folder.mp3"));
    EXPECT_EQ(audio.load("sounds/folder.mp3", false), 0);
    EXPECT_EQ(audio.load("sounds/folder.mp3", true), 0);
    EXPECT_EQ(audio.load("/dev/zero", true), 0);
}

TEST_F(SilentAudioTest, ReportsTheEndOfEachPassOnceAfterItsLoops) {
    int tick = audio.load("sounds/tick.wav", false);
    ASSERT_TRUE(audio.play(tick, 1, 0, 0));
    ASSERT_TRUE(audio.play(tick, 2, 2, 0));    // three passes
    ASSERT_TRUE(audio.play(tick, 32, 0, 50));  // a fade-in changes no timing
    EXPECT_EQ(run(1000), (std::vector<Finish>{{1, 100}, {32, 100}, {2, 300}}));
}

TEST_F(SilentAudioTest, EndlessLoopNeverFinishesAndItsStopIsNotReported) {
    int tick = audio.load("sounds/tick.wav", false);
    ASSERT_TRUE(audio.play(tick, 3, -1, 0));
    EXPECT_TRUE(run(10000).empty());
    audio.stop(3);
    EXPECT_TRUE(run(1000).empty());
}

TEST_F(SilentAudioTest, PausedTimeDoesNotCount) {
    int tick = audio.load("sounds/tick.wav", false);
    ASSERT_TRUE(audio.play(tick, 1, 0, 0));
    run(50);
    audio.pause(1);
    EXPECT_TRUE(run(1000).empty());
    audio.resume(1);
    EXPECT_EQ(run(1000), (std::vector<Finish>{{1, 1100}}));
}

TEST_F(SilentAudioTest, StoppedReplacedAndReleasedSoundsAreNotReported) {
    int tick = audio.load("sounds/tick.wav", false);
    int tone = audio.load("sounds/tone.mp3", false);
    ASSERT_TRUE(audio.play(tick, 1, 0, 0));
    ASSERT_TRUE(audio.play(tick, 2, 0, 0));
    ASSERT_TRUE(audio.play(tone, 3, 0, 0));
    run(50);
    audio.stop(1);
    ASSERT_TRUE(audio.play(tone, 2, 0, 0));  // the tick it replaces has not finished by itself
    audio.release(tone);
    EXPECT_TRUE(run(2000).empty());
    EXPECT_EQ(audio.durationMs(tone), 0);
    EXPECT_FALSE(audio.play(tone, 1, 0, 0));
}

TEST_F(SilentAudioTest, RefusesUnknownSoundsAndChannels) {
    int tick = audio.load("sounds/tick.wav", false);
    EXPECT_FALSE(audio.play(tick, 0, 0, 0));
    EXPECT_FALSE(audio.play(tick, 33, 0, 0));
    EXPECT_FALSE(audio.play(tick + 100, 1, 0, 0));
    audio.stop(0);
    audio.pause(99);
    EXPECT_TRUE(run(200).empty());
}

TEST_F(SilentAudioTest, UnknownKindOfFileLastsOneSecond) {
    writeBytes(dir.path("sounds/odd.ogg"), "OggS, not decoded here");
    int odd = audio.load("sounds/odd.ogg", false);
    ASSERT_NE(odd, 0);
    ASSERT_TRUE(audio.play(odd, 5, 0, 0));
    EXPECT_EQ(run(2000), (std::vector<Finish>{{5, 1000}}));
}

}  // namespace
}  // namespace platformtest
