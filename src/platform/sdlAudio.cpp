// SDL_mixer calls behind the engine's audio device. Completion is found by polling the
// mixer once a logic frame rather than through Mix_ChannelFinished, whose callback takes
// no user data and would need a global to find this device.
#include "platform/sdlAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "platform/audioDuration.hpp"
#include "platform/files.hpp"
#include "platform/sdlThreadState.hpp"

namespace platform {

namespace {

// Sounds are numbered entries in m_sounds, each holding a decoded chunk or a future that chunkOf()
// turns into one. Two arrays indexed by engine channel minus one hold the rest: m_playing says
// which sound a channel was given, m_pending which play still waits for its stream. play() starts
// the mixer or leaves a pending play, and update(), called once a frame, starts the pending ones
// that are ready and reports the channels that ended. The worker threads get only the file's
// bytes, so all this state is used without a lock and belongs to one thread.
constexpr int kSampleRate = 44100;
constexpr int kChunkBytes = 1024;

int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The chunk of a sound's bytes, or null and why. It touches no channel, so it may run on a
// worker thread while the mixer plays (SDL keeps its error text per thread).
std::pair<Mix_Chunk*, std::string> decode(const std::string& bytes) {
    // The bytes are closed here rather than by SDL_mixer, which leaks them (2.6.2) when they
    // are shorter than a header; the chunk holds its own decoded copy.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    // The error text is copied on the thread that decoded, since another thread could not read it
    // from SDL.
    return {chunk, chunk ? std::string() : std::string(Mix_GetError())};
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(std::string contentDir, engine::Log& log)
    : m_contentDir(std::move(contentDir)), m_log(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_openError = SDL_GetError();
        return;
    }
    // A missing MP3 decoder is only logged: the device still opens and WAV sounds play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        m_log.line(std::string("audio: no MP3 decoder: ") + Mix_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        m_openError = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // 16-bit stereo at 44100 Hz gives 44100 * 2 * 2 = 176400 bytes a second, the divisor of
    // durationMs().
    m_bytesPerSecond = frequency * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(kChannels);
    // Set last, so that after a failed opening load() and the channel calls refuse and the
    // destructor has nothing to undo.
    m_open = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    // Waits for streams still decoding: their chunks have to be freed too, and a decode needs the
    // mixer open until it is done.
    for (auto& [id, sound] : m_sounds)
        if (Mix_Chunk* chunk = chunkOf(sound, true)) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    // Mix_QuerySpec returns how often the mixer is open, so the decoders are unloaded only when
    // nobody else has it open.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns an id from 1 up, or 0 on failure. A stream gets its id before it is decoded, so a decode
// that fails shows only later, in chunkOf()'s log line and in play() or update().
int SdlAudioDevice::load(const std::string& path, bool stream) {
    if (!m_open) return 0;
    engine::FileRead read = readWholeFile(joinPath(m_contentDir, path), kMaxSoundBytes);
    if (!read.ok()) {
        m_log.line("audio: cannot load " + path + ": it " + engine::fileReadProblem(read, kMaxSoundBytes));
        return 0;
    }
    std::optional<double> longestMs = longestPlayingMs(read.text);
    if (!longestMs) {
        m_log.line("audio: cannot load " + path + ": it is not a PCM WAV or MP3 sound");
        return 0;
    }
    // Checked before decoding, which bounds the memory: 600 seconds at 176400 bytes a second are
    // about 106 MB.
    if (*longestMs > kMaxSoundMs) {
        m_log.line("audio: cannot load " + path + ": it could play longer than the "
                   + std::to_string(int(kMaxSoundMs / 60000)) + " minutes a sound may last");
        return 0;
    }
    const int id = m_nextSound++;
    Sound& sound = m_sounds[id];
    sound.path = path;
    if (stream) {
        // std::launch::async is needed: a deferred task never reports ready to the polling in
        // chunkOf(), so a pending play would never start. The bytes move into the task because
        // `read` ends with this call.
        sound.decoding = std::async(std::launch::async, [bytes = std::move(read.text)] {
            releaseSdlStateAtThreadEnd();
            return decode(bytes);
        });
        return id;
    }
    auto [chunk, error] = decode(read.text);
    if (!chunk) {
        m_log.line("audio: cannot load " + path + ": " + error);
        m_sounds.erase(id);
        return 0;
    }
    sound.chunk = chunk;
    return id;
}

void SdlAudioDevice::release(int sound) {
    auto found = m_sounds.find(sound);
    if (found == m_sounds.end()) return;
    for (int i = 0; i < kChannels; ++i) {
        // A pending play left behind would make startPendingPlays() look up an erased sound, and
        // at() would throw.
        if (m_pending[size_t(i)].sound == sound) m_pending[size_t(i)] = {};
        if (m_playing[size_t(i)] != sound) continue;
        m_playing[size_t(i)] = 0;
        Mix_HaltChannel(i);
    }
    // The chunk is freed only after every channel playing it was halted. For a stream still
    // decoding this blocks until the decode ends.
    if (Mix_Chunk* chunk = chunkOf(found->second, true)) Mix_FreeChunk(chunk);
    m_sounds.erase(found);
}

// get() empties the future, so a result is taken in, and a failure logged, once; later calls
// return the stored chunk. After a null, decoding.valid() tells the two cases apart: true means
// still on its way, false means failed.
Mix_Chunk* SdlAudioDevice::chunkOf(Sound& sound, bool wait) {
    if (!sound.decoding.valid()) return sound.chunk;
    if (!wait && sound.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    auto [chunk, error] = sound.decoding.get();
    if (!chunk) m_log.line("audio: cannot load " + sound.path + ": " + error);
    sound.chunk = chunk;
    return chunk;
}

// Blocks until a stream is decoded. A chunk of 882000 bytes at 176400 a second lasts 5000 ms.
double SdlAudioDevice::durationMs(int sound) {
    auto found = m_sounds.find(sound);
    if (found == m_sounds.end() || m_bytesPerSecond == 0) return 0;
    Mix_Chunk* chunk = chunkOf(found->second, true);
    return chunk ? double(chunk->alen) * 1000.0 / double(m_bytesPerSecond) : 0;
}

// True means started or waiting for its stream. On false the slot stays cleared, so update()
// reports no end for this play.
bool SdlAudioDevice::play(int sound, int channel, int loops, int fadeInMs) {
    auto found = m_sounds.find(sound);
    if (!isChannel(channel) || found == m_sounds.end()) return false;
    const size_t slot = size_t(channel - 1);
    // A sound replaced on its channel has not finished by itself.
    m_playing[slot] = 0;
    m_pending[slot] = {};
    Mix_Chunk* chunk = chunkOf(found->second, false);
    if (!chunk && found->second.decoding.valid()) {
        // The channel's former sound stops now, not when the new stream is ready.
        Mix_HaltChannel(channel - 1);
        m_pending[slot] = {sound, loops, fadeInMs};
        m_playing[slot] = sound;
        return true;
    }
    if (!chunk || !start(channel, chunk, loops, fadeInMs)) return false;
    m_playing[slot] = sound;
    return true;
}

// `loops` counts repeats after the first playing: 0 plays once, -1 without end.
bool SdlAudioDevice::start(int channel, Mix_Chunk* chunk, int loops, int fadeInMs) {
    int started = fadeInMs > 0 ? Mix_FadeInChannel(channel - 1, chunk, loops, fadeInMs)
                               : Mix_PlayChannel(channel - 1, chunk, loops);
    if (started < 0) {
        m_log.line("audio: cannot play on channel " + std::to_string(channel) + ": " + Mix_GetError());
        return false;
    }
    return true;
}

void SdlAudioDevice::stop(int channel) {
    if (!isChannel(channel)) return;
    m_playing[size_t(channel - 1)] = 0;
    // Without this the stream would start on the stopped channel once decoded.
    m_pending[size_t(channel - 1)] = {};
    Mix_HaltChannel(channel - 1);
}

void SdlAudioDevice::pause(int channel) {
    if (!isChannel(channel)) return;
    // Mix_Pause does nothing on a channel that has not started, so the wish is kept here for
    // startPendingPlays(). play() clears it.
    m_pending[size_t(channel - 1)].paused = true;
    Mix_Pause(channel - 1);
}

void SdlAudioDevice::resume(int channel) {
    if (!isChannel(channel)) return;
    m_pending[size_t(channel - 1)].paused = false;
    Mix_Resume(channel - 1);
}

void SdlAudioDevice::setVolume(int channel, float volume) {
    // The mixer keeps the volume per channel, so one set while a stream decodes holds when it
    // starts.
    if (isChannel(channel)) Mix_Volume(channel - 1, mixerVolume(volume));
}

void SdlAudioDevice::setMasterVolume(float volume) {
    if (m_open) Mix_MasterVolume(mixerVolume(volume));
}

void SdlAudioDevice::startPendingPlays(std::vector<int>& finished) {
    for (int i = 0; i < kChannels; ++i) {
        PendingPlay& pending = m_pending[size_t(i)];
        if (pending.sound == 0) continue;
        Sound& sound = m_sounds.at(pending.sound);
        Mix_Chunk* chunk = chunkOf(sound, false);
        if (!chunk && sound.decoding.valid()) continue;
        // Copied because `pending` refers to the slot that the next line clears.
        const PendingPlay play = pending;
        pending = {};
        if (chunk && start(i + 1, chunk, play.loops, play.fadeInMs)) {
            // Starting a channel lifts its pause, so the pause has to come after the start.
            if (play.paused) Mix_Pause(i);
            continue;
        }
        // play() has already answered true, so the failure is reported as an end. Clearing the
        // slot keeps update() from adding the channel a second time.
        m_playing[size_t(i)] = 0;
        finished.push_back(i + 1);
    }
}

bool SdlAudioDevice::isStartingSounds() const {
    return std::any_of(m_pending.begin(), m_pending.end(), [](const PendingPlay& play) { return play.sound != 0; });
}

std::vector<int> SdlAudioDevice::update(double dtMs) {
    std::vector<int> finished;
    startPendingPlays(finished);
    for (int i = 0; i < kChannels; ++i) {
        // A paused channel still counts as playing for the mixer, and so does one whose
        // stream is still decoding.
        if (m_playing[size_t(i)] == 0 || m_pending[size_t(i)].sound != 0 || Mix_Playing(i)) continue;
        // Cleared so that an end is reported once.
        m_playing[size_t(i)] = 0;
        finished.push_back(i + 1);
    }
    return finished;
}

}  // namespace platform
