// The SDL_mixer device on SDL's dummy output, which mixes in real time: decoded durations
// agree with the silent device's reading of the same files, and of the channels that stop
// only those that end by themselves are reported (a paused one has not ended). Waits are bounded, not timed.
#include "platform/sdlAudio.hpp"

#include <sys/stat.h>

#include <chrono>
#include <functional>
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
        log.setRecording(true);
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

TEST_F(SdlAudioTest, EachDamagedFileIsNoSoundAndOneLine) {
    ASSERT_TRUE(audio.isOpen()) << audio.openError();
    // MPEG 2.5 at 8 kbit/s and 8 kHz: 72 bytes for 72 ms, so 9000 frames are over ten minutes.
    std::string frame("\xff\xe3\x18\x00", 4);
    frame.resize(72, '\0');
    std::string longMp3;
    for (int i = 0; i < 9000; ++i) longMp3 += frame;
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* why;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& p) { std::filesystem::create_directories(p); }, "folder or a device"},
        {"a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "folder or a device"},
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "folder or a device"},
        {"an empty file", [](const std::string& p) { writeBytes(p, ""); }, "not a PCM WAV or MP3"},
        {"text", [](const std::string& p) { writeBytes(p, "not a sound"); }, "not a PCM WAV or MP3"},
        {"a file over 32 MiB",
         [](const std::string& p) {
             writeBytes(p, "");
             std::filesystem::resize_file(p, (size_t(32) << 20) + 1);  // sparse: nothing is written
         },
         "larger than the"},
        {"a WAV cut in its header",
         [](const std::string& p) { writeBytes(p, wavBytes(8000, 1, 8, 800).substr(0, 30)); }, "not a PCM WAV or MP3"},
        {"a WAV of ten minutes and more at 1 Hz", [](const std::string& p) { writeBytes(p, wavBytes(1, 1, 8, 601)); },
         "longer than"},
        {"an MP3 of ten minutes and more", [&](const std::string& p) { writeBytes(p, longMp3); }, "longer than"},
        {"an MP3 of one frame and then junk",
         [&](const std::string& p) { writeBytes(p, mp3Bytes(50) + std::string(200000, 'x')); }, "longer than"},
        {"an MP3 cut after its first frame", [](const std::string& p) { writeBytes(p, mp3Bytes(700).substr(0, 300)); },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("damaged/") + c.name + ".mp3";
        std::filesystem::create_directories(dir.path("damaged"));
        c.make(dir.path(path));
        const size_t linesBefore = log.recorded().size();
        int sound = audio.load(path, false);
        if (std::string(c.why).empty()) {
            // What is left of a cut file plays, or is one line: either way the game goes on.
            EXPECT_EQ(log.recorded().size(), linesBefore + (sound == 0 ? 1 : 0));
            continue;
        }
        EXPECT_EQ(sound, 0);
        ASSERT_EQ(log.recorded().size(), linesBefore + 1);
        EXPECT_NE(log.recorded().back().find(path), std::string::npos) << log.recorded().back();
        EXPECT_NE(log.recorded().back().find(c.why), std::string::npos) << log.recorded().back();
    }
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

// Streams decode on a worker thread; whatever is asked of one before it is ready keeps its
// meaning: a play starts once it is, a pause holds it, a release or a stop forgets it.
TEST_F(SdlAudioTest, StreamsAskedOfBeforeTheyAreDecodedBehaveAsIfTheyWereReady) {
    ASSERT_TRUE(audio.isOpen()) << audio.openError();
    const int played = audio.load("sounds/blip.wav", true);
    const int paused = audio.load("sounds/blip.wav", true);
    const int stopped = audio.load("sounds/blip.wav", true);
    const int released = audio.load("sounds/tone.mp3", true);
    ASSERT_TRUE(audio.play(played, 1, 0, 0));
    ASSERT_TRUE(audio.play(paused, 2, 0, 0));
    audio.pause(2);
    ASSERT_TRUE(audio.play(stopped, 3, 0, 0));
    audio.stop(3);
    ASSERT_TRUE(audio.play(released, 4, -1, 0));
    audio.release(released);
    EXPECT_EQ(finishedWithin(std::chrono::milliseconds(600)), (std::vector<int>{1}));
    audio.resume(2);
    EXPECT_EQ(finishedWithin(std::chrono::milliseconds(600)), (std::vector<int>{2}));
    EXPECT_NEAR(audio.durationMs(played), 50, 1);
    audio.load("sounds/tone.mp3", true);  // still decoding, perhaps, when the device closes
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
