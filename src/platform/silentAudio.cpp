// Simulated playback: each channel keeps a play position that update() advances, wrapping
// it for each loop, and reports the channel once when the last pass ends.
#include "platform/silentAudio.hpp"

#include <cmath>

#include "platform/audioDuration.hpp"
#include "platform/files.hpp"

namespace platform {

SilentAudioDevice::SilentAudioDevice(std::string contentDir) : m_contentDir(std::move(contentDir)) {}

int SilentAudioDevice::load(const std::string& path, bool stream) {
    // A folder or a device in a sound's place is no sound, as a missing file is not.
    engine::FileRead read = readWholeFile(joinPath(m_contentDir, path), kMaxSoundBytes);
    if (!read.ok()) return 0;
    int id = m_nextSound++;
    m_durations[id] = soundDurationMs(read.text, kUnknownDurationMs);
    return id;
}

void SilentAudioDevice::release(int sound) {
    for (Channel& c : m_channels)
        if (c.sound == sound) c = {};
    m_durations.erase(sound);
}

double SilentAudioDevice::durationMs(int sound) {
    auto found = m_durations.find(sound);
    return found == m_durations.end() ? 0 : found->second;
}

SilentAudioDevice::Channel* SilentAudioDevice::channelAt(int channel) {
    if (channel < 1 || channel > kChannels) return nullptr;
    return &m_channels[size_t(channel - 1)];
}

bool SilentAudioDevice::play(int sound, int channel, int loops, int fadeInMs) {
    Channel* c = channelAt(channel);
    if (!c || !m_durations.contains(sound)) return false;
    *c = {sound, 0, loops < 0 ? -1 : loops, false};
    return true;
}

void SilentAudioDevice::stop(int channel) {
    if (Channel* c = channelAt(channel)) *c = {};
}

void SilentAudioDevice::pause(int channel) {
    if (Channel* c = channelAt(channel)) c->paused = c->sound != 0;
}

void SilentAudioDevice::resume(int channel) {
    if (Channel* c = channelAt(channel)) c->paused = false;
}

std::vector<int> SilentAudioDevice::update(double dtMs) {
    std::vector<int> finished;
    for (int i = 0; i < kChannels; ++i) {
        Channel& c = m_channels[size_t(i)];
        if (c.sound == 0 || c.paused) continue;
        const double length = m_durations[c.sound];
        c.positionMs += dtMs;
        if (c.loopsLeft < 0) {
            if (length > 0) c.positionMs = std::fmod(c.positionMs, length);
            continue;
        }
        while (c.positionMs >= length && c.loopsLeft > 0 && length > 0) {
            c.positionMs -= length;
            --c.loopsLeft;
        }
        if (c.positionMs >= length) {
            finished.push_back(i + 1);
            c = {};
        }
    }
    return finished;
}

}  // namespace platform
