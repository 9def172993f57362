// The content check: the generated content folder holds every file that the program names,
// each picture at the size the program shows it (read from the PNG or JPEG header) and each
// sound as MP3 frames; the font map gives a font file for both of the game's font names; the
// English table has a text for every key that the level records give or that the loaders form
// from level numbers, and the hidden-object names of a level are distinct; and every key that
// the game's code asks for by name is in the catalogue of keys, which the shipped-content test
// holds against the English table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/contentPaths.hpp"
#include "game/content/stringKeys.hpp"
#include "game/screens/cutscenes.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"
#include "game/state/gameState.hpp"

namespace {

using game::content::ContentFile;
using game::content::FileKind;
using testing::IsEmpty;

const std::string kContent = WYLDMERE_CONTENT_BUILD;

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

uint32_t bigEndian(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
    return v;
}

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PictureSize& s) { return out << s.width << "x" << s.height; }

// The size in a PNG's IHDR chunk, which must come first, or in a JPEG's first start-of-frame
// marker (any of SOF0..SOF15 but the DHT, JPG and DAC markers that share the range).
std::optional<PictureSize> pictureSize(const std::string& b) {
    static const std::string kPngSignature = "\x89PNG\r\n\x1a\n";
    if (b.compare(0, 8, kPngSignature) == 0) {
        if (b.size() < 24 || b.compare(12, 4, "IHDR") != 0) return std::nullopt;
        return PictureSize{int(bigEndian(b, 16, 4)), int(bigEndian(b, 20, 4))};
    }
    if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (uint8_t(b[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = uint8_t(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length follows
            at += 2;
            continue;
        }
        const size_t length = bigEndian(b, at + 2, 2);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (at + 9 > b.size()) return std::nullopt;
            return PictureSize{int(bigEndian(b, at + 7, 2)), int(bigEndian(b, at + 5, 2))};
        }
        if (marker == 0xDA || length < 2) return std::nullopt;  // image data before any frame
        at += 2 + length;
    }
    return std::nullopt;
}

// The length in bytes of the MPEG audio frame whose header starts at `at`; nothing when the
// four bytes there are no valid header of a layer III frame.
std::optional<size_t> mp3FrameLength(const std::string& b, size_t at) {
    if (at + 4 > b.size()) return std::nullopt;
    const uint8_t b1 = uint8_t(b[at + 1]), b2 = uint8_t(b[at + 2]);
    if (uint8_t(b[at]) != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
    const int version = (b1 >> 3) & 3;  // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
    const int layer = (b1 >> 1) & 3;    // 1: layer III
    const int bitrateIndex = b2 >> 4, rateIndex = (b2 >> 2) & 3, padding = (b2 >> 1) & 1;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return std::nullopt;
    static const int kMpeg1Kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kMpeg2Kbps[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int kMpeg1Rates[] = {44100, 48000, 32000};
    const bool isMpeg1 = version == 3;
    const int kbps = (isMpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[bitrateIndex];
    const int rate = kMpeg1Rates[rateIndex] / (isMpeg1 ? 1 : version == 2 ? 2 : 4);
    return size_t((isMpeg1 ? 144 : 72) * kbps * 1000 / rate + padding);
}

// An MP3 file: an optional ID3v2 tag, then a whole layer III frame.
bool startsWithMp3Frame(const std::string& b) {
    size_t at = 0;
    if (b.compare(0, 3, "ID3") == 0 && b.size() >= 10) {
        const size_t tagSize = (size_t(b[6] & 0x7F) << 21) | (size_t(b[7] & 0x7F) << 14) | (size_t(b[8] & 0x7F) << 7)
                               | size_t(b[9] & 0x7F);
        at = 10 + tagSize + ((b[5] & 0x10) ? 10 : 0);
    }
    std::optional<size_t> length = mp3FrameLength(b, at);
    return length && at + *length <= b.size();
}

// The size at which the program shows a picture file: a grid lays its frames in one row.
std::optional<PictureSize> expectedSize(const ContentFile& f) {
    if (f.width <= 0 || f.height <= 0) return std::nullopt;
    if (f.kind == FileKind::grid) return PictureSize{f.width * f.frames, f.height};
    return PictureSize{f.width, f.height};
}

std::string problemWith(const ContentFile& f) {
    const std::optional<std::string> bytes = readFile(std::filesystem::path(kContent) / f.path);
    if (!bytes) return "missing";
    if (f.kind == FileKind::sound || f.kind == FileKind::music)
        return startsWithMp3Frame(*bytes) ? "" : "no MP3 frame at its start";
    const std::optional<PictureSize> size = pictureSize(*bytes);
    if (!size) return "neither a PNG nor a JPEG picture";
    const std::optional<PictureSize> expected = expectedSize(f);
    if (expected && *size != *expected) {
        std::ostringstream out;
        out << "is " << *size << ", shown at " << *expected;
        return out.str();
    }
    return "";
}

nlohmann::json readJson(const std::string& relative) {
    const std::optional<std::string> text = readFile(std::filesystem::path(kContent) / relative);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

const nlohmann::json& english() {
    static const nlohmann::json table = readJson("translations/english.txt");
    return table;
}

// The English text of a key; "" when there is none.
std::string englishText(const std::string& key) {
    const nlohmann::json& table = english();
    if (!table.is_object()) return "";
    auto it = table.find(key);
    return it != table.end() && it->is_string() ? it->get<std::string>() : "";
}

// ---- The readers of the check ------------------------------------------------------------

std::string pngHeader(uint32_t width, uint32_t height) {
    std::string b = "\x89PNG\r\n\x1a\n";
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0}) b.push_back(char((v >> shift) & 0xFF));
    return b + std::string(5, '\0');
}

std::string jpegSegment(uint8_t marker, const std::string& payload) {
    const size_t length = payload.size() + 2;
    return std::string{char(0xFF), char(marker), char(length >> 8), char(length & 0xFF)} + payload;
}

// A start-of-frame payload: 8-bit precision, height, width, one component.
std::string sofPayload(int width, int height) {
    return std::string{8, char(height >> 8), char(height & 0xFF), char(width >> 8), char(width & 0xFF), 1, 1, 0x11, 0};
}

TEST(ContentCheckReaders, pictureSizesComeFromTheHeaders) {
    const std::string soi{char(0xFF), char(0xD8)};
    const struct {
        const char* label;
        std::string bytes;
        std::optional<PictureSize> size;
    } cases[] = {
        {"png", pngHeader(1280, 800), PictureSize{1280, 800}},
        {"png cut before its size", pngHeader(1280, 800).substr(0, 20), std::nullopt},
        // JFIF and quantisation tables come before the frame; fill bytes may stand before a marker.
        {"baseline jpeg",
         soi + jpegSegment(0xE0, "JFIF\0...") + "\xFF" + jpegSegment(0xDB, std::string(65, '\0'))
             + jpegSegment(0xC0, sofPayload(500, 360)),
         PictureSize{500, 360}},
        {"progressive jpeg", soi + jpegSegment(0xC2, sofPayload(360, 500)), PictureSize{360, 500}},
        // A Huffman table (0xC4) lies in the frame markers' range but is none of them.
        {"jpeg with tables first",
         soi + jpegSegment(0xC4, std::string(20, '\0')) + jpegSegment(0xC0, sofPayload(82, 82)), PictureSize{82, 82}},
        {"jpeg without a frame", soi + jpegSegment(0xE0, "JFIF") + jpegSegment(0xDA, "scan"), std::nullopt},
        {"text", "not a picture at all", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(pictureSize(c.bytes), c.size) << c.label;
}

TEST(ContentCheckReaders, soundsMustStartWithAWholeMp3Frame) {
    // MPEG 1 layer III, 128 kbit/s, 44.1 kHz: 417 bytes a frame.
    const std::string header{char(0xFF), char(0xFB), char(0x90), char(0x00)};
    const std::string frame = header + std::string(413, '\0');
    const std::string id3 = std::string("ID3\x03\x00\x00", 6) + std::string{0, 0, 0, 5} + "abcde";
    const struct {
        const char* label;
        std::string bytes;
        bool isMp3;
    } cases[] = {
        {"one frame", frame, true},
        {"a tag, then a frame", id3 + frame, true},
        {"a frame cut short", frame.substr(0, 300), false},
        {"a free-format bit rate", std::string{char(0xFF), char(0xFB), char(0x00), char(0x00)} + frame, false},
        {"a layer II frame", std::string{char(0xFF), char(0xFD), char(0x90), char(0x00)} + frame, false},
        {"a WAV file", "RIFF....WAVEfmt " + frame, false},
    };
    for (const auto& c : cases) EXPECT_EQ(startsWithMp3Frame(c.bytes), c.isMp3) << c.label;
}

// ---- The generated content against the program ------------------------------------------

TEST(ContentCheck, everyFileTheProgramNamesIsThereAtItsSize) {
    std::vector<std::string> problems;
    for (const ContentFile& f : game::content::allContentFiles())
        if (std::string problem = problemWith(f); !problem.empty()) problems.push_back(f.path + ": " + problem);
    EXPECT_THAT(problems, IsEmpty());
}

TEST(ContentCheck, fontMapGivesAFontFileForBothFontsOfTheGame) {
    const nlohmann::json map = readJson("fontmap.json");
    ASSERT_TRUE(map.is_object());
    const game::GameState state;
    for (const std::string& font : {state.font_1, state.font_2}) {
        SCOPED_TRACE(font);
        ASSERT_TRUE(map.contains(font) && map[font].is_string());
        const std::optional<std::string> bytes = readFile(std::filesystem::path(kContent)
                                                          / map[font].get<std::string>());
        ASSERT_TRUE(bytes) << map[font];
        EXPECT_EQ(bytes->substr(0, 4), std::string("\0\1\0\0", 4)) << "not a TrueType font";
    }
}

TEST(ContentCheck, englishHasATextForEveryKeyOfTheLevels) {
    ASSERT_TRUE(english().is_object());
    std::vector<std::string> missing;
    for (const game::content::NamedKey& k : game::content::levelStringKeys())
        if (englishText(k.key).empty()) missing.push_back(k.key + " (" + k.namedBy + ")");
    EXPECT_THAT(missing, IsEmpty());
}

// The hidden-object scenes list, match and save the objects of a level by their display names.
TEST(ContentCheck, hiddenObjectNamesAreDistinctWithinTheirLevel) {
    auto check = [](const std::string& label, const std::optional<game::HiddenObjectSetup>& setup) {
        ASSERT_TRUE(setup) << label;
        std::map<std::string, std::string> idByName;
        std::vector<std::string> ids;
        for (const game::HiddenObjectEntry& e : setup->objects) ids.push_back(e.id);
        if (setup->specialItem) ids.push_back(setup->specialItem->id);
        for (const std::string& id : ids) {
            const std::string name = englishText(id);
            if (name.empty()) continue;  // reported by the check of the keys
            auto [it, isNew] = idByName.emplace(name, id);
            EXPECT_TRUE(isNew) << label << ": " << id << " and " << it->second << " are both \"" << name << "\"";
        }
    };
    for (int level : game::kHiddenObjectLevels) check("level " + std::to_string(level), game::hiddenObjectSetup(level));
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost)
        check("lost level " + std::to_string(lost), game::lostLevelSetup(lost));
}

// ---- The keys that the game's code names -------------------------------------------------

// The source without its comments, string literals kept.
std::string withoutComments(const std::string& source) {
    std::string out;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '"' || c == '\'') {
            const size_t start = i;
            for (++i; i < source.size() && source[i] != c; ++i)
                if (source[i] == '\\') ++i;
            out.append(source, start, i - start + 1);
        } else if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            if (i == std::string::npos) break;
            out += '\n';
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Reads the game's code outside the level data (the records and descriptors, whose keys
// the level list covers) and the catalogue itself. A literal handed to a lookup or given as
// a button's label key is a key; so is any literal that the English table has as a key.
// Keys that reach a lookup through a table of the scene are only seen by the second rule:
// a misspelt one there is not caught here.
TEST(StringKeyCatalogue, holdsEveryKeyThatTheGameCodeNames) {
    ASSERT_TRUE(english().is_object());
    std::set<std::string> catalogue;
    for (const auto& k : game::content::fixedStringKeys()) catalogue.insert(k.key);
    for (const auto& k : game::cutsceneStringKeys()) catalogue.insert(k.key);
    for (const auto& k : game::content::levelStringKeys()) catalogue.insert(k.key);

    // A literal followed by "+" is the start of a key formed at run time ("nameLevel" + n).
    const std::regex keyPosition(R"re((?:lookUp|labelKey\s*=)\s*\(?\s*"([^"\\]*)"(?!\s*\+))re");
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    const std::filesystem::path root = WYLDMERE_GAME_SOURCE;
    std::vector<std::string> unlisted;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path relative = entry.path().lexically_relative(root);
        const std::string folder = relative.begin()->string();
        if (!entry.is_regular_file() || folder == "setup" || folder == "sheets" || folder == "content") continue;
        const std::string code = withoutComments(readFile(entry.path()).value_or(""));
        ++files;
        std::set<std::string> keys;
        for (auto it = std::sregex_iterator(code.begin(), code.end(), keyPosition); it != std::sregex_iterator(); ++it)
            keys.insert((*it)[1]);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it)
            if (english().contains((*it)[1].str())) keys.insert((*it)[1]);
        for (const std::string& key : keys)
            if (!key.empty() && !catalogue.count(key)) unlisted.push_back(key + " (" + relative.string() + ")");
    }
    EXPECT_GT(files, 20) << "the game's code was not found at " << root;
    EXPECT_THAT(unlisted, IsEmpty());
}

}  // namespace
