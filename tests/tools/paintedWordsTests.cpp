// The words on the generated pictures: every text that any picture of the pack asks the
// lettering for is a whole text of the English string table (a findable's name as its slot
// shows it, a menu's title) or the game's own name; a key, a file's name or a description of
// what a picture shows would be words that come from no string table. Marks without letters
// (the hint's question mark) are no words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "displayNames.hpp"
#include "generators.hpp"

namespace contentgen {
namespace {

bool hasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

TEST(PaintedWords, EveryPictureWordIsAPlayersWordOfTheStringTables) {
    // No font: the lettering still hears every text it is asked for, and the pictures come
    // quicker without glyphs.
    const Lettering lettering("no font: only the texts asked for count");
    Jobs jobs;
    for (const Generator& generator : kGenerators)
        if (generator.add != addSounds) generator.add(jobs, lettering);
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "wyldmere-painted-words";
    Output out(folder.string());
    jobs.run(out, 4);
    EXPECT_EQ(out.failed(), 0);
    std::filesystem::remove_all(folder);

    std::set<std::string> playerTexts{kGameName};
    for (const auto& [key, text] : englishTable()) playerTexts.insert(text);
    const std::set<std::string> asked = lettering.textsAsked();
    ASSERT_FALSE(asked.empty()) << "the findables' names are painted, so some text must be asked for";
    for (const std::string& text : asked) {
        if (!hasLetters(text)) continue;
        EXPECT_TRUE(playerTexts.count(text)) << "painted \"" << text << "\" is in no string table";
    }
}

}  // namespace
}  // namespace contentgen
