// Outside services: what the recording ones keep and answer, store addresses, and the
// desktop panels driven through the engine's real touch routing and frames.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services.hpp"
#include "fakePlatform.hpp"

using namespace engine;
using Phase = TouchEvent::Phase;

namespace {

// Walks the tree depth first and keeps the order of the children. Callers rely on that order:
// viewLines() cuts off the first and last text, and the banner test reads the title at index 1.
// The kind is checked before each static_cast, which does no check itself.
std::vector<std::string> textsIn(const DisplayObject& object) {
    std::vector<std::string> out;
    if (object.kind() == ObjectKind::text) out.push_back(static_cast<const Text&>(object).text());
    if (object.kind() == ObjectKind::group)
        for (auto& child : static_cast<const Group&>(object).children()) {
            auto more = textsIn(*child);
            out.insert(out.end(), more.begin(), more.end());
        }
    return out;
}

// Matches whole strings only; a text that merely contains s does not count.
bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// ---- Recording services --------------------------------------------------------------

struct RecordingRig {
    // Declared before the services, which keep using it, so it is destroyed after them.
    enginetest::FakeBrowser browser;
    std::unique_ptr<Services> services = makeRecordingServices(browser);
    // The cast is unchecked and holds only while makeRecordingServices() supplies this dialog
    // type.
    RecordingSocialDialog& dialog() { return static_cast<RecordingSocialDialog&>(services->social()); }
};

TEST(RecordingServices, SocialDialogAnswersScriptedResultsThenSent) {
    RecordingRig rig;
    // Taken from the front, one for each show(). The third call finds none left and gets "sent".
    rig.dialog().results = {"cancelled", "failed"};
    std::vector<std::string> answers;
    for (const char* service : {"facebook", "twitter", "facebook"})
        rig.services->social().show({service, "Play Wyldmere", "https://example.org/game", {"photoTwitter.jpg"}},
                                    [&](const std::string& action) { answers.push_back(action); });
    // No frame has run, so each answer came from within show() itself.
    EXPECT_EQ(answers, (std::vector<std::string>{"cancelled", "failed", "sent"}));
    const ServiceLog& log = rig.services->log();
    EXPECT_EQ(log.socialResults, answers);
    ASSERT_EQ(log.posts.size(), 3u);
    EXPECT_EQ(log.posts[1].service, "twitter");
    EXPECT_EQ(log.posts[1].message, "Play Wyldmere");
    EXPECT_EQ(log.posts[1].url, "https://example.org/game");
    EXPECT_EQ(log.posts[1].images, std::vector<std::string>{"photoTwitter.jpg"});
}

TEST(RecordingServices, KeepEveryRequestInOrder) {
    RecordingRig rig;
    Services& s = *rig.services;
    std::vector<bool> ready;
    s.gameNetwork().init("google", [&](bool ok) { ready.push_back(ok); });
    s.gameNetwork().login();
    s.gameNetwork().unlockAchievement("rateappIAP");
    s.gameNetwork().unlockAchievement("paintingIAP");
    s.gameNetwork().unlockAchievement("paintingIAP");
    s.gameNetwork().showAchievements();
    s.store().show({"123456", {{"google", ""}}});
    s.webView().show("https://example.org/walkthrough", {320, 0, 640, 800});
    EXPECT_TRUE(s.webView().isOpen());
    s.webView().close();
    EXPECT_FALSE(s.webView().isOpen());
    s.openUrl("https://example.org/maker");

    const ServiceLog& log = s.log();
    EXPECT_EQ(ready, std::vector<bool>{true});
    EXPECT_EQ(log.networkInits, std::vector<std::string>{"google"});
    EXPECT_EQ(log.logins, 1);
    EXPECT_EQ(log.achievements, (std::vector<std::string>{"rateappIAP", "paintingIAP", "paintingIAP"}));
    // Repeated unlocks are kept, not merged, so the count is of requests and not of distinct
    // achievements.
    EXPECT_EQ(log.unlockCount("paintingIAP"), 2);
    EXPECT_EQ(log.unlockCount("fireproofIAP"), 0);
    EXPECT_EQ(log.achievementViews, 1);
    ASSERT_EQ(log.storePages.size(), 1u);
    EXPECT_EQ(log.storePages[0].appleId, "123456");
    EXPECT_EQ(log.storePages[0].androidStores[0].store, "google");
    EXPECT_EQ(log.webViews, std::vector<std::string>{"https://example.org/walkthrough"});
    EXPECT_EQ(log.webViewCloses, 1);
    EXPECT_EQ(log.openedUrls, std::vector<std::string>{"https://example.org/maker"});
    // Only openUrl() reaches the browser. The web view's address was logged but is not in this
    // list.
    EXPECT_EQ(rig.browser.opened, std::vector<std::string>{"https://example.org/maker"});
}

TEST(RecordingServices, InitReportsAFailedStartWhenScripted) {
    RecordingRig rig;
    static_cast<RecordingGameNetwork&>(rig.services->gameNetwork()).initSucceeds = false;
    // Starts as true, so the test also fails if the callback is never called.
    bool answer = true;
    rig.services->gameNetwork().init("gamecenter", [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
}

TEST(RecordingServices, AreTheEnginesOwnUntilReplaced) {
    enginetest::TestEngine te;
    // A dynamic_cast checks the real type, which the static_cast in RecordingRig takes for
    // granted.
    EXPECT_NE(dynamic_cast<RecordingSocialDialog*>(&te.engine.services().social()), nullptr);
}

// The ids hold the Apple number first, then pairs of Android store name and package.
struct AddressCase {
    const char* store;
    StoreIds ids;
    std::string expected;
};

class StoreAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(StoreAddressTest, NamesThePageOfTheStore) {
    EXPECT_EQ(storeAddress(GetParam().ids, GetParam().store), GetParam().expected);
}

// Each store reads only its own part of the ids. Apple turns "987" into "id987"; Google ignores
// that number and takes its package; Amazon, given google "a" and amazon "b", picks "b" although
// it comes second. Samsung has an entry, "x", yet no address is expected for it.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreAddressTest,
    ::testing::Values(
        AddressCase{"apple", {"987", {}}, "https://apps.apple.com/app/id987"},
        AddressCase{"apple", {"", {{"google", "com.example"}}}, ""},
        AddressCase{"google",
                    {"987", {{"google", "com.example.game"}}},
                    "https://play.google.com/store/apps/details?id=com.example.game"},
        AddressCase{"google", {"987", {{"google", ""}}}, ""},
        AddressCase{"amazon", {"", {{"google", "a"}, {"amazon", "b"}}}, "https://www.amazon.com/gp/mas/dl/android?p=b"},
        AddressCase{"samsung", {"987", {{"samsung", "x"}}}, ""}));

// ---- Desktop services ----------------------------------------------------------------

struct DesktopRig {
    enginetest::TestEngine te;
    std::shared_ptr<Rectangle> scene;  // the game below the overlay, taking every touch
    int sceneTouches = 0;              // touches that began on the game

    // `remembered`: the game network's file from an earlier run, if any.
    explicit DesktopRig(std::optional<std::string> remembered = std::nullopt) {
        // Must come before setServices(): the game network reads its file while the services are
        // being made, and a complaint about it would otherwise go unrecorded.
        te.log.setRecording(true);
        // Put in place before the services exist, since they look for the file only as they start.
        if (remembered) te.fake.files.files[rememberedPath()] = *remembered;
        te.engine.setServices(makeDesktopServices(te.engine));
        // Centred on 640, 400 with a size of 1280 by 800, so it spans 0 to 1280 and 0 to 800.
        scene = te.engine.display().newRect(&te.engine.sceneRoot(), {640, 400, 1280, 800, {}, "sceneArea"});
        scene->addTouchListener([this](const TouchEvent& e) {
            // The comparison adds 1 for a beginning touch and 0 for other phases, so a whole tap
            // counts once.
            sceneTouches += e.phase == Phase::began;
            return true;
        });
    }
    Services& services() { return te.engine.services(); }
    // Gives null for an object that is hidden as well as for one that does not exist. Tests that
    // need an object whatever its visibility, such as a banner still at alpha 0, ask
    // engine.findByName() instead.
    std::shared_ptr<DisplayObject> find(const std::string& name) {
        auto found = te.engine.findByName(name);
        return found && found->isEffectivelyVisible() ? found : nullptr;
    }
    // Both phases use the same touch id and run without a frame between them, so the effects of a
    // tap can be checked right after it.
    void tapAt(Vec2 at) {
        te.engine.deliverTouch(Phase::began, 0, at);
        te.engine.deliverTouch(Phase::ended, 0, at);
    }
    Vec2 centreOf(const std::string& name) {
        auto object = te.engine.findByName(name);
        if (!object) {
            // ASSERT_ macros return without a value and so cannot be used in a function that
            // returns one. The failure is recorded, and the point returned lies far outside the
            // scene's rectangle, so a tap there does not count as a touch on the game.
            ADD_FAILURE() << "no object named " << name;
            return {-1000, -1000};
        }
        Rect b = object->contentBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void tap(const std::string& name) { tapAt(centreOf(name)); }
    // Shared by the constructor, which plants the file, and remembered(), which reads it back, so
    // both mean the same path.
    static std::string rememberedPath() { return std::string("documents/") + kDesktopAchievementsFile; }
    std::optional<std::string> remembered() { return te.fake.files.readFile(rememberedPath()); }
    // The lines of the achievements view, below its title.
    std::vector<std::string> viewLines() {
        // Has effects beyond reading: it opens the view, leaves it open and adds one to the logged
        // achievement views.
        services().gameNetwork().showAchievements();
        auto view = find("achievementsView");
        // Without a view there would be no texts, and erasing from an empty vector is undefined.
        if (!view) return {};
        std::vector<std::string> texts = textsIn(*view);
        // Relies on textsIn() giving the title first and the close button's label last. A new text
        // before the title or after the button would shift what is cut off.
        texts.erase(texts.begin());                 // the title
        texts.erase(texts.end() - 1, texts.end());  // the close button's label
        return texts;
    }
    // Counts the recorded log lines that contain part, so a test can tell "said once" from "said
    // twice".
    int said(const std::string& part) {
        const auto& lines = te.log.recorded();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};

// Pairs the name of the button to tap with the result it must deliver.
struct DialogCase {
    const char* button;
    const char* expected;
};

class DesktopSocialTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DesktopSocialTest, DeliversTheChosenResultOnce) {
    DesktopRig rig;
    std::vector<std::string> answers;
    rig.services().social().show({"twitter", "Play Wyldmere", "", {}},
                                 [&](const std::string& action) { answers.push_back(action); });
    ASSERT_TRUE(rig.find("socialDialog"));
    EXPECT_TRUE(contains(textsIn(*rig.find("socialDialog")), "Share on Twitter"));
    EXPECT_TRUE(contains(textsIn(*rig.find("socialDialog")), "Play Wyldmere"));
    // Taken before the tap, because afterwards the dialog is gone and its button can no longer be
    // found by name.
    Vec2 at = rig.centreOf(GetParam().button);
    rig.tapAt(at);
    // Delivered during the tap itself, without a frame in between.
    EXPECT_EQ(answers, std::vector<std::string>{GetParam().expected});
    EXPECT_FALSE(rig.find("socialDialog"));
    rig.tapAt(at);  // where the button was, the game lies again
    EXPECT_EQ(answers.size(), 1u);
    // Exactly one: the dialog kept the first tap and the game got the second.
    EXPECT_EQ(rig.sceneTouches, 1);
    EXPECT_EQ(rig.services().log().socialResults, std::vector<std::string>{GetParam().expected});
}

// The last argument names each case after its button, such as "socialSend". GoogleTest accepts
// only letters, digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Buttons, DesktopSocialTest,
                         ::testing::Values(DialogCase{"socialSend", "sent"}, DialogCase{"socialCancel", "cancelled"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(DesktopServices, SocialDialogShowsThePostsPictureNotItsFileName) {
    DesktopRig rig;
    rig.services().social().show({"twitter", "Play Wyldmere", "https://example.org/game", {"photoTwitter.jpg"}},
                                 nullptr);
    // The cast gives null both when nothing visible has that name and when the object is not an
    // Image, so one assertion covers both.
    auto picture = std::dynamic_pointer_cast<Image>(rig.find("socialPicture"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->path, "photoTwitter.jpg");
    for (const std::string& text : textsIn(*rig.find("socialDialog")))
        EXPECT_EQ(text.find("photoTwitter"), std::string::npos) << text;
}

TEST(DesktopServices, SocialDialogKeepsTouchesFromTheGame) {
    DesktopRig rig;
    rig.services().social().show({"facebook", "Play", "", {}}, nullptr);
    // Beside the panel but still held back from the game. Neither tap closes the dialog, as the
    // last check shows.
    rig.tapAt({20, 20});
    rig.tapAt({640, 400});  // the panel itself
    EXPECT_EQ(rig.sceneTouches, 0);
    EXPECT_TRUE(rig.find("socialDialog"));
}

TEST(DesktopServices, SecondSocialDialogCancelsTheFirst) {
    DesktopRig rig;
    std::vector<std::string> answers;
    auto record = [&](const char* who) {
        // The returned callback copies who, since record()'s parameter is gone once it returns,
        // but refers to answers, which lives as long as the test.
        return [&answers, who](const std::string& action) { answers.push_back(std::string(who) + " " + action); };
    };
    rig.services().social().show({"facebook", "one", "", {}}, record("first"));
    // Opening the second dialog answers the first with "cancelled" at once, before any button is
    // tapped.
    rig.services().social().show({"twitter", "two", "", {}}, record("second"));
    rig.tap("socialSend");
    EXPECT_EQ(answers, (std::vector<std::string>{"first cancelled", "second sent"}));
    EXPECT_FALSE(rig.find("socialDialog"));
}

TEST(DesktopServices, BannerShowsTheAchievementsTitleAndGoesByItself) {
    DesktopRig rig;
    // Each entry holds the identifier, the title and the description, in that order.
    rig.services().gameNetwork().describeAchievements(
        {{"howToPlayIAP", "Read the Rules", "You opened the how-to-play page."}});
    rig.services().gameNetwork().unlockAchievement("howToPlayIAP");
    // Held by the test until its end, so its state can still be read after it has left the screen.
    auto banner = rig.te.engine.findByName("achievementBanner");
    ASSERT_TRUE(banner);
    const auto texts = textsIn(*banner);
    EXPECT_TRUE(contains(texts, "Read the Rules"));
    EXPECT_TRUE(contains(texts, "You opened the how-to-play page."));
    EXPECT_FALSE(contains(texts, "howToPlayIAP"));
    EXPECT_EQ(banner->alpha, 0);
    // Half a second at 60 frames a second, by which time the fade into view is complete.
    rig.te.frames(30);
    EXPECT_EQ(banner->alpha, 1);  // faded into view
    // Below the top band, where the screens have their titles, and above the bottom bars.
    EXPECT_GT(banner->y - 42, rig.te.engine.contentHeight() * 0.25f);
    EXPECT_LT(banner->y + 42, rig.te.engine.contentHeight() - 170);
    rig.te.frames(180);  // 3.5 s in all
    EXPECT_TRUE(rig.find("achievementBanner"));
    // Makes 222 frames in all, or 3.7 s, so the banner has to go between 3.5 s and 3.7 s after the
    // unlock.
    rig.te.frames(12);
    EXPECT_FALSE(rig.find("achievementBanner"));
    // Taken out of the display tree, not merely hidden.
    EXPECT_EQ(banner->parent(), nullptr);
}

TEST(DesktopServices, BannersComeOneAtATimeAndOncePerAchievement) {
    DesktopRig rig;
    GameNetwork& network = rig.services().gameNetwork();
    network.unlockAchievement("rateappIAP");
    network.unlockAchievement("paintingIAP");
    // Repeated while the first banner may still be up. The request is logged again but must not
    // line up a second banner.
    network.unlockAchievement("rateappIAP");
    std::vector<std::string> shown;
    // Twelve seconds of frames. At less than 3.7 s a banner the two expected ones need under 7.4
    // s, which leaves time for a wrong third one to show itself.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        if (auto banner = rig.find("achievementBanner")) {
            std::string id = textsIn(*banner)[1];  // the title, which is the identifier when untold
            // Compares with the last entry only, so a banner seen over many frames is noted once,
            // while the same one coming back after another would be noted again and fail the test.
            if (shown.empty() || shown.back() != id) shown.push_back(id);
        }
        rig.te.frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"rateappIAP", "paintingIAP"}));
    EXPECT_EQ(rig.services().log().unlockCount("rateappIAP"), 2);
}

TEST(DesktopServices, AchievementsViewListsUnlockedOnesUntilClosed) {
    DesktopRig rig;
    rig.services().gameNetwork().describeAchievements({{"memoriesIAP", "Snow Memories", "You flew through the snow."}});
    rig.services().gameNetwork().unlockAchievement("memoriesIAP");
    rig.services().gameNetwork().unlockAchievement("supermanIAP");
    rig.services().gameNetwork().showAchievements();
    auto view = rig.find("achievementsView");
    ASSERT_TRUE(view);
    auto texts = textsIn(*view);
    // Title and description are joined with a colon; an achievement that was never described
    // appears under its bare identifier.
    EXPECT_TRUE(contains(texts, "Snow Memories: You flew through the snow."));
    EXPECT_TRUE(contains(texts, "supermanIAP"));  // a title it was not told
    // One unlocked while it is open joins the list.
    rig.services().gameNetwork().unlockAchievement("screenCreditsIAP");
    // Looked up afresh instead of reusing view, so the check holds whether the list is extended in
    // place or the view is built again.
    ASSERT_TRUE(rig.find("achievementsView"));
    EXPECT_TRUE(contains(textsIn(*rig.find("achievementsView")), "screenCreditsIAP"));
    // Adding a line to the open view does not count as another request to show it.
    EXPECT_EQ(rig.services().log().achievementViews, 1);
    rig.tap("achievementsClose");
    EXPECT_FALSE(rig.find("achievementsView"));
    EXPECT_EQ(rig.sceneTouches, 0);
}

TEST(DesktopServices, AchievementsViewIsOpaque) {
    DesktopRig rig;
    rig.services().gameNetwork().showAchievements();
    auto view = rig.find("achievementsView");
    ASSERT_TRUE(view);
    // The shade first, then the panel under the lines.
    const auto& parts = static_cast<const Group&>(*view).children();
    // Must hold before parts[1] is touched; the kind check after it does the same for the
    // unchecked cast below.
    ASSERT_GE(parts.size(), 2u);
    ASSERT_EQ(parts[1]->kind(), ObjectKind::rectangle);
    EXPECT_FLOAT_EQ(static_cast<const Rectangle&>(*parts[1]).fillColor.a, 1);
    // A solid panel would still let the game through if the group around it were translucent, so
    // both are checked.
    EXPECT_FLOAT_EQ(view->alpha, 1);
}

TEST(DesktopServices, GameNetworkRemembersUnlockedAchievementsAcrossRuns) {
    std::optional<std::string> file;
    {
        DesktopRig first;
        first.services().gameNetwork().unlockAchievement("memoriesIAP");
        first.services().gameNetwork().unlockAchievement("howToPlayIAP");
        // A repeat on purpose: the file must hold this identifier once, as the view in the second
        // run shows.
        first.services().gameNetwork().unlockAchievement("memoriesIAP");
        file = first.remembered();
        ASSERT_TRUE(file);
    }
    // A new engine with its own fake platform; the file's text is all that passes from the first
    // run.
    DesktopRig second(file);
    GameNetwork& network = second.services().gameNetwork();
    // Told after the file was read, and the view still shows the title, so titles are looked up
    // for identifiers already remembered.
    network.describeAchievements({{"memoriesIAP", "Snow Memories", ""}});
    // Known already: no banner, but every request is still logged.
    network.unlockAchievement("memoriesIAP");
    EXPECT_FALSE(second.find("achievementBanner"));
    // The log belongs to one run: the two requests of the first run are not counted here.
    EXPECT_EQ(second.services().log().unlockCount("memoriesIAP"), 1);
    network.unlockAchievement("rateappIAP");
    EXPECT_TRUE(second.te.engine.findByName("achievementBanner"));
    // Keeps the order of the first unlocks, with those from the file ahead of this run's.
    EXPECT_EQ(second.viewLines(), (std::vector<std::string>{"Snow Memories", "howToPlayIAP", "rateappIAP"}));
    EXPECT_EQ(second.said("game network"), 0);

    DesktopRig third(second.remembered());
    // Not told any titles, this run shows bare identifiers, so the file carries identifiers only
    // and "Snow Memories" was not saved.
    EXPECT_EQ(third.viewLines(), (std::vector<std::string>{"memoriesIAP", "howToPlayIAP", "rateappIAP"}));
}

TEST(DesktopServices, AGameNetworkFileThatIsNoListRemembersNothingAndSaysSoOnce) {
    struct Case {
        std::string file;
        std::vector<std::string> lines;  // of the view
        // How many log lines should mention the game network: 0 for a readable list, 1 for a
        // damaged one.
        int told;
    };
    // The line the view shows in place of an empty list; viewLines() returns it like any other
    // line.
    const std::vector<std::string> none{"No achievement unlocked yet"};
    // A list is taken whole or not at all: ["a", 3] yields nothing, not "a". A duplicate is no
    // damage, though, so "a", "b", "a" is read as "a", "b" without a word in the log.
    const Case cases[] = {
        {R"({"unlocked": ["a", "b", "a"]})", {"a", "b"}, 0},
        {R"({"unlocked": []})", none, 0},
        {"", none, 1},
        {R"({"unlocked": ["a", "b")", none, 1},  // cut short
        {R"(["a", "b"])", none, 1},
        {R"({"unlocked": "a"})", none, 1},
        {R"({"unlocked": ["a", 3]})", none, 1},
        {R"({"unlocked": ["a", ""]})", none, 1},
        {R"({"other": ["a"]})", none, 1},
        {std::string(100, '[') + std::string(100, ']'), none, 1},              // nested too deep
        {R"({"unlocked": [")" + std::string(70000, 'x') + R"("]})", none, 1},  // too large
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, cut to 60 characters because one case is over
        // 70000 long.
        SCOPED_TRACE(c.file.substr(0, 60));
        DesktopRig rig(c.file);
        // Checked straight after construction, so the complaint comes while the services start and
        // not when the view is first opened.
        EXPECT_EQ(rig.said("game network"), c.told);
        EXPECT_EQ(rig.viewLines(), c.lines);
        // The next unlock replaces a damaged file with what this run knows.
        rig.services().gameNetwork().unlockAchievement("c");
        DesktopRig next(rig.remembered());
        EXPECT_EQ(next.said("game network"), 0);
        // The placeholder is not an achievement and must not be expected beside a real one. A file
        // with "a" and "b" leads to "a", "b", "c"; a damaged one leads to "c" alone.
        std::vector<std::string> expected = c.lines == none ? std::vector<std::string>{} : c.lines;
        expected.push_back("c");
        EXPECT_EQ(next.viewLines(), expected);
    }
}

TEST(DesktopServices, WebViewOpensTheBrowserAndClosesByThePlayersHand) {
    DesktopRig rig;
    WebView& view = rig.services().webView();
    view.show("https://example.org/walkthrough", {320, 0, 640, 800});
    view.show("https://example.org/walkthrough", {320, 0, 640, 800});  // still one view
    size_t views = 0;
    // Counts the overlay's children by name, because a lookup by name returns a single object and
    // would not reveal a duplicate.
    for (auto& child : rig.te.engine.overlay().children()) views += child->name == "webView";
    EXPECT_EQ(views, 1u);
    EXPECT_TRUE(view.isOpen());
    // The view covers 320 to 960 across, so 100 lies to its left. Unlike the social dialog, it
    // leaves touches beside it to the game.
    rig.tapAt({100, 400});  // beside the view: the game's
    EXPECT_EQ(rig.sceneTouches, 1);
    rig.tap("webViewOpen");
    // One entry after two show() calls and one tap, so only the button opens the browser.
    EXPECT_EQ(rig.te.fake.browser.opened, std::vector<std::string>{"https://example.org/walkthrough"});
    rig.tap("webViewClose");
    EXPECT_FALSE(view.isOpen());
    EXPECT_FALSE(rig.find("webView"));
    // Still the one tap from beside the view; neither button let its touch through.
    EXPECT_EQ(rig.sceneTouches, 1);
}

TEST(DesktopServices, GameClosesTheWebView) {
    DesktopRig rig;
    rig.services().webView().show("https://example.org/walkthrough", {320, 0, 640, 800});
    rig.services().webView().close();
    EXPECT_FALSE(rig.find("webView"));
    // A close by the game is logged, just as with the recording services.
    EXPECT_EQ(rig.services().log().webViewCloses, 1);
}

// The stand-ins speak as a player reads them: what would open, and that the desktop opens
// it in the browser; no identifiers and no file names.
TEST(DesktopServices, StorePageSaysWhatWouldOpenAndOpensItInTheBrowser) {
    DesktopRig rig;  // a desktop build targets the google store
    rig.services().store().show({"555", {{"google", "com.example.other"}}});
    auto page = rig.find("storePage");
    ASSERT_TRUE(page);
    auto texts = textsIn(*page);
    EXPECT_TRUE(contains(texts, "This would open the game's page in Google Play."));
    EXPECT_TRUE(contains(texts, "On the desktop, the page opens in your browser."));
    // Neither the Apple number nor the Android package may appear in what the player reads.
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("555"), std::string::npos) << text;
        EXPECT_EQ(text.find("com.example"), std::string::npos) << text;
    }
    rig.tap("storeOpen");
    EXPECT_EQ(rig.te.fake.browser.opened,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.other"});
    // Opening the address leaves the page up, so it has to be closed separately.
    rig.tap("storeClose");
    EXPECT_FALSE(rig.find("storePage"));
}

TEST(DesktopServices, ReplacedServicesTakeTheirPanelsAndLeaveNothingToFire) {
    DesktopRig rig;
    // Replacing the services must drop the open dialog without answering it; any answer,
    // "cancelled" included, fails the test.
    rig.services().social().show({"facebook", "Play", "", {}}, [](const std::string&) { FAIL(); });
    rig.services().gameNetwork().unlockAchievement("fireproofIAP");
    // Waits behind the first banner, so the replaced services leave a pending banner as well as a
    // visible one.
    rig.services().gameNetwork().unlockAchievement("rateappIAP");
    rig.services().webView().show("https://example.org", {});
    // While this reference lives, work left running on the banner could still find its object, so
    // a forgotten fade or timer would have something to act on.
    auto heldBanner = rig.te.engine.findByName("achievementBanner");  // someone keeps it alive
    rig.te.frames(10);
    rig.te.engine.setServices(makeRecordingServices(rig.te.fake.browser));
    // The panels are gone as soon as the services are replaced, before another frame runs.
    EXPECT_EQ(rig.te.engine.overlay().numChildren(), 0u);
    // Five seconds outlast a banner's whole stay, so a leftover timer or the waiting second banner
    // would have time to show.
    rig.te.frames(60 * 5);
    EXPECT_EQ(rig.te.engine.overlay().numChildren(), 0u);
}

TEST(DesktopServices, EngineMayGoWhilePanelsAreUp) {
    // Held by pointer so that the test itself decides when the engine ends.
    auto rig = std::make_unique<DesktopRig>();
    rig->services().gameNetwork().unlockAchievement("finishedTheGameIAP");
    rig->services().gameNetwork().showAchievements();
    rig->services().store().show({"1", {}});
    // Five frames leave the banner in the middle of its fade, with the view and the store page
    // open too.
    rig->te.frames(5);
    // The real check: the engine and its services must come down without a crash while panels are
    // up and the banner is still moving.
    rig.reset();
}

}  // namespace
