// The real audio device on SDL_mixer. SDL_mixer has a single music slot and the game plays
// several streams at once, so streams are decoded whole into chunks like sounds and every
// one plays on a mixer channel: engine channel n is mixer channel n - 1.
#pragma once

#include <array>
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

private:
    bool isChannel(int channel) const { return m_open && channel >= 1 && channel <= kChannels; }

    std::string m_contentDir;
    engine::Log& m_log;
    bool m_open = false;
    std::string m_openError;
    int m_bytesPerSecond = 0;
    std::unordered_map<int, Mix_Chunk*> m_chunks;
    int m_nextSound = 1;
    std::array<int, kChannels> m_playing{};  // the sound each channel was started with, 0: idle
};

}  // namespace platform
