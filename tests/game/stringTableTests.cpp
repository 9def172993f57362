// The string tables: lookups in the selected language, the language list's default, tables
// that are missing or are not JSON, and lookups before any language is selected.
#include "game/state/stringTable.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/fakePlatform.hpp"

namespace gametest {
namespace {

// Keeps the content files in memory and the log's lines in a list. A test writes files with
// content(), lets loadAll read them, then checks what the table returns and what said() finds in
// the log. Each test gets a fixture of its own, so no language or line carries over.
class StringTableTest : public testing::Test {
protected:
    StringTableTest() { log.setRecording(true); }
    // The name goes in without its folder: "language.txt" is stored as "content/language.txt".
    // Writing the same name again replaces the text.
    void content(const std::string& name, const std::string& text) { files.files["content/" + name] = text; }
    // Counts lines, not occurrences: a line adds 0 or 1 even if it holds the part twice.
    int said(const std::string& part) const {
        int n = 0;
        for (const std::string& line : log.recorded()) n += line.find(part) != std::string::npos;
        return n;
    }

    enginetest::FakeFiles files;
    engine::Log log{[](const std::string&) {}};
    // Has to stay below log: members are initialised in the order they are declared, and this one
    // is built from log.
    game::StringTable strings{log};
};

TEST_F(StringTableTest, LooksKeysUpInTheSelectedLanguage) {
    content("language.txt", R"({"languages": ["translations/english"], "default": "translations/english"})");
    content("translations/english.txt", R"({"play": "Play", "credits": "Credits", "count": 3, "ünlü": "çay"})");
    strings.loadAll(files);
    struct Case {
        const char* key;
        const char* text;
    };
    // A key has to match exactly, so "Play" misses although "play" is there, and "count" misses
    // because its value is the number 3. Non-ASCII keys and texts come back unchanged.
    const Case cases[] = {
        {"play", "Play"},  {"credits", "Credits"}, {"ünlü", "çay"},        {"nameLevel1", "NO STRING"},
        {"", "NO STRING"}, {"Play", "NO STRING"},  {"count", "NO STRING"},  // only texts count
    };
    for (const Case& c : cases) EXPECT_EQ(strings.lookUp(c.key), c.text) << '"' << c.key << '"';
    // A key that is not in the table gives "NO STRING" quietly; unlike a lookup with no language
    // selected, it leaves no line in the log.
    EXPECT_TRUE(log.recorded().empty());
}

TEST_F(StringTableTest, TheEmptyKeyReadsWhatTheTableDefines) {
    content("language.txt", R"({"languages": ["translations/english"], "default": "translations/english"})");
    content("translations/english.txt", R"({"": "nothing to say"})");
    strings.loadAll(files);
    EXPECT_EQ(strings.lookUp(""), "nothing to say");
}

TEST_F(StringTableTest, SelectingEnglishOverridesAnotherDefault) {
    content("language.txt",
            R"({"languages": ["translations/english", "translations/turkish"], "default": "translations/turkish"})");
    content("translations/english.txt", R"({"yes": "Yes"})");
    content("translations/turkish.txt", R"({"yes": "Evet"})");
    strings.loadAll(files);
    EXPECT_EQ(strings.currentLanguageName(), "translations/turkish");
    EXPECT_EQ(strings.lookUp("yes"), "Evet");
    EXPECT_TRUE(strings.selectLanguage("translations/english"));
    EXPECT_EQ(strings.lookUp("yes"), "Yes");
}

// A table nested a million deep: its copies and comparisons would run out of stack.
const std::string kDeepTable = "{\"yes\": " + std::string(1000000, '[') + std::string(1000000, ']') + "}";
// Valid JSON whose text alone is as long as the limit; the key, quotes and braces add 11 bytes, so
// the file is over it and its size is the one reason to refuse it.
const std::string kLargeTable = "{\"yes\": \"" + std::string(game::kMaxContentTextBytes, 'e') + "\"}";

TEST_F(StringTableTest, SkipsAListedTableThatIsMissingOrNotAJsonObjectAndGoesOn) {
    const char* broken[] = {nullptr,          "not json",         "[\"yes\", \"Evet\"]",
                            "{\"yes\": \"Ev", kDeepTable.c_str(), kLargeTable.c_str()};
    for (const char* table : broken) {
        SCOPED_TRACE(table ? std::string(table).substr(0, 40) : "no file");
        files.files.clear();
        log.setRecording(false);  // a fresh console for each case
        log.setRecording(true);
        // The broken table is listed first, so the English one can only be found if loading goes
        // on after a failure.
        content("language.txt", R"({"languages": ["translations/turkish", "translations/english"],
                                    "default": "translations/english"})");
        if (table) content("translations/turkish.txt", table);
        content("translations/english.txt", R"({"yes": "Yes"})");
        strings.loadAll(files);
        EXPECT_FALSE(strings.hasLanguage("translations/turkish"));
        EXPECT_TRUE(strings.hasLanguage("translations/english"));
        EXPECT_EQ(strings.lookUp("yes"), "Yes");
        // Loading may have written lines of its own, so only the growth is checked.
        const size_t linesBefore = log.recorded().size();
        EXPECT_FALSE(strings.selectLanguage("translations/turkish"));
        EXPECT_EQ(log.recorded().size(), linesBefore + 1);
        EXPECT_EQ(strings.currentLanguageName(), "translations/english");
        EXPECT_EQ(strings.lookUp("yes"), "Yes");
    }
}

TEST_F(StringTableTest, ReadsNoMoreThanSixtyFourListedLanguages) {
    // A damaged list naming a language a hundred thousand times must not read as many files.
    nlohmann::json list = {{"languages", nlohmann::json::array()}, {"default", "translations/english"}};
    // Entry 0 is the one real table; the other 99,999 name a file that does not exist, so each
    // attempt to read one leaves a line that can be counted.
    for (int i = 0; i < 100000; ++i) list["languages"].push_back(i == 0 ? "translations/english" : "translations/x");
    content("language.txt", list.dump());
    content("translations/english.txt", R"({"yes": "Yes"})");
    strings.loadAll(files);
    EXPECT_EQ(strings.lookUp("yes"), "Yes");
    EXPECT_EQ(said("only the first 64 are read"), 1);
    EXPECT_EQ(said("translations/x is missing"), 0);
    // 64 entries are read and the first is English, so 63 attempts fail. Repeated names are tried
    // and reported one by one, not merged.
    EXPECT_EQ(said("translations/x does not exist"), 63);
}

TEST_F(StringTableTest, ListWithoutDefaultSaysSoAndLeavesNoLanguageUntilOneIsSelected) {
    content("language.txt", R"({"languages": ["translations/english"]})");
    content("translations/english.txt", R"({"yes": "Yes"})");
    strings.loadAll(files);
    EXPECT_EQ(said("no default language"), 1);
    EXPECT_FALSE(strings.hasCurrentLanguage());
    // The table is loaded but none is current, and then the text is empty rather than "NO STRING".
    EXPECT_EQ(strings.lookUp("yes"), "");
    EXPECT_EQ(said("before a language was selected"), 1);
    EXPECT_TRUE(strings.selectLanguage("translations/english"));
    EXPECT_EQ(strings.lookUp("yes"), "Yes");
}

TEST_F(StringTableTest, ManyLookUpsWithoutALanguageAreToldFiveTimesAndThenCounted) {
    // The default names a language that is not in the list, so nothing is selected after loading.
    content("language.txt", R"({"languages": ["translations/english"], "default": "translations/klingon"})");
    content("translations/english.txt", R"({"yes": "Yes"})");
    strings.loadAll(files);
    const size_t linesBefore = log.recorded().size();
    // The seven keys key0 to key6 repeat. The first five lookups are logged by key; after that a
    // line comes when the running total reaches 10, 100, 1000 and 10000. 20000 lookups stay below
    // 100000, hence nine lines in all.
    for (int i = 0; i < 20000; ++i) EXPECT_EQ(strings.lookUp("key" + std::to_string(i % 7)), "");
    const std::vector<std::string> lines(log.recorded().begin() + long(linesBefore), log.recorded().end());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "strings: \"key0\" asked for before a language was selected",
                         "strings: \"key1\" asked for before a language was selected",
                         "strings: \"key2\" asked for before a language was selected",
                         "strings: \"key3\" asked for before a language was selected",
                         "strings: \"key4\" asked for before a language was selected",
                         "strings: 10 texts asked for before a language was selected",
                         "strings: 100 texts asked for before a language was selected",
                         "strings: 1000 texts asked for before a language was selected",
                         "strings: 10000 texts asked for before a language was selected",
                     }));
}

TEST_F(StringTableTest, LookUpBeforeLoadingGivesNoText) {
    EXPECT_EQ(strings.lookUp("play"), "");
    EXPECT_EQ(said("before a language was selected"), 1);
}

TEST_F(StringTableTest, UnreadableListMakesEveryKeyReadNoString) {
    // The languages part is in order here; only the default is nested too deep, and that is enough
    // for the whole list to be refused.
    const std::string deep = R"({"languages": ["translations/english"], "default": )" + std::string(100000, '[')
                             + std::string(100000, ']') + "}";
    const char* lists[] = {nullptr, "", "{", "[]", "\"languages\"", deep.c_str()};
    for (const char* list : lists) {
        SCOPED_TRACE(list ? std::string(list).substr(0, 40) : "no file");
        files.files.clear();
        if (list) content("language.txt", list);
        content("translations/english.txt", R"({"yes": "Yes"})");
        strings.loadAll(files);
        EXPECT_FALSE(strings.selectLanguage("translations/english"));
        // A readable list without a default gives an empty text; an unreadable one gives "NO
        // STRING", even for a key the table file defines.
        EXPECT_EQ(strings.lookUp("yes"), "NO STRING");
        EXPECT_EQ(strings.lookUp(""), "NO STRING");
    }
}

TEST_F(StringTableTest, LoadingAgainStartsFromNothing) {
    content("language.txt", R"({"languages": ["translations/english"], "default": "translations/english"})");
    content("translations/english.txt", R"({"yes": "Yes"})");
    strings.loadAll(files);
    // The table file stays; only the list goes. The second load has to drop the English table read
    // by the first one, or the lookup would still find "Yes".
    files.files.erase("content/language.txt");
    strings.loadAll(files);
    EXPECT_FALSE(strings.hasLanguage("translations/english"));
    EXPECT_EQ(strings.lookUp("yes"), "NO STRING");
}

}  // namespace
}  // namespace gametest
