// The font map's reading: names map to files under the content folder, and a damaged map
// (not JSON, not an object, entries that are no file names, any number of them) maps what it
// can, with a few console lines however large the damage.
#include "platform/fonts.hpp"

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

}  // namespace
}  // namespace platformtest
