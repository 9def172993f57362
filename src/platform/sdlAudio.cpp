// SDL_mixer calls behind the engine's audio device. Completion is found by polling the
// mixer once a logic frame rather than through Mix_ChannelFinished, whose callback takes
// no user data and would need a global to find this device.
#include "platform/sdlAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audioDuration.hpp"
#include "platform/files.hpp"

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkBytes = 1024;

int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioDevice::SdlAudioDevice(std::string contentDir, engine::Log& log)
    : m_contentDir(std::move(contentDir)), m_log(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_openError = SDL_GetError();
        return;
    }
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
    m_bytesPerSecond = frequency * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(kChannels);
    m_open = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : m_chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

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
    if (*longestMs > kMaxSoundMs) {
        m_log.line("audio: cannot load " + path + ": it could play longer than the "
                   + std::to_string(int(kMaxSoundMs / 60000)) + " minutes a sound may last");
        return 0;
    }
    // The bytes are closed here rather than by SDL_mixer, which leaks them (2.6.2) when they
    // are shorter than a header; the chunk holds its own decoded copy.
    SDL_RWops* bytes = SDL_RWFromConstMem(read.text.data(), int(read.text.size()));
    Mix_Chunk* chunk = bytes ? Mix_LoadWAV_RW(bytes, 0) : nullptr;
    if (bytes) SDL_RWclose(bytes);
    if (!chunk) {
        m_log.line("audio: cannot load " + path + ": " + Mix_GetError());
        return 0;
    }
    int id = m_nextSound++;
    m_chunks[id] = chunk;
    return id;
}

void SdlAudioDevice::release(int sound) {
    auto found = m_chunks.find(sound);
    if (found == m_chunks.end()) return;
    for (int i = 0; i < kChannels; ++i) {
        if (m_playing[size_t(i)] != sound) continue;
        m_playing[size_t(i)] = 0;
        Mix_HaltChannel(i);
    }
    Mix_FreeChunk(found->second);
    m_chunks.erase(found);
}

double SdlAudioDevice::durationMs(int sound) {
    auto found = m_chunks.find(sound);
    if (found == m_chunks.end() || m_bytesPerSecond == 0) return 0;
    return double(found->second->alen) * 1000.0 / double(m_bytesPerSecond);
}

bool SdlAudioDevice::play(int sound, int channel, int loops, int fadeInMs) {
    auto found = m_chunks.find(sound);
    if (!isChannel(channel) || found == m_chunks.end()) return false;
    // A sound replaced on its channel has not finished by itself.
    m_playing[size_t(channel - 1)] = 0;
    int started = fadeInMs > 0 ? Mix_FadeInChannel(channel - 1, found->second, loops, fadeInMs)
                               : Mix_PlayChannel(channel - 1, found->second, loops);
    if (started < 0) {
        m_log.line("audio: cannot play on channel " + std::to_string(channel) + ": " + Mix_GetError());
        return false;
    }
    m_playing[size_t(channel - 1)] = sound;
    return true;
}

void SdlAudioDevice::stop(int channel) {
    if (!isChannel(channel)) return;
    m_playing[size_t(channel - 1)] = 0;
    Mix_HaltChannel(channel - 1);
}

void SdlAudioDevice::pause(int channel) {
    if (isChannel(channel)) Mix_Pause(channel - 1);
}

void SdlAudioDevice::resume(int channel) {
    if (isChannel(channel)) Mix_Resume(channel - 1);
}

void SdlAudioDevice::setVolume(int channel, float volume) {
    if (isChannel(channel)) Mix_Volume(channel - 1, mixerVolume(volume));
}

void SdlAudioDevice::setMasterVolume(float volume) {
    if (m_open) Mix_MasterVolume(mixerVolume(volume));
}

std::vector<int> SdlAudioDevice::update(double dtMs) {
    std::vector<int> finished;
    for (int i = 0; i < kChannels; ++i) {
        // A paused channel still counts as playing for the mixer.
        if (m_playing[size_t(i)] == 0 || Mix_Playing(i)) continue;
        m_playing[size_t(i)] = 0;
        finished.push_back(i + 1);
    }
    return finished;
}

}  // namespace platform
