// The hand-written content the game ships: the language list selects English, the English
// table holds every key that the scenes ask for by name (the catalogue of fixed keys and the
// cutscenes' texts), and the configuration names every achievement for Google's store.
#include <fstream>
#include <sstream>

#include "game/content/stringKeys.hpp"
#include "game/screens/cutscenes.hpp"
#include "game/services/achievements.hpp"
#include "game/state/config.hpp"
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

// Reads in binary, so that the tests see the bytes exactly as they lie in the source folder. A
// file that cannot be opened yields an empty string and no error here; the expectations of the
// calling test are what fail then.
std::string shipped(const std::string& relative) {
    std::ifstream in(std::string(WYLDMERE_CONTENT_SOURCE) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedContent, EnglishHoldsEveryKeyTheScenesAskFor) {
    TestGame game;
    // The shipped files have to replace the test game's own before start(), which is when the
    // language list, the texts and the configuration are read.
    for (const char* file : {"language.txt", "translations/english.txt", "config.json"})
        game.content(file, shipped(file));
    game.app.start();
    const game::StringTable& strings = game.context().strings;
    EXPECT_EQ(strings.currentLanguageName(), "translations/english");
    // Gathers the fixed keys and the cutscenes' keys into one list. Each entry also carries what
    // names the key, which the failure messages print so that the asking code can be found.
    std::vector<game::content::NamedKey> asked = game::content::fixedStringKeys();
    for (game::content::NamedKey& named : game::cutsceneStringKeys()) asked.push_back(std::move(named));
    for (const game::content::NamedKey& named : asked) {
        const std::string text = strings.lookUp(named.key);
        // Two separate faults: a key the table lacks comes back as "NO STRING", while a key
        // present with an empty text passes this check and is caught only by the next.
        EXPECT_NE(text, "NO STRING") << named.key << " (" << named.namedBy << ")";
        EXPECT_FALSE(text.empty()) << named.key << " (" << named.namedBy << ")";
    }
    // Counted after the lookups, so that a complaint made by one of them would show as well as one
    // from start-up.
    EXPECT_EQ(game.saidCount("strings:"), 0);  // loaded without a word
    EXPECT_EQ(game.saidCount("config:"), 0);
}

TEST(ShippedContent, EnglishHoldsEveryAchievementsTitleAndLine) {
    TestGame game;
    for (const char* file : {"language.txt", "translations/english.txt", "config.json"})
        game.content(file, shipped(file));
    game.app.start();
    // Achievement keys are derived from the achievement itself, so a new entry in kAchievements is
    // checked here without any change to the test.
    for (game::Achievement a : game::kAchievements)
        for (const std::string& key : {game::achievementTitleKey(a), game::achievementTextKey(a)}) {
            const std::string text = game.context().strings.lookUp(key);
            EXPECT_NE(text, "NO STRING") << key;
            EXPECT_FALSE(text.empty()) << key;
        }
}

TEST(ShippedContent, ConfigurationNamesEveryAchievementAndAddress) {
    // Parses the file on its own, without starting a game, and stops at once if it is refused,
    // because the result is dereferenced below.
    std::optional<game::Config> config = game::parseConfig(shipped("config.json"));
    ASSERT_TRUE(config);
    for (game::Achievement a : game::kAchievements) {
        EXPECT_FALSE(game::achievementIdentifier(a, "google", *config).empty()) << game::achievementName(a);
        EXPECT_FALSE(game::achievementIdentifier(a, "apple", *config).empty()) << game::achievementName(a);
    }
    // Goes through pointers to the fields, so one check serves all the plain values without
    // copying them.
    for (const std::string* value :
         {&config->walkthroughUrl, &config->facebookPageUrl, &config->twitterPageUrl, &config->storePageUrl,
          &config->facebookAppId, &config->thisGame.appleId, &config->otherGame.appleId})
        EXPECT_FALSE(value->empty());
    // Has to stop the test when the list is empty, since the next lines read its first entry.
    ASSERT_EQ(config->thisGame.androidStores.size(), 1u);
    EXPECT_EQ(config->thisGame.androidStores[0].store, "google");
    EXPECT_TRUE(config->thisGame.androidStores[0].appId.empty());
}

}  // namespace
}  // namespace gametest
