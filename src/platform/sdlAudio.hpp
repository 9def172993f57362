// The real audio device on SDL_mixer. SDL_mixer has a single music slot and the game plays
// several streams at once, so streams are decoded whole into chunks like sounds and every
// one plays on a mixer channel: engine channel n is mixer channel n - 1.
//
// A stream (a minute of music or more) takes tens of milliseconds to decode, longer than a
// frame, so streams are decoded on a worker thread while the game goes on; one asked to play
// before it is ready starts as soon as it is, within a frame or two, and counts as playing
// meanwhile. Effects are short and decoded at once. SDL_mixer holds its own lock while it
// decodes, so a call that needs the mixer during a stream's decode (loading an effect,
// starting a channel) still waits for it: a level's frame is free of the wait only when it
// asks nothing else of the mixer until its music is in.
#pragma once

#include <array>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/log.hpp"
#include "engine/platform.hpp"

struct Mix_Chunk;

namespace platform {

class SdlAudioDevice final : public engine::AudioDevice {
public:
    static constexpr int kChannels = 32;
    // Sounds are read whole before the mixer sees them: a larger file, a folder or a device in
    // a sound's place is no sound, and so is one that could decode to more than the longest
    // time (over 100 MB of samples at the mixer's rate), the game's longest being under two minutes.
    static constexpr size_t kMaxSoundBytes = size_t(32) << 20;
    static constexpr double kMaxSoundMs = 10 * 60 * 1000;

    // Opens the output (44.1 kHz stereo); isOpen() tells whether it came up.
    SdlAudioDevice(std::string contentDir, engine::Log& log);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isOpen() const { return m_open; }
    const std::string& openError() const { return m_openError; }

    int load(const std::string& path, bool stream) override;
    void release(int sound) override;
    double durationMs(int sound) override;
    bool play(int sound, int channel, int loops, int fadeInMs) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int channel, float volume) override;
    void setMasterVolume(float volume) override;
    int channelCount() override { return kChannels; }
    // Channels that we started and that the mixer no longer plays have ended by themselves:
    // stop() and release() forget a channel before the mixer halts it.
    std::vector<int> update(double dtMs) override;
    bool isStartingSounds() const override;

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        std::string path;
        std::future<std::pair<Mix_Chunk*, std::string>> decoding;  // a stream on its way: chunk or error
    };
    // A play asked for while its stream was still decoding.
    struct PendingPlay {
        int sound = 0;
        int loops = 0;
        int fadeInMs = 0;
        bool paused = false;
    };

    bool isChannel(int channel) const { return m_open && channel >= 1 && channel <= kChannels; }
    // The decoded chunk, taking a finished decode in (waiting for it when `wait`); null while
    // it is on its way or when it failed.
    Mix_Chunk* chunkOf(Sound& sound, bool wait);
    bool start(int channel, Mix_Chunk* chunk, int loops, int fadeInMs);
    // Starts the plays whose streams are ready now; those whose decode failed have ended.
    void startPendingPlays(std::vector<int>& finished);

    std::string m_contentDir;
    engine::Log& m_log;
    bool m_open = false;
    std::string m_openError;
    int m_bytesPerSecond = 0;
    std::unordered_map<int, Sound> m_sounds;
    int m_nextSound = 1;
    std::array<int, kChannels> m_playing{};          // the sound each channel was started with, 0: idle
    std::array<PendingPlay, kChannels> m_pending{};  // sound 0: none
};

}  // namespace platform
