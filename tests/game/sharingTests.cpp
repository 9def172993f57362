// Sharing from the in-level menus: the post each button opens, the achievement only for a
// post that was sent, and the message looked up at each press.
#include "game/services/sharing.hpp"

#include "gameTestSupport.hpp"

namespace gametest {
namespace {

// Starts the game in its constructor, so texts and configuration are loaded before a test presses
// a button. Each press calls the button's release handler directly, with sharing parts built
// afresh and no menu scene opened, and its outcome is read from the posts and achievements that
// the game's services record.
class SharingTest : public testing::Test {
protected:
    SharingTest() { game.app.start(); }
    void pressFacebook() { game::showDialog_onRelease(game::sharingParts(game.parts()), {}); }
    void pressTwitter() { game::showTwitter_onRelease(game::sharingParts(game.parts()), {}); }

    TestGame game;
};

TEST_F(SharingTest, FacebookPostCarriesMessagePictureAndStorePage) {
    pressFacebook();
    ASSERT_EQ(game.services().posts.size(), 1u);
    const engine::SocialPost& post = game.services().posts[0];
    EXPECT_EQ(post.service, "facebook");
    EXPECT_EQ(post.message, "Share on Facebook");
    EXPECT_EQ(post.images, std::vector<std::string>{"photoTwitter.jpg"});
    EXPECT_EQ(post.url, "https://example.com/store");
    EXPECT_EQ(game.services().achievements, std::vector<std::string>{"g.facebook"});
}

TEST_F(SharingTest, TwitterPostCarriesItsOwnMessage) {
    pressTwitter();
    ASSERT_EQ(game.services().posts.size(), 1u);
    const engine::SocialPost& post = game.services().posts[0];
    EXPECT_EQ(post.service, "twitter");
    EXPECT_EQ(post.message, "Share on Twitter");
    EXPECT_EQ(post.images, std::vector<std::string>{"photoTwitter.jpg"});
    EXPECT_EQ(post.url, "https://example.com/store");
    EXPECT_EQ(game.services().achievements, std::vector<std::string>{"g.twitter"});
}

TEST_F(SharingTest, OnlySentPostsUnlockAndEachSendUnlocksAgain) {
    // One result is used per press, in order and across both services: Twitter cancelled, Facebook
    // failed, Twitter sent twice, Facebook cancelled. Hence five posts but only two unlocks, both
    // Twitter's; a post is recorded whatever its outcome.
    game.social().results = {"cancelled", "failed", "sent", "sent", "cancelled"};
    pressTwitter();
    pressFacebook();
    pressTwitter();
    pressTwitter();
    pressFacebook();
    EXPECT_EQ(game.services().posts.size(), 5u);
    EXPECT_EQ(game.services().achievements, (std::vector<std::string>{"g.twitter", "g.twitter"}));
}

TEST_F(SharingTest, MessageIsLookedUpAtEachPress) {
    pressFacebook();
    game.content("language.txt", R"({"languages": ["translations/english"], "default": "translations/english"})");
    game.content("translations/english.txt", R"({"textFacebook": "A new message"})");
    // Reloads the rewritten files into the table that the running game already uses, so the second
    // press differs only if the handler looks its text up again.
    game.context().strings.loadAll(game.fake.files);
    pressFacebook();
    ASSERT_EQ(game.services().posts.size(), 2u);
    EXPECT_EQ(game.services().posts[0].message, "Share on Facebook");
    EXPECT_EQ(game.services().posts[1].message, "A new message");
}

}  // namespace
}  // namespace gametest
