// The audio device of headless runs and of machines without sound: nothing is heard, but
// every sound lasts as long as its file says, and channels play, loop, pause and finish in
// logic time (the dtMs given to update()), so completion callbacks fire as they would.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform.hpp"

namespace platform {

class SilentAudioDevice final : public engine::AudioDevice {
public:
    static constexpr int kChannels = 32;
    static constexpr double kUnknownDurationMs = 1000;           // a file that is neither MP3 nor WAV
    static constexpr size_t kMaxSoundBytes = size_t(256) << 20;  // far beyond any sound or stream of the game

    // Relative paths are read from `contentDir`.
    explicit SilentAudioDevice(std::string contentDir);

    int load(const std::string& path, bool stream) override;  // 0 when the file cannot be read
    void release(int sound) override;                         // channels playing it stop, unreported
    double durationMs(int sound) override;
    bool play(int sound, int channel, int loops, int fadeInMs) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int channel, float volume) override {}
    void setMasterVolume(float volume) override {}
    int channelCount() override { return kChannels; }
    std::vector<int> update(double dtMs) override;

private:
    struct Channel {
        int sound = 0;  // 0: idle
        double positionMs = 0;
        int loopsLeft = 0;  // -1: forever
        bool paused = false;
    };
    Channel* channelAt(int channel);

    std::string m_contentDir;
    std::unordered_map<int, double> m_durations;  // sound id to its length
    int m_nextSound = 1;
    std::array<Channel, kChannels> m_channels{};
};

}  // namespace platform
