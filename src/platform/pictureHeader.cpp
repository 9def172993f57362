// Header walking for PNG and JPEG. Every read is bounds-checked and every step moves
// forward, so that any bytes at all end the walk.
#include "platform/pictureHeader.hpp"

#include <zlib.h>

#include <array>

namespace platform {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr size_t kIhdrLength = 13;

uint8_t byteAt(std::string_view b, size_t i) { return static_cast<uint8_t>(b[i]); }

uint32_t bigEndian32(std::string_view b, size_t i) {
    return uint32_t(byteAt(b, i)) << 24 | uint32_t(byteAt(b, i + 1)) << 16 | uint32_t(byteAt(b, i + 2)) << 8
           | uint32_t(byteAt(b, i + 3));
}

uint16_t bigEndian16(std::string_view b, size_t i) { return uint16_t(byteAt(b, i) << 8 | byteAt(b, i + 1)); }

// The first chunk of a PNG must be its IHDR, width and height first, each below 2^31.
std::optional<PictureHeader> pngHeader(std::string_view b) {
    constexpr size_t kChunkStart = kPngSignature.size();
    if (b.size() < kChunkStart + 8 + kIhdrLength) return std::nullopt;
    if (bigEndian32(b, kChunkStart) != kIhdrLength || b.substr(kChunkStart + 4, 4) != "IHDR") return std::nullopt;
    PictureHeader header{PictureHeader::Format::png, bigEndian32(b, kChunkStart + 8), bigEndian32(b, kChunkStart + 12)};
    constexpr uint32_t kLargestSide = 0x7fffffffu;
    if (header.width == 0 || header.height == 0 || header.width > kLargestSide || header.height > kLargestSide)
        return std::nullopt;
    return header;
}

// Start of frame markers: every one but C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic conditioning).
bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the segments up to the first frame header. The decoder stops at the same one, and a
// file that reaches its scan or its end first, or holds stray bytes between segments, is
// damaged here even where a decoder would skip ahead.
std::optional<PictureHeader> jpegHeader(std::string_view b) {
    constexpr uint8_t kStartOfScan = 0xda;
    size_t at = 2;
    while (at < b.size()) {
        if (byteAt(b, at) != 0xff) return std::nullopt;
        while (at < b.size() && byteAt(b, at) == 0xff) ++at;  // fill bytes
        if (at >= b.size()) return std::nullopt;
        uint8_t marker = byteAt(b, at++);
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length follows
        if (marker == 0x00 || marker == 0xd8 || marker == 0xd9 || marker == kStartOfScan) return std::nullopt;
        if (at + 2 > b.size()) return std::nullopt;
        size_t length = bigEndian16(b, at);  // counts its own two bytes
        if (length < 2 || at + length > b.size()) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // Precision, height, width, component count: a zero height would come later, in
            // a marker that the decoder does not take.
            if (length < 8) return std::nullopt;
            PictureHeader header{PictureHeader::Format::jpeg, bigEndian16(b, at + 5), bigEndian16(b, at + 3)};
            if (header.width == 0 || header.height == 0) return std::nullopt;
            return header;
        }
        at += length;
    }
    return std::nullopt;
}

bool isPng(std::string_view b) { return b.substr(0, kPngSignature.size()) == kPngSignature; }

// What a PNG's image data inflates to when it holds just the pixels its header declares: a
// filter byte and the packed samples of each row, of each of the seven passes when
// interlaced. Empty for a colour type or bit depth that no PNG has.
std::optional<uint64_t> pngImageBytes(std::string_view b, const PictureHeader& header) {
    constexpr size_t kIhdrData = kPngSignature.size() + 8;
    const uint32_t depth = byteAt(b, kIhdrData + 8);
    const uint32_t colourType = byteAt(b, kIhdrData + 9);
    const bool interlaced = byteAt(b, kIhdrData + 12) != 0;
    constexpr std::array<uint32_t, 7> kChannels = {1, 0, 3, 1, 2, 0, 4};  // by colour type
    if (colourType >= kChannels.size() || kChannels[colourType] == 0 || depth == 0 || depth > 16) return std::nullopt;
    const uint64_t bitsPerPixel = uint64_t(depth) * kChannels[colourType];
    auto passBytes = [&](uint64_t width, uint64_t height) {
        return width == 0 || height == 0 ? 0 : height * (1 + (width * bitsPerPixel + 7) / 8);
    };
    if (!interlaced) return passBytes(header.width, header.height);
    struct Pass {
        uint32_t x, y, dx, dy;
    };
    constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t total = 0;
    for (const Pass& p : kAdam7) {
        const uint64_t width = header.width > p.x ? (header.width - p.x + p.dx - 1) / p.dx : 0;
        const uint64_t height = header.height > p.y ? (header.height - p.y + p.dy - 1) / p.dy : 0;
        total += passBytes(width, height);
    }
    return total;
}

// Whether the PNG's image data (its IDAT chunks, in order) inflates to at most `limit`
// bytes. Inflated into a small buffer and dropped: only the count is kept, and inflating
// stops as soon as it passes the limit. Damaged data that stops the inflation counts as
// within: the decoder refuses it on its own.
bool inflatesWithin(std::string_view b, uint64_t limit) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return true;
    std::array<unsigned char, 1 << 16> scratch;
    bool within = true;
    bool ended = false;
    size_t at = kPngSignature.size();
    while (!ended && within && at + 12 <= b.size()) {
        const uint32_t length = bigEndian32(b, at);
        if (length > b.size() - at - 12) break;
        if (b.substr(at + 4, 4) == "IDAT") {
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.data() + at + 8));
            stream.avail_in = length;
            while (stream.avail_in > 0 && within && !ended) {
                stream.next_out = scratch.data();
                stream.avail_out = uInt(scratch.size());
                const int result = inflate(&stream, Z_NO_FLUSH);
                within = stream.total_out <= limit;
                ended = result == Z_STREAM_END || (result != Z_OK && result != Z_BUF_ERROR);
                if (result == Z_BUF_ERROR && stream.avail_in == 0) break;
            }
        }
        at += size_t(length) + 12;
    }
    inflateEnd(&stream);
    return within;
}

bool isJpeg(std::string_view b) { return b.size() >= 2 && byteAt(b, 0) == 0xff && byteAt(b, 1) == 0xd8; }

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
    if (isPng(bytes)) return pngHeader(bytes);
    if (isJpeg(bytes)) return jpegHeader(bytes);
    return std::nullopt;
}

std::optional<std::string> pictureRefusal(std::string_view bytes, uint32_t maxSide) {
    if (!isPng(bytes) && !isJpeg(bytes)) return "is not a PNG or JPEG picture";
    std::optional<PictureHeader> header = readPictureHeader(bytes);
    if (!header) return "has a cut or damaged header";
    const std::string size = std::to_string(header->width) + "x" + std::to_string(header->height);
    if (header->width > maxSide || header->height > maxSide)
        return "declares " + size + " pixels, more than the " + std::to_string(maxSide)
               + " a side that a picture may have";
    if (header->format != PictureHeader::Format::png) return std::nullopt;
    std::optional<uint64_t> imageBytes = pngImageBytes(bytes, *header);
    if (imageBytes && !inflatesWithin(bytes, *imageBytes))
        return "inflates to more than the " + std::to_string(*imageBytes) + " bytes that its " + size + " pixels hold";
    return std::nullopt;
}

}  // namespace platform
