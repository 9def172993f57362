// Helpers shared by the platform tests: a fresh temporary folder per test, and sound and
// picture files made on the spot (WAV by hand, MP3 with the LAME encoder, PNG with SDL_image).
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <lame/lame.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platformtest {

// A folder of its own for each test, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps test runs of several build folders apart.
        m_path = std::filesystem::temp_directory_path() / ("wyldmere-platform-tests-" + std::to_string(getpid()))
                 / name;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        std::error_code error;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(m_path.parent_path(), error);
    }
    std::string path(const std::string& relative = "") const { return (m_path / relative).string(); }

private:
    std::filesystem::path m_path;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

// A PCM WAV file of silence; `extraChunk` inserts an odd-sized chunk before the data.
inline std::string wavBytes(int sampleRate, int channels, int bitsPerSample, uint32_t dataBytes,
                            bool extraChunk = false) {
    std::string fmt;
    const int blockAlign = channels * bitsPerSample / 8;
    putLittleEndian(fmt, 1, 2);  // PCM
    putLittleEndian(fmt, uint32_t(channels), 2);
    putLittleEndian(fmt, uint32_t(sampleRate), 4);
    putLittleEndian(fmt, uint32_t(sampleRate * blockAlign), 4);
    putLittleEndian(fmt, uint32_t(blockAlign), 2);
    putLittleEndian(fmt, uint32_t(bitsPerSample), 2);
    std::string body = "WAVEfmt ";
    putLittleEndian(body, uint32_t(fmt.size()), 4);
    body += fmt;
    if (extraChunk) {
        body += "LIST";
        putLittleEndian(body, 3, 4);
        body += std::string("abc") + '\0';  // odd size, padded
    }
    body += "data";
    putLittleEndian(body, dataBytes, 4);
    body += std::string(dataBytes, '\0');
    std::string file = "RIFF";
    putLittleEndian(file, uint32_t(body.size()), 4);
    return file + body;
}

// `ms` of a quiet 440 Hz tone, mono at 44.1 kHz, encoded at 64 kbit/s by LAME, Info frame included.
inline std::string mp3Bytes(int ms) {
    constexpr int kRate = 44100;
    const int samples = kRate * ms / 1000;
    std::vector<short> pcm(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) pcm[size_t(i)] = short(3000 * std::sin(2 * M_PI * 440 * i / kRate));
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, kRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 64);
    lame_init_params(lame);
    std::vector<unsigned char> out(size_t(samples) * 5 / 4 + 7200 + 7200);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), samples, out.data(), int(out.size()));
    n += lame_encode_flush(lame, out.data() + n, int(out.size()) - n);
    // The first frame was kept free for the encoder's Info frame, filled in at the end.
    lame_get_lametag_frame(lame, out.data(), out.size());
    lame_close(lame);
    return {reinterpret_cast<char*>(out.data()), size_t(n)};
}

// A solid-colour RGBA picture, or two colours side by side (left half, right half).
inline void writePng(const std::string& path, int width, int height, SDL_Color left, SDL_Color right) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect l{0, 0, width / 2, height}, r{width / 2, 0, width - width / 2, height};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

inline void writePng(const std::string& path, int width, int height, SDL_Color colour) {
    writePng(path, width, height, colour, colour);
}

// Colours of a saved picture, read back at chosen points.
class PictureReader {
public:
    explicit PictureReader(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) {
            m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~PictureReader() {
        if (m_surface) SDL_FreeSurface(m_surface);
    }
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    bool isLoaded() const { return m_surface != nullptr; }
    int width() const { return m_surface ? m_surface->w : 0; }
    int height() const { return m_surface ? m_surface->h : 0; }
    // "r,g,b" so that a failed comparison prints readably.
    std::string at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch + x * 4;
        return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    }

private:
    SDL_Surface* m_surface = nullptr;
};

}  // namespace platformtest
