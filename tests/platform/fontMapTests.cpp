// The font map's reading: names map to files under the content folder, and a damaged map
// (not JSON, not an object, entries that are no file names, any number of them) maps what it
// can, with a few console lines however large the damage. Font files themselves: whatever
// stands in a mapped font's place (a pipe, a folder, a device, a damaged file) gives the
// fallback font with one line and never stalls, and a damaged copy of the fallback in the
// content gives the system's.
#include "platform/fonts.hpp"

#include <SDL_ttf.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

class FontMapTest : public testing::Test {
protected:
    FontMapTest() { log.setRecording(true); }

    engine::Log log{[](const std::string&) {}};
};

TEST_F(FontMapTest, MapsNamesToFilesUnderTheContentFolder) {
    auto files = platform::parseFontMap(R"({"RoundStyleBasic": "fonts/a.ttf", "Title": "/usr/b.ttf"})", "/c", log);
    EXPECT_EQ(files.size(), 2u);
    EXPECT_EQ(files["RoundStyleBasic"], "/c/fonts/a.ttf");
    EXPECT_EQ(files["Title"], "/usr/b.ttf");
    EXPECT_TRUE(log.recorded().empty());
}

TEST_F(FontMapTest, DamagedMapMapsNothingWithOneLine) {
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         {std::string(""), std::string("{\"cut\": \"fonts/"), std::string("[1, 2]"), nested}) {
        SCOPED_TRACE(text.substr(0, 20));
        const size_t linesBefore = log.recorded().size();
        EXPECT_TRUE(platform::parseFontMap(text, "/c", log).empty());
        EXPECT_EQ(log.recorded().size(), linesBefore + 1);
    }
}

TEST_F(FontMapTest, BadEntriesAreToldForTheFirstFiveAndThenCounted) {
    struct Case {
        const char* name;
        int badEntries;
        size_t lines;
    };
    const Case cases[] = {{"one", 1, 1}, {"five", 5, 5}, {"six", 6, 6}, {"a hundred thousand", 100000, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = R"({"Good": "fonts/good.ttf")";
        for (int i = 0; i < c.badEntries; ++i) text += ",\"bad" + std::to_string(i) + "\": " + std::to_string(i);
        text += "}";
        const size_t linesBefore = log.recorded().size();
        auto files = platform::parseFontMap(text, "/c", log);
        EXPECT_EQ(files.size(), 1u);
        EXPECT_EQ(files["Good"], "/c/fonts/good.ttf");
        ASSERT_EQ(log.recorded().size(), linesBefore + c.lines);
        if (c.badEntries > 5) {
            EXPECT_NE(log.recorded().back().find(std::to_string(c.badEntries - 5) + " more"), std::string::npos)
                << log.recorded().back();
        }
    }
}

TEST_F(FontMapTest, ALongBadNameIsCutShortInItsLine) {
    platform::parseFontMap("{\"" + std::string(1 << 20, 'n') + "\": 1}", "/c", log);
    ASSERT_EQ(log.recorded().size(), 1u);
    EXPECT_LT(log.recorded()[0].size(), 200u);
}

// A content folder whose font map names `Title` at fonts/title.ttf, with the game's own
// DejaVu Sans as the content's fallback and as the system's.
class FontFileTest : public testing::Test {
protected:
    FontFileTest() {
        log.setRecording(true);
        ttf = TTF_Init() == 0;
        writeBytes(dir.path("content/fontmap.json"), R"({"Title": "fonts/title.ttf"})");
        writeBytes(dir.path("content/fonts/DejaVuSans.ttf"), readBytes(kGoodFont));
    }
    ~FontFileTest() override {
        if (ttf) TTF_Quit();
    }
    std::string title() const { return dir.path("content/fonts/title.ttf"); }
    int linesNaming(const std::string& text) const {
        int count = 0;
        for (const std::string& line : log.recorded()) count += line.find(text) != std::string::npos;
        return count;
    }

    static constexpr const char* kGoodFont = WYLDMERE_CONTENT_BUILD "/fonts/DejaVuSans.ttf";
    TempDir dir;
    engine::Log log{[](const std::string&) {}};
    bool ttf = false;
};

TEST_F(FontFileTest, WhateverStandsInAFontsPlaceGivesTheFallbackWithoutStalling) {
    ASSERT_TRUE(ttf) << TTF_GetError();
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path); }},
        {"a device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"an empty file", [](const std::string& path) { writeBytes(path, ""); }},
        {"text", [](const std::string& path) { writeBytes(path, "not a font at all"); }},
        {"a font cut short", [](const std::string& path) { writeBytes(path, readBytes(kGoodFont).substr(0, 2000)); }},
        {"nothing", [](const std::string&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(title());
        c.make(title());
        log.setRecording(false);
        log.setRecording(true);
        platform::FontLibrary fonts(dir.path("content"), log, kGoodFont);
        EXPECT_NE(fonts.font("Title", 20), nullptr);
        EXPECT_NE(fonts.font("Title", 30), nullptr);
        // Told once, naming the game's font.
        EXPECT_EQ(linesNaming("for Title, using DejaVu Sans"), 1);
    }
}

TEST_F(FontFileTest, ADamagedFallbackInTheContentGivesTheSystemsFont) {
    ASSERT_TRUE(ttf) << TTF_GetError();
    writeBytes(dir.path("content/fonts/DejaVuSans.ttf"), "damaged");
    writeBytes(title(), readBytes(kGoodFont).substr(0, 100));
    platform::FontLibrary fonts(dir.path("content"), log, kGoodFont);
    TTF_Font* font = fonts.font("Title", 24);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(font), "DejaVu Sans");
    EXPECT_NE(fonts.font("", 12), nullptr);
}

TEST_F(FontFileTest, AGoodFontIsReadOnceForEverySize) {
    ASSERT_TRUE(ttf) << TTF_GetError();
    writeBytes(title(), readBytes(kGoodFont));
    platform::FontLibrary fonts(dir.path("content"), log, "/nowhere/DejaVuSans.ttf");
    TTF_Font* small = fonts.font("Title", 12);
    ASSERT_NE(small, nullptr);
    // Replaced on disk meanwhile: the sizes opened later read the bytes read first.
    writeBytes(title(), "damaged since");
    TTF_Font* large = fonts.font("Title", 48);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(fonts.font("Title", 12), small);
    EXPECT_GT(TTF_FontHeight(large), TTF_FontHeight(small));
    EXPECT_TRUE(log.recorded().empty()) << log.recorded()[0];
}

}  // namespace
}  // namespace platformtest
