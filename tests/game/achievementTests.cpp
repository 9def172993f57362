// Achievements: one unlock request per trigger with the identifier of the store the build
// targets, nothing for other stores; the game network initialised at start and on every
// resume, with Google's sign-in once the service is up; the counts scenario scripts read.
#include "game/services/achievements.hpp"

#include "gameTestSupport.hpp"

namespace gametest {
namespace {

using game::Achievement;

// Sends one request for each achievement in the order of kAchievements and returns a copy of the
// whole record kept by the test services. Callers compare that list position by position, so it
// must run on a game that has started and has sent no request yet, or earlier ones would appear in
// front.
std::vector<std::string> unlockEveryAchievementOnce(TestGame& game) {
    for (Achievement a : game::kAchievements) game::unlockAchievement(game.context().gameNetwork, a);
    return game.services().achievements;
}

TEST(Achievements, NamesRoundTripAndAreTwelve) {
    std::set<std::string> names;
    for (Achievement a : game::kAchievements) {
        // The set drops repeats, so the size of 12 checked below proves that no two achievements
        // share a name.
        names.insert(game::achievementName(a));
        EXPECT_EQ(game::achievementByName(game::achievementName(a)), a);
    }
    EXPECT_EQ(names.size(), 12u);
    // The lookup is case-sensitive: "paintingIAP" is a name, its lower-case spelling is not.
    EXPECT_FALSE(game::achievementByName("paintingiap"));
    EXPECT_FALSE(game::achievementByName(""));
}

TEST(Achievements, AppleSendsTheApplicationIdentifierAndTheName) {
    TestGame game(device("iPhone", "apple"));
    game.app.start();
    // The order is that of kAchievements, and each entry is the application identifier, a dot and
    // the achievement's name. A new or moved achievement has to change this list and Google's
    // below in step.
    const std::vector<std::string> expected = {
        "com.example.game.paintingIAP",         "com.example.game.fireproofIAP",
        "com.example.game.memoriesIAP",         "com.example.game.supermanIAP",
        "com.example.game.finishedTheGameIAP",  "com.example.game.howToPlayIAP",
        "com.example.game.screenCreditsIAP",    "com.example.game.startedLostLevelsIAP",
        "com.example.game.rateappIAP",          "com.example.game.checkedoutthegameIAP",
        "com.example.game.sharedOnFacebookIAP", "com.example.game.sharedOnTwitterIAP",
    };
    EXPECT_EQ(unlockEveryAchievementOnce(game), expected);
}

TEST(Achievements, GoogleSendsTheIdentifiersOfTheTable) {
    TestGame game(device("Pixel Tablet", "google"));
    game.app.start();
    // These identifiers can't be worked out from the names: the ninth, rateappIAP, is sent as
    // "g.rate", and the tenth, checkedoutthegameIAP, as "g.otherGame".
    const std::vector<std::string> expected = {
        "g.painting", "g.fireproof",  "g.memories", "g.superman",  "g.finished", "g.howToPlay",
        "g.credits",  "g.lostLevels", "g.rate",     "g.otherGame", "g.facebook", "g.twitter",
    };
    EXPECT_EQ(unlockEveryAchievementOnce(game), expected);
}

// The network shows the achievements' titles in the selected language, under the identifiers
// of the store it serves.
TEST(Achievements, TheNetworkIsToldEveryTitleAndLineByTheStoresIdentifier) {
    TestGame game(device("Pixel Tablet", "google"));
    // The table has to be in place before start, which loads the strings and hands the titles to
    // the network. It covers the first achievement only.
    game.content("translations/english.txt", R"({"achievementTitle_paintingIAP": "Portrait Gazer",
        "achievementText_paintingIAP": "You studied the portrait."})");
    game.app.start();
    const auto& texts = game.services().achievementTexts;
    // An assertion that ends the test, because the lines below index the list.
    ASSERT_EQ(texts.size(), game::kAchievements.size());
    EXPECT_EQ(texts[0].identifier, "g.painting");
    EXPECT_EQ(texts[0].title, "Portrait Gazer");
    EXPECT_EQ(texts[0].description, "You studied the portrait.");
    EXPECT_EQ(texts[1].identifier, "g.fireproof");
    // An achievement with no string is still announced, with the placeholder as its title.
    EXPECT_EQ(texts[1].title, "NO STRING");
}

TEST(Achievements, OtherStoresSendNothingAtAll) {
    for (const char* store : {"amazon", "samsung", ""}) {
        SCOPED_TRACE(store);
        TestGame game(device("Kindle Fire", store));
        game.app.start();
        EXPECT_TRUE(unlockEveryAchievementOnce(game).empty());
        EXPECT_TRUE(game.services().networkInits.empty());
        EXPECT_EQ(game.services().logins, 0);
        // The count follows requests sent, not triggers: rateappIAP was just triggered once and
        // still counts 0.
        EXPECT_EQ(game.app.scenarioHooks().achievementCount("rateappIAP"), 0);
    }
}

TEST(Achievements, EveryTriggerSendsAgainAndIsCounted) {
    TestGame game;
    game.app.start();
    for (int i = 0; i < 3; ++i) game::unlockAchievement(game.context().gameNetwork, Achievement::screenCreditsIAP);
    game::unlockAchievement(game.context().gameNetwork, Achievement::howToPlayIAP);
    // Repeats are passed on as they come; nothing remembers that an achievement was already
    // requested.
    EXPECT_EQ(game.services().achievements,
              (std::vector<std::string>{"g.credits", "g.credits", "g.credits", "g.howToPlay"}));
    engine::ScenarioHooks hooks = game.app.scenarioHooks();
    EXPECT_EQ(hooks.achievementCount("screenCreditsIAP"), 3);
    EXPECT_EQ(hooks.achievementCount("howToPlayIAP"), 1);
    EXPECT_EQ(hooks.achievementCount("paintingIAP"), 0);
    // A known name that was never requested gives 0, while an unknown one gives no value, so a
    // script's misspelt name can't pass for a zero count.
    EXPECT_EQ(hooks.achievementCount("g.credits"), std::nullopt);  // not a name of the game's
    EXPECT_EQ(hooks.dumpGame()["achievementRequests"]["screenCreditsIAP"], 3);
}

TEST(Achievements, MissingIdentifiersSendNothingAndSaySo) {
    TestGame google;
    // Replaces the configuration with one that has a single identifier, so rateappIAP has none to
    // send and leaves one console line instead.
    google.content("config.json", R"({"googleAchievementIds": {"paintingIAP": "g.painting"}})");
    google.app.start();
    game::unlockAchievement(google.context().gameNetwork, Achievement::paintingIAP);
    game::unlockAchievement(google.context().gameNetwork, Achievement::rateappIAP);
    EXPECT_EQ(google.services().achievements, std::vector<std::string>{"g.painting"});
    EXPECT_EQ(google.saidCount("rateappIAP"), 1);

    TestGame apple(device("iPad mini", "apple"));
    // Apple's identifiers depend on the configuration too: without the file, nothing is sent and
    // the count stays at 0.
    apple.noContent("config.json");
    apple.app.start();
    game::unlockAchievement(apple.context().gameNetwork, Achievement::rateappIAP);
    EXPECT_TRUE(apple.services().achievements.empty());
    EXPECT_EQ(apple.app.scenarioHooks().achievementCount("rateappIAP"), 0);
}

TEST(GameNetwork, InitialisedAtStartAndOnEveryResume) {
    struct Case {
        const char* store;
        bool initSucceeds;
        std::vector<std::string> inits;
        int logins;
    };
    // Three entries stand for one start and two resumes. The failing row shows that initialisation
    // is tried again on each resume, and that sign-in waits for its success.
    const Case cases[] = {
        {"google", true, {"google", "google", "google"}, 3},
        {"google", false, {"google", "google", "google"}, 0},            // no sign-in into a service that is down
        {"apple", true, {"gamecenter", "gamecenter", "gamecenter"}, 0},  // Game Center offers its own
        {"amazon", true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.store) + (c.initSucceeds ? "" : ", failing"));
        TestGame game(device("Desktop", c.store));
        // Set before start, since start already makes the first attempt.
        game.network().initSucceeds = c.initSucceeds;
        game.app.start();
        game.driver.suspend();
        game.driver.resume();
        game.driver.suspend();
        game.driver.resume();
        EXPECT_EQ(game.services().networkInits, c.inits);
        EXPECT_EQ(game.services().logins, c.logins);
    }
}

TEST(GameNetwork, ShowsItsAchievementsView) {
    TestGame game;
    game.app.start();
    game::showAchievements(game.context().gameNetwork);
    // Exactly one also shows that starting the game opens no view by itself.
    EXPECT_EQ(game.services().achievementViews, 1);
}

}  // namespace
}  // namespace gametest
