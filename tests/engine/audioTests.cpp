// Audio channels against a fake device whose sounds last a given time: completion
// callbacks, channel picking, volumes, pause and resume, replacement and the play log.
#include "engine/audio.hpp"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using engine::Audio;
using engine::PlayOptions;
using engine::SoundHandle;

// Sounds last durations[path] ms; update() moves the unpaused ones on and reports those
// that ran out, like the platform's device.
class FakeAudioDevice : public engine::AudioDevice {
public:
    std::map<std::string, double> durations;  // full path: length in ms; others fail to load
    struct Playing {
        int sound = 0;
        int loops = 0;
        int fadeInMs = 0;
        double elapsed = 0;
        bool paused = false;
    };
    // Keyed by channel. An entry lasts from play() until its sound runs out or is stopped, so a
    // paused sound still has one.
    std::map<int, Playing> channels;
    std::map<int, std::string> loaded;
    std::vector<std::string> released;
    std::vector<int> stops;
    std::map<int, float> volumes;
    float master = 1;

    // 0 reports a failed load, which is why the numbering in m_next starts at 1.
    int load(const std::string& path, bool) override {
        if (!durations.count(path)) return 0;
        loaded[m_next] = path;
        return m_next++;
    }
    void release(int sound) override {
        // The path is noted before the erase, while the number still leads to it.
        released.push_back(loaded[sound]);
        loaded.erase(sound);
    }
    double durationMs(int sound) override { return durations[loaded[sound]]; }
    bool play(int sound, int channel, int loops, int fadeInMs) override {
        if (!loaded.count(sound)) return false;
        // A whole new entry replaces the old one, so the elapsed time returns to 0 and a pause is
        // lifted.
        channels[channel] = {sound, loops, fadeInMs};
        return true;
    }
    void stop(int channel) override {
        stops.push_back(channel);
        channels.erase(channel);
    }
    // operator[] would add an entry for an idle channel, so pause and resume are meant for
    // channels that hold a sound.
    void pause(int channel) override { channels[channel].paused = true; }
    void resume(int channel) override { channels[channel].paused = false; }
    void setVolume(int channel, float volume) override { volumes[channel] = volume; }
    void setMasterVolume(float volume) override { master = volume; }
    int channelCount() override { return Audio::kChannels; }
    std::vector<int> update(double dtMs) override {
        std::vector<int> finished;
        for (auto it = channels.begin(); it != channels.end();) {
            Playing& p = it->second;
            if (!p.paused) p.elapsed += dtMs;
            // Repeats count towards the length: a door of 100 ms with one loop ends at 200 ms.
            // With loops at -1 the product is 0, so the sign is tested before the time and such a
            // sound goes on.
            double length = durationMs(p.sound) * (p.loops + 1);
            if (p.loops >= 0 && p.elapsed >= length) {
                finished.push_back(it->first);
                // The channel is emptied before its number is returned, so a completion callback
                // can put a new sound there without this loop erasing it.
                it = channels.erase(it);
            } else {
                ++it;
            }
        }
        return finished;
    }
    std::string pathOn(int channel) const {
        // An idle channel gives an empty path. `at` throws if a channel still plays a sound that
        // has been released.
        auto it = channels.find(channel);
        return it == channels.end() ? "" : loaded.at(it->second.sound);
    }

private:
    int m_next = 1;
};

using Completion = std::pair<int, bool>;  // channel, completed

// Channel 0 leaves the choice to Audio, which picks a free one.
PlayOptions options(int channel, int loops = 0, engine::OwnerId owner = engine::kRunOwner) {
    PlayOptions o;
    o.channel = channel;
    o.loops = loops;
    o.owner = owner;
    return o;
}

class AudioTest : public ::testing::Test {
public:
    AudioTest() {
        // Recording is on before the first load, because the tests count log entries, among them
        // the one for a file that fails to load.
        log.setRecording(true);
        device.durations = {{"soundFiles/door.mp3", 100}, {"soundFiles/key.mp3", 50}, {"soundFiles/level1.mp3", 1000}};
    }
    // Plays with a callback that records into `completions`.
    int playRecorded(SoundHandle sound, PlayOptions options = {}) {
        // The options are a copy, and a callback already set in them is replaced.
        options.onComplete = [this](int ch, bool completed) { completions.push_back({ch, completed}); };
        return audio.play(sound, std::move(options));
    }
    void runFor(double ms) {
        // Time moves in steps of 10 ms, so runFor(110) makes 11 updates and a door of 100 ms ends
        // in the tenth.
        for (double t = 0; t < ms; t += 10) audio.update(10);
    }

    // Members are destroyed in reverse order, so `audio` goes while the device and the log it
    // refers to still exist. `completions` goes before it, which relies on the destructor calling
    // nobody back.
    FakeAudioDevice device;
    engine::Log log{[](const std::string&) {}};
    Audio audio{device, log};
    std::vector<Completion> completions;
};

// A door sound of 100 ms plays on channel 3 with the case's options; then the case acts.
struct CompletionCase {
    const char* name;
    PlayOptions options;
    std::function<void(AudioTest&, SoundHandle door)> act;
    std::vector<Completion> expected;
};

class AudioCompletionTest : public AudioTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(AudioCompletionTest, CallsBackOnceWithHowTheSoundEnded) {
    const CompletionCase& c = GetParam();
    SoundHandle door = audio.loadSound("soundFiles/door.mp3");
    PlayOptions options = c.options;
    // Channel 3 is set here for all cases, so a case may leave its options empty and still act on
    // channel 3.
    options.channel = 3;
    ASSERT_EQ(playRecorded(door, options), 3);
    c.act(*this, door);
    EXPECT_EQ(completions, c.expected);
    // Only a door sound still on may be called back once more, when it is stopped.
    std::vector<Completion> later = c.expected;
    // This applies to the cases loopsForever and stopOfAnotherChannelLeavesIt. After
    // replacedOnItsChannel the key sound is there, so stopping it must add nothing.
    if (device.pathOn(3) == "soundFiles/door.mp3") later.push_back({3, false});
    audio.stop();
    // Runs far past the sound's length, so that a second, late callback would show up in the
    // comparison.
    runFor(5000);
    EXPECT_EQ(completions, later);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioCompletionTest,
    ::testing::Values(
        CompletionCase{"endsByItself",
                       {},
                       [](AudioTest& t, SoundHandle) {
                           // 90 ms stops 10 short of the end, and the next 20 ms pass it.
                           t.runFor(90);
                           EXPECT_TRUE(t.completions.empty());
                           t.runFor(20);
                       },
                       {{3, true}}},
        CompletionCase{"loopedOnceMore",
                       options(3, 1),
                       [](AudioTest& t, SoundHandle) {
                           // 150 ms falls in the second round of a sound that lasts 200 ms in all;
                           // 210 ms is past its end.
                           t.runFor(150);
                           EXPECT_TRUE(t.completions.empty());
                           t.runFor(60);
                       },
                       {{3, true}}},
        CompletionCase{"loopsForever",
                       options(3, -1),
                       [](AudioTest& t, SoundHandle) {
                           t.runFor(10000);
                           EXPECT_TRUE(t.audio.isPlaying(3));
                       },
                       {}},
        CompletionCase{"pausedDoesNotRunOut",
                       {},
                       [](AudioTest& t, SoundHandle) {
                           // No time has passed yet and none is counted during the pause, so the
                           // full 100 ms remain after resume and 110 ms cover them.
                           t.audio.pause(3);
                           t.runFor(500);
                           EXPECT_TRUE(t.completions.empty());
                           t.audio.resume(3);
                           t.runFor(110);
                       },
                       {{3, true}}},
        CompletionCase{"stoppedOnItsChannel", {}, [](AudioTest& t, SoundHandle) { t.audio.stop(3); }, {{3, false}}},
        CompletionCase{"stoppedWithEveryChannel", {}, [](AudioTest& t, SoundHandle) { t.audio.stop(); }, {{3, false}}},
        CompletionCase{"stopOfAnotherChannelLeavesIt", {}, [](AudioTest& t, SoundHandle) { t.audio.stop(4); }, {}},
        CompletionCase{
            "itsSoundDisposed", {}, [](AudioTest& t, SoundHandle door) { t.audio.dispose(door); }, {{3, false}}},
        CompletionCase{"replacedOnItsChannel",
                       {},
                       [](AudioTest& t, SoundHandle) {
                           // The new sound is started without a callback, so the one completion
                           // recorded belongs to the door that had to give way.
                           t.audio.play(t.audio.loadSound("soundFiles/key.mp3"), options(3));
                       },
                       {{3, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, CompletionMayStartTheNextSoundOnTheSameChannel) {
    SoundHandle door = audio.loadSound("soundFiles/door.mp3");
    SoundHandle key = audio.loadSound("soundFiles/key.mp3");
    PlayOptions chained = options(2);
    // Runs from within audio.update(). The finished door must be cleared from the channel before
    // this call, or clearing it afterwards would take the new sound along.
    chained.onComplete = [&](int ch, bool) { audio.play(key, options(ch)); };
    audio.play(door, chained);
    // The door ends in the tenth update and the key starts there, so after the eleventh the key
    // has played 10 of its 50 ms.
    runFor(110);
    EXPECT_TRUE(audio.isPlaying(2));
    EXPECT_EQ(device.pathOn(2), "soundFiles/key.mp3");
}

TEST_F(AudioTest, FreeChannelIsTheFirstNeitherPlayingNorPaused) {
    SoundHandle door = audio.loadSound("soundFiles/door.mp3");
    EXPECT_EQ(audio.play(door), 1);
    EXPECT_EQ(audio.play(door), 2);
    audio.pause(1);
    // Channel 1 is paused and 2 is playing, so the next free one is 3; a pause keeps its channel
    // taken.
    EXPECT_EQ(audio.play(door), 3);
    audio.stop(2);
    EXPECT_EQ(audio.play(door), 2);
    runFor(110);  // 2 and 3 ran out; 1 is paused
    EXPECT_EQ(audio.play(door), 2);
    EXPECT_TRUE(audio.isPaused(1));
}

TEST_F(AudioTest, NoFreeChannelPlaysNothing) {
    SoundHandle music = audio.loadStream("soundFiles/level1.mp3");
    // No update runs between the starts, so no channel becomes free while they fill up in order.
    for (int ch = 1; ch <= Audio::kChannels; ++ch) ASSERT_EQ(audio.play(music), ch);
    size_t logged = log.recorded().size();
    EXPECT_EQ(audio.play(music), 0);
    // The refusal adds one line to the log, while the play log keeps counting only the starts that
    // succeeded.
    EXPECT_EQ(log.recorded().size(), logged + 1);
    EXPECT_EQ(audio.playLog().size(), size_t(Audio::kChannels));
}

TEST_F(AudioTest, PlayPassesLoopsAndFadeInToTheDevice) {
    SoundHandle music = audio.loadStream("soundFiles/level1.mp3");
    // Audio chooses the channel, so the device is asked about the number that play() returns.
    PlayOptions faded = options(0, -1);
    faded.fadeInMs = 800;
    int ch = audio.play(music, faded);
    EXPECT_EQ(device.channels[ch].loops, -1);
    EXPECT_EQ(device.channels[ch].fadeInMs, 800);
}

struct VolumeCase {
    float level;
    std::optional<int> channel;
    float expectedDevice;
};

class AudioVolumeTest : public AudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioVolumeTest, LevelGoesToMasterOrChannel) {
    const VolumeCase& c = GetParam();
    audio.setVolume(c.level, c.channel);
    // A missing channel and channel 0 both address the master volume; other numbers must leave the
    // master at 1.
    bool toMaster = !c.channel || *c.channel == 0;
    if (toMaster) {
        EXPECT_FLOAT_EQ(device.master, c.expectedDevice);
        EXPECT_TRUE(device.volumes.empty());
        // The level is given back as it was set, 2 or -1 included, while the device receives it
        // clamped to the range 0 to 1.
        EXPECT_FLOAT_EQ(audio.volume(), c.level);
    } else {
        EXPECT_FLOAT_EQ(device.volumes.at(*c.channel), c.expectedDevice);
        EXPECT_FLOAT_EQ(device.master, 1);
        EXPECT_FLOAT_EQ(audio.volume(c.channel), c.level);
        EXPECT_FLOAT_EQ(audio.volume(), 1);
    }
}

// Channel 32 here and channel 33 in the next test mark the two sides of the highest channel
// number.
INSTANTIATE_TEST_SUITE_P(Levels, AudioVolumeTest,
                         ::testing::Values(VolumeCase{2, std::nullopt, 1}, VolumeCase{0, std::nullopt, 0},
                                           VolumeCase{0.5f, std::nullopt, 0.5f}, VolumeCase{-1, std::nullopt, 0},
                                           VolumeCase{2, 0, 1},  // a channel variable not yet set
                                           VolumeCase{2, 7, 1}, VolumeCase{0, 7, 0}, VolumeCase{0.25f, 32, 0.25f}));

TEST_F(AudioTest, VolumeOfAnUnknownChannelIsIgnored) {
    audio.setVolume(0, 33);
    EXPECT_TRUE(device.volumes.empty());
    EXPECT_FLOAT_EQ(device.master, 1);
}

TEST_F(AudioTest, PauseAndResumeWithoutChannelReachEveryChannel) {
    SoundHandle music = audio.loadStream("soundFiles/level1.mp3");
    SoundHandle door = audio.loadSound("soundFiles/door.mp3");
    int a = audio.play(music);
    int b = audio.play(door);
    audio.pause();
    EXPECT_TRUE(audio.isPaused(a));
    EXPECT_TRUE(audio.isPaused(b));
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_TRUE(device.channels[a].paused && device.channels[b].paused);
    // 2000 ms would outlast both the music of 1000 ms and the door of 100 ms.
    runFor(2000);
    EXPECT_TRUE(audio.isPaused(b));  // paused sounds do not run out
    audio.resume();
    EXPECT_TRUE(audio.isPlaying(a));
    EXPECT_TRUE(audio.isPlaying(b));
    // 0 acts like a call without a channel and pauses both sounds. Resuming `b` by its number then
    // leaves `a` paused.
    audio.pause(0);  // a channel variable that holds no channel yet
    EXPECT_TRUE(audio.isPaused(a));
    audio.resume(b);
    EXPECT_TRUE(audio.isPaused(a));
    EXPECT_TRUE(audio.isPlaying(b));
}

TEST_F(AudioTest, PlayingOnABusyChannelStopsWhatWasThere) {
    SoundHandle music = audio.loadStream("soundFiles/level1.mp3");
    SoundHandle key = audio.loadSound("soundFiles/key.mp3");
    playRecorded(music, options(5, -1));
    EXPECT_EQ(audio.play(key, options(5)), 5);
    // Checked before any update, so the old sound's callback must come from within play() itself.
    EXPECT_EQ(completions, (std::vector<Completion>{{5, false}}));
    // The device is told to stop the channel once, although its own play() would have overwritten
    // the entry anyway.
    EXPECT_EQ(device.stops, std::vector<int>{5});
    EXPECT_EQ(device.pathOn(5), "soundFiles/key.mp3");
    runFor(60);
    EXPECT_FALSE(audio.isPlaying(5));
}

TEST_F(AudioTest, ReleasedOwnerIsNotCalledBackButItsSoundPlaysOn) {
    SoundHandle door = audio.loadSound("soundFiles/door.mp3");
    // Both sounds let Audio pick a channel and differ in their owner, 7 and 8, so releasing one
    // owner must not touch the other's callback.
    int left = playRecorded(door, options(0, 0, 7));
    int kept = playRecorded(door, options(0, 0, 8));
    audio.releaseOwner(7);
    EXPECT_TRUE(audio.isPlaying(left));
    runFor(110);
    // Both doors run out in the same update, yet just the one with owner 8 reports it.
    EXPECT_EQ(completions, (std::vector<Completion>{{kept, true}}));
}

TEST_F(AudioTest, PlayLogNamesEveryStartedPath) {
    SoundHandle door = audio.loadSound("soundFiles/door.mp3");
    SoundHandle music = audio.loadStream("soundFiles/level1.mp3");
    audio.play(door);
    audio.play(music, options(1));
    audio.play(door);
    // Entries stand in order of starting, with repeats kept, whichever channel a sound went to.
    EXPECT_EQ(audio.playLog(),
              (std::vector<std::string>{"soundFiles/door.mp3", "soundFiles/level1.mp3", "soundFiles/door.mp3"}));
    EXPECT_EQ(audio.pathOf(music), "soundFiles/level1.mp3");
}

TEST_F(AudioTest, PlayLogKeepsTheLatestStartsNumberedOverTheRun) {
    SoundHandle door = audio.loadSound("soundFiles/door.mp3");
    SoundHandle music = audio.loadStream("soundFiles/level1.mp3");
    // Start n plays the door when n is even: each kept entry must still be its own start.
    const size_t starts = 2 * Audio::kPlayLogKeep + 10;
    // Each start replaces the previous sound on channel 1, so the many starts do not run out of
    // channels.
    for (size_t n = 0; n < starts; ++n) audio.play(n % 2 == 0 ? door : music, options(1));
    const auto& log = audio.playLog();
    ASSERT_GE(log.size(), Audio::kPlayLogKeep);
    ASSERT_LE(log.size(), 2 * Audio::kPlayLogKeep);
    // The number of the first kept entry equals the count of those dropped before it, so adding
    // the size gives the total of starts.
    EXPECT_EQ(audio.playLogFirst() + log.size(), starts);
    for (size_t i = 0; i < log.size(); ++i) {
        // The position in the list plus the first number gives the start's own number, whose
        // parity tells which sound it was.
        const bool even = (audio.playLogFirst() + i) % 2 == 0;
        ASSERT_EQ(log[i], even ? "soundFiles/door.mp3" : "soundFiles/level1.mp3") << i;
    }
}

TEST_F(AudioTest, MissingFileGivesAnEmptyHandleThatPlaysNothing) {
    SoundHandle missing = audio.loadSound("soundFiles/missing.mp3");
    EXPECT_FALSE(missing);
    // Counted before play() is tried, so this one entry comes from the failed load.
    ASSERT_EQ(log.recorded().size(), 1u);
    EXPECT_NE(log.recorded()[0].find("soundFiles/missing.mp3"), std::string::npos);
    EXPECT_EQ(audio.play(missing), 0);
    EXPECT_TRUE(device.channels.empty());
    EXPECT_TRUE(audio.playLog().empty());
}

TEST_F(AudioTest, DisposedSoundNoLongerPlays) {
    SoundHandle door = audio.loadSound("soundFiles/door.mp3");
    audio.dispose(door);
    EXPECT_EQ(device.released, std::vector<std::string>{"soundFiles/door.mp3"});
    // The handle kept by the caller outlives the sound, and playing it must be refused instead of
    // reaching the device.
    EXPECT_EQ(audio.play(door), 0);
    audio.dispose(door);  // a second dispose releases nothing more
    EXPECT_EQ(device.released.size(), 1u);
}

TEST(AudioLifetime, DestructorStopsChannelsAndReleasesSoundsWithoutCallingBack) {
    FakeAudioDevice device;
    device.durations = {{"soundFiles/door.mp3", 100}};
    engine::Log log{[](const std::string&) {}};
    // Declared outside the inner block, like the device and the log, so that all three can be read
    // after Audio is gone.
    bool called = false;
    {
        Audio audio{device, log};
        PlayOptions o = options(4);
        o.onComplete = [&](int, bool) { called = true; };
        // No update follows, so the door is still playing on channel 4 when the block ends and the
        // destructor has something to stop.
        audio.play(audio.loadSound("soundFiles/door.mp3"), o);
    }
    EXPECT_TRUE(device.channels.empty());
    EXPECT_EQ(device.stops, std::vector<int>{4});
    EXPECT_EQ(device.released, std::vector<std::string>{"soundFiles/door.mp3"});
    EXPECT_FALSE(called);
}

}  // namespace
