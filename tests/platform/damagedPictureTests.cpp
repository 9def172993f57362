// Damaged pictures: the header check that comes before any decoding, on hand-made headers,
// and the renderer given a table of damaged files in a content picture's place, each of
// which is the placeholder and one console line naming it, never a crash or a decoder
// allocating for the size a header claims.
#include "platform/pictureHeader.hpp"

#include <sys/stat.h>
#include <zlib.h>

#include <functional>

#include "platform/sdlPlatform.hpp"
#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

constexpr SDL_Color kGreen{0, 255, 0, 255};
// This is the bound the tests pass to pictureRefusal. A side of 8192 is accepted and 8193 refused.
// The renderer is not handed this number, so its own bound must lie below 8193 for the real 8193x1
// PNG further down to be refused as well.
constexpr uint32_t kMaxSide = 8192;

// Appends the low `bytes` bytes of `value`, highest first, and drops the bits above them. With
// 1280 and 4 it appends 00 00 05 00; with 2 bytes a value over 65535 would lose its top part.
void putBigEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(char((value >> (8 * i)) & 0xff));
}

// PNG's chunk checksum, so that the header is one a decoder would take.
uint32_t crc32Of(const std::string& bytes) {
    // The register starts as all ones and is inverted on return, as PNG's CRC requires.
    uint32_t crc = 0xffffffffu;
    for (char c : bytes) {
        // Where char is signed, a byte such as 0x89 would be sign-extended and flip the upper 24
        // bits too, hence the cast.
        crc ^= uint8_t(c);
        // 0u - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// A PNG's signature and IHDR chunk (8-bit RGBA), CRC included, and nothing after them.
std::string pngHeader(uint32_t width, uint32_t height) {
    // The type is kept together with the body because the CRC covers both, while the length
    // written before them is left out of it.
    std::string chunk = "IHDR";
    putBigEndian(chunk, width, 4);
    putBigEndian(chunk, height, 4);
    // The explicit length of 5 keeps the zero bytes, at the first of which a plain literal would
    // end.
    chunk += std::string("\x08\x06\x00\x00\x00", 5);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    // The length counts the body alone: 4 of width, 4 of height and these 5 make 13. The whole
    // result is 8 + 4 + 17 + 4 = 33 bytes, with the chunk type at offset 12 and the width ending
    // at offset 20.
    putBigEndian(out, 13, 4);
    out += chunk;
    putBigEndian(out, crc32Of(chunk), 4);
    return out;
}

// A whole PNG: IHDR of that kind, one IDAT of `data` deflated, IEND.
std::string pngOf(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType, bool interlaced,
                  const std::string& data) {
    auto chunk = [](const std::string& type, const std::string& body) {
        std::string out;
        putBigEndian(out, uint32_t(body.size()), 4);
        out += type + body;
        putBigEndian(out, crc32Of(type + body), 4);
        return out;
    };
    std::string ihdr;
    putBigEndian(ihdr, width, 4);
    putBigEndian(ihdr, height, 4);
    ihdr += std::string{char(depth), char(colourType), 0, 0, char(interlaced ? 1 : 0)};
    // compressBound gives the worst case for the buffer; compress2 then overwrites deflatedSize
    // with the length it really used, and the resize cuts the unused tail off before it can end up
    // in the IDAT chunk.
    uLongf deflatedSize = compressBound(uLong(data.size()));
    std::string deflated(deflatedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflatedSize, reinterpret_cast<const Bytef*>(data.data()),
              uLong(data.size()), Z_BEST_COMPRESSION);
    deflated.resize(deflatedSize);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", deflated) + chunk("IEND", "");
}

// A JPEG segment: its marker, then its length (which counts itself) and body.
std::string segment(uint8_t marker, const std::string& body) {
    std::string out{char(0xff), char(marker)};
    // The two length bytes count themselves, so a 14-byte body is written with length 16. A body
    // over 65533 bytes would not fit the field.
    putBigEndian(out, uint32_t(body.size() + 2), 2);
    return out + body;
}

// A frame header body: 8-bit precision, height, width, one component.
std::string frameBody(uint32_t width, uint32_t height) {
    std::string body(1, '\x08');
    putBigEndian(body, height, 2);
    putBigEndian(body, width, 2);
    return body + std::string("\x01\x01\x11\x00", 4);
}

const std::string kJpegStart("\xff\xd8", 2);
const std::string kApp0 = segment(0xe0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));

// Reading the header applies no bound: 100000x100000 is reported as declared, and turning it down
// is left to pictureRefusal. The height of 65535 is the largest that the JPEG field can hold.
TEST(PictureHeader, ReadsTheSizeThatPngAndJpegHeadersDeclare) {
    using Format = platform::PictureHeader::Format;
    struct Case {
        const char* name;
        std::string bytes;
        Format format;
        uint32_t width, height;
    };
    const Case cases[] = {
        {"PNG", pngHeader(1280, 800), Format::png, 1280, 800},
        {"PNG claiming more than the bound", pngHeader(100000, 100000), Format::png, 100000, 100000},
        {"baseline JPEG after its APP0", kJpegStart + kApp0 + segment(0xc0, frameBody(640, 480)), Format::jpeg, 640,
         480},
        {"progressive JPEG", kJpegStart + segment(0xc2, frameBody(3, 65535)), Format::jpeg, 3, 65535},
        {"JPEG with fill bytes before a marker", kJpegStart + "\xff\xff" + segment(0xc1, frameBody(7, 9)), Format::jpeg,
         7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<platform::PictureHeader> header = platform::readPictureHeader(c.bytes);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->format, c.format);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
    }
}

TEST(PictureHeader, RefusesWhatADecoderShouldNotBeGiven) {
    std::string wrongFirstChunk = pngHeader(16, 16);
    // Offset 12 is past the 8 signature bytes and the 4 of the chunk length, so just the type
    // changes and the size fields stay plausible.
    wrongFirstChunk.replace(12, 4, "IDAT");
    // A length of 1 is less than the 2 bytes the length itself takes. A good frame follows, so the
    // refusal cannot come from a missing one.
    std::string segmentLengthOne = kJpegStart + std::string("\xff\xe0\x00\x01", 4) + segment(0xc0, frameBody(8, 8));
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    // Each `why` is a part of the message to be found. The cut at 20 ends right after the width,
    // so the height is missing; 0x80000000 is one more than the largest width PNG permits, 2^31 -
    // 1.
    const Case cases[] = {
        {"empty", "", "not a PNG or JPEG"},
        {"text", "these bytes are no picture", "not a PNG or JPEG"},
        {"a BMP", "BM\x36\x00\x00\x00", "not a PNG or JPEG"},
        {"PNG cut in its IHDR", pngHeader(16, 16).substr(0, 20), "damaged"},
        {"PNG whose first chunk is no IHDR", wrongFirstChunk, "damaged"},
        {"PNG of no pixels", pngHeader(0, 16), "damaged"},
        {"PNG wider than PNG allows", pngHeader(0x80000000u, 1), "damaged"},
        {"PNG claiming 100000x100000", pngHeader(100000, 100000), "100000x100000"},
        {"PNG one pixel wider than the bound", pngHeader(kMaxSide + 1, 1), "8193x1"},
        {"JPEG start alone", kJpegStart, "damaged"},
        {"JPEG cut in a segment", (kJpegStart + kApp0).substr(0, 10), "damaged"},
        {"JPEG scan before any frame", kJpegStart + segment(0xda, "\x01\x01\x00\x00\x3f\x00"), "damaged"},
        {"JPEG of zero height", kJpegStart + segment(0xc0, frameBody(8, 0)), "damaged"},
        {"JPEG frame header too short", kJpegStart + segment(0xc0, "\x08\x00"), "damaged"},
        {"JPEG segment length below its own size", segmentLengthOne, "damaged"},
        {"JPEG stray bytes between segments", kJpegStart + "junk" + segment(0xc0, frameBody(8, 8)), "damaged"},
        {"JPEG claiming 60000x60000", kJpegStart + segment(0xc0, frameBody(60000, 60000)), "60000x60000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> refusal = platform::pictureRefusal(c.bytes, kMaxSide);
        ASSERT_TRUE(refusal);
        EXPECT_NE(refusal->find(c.why), std::string::npos) << *refusal;
    }
    // The bound itself is still allowed, on both sides at once, and a header with no pixel data
    // after it is not refused for that.
    EXPECT_FALSE(platform::pictureRefusal(pngHeader(kMaxSide, kMaxSide), kMaxSide));
    EXPECT_FALSE(platform::pictureRefusal(kJpegStart + segment(0xc0, frameBody(kMaxSide, 1)), kMaxSide));
}

// Each kind is tried with exactly the bytes its pixels need and then with one more. Samples are
// packed and each row rounded up to whole bytes: ten 1-bit pixels take 2 bytes, seven 4-bit ones
// take 4. Interlaced, every pass has its own rows and filter bytes, so the 2x2 pass of 9x9 takes 2
// * (1 + 2) = 6, and a pass without pixels adds nothing, which leaves 1 + 4 for a single RGBA
// pixel.
TEST(PictureHeader, APngsDataInflatesToWhatItsPixelsHoldAndNoMore) {
    struct Case {
        const char* name;
        uint32_t width, height;
        uint8_t depth, colourType;
        bool interlaced;
        size_t imageBytes;  // rows of a filter byte and the packed samples, counted by hand
    };
    const Case cases[] = {
        {"8-bit RGBA", 16, 16, 8, 6, false, 16 * (1 + 64)},
        {"1-bit grey", 10, 3, 1, 0, false, 3 * (1 + 2)},
        {"16-bit RGB", 5, 5, 16, 2, false, 5 * (1 + 30)},
        {"4-bit palette", 7, 2, 4, 3, false, 2 * (1 + 4)},
        {"8-bit grey and alpha", 3, 4, 8, 4, false, 4 * (1 + 6)},
        // The seven passes of 9x9: 2x2, 1x2, 3x1, 2x3, 5x2, 4x5, 9x4 pixels.
        {"8-bit grey, interlaced", 9, 9, 8, 0, true, 6 + 4 + 4 + 9 + 12 + 25 + 40},
        {"8-bit palette, interlaced", 9, 9, 8, 3, true, 100},
        {"one pixel, interlaced", 1, 1, 8, 6, true, 1 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string exact = pngOf(c.width, c.height, c.depth, c.colourType, c.interlaced,
                                        std::string(c.imageBytes, '\0'));
        EXPECT_FALSE(platform::pictureRefusal(exact, kMaxSide));
        // The header is the same as in `exact`; the single surplus byte is what must be refused,
        // and the message must name the allowed count.
        const std::string over = pngOf(c.width, c.height, c.depth, c.colourType, c.interlaced,
                                       std::string(c.imageBytes + 1, '\0'));
        std::optional<std::string> refusal = platform::pictureRefusal(over, kMaxSide);
        ASSERT_TRUE(refusal);
        EXPECT_NE(refusal->find("inflates to more than the " + std::to_string(c.imageBytes) + " bytes"),
                  std::string::npos)
            << *refusal;
    }
}

class DamagedPictureTest : public testing::Test {
protected:
    DamagedPictureTest() {
        writeBytes(dir.path("content/fontmap.json"), "{}");
        // Recording must be on before the loop compares line counts, since it reads the lines back
        // through recorded().
        log.setRecording(true);
        platform::PlatformDef def;
        def.headless = true;
        def.windowWidth = 64;
        def.windowHeight = 64;
        def.contentDir = dir.path("content");
        def.documentsDir = dir.path("documents");
        sdl = std::make_unique<platform::SdlPlatform>(def, log);
    }

    engine::Renderer& renderer() { return sdl->platform().renderer; }
    // Gives the full path for writing a file; the renderer is asked for the same file by the
    // relative path alone.
    std::string content(const std::string& relative) const { return dir.path("content/" + relative); }

    // Members are destroyed in reverse order, so the platform goes first, then the log, then the
    // folder it was given. Keep `sdl` last.
    TempDir dir;
    engine::Log log{[](const std::string&) {}};
    std::unique_ptr<platform::SdlPlatform> sdl;
};

TEST_F(DamagedPictureTest, EachDamagedFileIsThePlaceholderAndOneLine) {
    writePng(content("good.png"), 6, 4, kGreen);
    const std::string png = readBytes(content("good.png"));
    // More than 40 bytes puts the cut 20 before the end behind the cut at 20. IEND takes 12 bytes,
    // so dropping 20 also removes the end of the chunk before it.
    ASSERT_GT(png.size(), 40u);

    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* why;
    };
    // For the 64x64 RGBA picture the allowance is 64 * (1 + 256) = 16448 bytes, while its 64 MiB
    // of zeros deflate to a small file, so the size of the file does not give it away.
    const Case cases[] = {
        {"a folder", [](const std::string& p) { std::filesystem::create_directories(p); }, "folder or a device"},
        {"a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "folder or a device"},
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "folder or a device"},
        {"an empty file", [](const std::string& p) { writeBytes(p, ""); }, "not a PNG or JPEG"},
        {"text", [](const std::string& p) { writeBytes(p, "these bytes are no picture"); }, "not a PNG or JPEG"},
        {"a BMP",
         [](const std::string& p) {
             // SDL writes a well-formed BMP here, so the format is the reason for the refusal and
             // not damage.
             SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
             SDL_SaveBMP(s, p.c_str());
             SDL_FreeSurface(s);
         },
         "not a PNG or JPEG"},
        {"a PNG cut in its header", [&](const std::string& p) { writeBytes(p, png.substr(0, 20)); }, "damaged"},
        {"a PNG cut in its pixels", [&](const std::string& p) { writeBytes(p, png.substr(0, png.size() - 20)); },
         "cannot decode"},
        {"a PNG claiming 100000x100000", [](const std::string& p) { writeBytes(p, pngHeader(100000, 100000)); },
         "100000x100000"},
        {"a real PNG one pixel wider than the bound",
         [](const std::string& p) { writePng(p, kMaxSide + 1, 1, kGreen); }, "8193x1"},
        {"a 64x64 PNG whose data inflates to 64 MiB",
         [](const std::string& p) { writeBytes(p, pngOf(64, 64, 8, 6, false, std::string(size_t(64) << 20, '\0'))); },
         "inflates to more than the 16448 bytes that its 64x64 pixels hold"},
        {"a file over 64 MiB",
         [](const std::string& p) {
             // resize_file needs an existing file, so an empty one is made first; it then grows to
             // one byte over 64 MiB.
             writeBytes(p, "");
             std::filesystem::resize_file(p, (size_t(64) << 20) + 1);  // sparse: nothing is written
         },
         "larger than the"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a path of its own, so no earlier picture or log line can stand for it.
        // The name ends in .png whatever the content is.
        const std::string path = std::string("damaged/") + c.name + ".png";
        // Just the parent is created: the folder, symlink and pipe cases make the path itself, and
        // the last two fail if it already exists.
        std::filesystem::create_directories(std::filesystem::path(content(path)).parent_path());
        c.make(content(path));
        const size_t linesBefore = log.recorded().size();
        engine::TextureInfo shown = renderer().texture(path);
        EXPECT_EQ(shown.width, 64);  // the placeholder
        // This stops the test if no line was added, before back() is read; a second line for the
        // same file fails too.
        ASSERT_EQ(log.recorded().size(), linesBefore + 1);
        EXPECT_NE(log.recorded().back().find(path), std::string::npos) << log.recorded().back();
        EXPECT_NE(log.recorded().back().find(c.why), std::string::npos) << log.recorded().back();
    }
    // Sound pictures go through the same renderer after all the damaged ones, and must show their
    // own widths without adding a log line.
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 10, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SaveJPG(photo, content("good.jpg").c_str(), 90), 0);
    SDL_FreeSurface(photo);
    // 100 bytes is the exact sum of the seven passes of a 9x9 grey picture, so the inflation check
    // must let it through.
    writeBytes(content("interlaced.png"), pngOf(9, 9, 8, 0, true, std::string(100, '\0')));
    const size_t linesBefore = log.recorded().size();
    EXPECT_EQ(renderer().texture("good.png").width, 6);
    EXPECT_EQ(renderer().texture("good.jpg").width, 10);
    EXPECT_EQ(renderer().texture("interlaced.png").width, 9);
    EXPECT_EQ(log.recorded().size(), linesBefore);
}

}  // namespace
}  // namespace platformtest
