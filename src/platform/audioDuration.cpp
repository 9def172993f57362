// Frame-header walking for MP3 and chunk walking for WAV. Every read is bounds-checked:
// these bytes come from files on disk and may be cut or damaged.
#include "platform/audioDuration.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

uint8_t byteAt(std::string_view b, size_t i) { return static_cast<uint8_t>(b[i]); }

uint32_t littleEndian32(std::string_view b, size_t i) {
    return uint32_t(byteAt(b, i)) | uint32_t(byteAt(b, i + 1)) << 8 | uint32_t(byteAt(b, i + 2)) << 16
           | uint32_t(byteAt(b, i + 3)) << 24;
}

uint16_t littleEndian16(std::string_view b, size_t i) { return uint16_t(byteAt(b, i) | byteAt(b, i + 1) << 8); }

// Bytes taken by the ID3v2 tags at the start, if any (there may be several in a row).
size_t id3v2Length(std::string_view b) {
    size_t at = 0;
    while (at + 10 <= b.size() && b.substr(at, 3) == "ID3") {
        uint32_t size = 0;
        for (size_t i = 6; i < 10; ++i) size = size << 7 | (byteAt(b, at + i) & 0x7f);  // synchsafe
        bool footer = byteAt(b, at + 5) & 0x10;
        at += 10 + size + (footer ? 10 : 0);
    }
    return at;
}

enum class MpegVersion { v1, v2, v25 };

struct Mp3Frame {
    MpegVersion version;
    bool mono;
    int sampleRate;
    int samples;    // per frame
    size_t length;  // bytes, header included
};

// The layer III frame whose header starts at `at`, if the four bytes there are one.
std::optional<Mp3Frame> frameAt(std::string_view b, size_t at) {
    static constexpr std::array<int, 16> kBitratesV1 = {0,   32,  40,  48,  56,  64,  80,  96,
                                                        112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr std::array<int, 16> kBitratesV2 = {0,  8,  16, 24,  32,  40,  48,  56,
                                                        64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr std::array<int, 4> kRatesV1 = {44100, 48000, 32000, 0};

    if (at + 4 > b.size()) return std::nullopt;
    uint8_t h1 = byteAt(b, at + 1), h2 = byteAt(b, at + 2), h3 = byteAt(b, at + 3);
    if (byteAt(b, at) != 0xff || (h1 & 0xe0) != 0xe0) return std::nullopt;
    int versionBits = (h1 >> 3) & 3;
    int layerBits = (h1 >> 1) & 3;
    int bitrateIndex = h2 >> 4;
    int rateIndex = (h2 >> 2) & 3;
    if (versionBits == 1 || layerBits != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;

    Mp3Frame f{};
    f.version = versionBits == 3 ? MpegVersion::v1 : versionBits == 2 ? MpegVersion::v2 : MpegVersion::v25;
    f.mono = (h3 >> 6) == 3;
    int divisor = f.version == MpegVersion::v1 ? 1 : f.version == MpegVersion::v2 ? 2 : 4;
    f.sampleRate = kRatesV1[size_t(rateIndex)] / divisor;
    int kbps = (f.version == MpegVersion::v1 ? kBitratesV1 : kBitratesV2)[size_t(bitrateIndex)];
    f.samples = f.version == MpegVersion::v1 ? 1152 : 576;
    int padding = (h2 >> 1) & 1;
    f.length = size_t(f.samples / 8 * kbps * 1000 / f.sampleRate + padding);
    return f;
}

// A Xing or Info frame carries the encoder's summary instead of sound.
bool isInfoFrame(std::string_view b, size_t at, const Mp3Frame& f) {
    size_t sideInfo = f.version == MpegVersion::v1 ? (f.mono ? 17 : 32) : (f.mono ? 9 : 17);
    size_t tag = at + 4 + sideInfo;
    if (tag + 4 > b.size()) return false;
    std::string_view id = b.substr(tag, 4);
    return id == "Xing" || id == "Info";
}

struct Mp3Walk {
    size_t frames = 0;
    double seconds = 0;   // the sound frames', without an Info frame
    size_t unframed = 0;  // bytes after the tags that are in no frame
};

Mp3Walk walkMp3(std::string_view b) {
    Mp3Walk walk;
    size_t at = id3v2Length(b);
    while (at < b.size()) {
        std::optional<Mp3Frame> f = frameAt(b, at);
        // A sync word in junk is taken for the first frame only when another frame follows it.
        bool first = walk.frames == 0;
        bool confirmed = f && (!first || at + f->length == b.size() || frameAt(b, at + f->length));
        if (!confirmed) {
            ++at;  // junk between frames: look for the next sync word
            ++walk.unframed;
            continue;
        }
        if (!(first && isInfoFrame(b, at, *f))) walk.seconds += double(f->samples) / double(f->sampleRate);
        ++walk.frames;
        at += f->length;
    }
    return walk;
}

// The format chunk's fields that a WAV decoder plays by.
struct WavFormat {
    uint16_t encoding = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t frameBytes = 0;  // the block alignment: one sample of every channel
    uint16_t bitsPerSample = 0;
};

struct WavLayout {
    WavFormat format;
    size_t dataBytes = 0;  // as held, for a cut file
};

std::optional<WavLayout> walkWav(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<WavFormat> format;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        uint32_t size = littleEndian32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            format = WavFormat{littleEndian16(b, body),     littleEndian16(b, body + 2),  littleEndian32(b, body + 4),
                               littleEndian32(b, body + 8), littleEndian16(b, body + 12), littleEndian16(b, body + 14)};
        } else if (id == "data") {
            if (!format) return std::nullopt;
            return WavLayout{*format, std::min<size_t>(size, b.size() - body)};
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> mp3DurationMs(std::string_view b) {
    Mp3Walk walk = walkMp3(b);
    if (walk.frames == 0) return std::nullopt;
    return walk.seconds * 1000.0;
}

std::optional<double> wavDurationMs(std::string_view b) {
    std::optional<WavLayout> wav = walkWav(b);
    // No block alignment or no byte rate: nothing to time it by.
    if (!wav || wav->format.frameBytes == 0 || wav->format.bytesPerSecond == 0) return std::nullopt;
    // A cut file plays what it holds.
    return double(wav->dataBytes) * 1000.0 / double(wav->format.bytesPerSecond);
}

std::optional<double> longestPlayingMs(std::string_view b) {
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kFloat = 3;
    if (std::optional<WavLayout> wav = walkWav(b)) {
        const WavFormat& f = wav->format;
        if ((f.encoding != kPcm && f.encoding != kFloat) || f.sampleRate == 0 || f.frameBytes == 0) return std::nullopt;
        // A block alignment claiming more than the samples take would shorten the time.
        size_t sampleBytes = size_t(f.channels) * (size_t(f.bitsPerSample) / 8);
        size_t frameBytes = std::max<size_t>(1, std::min<size_t>(f.frameBytes, sampleBytes));
        return double(wav->dataBytes / frameBytes) * 1000.0 / double(f.sampleRate);
    }
    // Header and side information of a mono MPEG 2.5 frame: 13 bytes for 576 samples at 8 kHz.
    constexpr double kSmallestFrameMsPerByte = 576.0 / 8000.0 * 1000.0 / 13.0;
    size_t tags = id3v2Length(b);
    if (!frameAt(b, tags)) return std::nullopt;
    Mp3Walk walk = walkMp3(b);
    return walk.seconds * 1000.0 + double(walk.unframed) * kSmallestFrameMsPerByte;
}

double soundDurationMs(std::string_view bytes, double fallbackMs) {
    if (auto wav = wavDurationMs(bytes)) return *wav;
    if (auto mp3 = mp3DurationMs(bytes)) return *mp3;
    return fallbackMs;
}

}  // namespace platform
