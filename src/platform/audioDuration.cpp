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

}  // namespace

std::optional<double> mp3DurationMs(std::string_view b) {
    size_t at = id3v2Length(b);
    bool first = true;
    double seconds = 0;
    while (at + 4 <= b.size()) {
        std::optional<Mp3Frame> f = frameAt(b, at);
        // A sync word in junk is taken for the first frame only when another frame follows it.
        bool confirmed = f && (!first || at + f->length == b.size() || frameAt(b, at + f->length));
        if (!confirmed) {
            ++at;  // junk between frames: look for the next sync word
            continue;
        }
        if (!(first && isInfoFrame(b, at, *f))) seconds += double(f->samples) / double(f->sampleRate);
        first = false;
        at += f->length;
    }
    if (first) return std::nullopt;
    return seconds * 1000.0;
}

std::optional<double> wavDurationMs(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    uint32_t bytesPerSecond = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        uint32_t size = littleEndian32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            bytesPerSecond = littleEndian32(b, body + 8);
            if (littleEndian16(b, body + 12) == 0) return std::nullopt;  // no block alignment
        } else if (id == "data") {
            if (bytesPerSecond == 0) return std::nullopt;
            // A cut file plays what it holds.
            size_t held = std::min<size_t>(size, b.size() - body);
            return double(held) * 1000.0 / double(bytesPerSecond);
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

double soundDurationMs(std::string_view bytes, double fallbackMs) {
    if (auto wav = wavDurationMs(bytes)) return *wav;
    if (auto mp3 = mp3DurationMs(bytes)) return *mp3;
    return fallbackMs;
}

}  // namespace platform
