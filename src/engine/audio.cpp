// Audio channels over the platform's audio device: picks channels, keeps each channel's
// sound, pause state, volume and completion callback, and turns the game's volume levels
// into device volumes. Channel 0, where a call accepts a channel, means "no channel": the
// whole output, as the game's channel variables hold 0 until something has played on them.
#include "engine/audio.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The game's levels run from 0 (silence) to 2 (full); anything from 1 up is full volume.
float deviceVolume(float level) { return std::clamp(level, 0.0f, 1.0f); }

// Also the bounds guard before m_channels is indexed with a caller's number; slot 0 of that array
// exists only so that channel numbers can be used as indexes directly.
bool isChannel(int channel) { return channel >= 1 && channel <= Audio::kChannels; }

// A number such as -1 or 33 is neither "no channel" nor a channel, so stop, pause, resume and
// setVolume ignore it instead of applying it to the whole output.
bool namesNoChannel(std::optional<int> channel) { return !channel || *channel == 0; }

}  // namespace

Audio::Audio(AudioDevice& device, Log& log) : m_device(device), m_log(log) {}

Audio::~Audio() {
    // Callbacks are dropped rather than called: whatever they would reach may already be gone.
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (m_channels[ch].playing) m_device.stop(ch);
    }
    for (const auto& [sound, path] : m_paths) m_device.release(sound);
}

SoundHandle Audio::loadSound(const std::string& path) { return load(path, false); }

SoundHandle Audio::loadStream(const std::string& path) { return load(path, true); }

// A sound is known to this class exactly while its id is in m_paths: play() and dispose() look it
// up there, so an empty handle or one already disposed of does nothing.
SoundHandle Audio::load(const std::string& path, bool stream) {
    int id = m_device.load(path, stream);
    if (id == 0) {
        m_log.line("audio: cannot load " + path);
        return {};
    }
    m_paths[id] = path;
    return SoundHandle{id};
}

void Audio::dispose(SoundHandle sound) {
    auto it = m_paths.find(sound.id);
    if (it == m_paths.end()) return;
    // The channels are stopped before the sound is released, so the device is not left playing a
    // sound it no longer holds.
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (m_channels[ch].playing && m_channels[ch].sound == sound.id) endChannel(ch, false);
    }
    m_device.release(sound.id);
    m_paths.erase(sound.id);
}

int Audio::play(SoundHandle sound, PlayOptions options) {
    auto it = m_paths.find(sound.id);
    if (it == m_paths.end()) return 0;
    int ch = options.channel;
    if (ch == 0) {
        // Takes the lowest free number. A paused channel still has playing set, so it counts as
        // taken.
        for (int c = 1; c <= kChannels && ch == 0; ++c) {
            if (!m_channels[c].playing) ch = c;
        }
        if (ch == 0) {
            m_log.line("audio: no free channel for " + it->second);
            return 0;
        }
    } else if (!isChannel(ch)) {
        m_log.line("audio: no channel " + std::to_string(ch) + " for " + it->second);
        return 0;
    }
    // A callback of the sound being replaced may itself start something on this channel.
    while (m_channels[ch].playing) endChannel(ch, false);
    // By now the channel's former sound has been ended, so a refusal here leaves the channel free
    // rather than bringing that sound back.
    if (!m_device.play(sound.id, ch, options.loops, options.fadeInMs)) {
        m_log.line("audio: cannot play " + it->second);
        return 0;
    }
    // The channel's volume is not reset: a level set earlier, even while the channel was idle,
    // stays recorded for the next sound.
    Channel& c = m_channels[ch];
    c.sound = sound.id;
    c.playing = true;
    c.paused = false;
    c.onComplete = std::move(options.onComplete);
    c.owner = options.owner;
    // Started and paused at once, so that endSuspension() finds it held and lets it play from its
    // start.
    if (m_suspended) {
        m_device.pause(ch);
        c.held = true;
    }
    // At 4096 entries the oldest 2048 go and m_playLogFirst grows by 2048; the push below then
    // makes 2049, and a start keeps its number, since index 2048 becomes index 0 with first 2048.
    if (m_playLog.size() == 2 * kPlayLogKeep) {
        // Dropping half at a time keeps the cost of a start constant on average.
        m_playLog.erase(m_playLog.begin(), m_playLog.begin() + long(kPlayLogKeep));
        m_playLogFirst += kPlayLogKeep;
    }
    m_playLog.push_back(it->second);
    return ch;
}

// The callback is moved out and the channel cleared before it is called, so it may start a new
// sound on this same channel without having it wiped afterwards, and it cannot be called twice. A
// completed sound has already ended on the device, so only a cut-off one is stopped there.
void Audio::endChannel(int channel, bool completed) {
    Channel& c = m_channels[channel];
    auto onComplete = std::move(c.onComplete);
    if (!completed) m_device.stop(channel);
    c.sound = 0;
    c.playing = false;
    c.paused = false;
    c.held = false;
    c.onComplete = nullptr;
    c.owner = kRunOwner;
    if (onComplete) onComplete(channel, completed);
}

void Audio::stop(std::optional<int> channel) {
    if (namesNoChannel(channel)) {
        for (int ch = 1; ch <= kChannels; ++ch) {
            if (m_channels[ch].playing) endChannel(ch, false);
        }
    } else if (isChannel(*channel) && m_channels[*channel].playing) {
        endChannel(*channel, false);
    }
}

void Audio::pause(std::optional<int> channel) {
    auto pauseOne = [this](int ch) {
        Channel& c = m_channels[ch];
        if (!c.playing || c.paused) return;
        // A held channel is already paused on the device; only the reason changes, from the
        // suspension to the game, so endSuspension() will skip it. Thus held and paused are never
        // both set.
        if (!c.held) m_device.pause(ch);
        c.held = false;
        c.paused = true;
    };
    if (namesNoChannel(channel)) {
        for (int ch = 1; ch <= kChannels; ++ch) pauseOne(ch);
    } else if (isChannel(*channel)) {
        pauseOne(*channel);
    }
}

void Audio::resume(std::optional<int> channel) {
    auto resumeOne = [this](int ch) {
        Channel& c = m_channels[ch];
        if (!c.playing || !c.paused) return;
        c.paused = false;
        // While suspended the device keeps it paused, until the suspension ends.
        if (m_suspended)
            c.held = true;
        else
            m_device.resume(ch);
    };
    if (namesNoChannel(channel)) {
        for (int ch = 1; ch <= kChannels; ++ch) resumeOne(ch);
    } else if (isChannel(*channel)) {
        resumeOne(*channel);
    }
}

void Audio::suspend() {
    if (m_suspended) return;
    m_suspended = true;
    for (int ch = 1; ch <= kChannels; ++ch) {
        Channel& c = m_channels[ch];
        // Channels the game paused are not marked held, which is what keeps them paused when the
        // suspension ends.
        if (!c.playing || c.paused) continue;
        m_device.pause(ch);
        c.held = true;
    }
}

void Audio::endSuspension() {
    if (!m_suspended) return;
    m_suspended = false;
    for (int ch = 1; ch <= kChannels; ++ch) {
        Channel& c = m_channels[ch];
        if (!c.held) continue;
        c.held = false;
        m_device.resume(ch);
    }
}

// The level is stored as given and clamped only for the device: after setVolume(2) the device gets
// 1 while volume() returns 2.
void Audio::setVolume(float level, std::optional<int> channel) {
    if (namesNoChannel(channel)) {
        m_master = level;
        m_device.setMasterVolume(deviceVolume(level));
    } else if (isChannel(*channel)) {
        m_channels[*channel].volume = level;
        m_device.setVolume(*channel, deviceVolume(level));
    }
}

float Audio::volume(std::optional<int> channel) const {
    if (namesNoChannel(channel)) return m_master;
    return isChannel(*channel) ? m_channels[*channel].volume : 0.0f;
}

bool Audio::isPlaying(int channel) const {
    return isChannel(channel) && m_channels[channel].playing && !m_channels[channel].paused;
}

bool Audio::awaitsCompletion() const {
    for (int ch = 1; ch <= kChannels; ++ch) {
        const Channel& c = m_channels[ch];
        // A channel held by the suspension still counts, as its paused flag is not set.
        if (c.playing && !c.paused && c.onComplete) return true;
    }
    return m_device.isStartingSounds();
}

bool Audio::isPaused(int channel) const {
    return isChannel(channel) && m_channels[channel].playing && m_channels[channel].paused;
}

// The sounds themselves play on; they just end without telling anyone.
void Audio::releaseOwner(OwnerId owner) {
    for (int ch = 1; ch <= kChannels; ++ch) {
        Channel& c = m_channels[ch];
        if (c.owner != owner) continue;
        c.onComplete = nullptr;
        c.owner = kRunOwner;
    }
}

void Audio::update(double dtMs) {
    for (int ch : m_device.update(dtMs)) {
        // The playing test matters within one batch: the callback of a channel ended earlier in
        // the loop may have stopped this one, which must not be ended again.
        if (isChannel(ch) && m_channels[ch].playing) endChannel(ch, true);
    }
}

std::string Audio::pathOf(SoundHandle sound) const {
    auto it = m_paths.find(sound.id);
    return it == m_paths.end() ? std::string() : it->second;
}

}  // namespace engine
