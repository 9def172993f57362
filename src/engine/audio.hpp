// Audio channels over the platform's audio device. Sounds are decoded at once, streams are
// read as they play; both play on numbered channels (1..32) with loops, a fade-in and a
// completion callback. A call that names no channel applies to the whole output: the
// master volume, or every channel. Volumes are given as the game's levels: 2 (or anything
// from 1 up) is full volume, 0 is silence. Every start is logged, so tests can ask what played;
// the log keeps the latest starts only, so a long run does not grow with every sound.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/runtime.hpp"

namespace engine {

struct SoundHandle {
    int id = 0;  // 0: nothing loaded
    explicit operator bool() const { return id != 0; }
};

// The two volume levels the game uses, and the loop count of a sound that never ends.
inline constexpr float kFullVolume = 2;
inline constexpr float kSilence = 0;
inline constexpr int kLoopForever = -1;

struct PlayOptions {
    int channel = 0;  // 0: the first free channel
    int loops = 0;    // 0: once; kLoopForever; n: n more times
    int fadeInMs = 0;
    // Called once when the sound ends by itself (true) or is stopped (false).
    std::function<void(int channel, bool completed)> onComplete;
    OwnerId owner = kRunOwner;  // a left scene's callbacks are dropped
};

class Audio {
public:
    static constexpr int kChannels = 32;
    // The play log keeps at least this many of the latest starts (at most twice as many).
    static constexpr size_t kPlayLogKeep = 2048;

    Audio(AudioDevice& device, Log& log);
    ~Audio();

    SoundHandle loadSound(const std::string& path);  // content-relative path
    SoundHandle loadStream(const std::string& path);
    void dispose(SoundHandle sound);  // stops the channels that play it

    // Returns the channel used, or 0 when nothing could be played.
    int play(SoundHandle sound, PlayOptions options = {});
    void stop(std::optional<int> channel = std::nullopt);
    void pause(std::optional<int> channel = std::nullopt);
    void resume(std::optional<int> channel = std::nullopt);
    void setVolume(float level, std::optional<int> channel = std::nullopt);
    float volume(std::optional<int> channel = std::nullopt) const;
    bool isPlaying(int channel) const;  // playing and not paused
    bool isPaused(int channel) const;
    // Whether a coming frame may call a completion callback or start a sound: a channel
    // playing unpaused with a callback, or the device waiting to start one.
    bool awaitsCompletion() const;
    // Holds every sound that plays where it is while the application is suspended, and what
    // starts meanwhile from its start; endSuspension() lets them play on. Pauses asked for by
    // the game are its own: a sound it paused stays paused after the suspension, and one
    // paused or resumed meanwhile plays on (or not) as it asked.
    void suspend();
    void endSuspension();
    // Drops the completion callbacks of one owner (a scene that is left).
    void releaseOwner(OwnerId owner);

    // Moves the device on by one logic frame and calls completion callbacks.
    void update(double dtMs);

    // The paths of the latest starts, oldest first.
    const std::vector<std::string>& playLog() const { return m_playLog; }
    // How many starts were dropped from the front of the log: playLog()[i] is start number
    // playLogFirst() + i of the run, counted from 0.
    size_t playLogFirst() const { return m_playLogFirst; }
    std::string pathOf(SoundHandle sound) const;

private:
    struct Channel {
        int sound = 0;
        bool playing = false;
        bool paused = false;
        bool held = false;  // paused on the device by the suspension, not by the game
        float volume = 1;
        std::function<void(int, bool)> onComplete;
        OwnerId owner = kRunOwner;
    };
    SoundHandle load(const std::string& path, bool stream);
    void endChannel(int channel, bool completed);

    AudioDevice& m_device;
    Log& m_log;
    std::map<int, std::string> m_paths;  // device sound id to content path
    Channel m_channels[kChannels + 1];
    float m_master = 1;
    bool m_suspended = false;
    std::vector<std::string> m_playLog;
    size_t m_playLogFirst = 0;
};

}  // namespace engine
