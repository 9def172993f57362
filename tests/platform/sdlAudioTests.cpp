// The SDL_mixer device on SDL's dummy output, which mixes in real time: decoded durations
// agree with the silent device's reading of the same files, and of the channels that stop
// only those that end by themselves are reported (a paused one has not ended). Waits are bounded, not timed.
#include "platform/sdlAudio.hpp"

#include <chrono>
#include <thread>

#include "platform/silentAudio.hpp"
#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() {
        writeBytes(dir.path("sounds/blip.wav"), wavBytes(44100, 2, 16, 44100 * 4 / 20));  // 50 ms
        writeBytes(dir.path("sounds/tone.mp3"), mp3Bytes(700));
        writeBytes(dir.path("sounds/broken.mp3"), "not a sound");
    }

    // Every channel reported finished within `patience`, polled as the game does.
    std::vector<int> finishedWithin(std::chrono::milliseconds patience) {
        std::vector<int> all;
        const auto end = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < end) {
            for (int c : audio.update(16.7)) all.push_back(c);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return all;
    }

    TempDir dir;
    engine::Log log{[](const std::string&) {}};
    platform::SdlAudioDevice audio{dir.path(), log};
};

TEST_F(SdlAudioTest, DecodedLengthsAgreeWithTheSilentDevice) {
    ASSERT_TRUE(audio.isOpen()) << audio.openError();
    platform::SilentAudioDevice silent(dir.path());
    for (const char* path : {"sounds/blip.wav", "sounds/tone.mp3"}) {
        int real = audio.load(path, false);
        int simulated = silent.load(path, false);
        ASSERT_NE(real, 0) << path;
        // MP3 decoders may drop the encoder's delay that frame counting includes.
        EXPECT_NEAR(audio.durationMs(real), silent.durationMs(simulated), 60) << path;
    }
    EXPECT_EQ(audio.load("sounds/broken.mp3", false), 0);
    EXPECT_EQ(audio.load("sounds/missing.mp3", false), 0);
}

TEST_F(SdlAudioTest, ReportsOnlyChannelsThatEndedByThemselves) {
    ASSERT_TRUE(audio.isOpen()) << audio.openError();
    int blip = audio.load("sounds/blip.wav", false);
    int tone = audio.load("sounds/tone.mp3", true);
    ASSERT_TRUE(audio.play(blip, 1, 0, 0));
    ASSERT_TRUE(audio.play(tone, 2, -1, 0));
    ASSERT_TRUE(audio.play(tone, 3, 0, 0));
    ASSERT_TRUE(audio.play(blip, 32, 1, 0));
    ASSERT_TRUE(audio.play(blip, 5, 0, 0));
    audio.pause(5);
    audio.stop(3);
    EXPECT_EQ(finishedWithin(std::chrono::milliseconds(1500)), (std::vector<int>{1, 32}));
    audio.stop(2);
    audio.resume(5);
    EXPECT_EQ(finishedWithin(std::chrono::milliseconds(500)), (std::vector<int>{5}));
}

TEST_F(SdlAudioTest, ReleasingAPlayingSoundStopsItUnreported) {
    ASSERT_TRUE(audio.isOpen()) << audio.openError();
    int blip = audio.load("sounds/blip.wav", false);
    ASSERT_TRUE(audio.play(blip, 4, 0, 0));
    audio.release(blip);
    EXPECT_TRUE(finishedWithin(std::chrono::milliseconds(300)).empty());
    EXPECT_FALSE(audio.play(blip, 4, 0, 0));
    EXPECT_FALSE(audio.play(audio.load("sounds/blip.wav", false), 33, 0, 0));
}

}  // namespace
}  // namespace platformtest
