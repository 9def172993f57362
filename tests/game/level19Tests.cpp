// Level 19 played from the bundle its loader hands over: the chain of trades through to its
// own ending (held back while the game is suspended), the close-up texts as the trades move them on, a gift to the
// wrong person, the ticket's close-up opening by itself, touches while a new item fades in, leaving during the last
// three seconds, and the close-up sizes on both content areas.
#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

// Follows a chain in which each gift takes one item from the inventory and fades the next one in:
// glasses to banknote, banknote to candy, candy to ticket, and the ticket ends the level after a
// delay. Touches are held back during a fade, so the helpers wait kFadeInMs before they close a
// close-up, and the trades must be made in order. The tests also break into the chain, with a
// wrong gift, with hurried touches and by leaving during a fade or the final delay.
constexpr const char* kLevel19 = "scripts.levels.level19";
constexpr double kFadeInMs = 1000;
constexpr double kEndMs = 3000;

constexpr const char* kStrings19 = R"({
  "mainMenu": "Main Menu", "soundOn": "Sound On", "soundOff": "Sound Off", "exit": "Exit",
  "dog_19": "The dog.", "dogText_19": "Good dog.",
  "oldmanPopupText1_19": "Old man 1", "oldmanPopupText2_19": "Old man 2", "oldmanPopupText3_19": "Old man 3",
  "childPopupText1_19": "Child 1", "childPopupText2_19": "Child 2", "childPopupText3_19": "Child 3"
})";

struct Level19Game : LevelGame {
    explicit Level19Game(const std::string& model = "Desktop") : LevelGame(model) {
        // The stub, the strings and the language are all set before enterLevel, so the level
        // starts with its texts ready and its ending has a scene to go to.
        afterPark = &stub(game::kAfterParkScene);
        content("translations/english.txt", kStrings19);
        context().strings.loadAll(fake.files);
        context().strings.selectLanguage(game::kEnglish);
        enterLevel(19);
    }

    std::string text(const std::string& name) { return std::static_pointer_cast<engine::Text>(find(name))->text(); }
    // The close-up's texts as the player reads them on opening it.
    std::string shown(const char* area, const char* textName) {
        open(area);
        std::string seen = isVisible(textName) ? text(textName) : "(hidden)";
        closePopup();
        return seen;
    }
    // Hands an item to a person in their close-up, and waits until what comes back is laid out.
    void give(const char* item, const char* area, const char* closeUp) {
        open(area);
        drop(item, closeUp);
        driver.wait(kFadeInMs);
        closePopup();
    }
    void giveGlasses() { give("gozlukIcon", "oldmanArea", "popup4"); }
    void giveBanknote() { give("coinIcon", "candystoreArea", "popup1"); }
    // The ticket's own close-up opens with the candy given; the shade closes it.
    void giveCandy() { give("candyIcon", "slideArea", "popup2"); }
    // Returns with the close-up open and without waiting, so the caller can measure the delay
    // before the ending from here.
    void giveTicket() {
        open("oldmanArea");
        drop("ticketIcon", "popup4");
    }

    gametest::StubScene::Log* afterPark = nullptr;
};

TEST(Level19Way, FromTheGlassesToTheTicketAndOnToTheWayBackFromThePark) {
    Level19Game game;
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel19);
    EXPECT_EQ(game.inventory(), "gozlukIcon");
    for (const char* waiting : {"coinIcon", "candyIcon", "ticketIcon"}) {
        EXPECT_FALSE(game.isVisible(waiting)) << waiting;
        // The later items exist from the start, hidden and fully transparent, so an item that
        // appears early would be caught by either check.
        EXPECT_FLOAT_EQ(game.find(waiting)->alpha, 0) << waiting;
    }

    struct Stage {
        const char* name;
        void (Level19Game::*trade)();
        const char* inventory;
        const char* oldman;
        const char* child;
    };
    // Each row is checked after its trade, and the first has none. The inventory holds a single
    // item at these stages, so its text doubles as the name of the object whose alpha is read. The
    // old man's text moves on with the glasses and the candy, the child's with the banknote and
    // the candy.
    const Stage stages[] = {
        {"at the start", nullptr, "gozlukIcon", "Old man 1", "Child 1"},
        {"glasses given", &Level19Game::giveGlasses, "coinIcon", "Old man 2", "Child 1"},
        {"banknote given", &Level19Game::giveBanknote, "candyIcon", "Old man 2", "Child 2"},
        {"candy given", &Level19Game::giveCandy, "ticketIcon", "Old man 3", "Child 3"},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        if (stage.trade) (game.*stage.trade)();
        EXPECT_EQ(game.inventory(), stage.inventory);
        EXPECT_FLOAT_EQ(game.find(stage.inventory)->alpha, 1);
        EXPECT_EQ(game.shown("oldmanArea", "oldmanText"), stage.oldman);
        EXPECT_EQ(game.shown("slideArea", "childText"), stage.child);
    }

    game.giveTicket();
    EXPECT_EQ(game.inventory(), "");
    // The step to level 20 has to fall between 2500 and 2700 ms after giveTicket returns. Until
    // then neither the level nor the saved file may change.
    game.driver.wait(kEndMs - 500);
    EXPECT_EQ(game.state().currentLevel, 19);
    EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));
    game.driver.wait(200);
    EXPECT_EQ(game.state().currentLevel, 20);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "20");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kAfterParkScene);
    EXPECT_EQ(game.afterPark->entered, 0);  // the 1000 ms fade
    game.driver.wait(1000);
    EXPECT_EQ(game.afterPark->entered, 1);
    EXPECT_EQ(game.inventory(), "");
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(Level19Gifts, TheGlassesOfferedToTheCandySellerComeBack) {
    Level19Game game;
    const engine::Vec2 place{game.find("gozlukIcon")->x, game.find("gozlukIcon")->y};
    game.open("candystoreArea");
    game.drop("gozlukIcon", "popup1");
    // As long as a real trade takes, so one started by mistake would have brought the banknote in
    // by the time of the checks.
    game.driver.wait(kFadeInMs);
    EXPECT_EQ(game.inventory(), "gozlukIcon");
    EXPECT_FLOAT_EQ(game.find("gozlukIcon")->x, place.x);
    EXPECT_FLOAT_EQ(game.find("gozlukIcon")->y, place.y);
    EXPECT_FLOAT_EQ(game.find("gozlukIcon")->alpha, 1);
    EXPECT_FALSE(game.isVisible("coinIcon"));
    game.closePopup();
    EXPECT_EQ(game.shown("oldmanArea", "oldmanText"), "Old man 1");
}

TEST(Level19Ticket, ItsCloseUpOpensByItselfWithTheDogsCaptionsAndTheShadeClosesIt) {
    Level19Game game;
    game.giveGlasses();
    game.giveBanknote();
    game.open("slideArea");
    game.drop("candyIcon", "popup2");
    // No area is opened for this: the drop alone swaps the child's close-up for the ticket's, and
    // the child's text has to go with it.
    EXPECT_TRUE(game.isVisible("popup5"));
    EXPECT_FALSE(game.isVisible("popup2"));
    EXPECT_FALSE(game.isVisible("childText"));
    EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 1);
    EXPECT_EQ(game.text("textCaption"), "The dog.");
    EXPECT_EQ(game.text("interactionCaption"), "Good dog.");
    EXPECT_FLOAT_EQ(game.find("popup5")->width, 360);
    EXPECT_FLOAT_EQ(game.find("popup5")->height, 360);

    // The ticket is still fading in behind its close-up, and the shade does not answer until that
    // is over.
    game.driver.wait(kFadeInMs);
    game.closePopup();
    EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 0);
    EXPECT_FALSE(game.find("popup5")->isVisible);
    // The dog's own close-up is the dog's again (the dog lies low, behind the bar).
    game.liftRoom();
    game.open("dogArea");
    EXPECT_TRUE(game.isVisible("popup3"));
    EXPECT_FALSE(game.isVisible("popup5"));
}

TEST(Level19Trades, TouchesWhileTheNextItemFadesInDoNotStopTheChain) {
    Level19Game game;
    game.open("oldmanArea");
    game.drop("gozlukIcon", "popup4");
    // At once, before the banknote is in its place: close, go to the seller, hand it over.
    game.closePopup();
    game.open("candystoreArea");
    game.drop("coinIcon", "popup1");
    EXPECT_TRUE(game.isVisible("popup4"));  // those touches were held back
    // The banknote is already listed while it fades in, so the list alone does not show that it
    // can be used. Had the drop got through, the candy would stand here instead.
    EXPECT_EQ(game.inventory(), "coinIcon");

    game.driver.wait(kFadeInMs);
    EXPECT_FLOAT_EQ(game.find("coinIcon")->alpha, 1);
    game.closePopup();
    // The same trade now works, so the touches held back have neither used up the banknote nor
    // left the level refusing input.
    game.giveBanknote();
    EXPECT_EQ(game.inventory(), "candyIcon");
    EXPECT_FLOAT_EQ(game.find("candyIcon")->alpha, 1);
}

// The ticket given and the game put away before the level's ending: back a minute later, the
// level is still there and ends once the rest of its three seconds have been played.
TEST(Level19Way, ASuspensionHoldsTheEndingBack) {
    Level19Game game;
    game.giveGlasses();
    game.giveBanknote();
    game.giveCandy();
    game.giveTicket();
    game.driver.wait(kEndMs - 1500);
    game.driver.suspend();
    game.driver.wait(60000);
    game.driver.resume();
    EXPECT_EQ(game.state().currentLevel, 19);
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel19);
    EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));
    game.driver.wait(900);
    EXPECT_EQ(game.state().currentLevel, 19);
    game.driver.wait(400);
    EXPECT_EQ(game.state().currentLevel, 20);
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kAfterParkScene);
}

TEST(Level19Leaving, WithinTheLastThreeSecondsKeepsLevel19) {
    struct Road {
        const char* name;
        void (*leave)(Level19Game&);
    };
    const Road roads[] = {
        {"main menu button",
         [](Level19Game& g) {
             g.driver.tap("menuButton");
             g.driver.wait(100);
             g.driver.tap("buttonMainMenu");
         }},
        {"back key", [](Level19Game& g) { g.driver.key("back"); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Level19Game game;
        game.giveGlasses();
        game.giveBanknote();
        game.giveCandy();
        game.giveTicket();
        // Two seconds in, the ending is still pending, and the 100 ms spent on the menu road does
        // not reach it either.
        game.driver.wait(kEndMs - 1000);
        road.leave(game);
        // Five seconds run past the moment the ending was due. If its timer had outlived the
        // level, the saved file would exist and the level would be 20.
        game.driver.wait(kEndMs + 2000);
        EXPECT_EQ(game.engine().scenes().currentKey(), game::kMainMenuScene);
        EXPECT_EQ(game.menu->entered, 1);
        EXPECT_EQ(game.afterPark->entered, 0);
        EXPECT_EQ(game.state().currentLevel, 19);
        EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));
        EXPECT_EQ(game.inventory(), "");
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

TEST(Level19Leaving, WhileAnItemFadesInLeavesNothingRunning) {
    Level19Game game;
    game.open("oldmanArea");
    game.drop("gozlukIcon", "popup4");
    // The key is pressed with no wait after the drop, so the fade is still running. Unlike the
    // touches, it is not held back: the menu is entered once.
    game.driver.key("back");
    // Three times the length of the fade, enough for a transition left running to reach its end
    // after the level has gone.
    game.driver.wait(3000);
    EXPECT_EQ(game.menu->entered, 1);
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(Level19Hint, PointsAtTheCandySellerTheOldManAndTheChild) {
    Level19Game game;
    // The targets are locked without a test for null, so this relies on all three areas being
    // alive while the level is on screen.
    const auto& targets = static_cast<game::AdventureLevel*>(game.engine().scenes().current())->hintTargets();
    std::vector<std::string> ids;
    for (const auto& target : targets) {
        ids.push_back(target.lock()->id);
        // Popup areas: the hint may point at each at any time.
        EXPECT_TRUE(target.lock()->isPopup) << ids.back();
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"candystoreArea", "oldmanArea", "slideArea"}));
}

TEST(Level19Layout, CloseUpsAndTextsFollowTheContentArea) {
    struct Case {
        const char* model;
        float im;
    };
    for (const Case& c : {Case{"Desktop", 1}, Case{"iPhone", 0.75f}, Case{"iPad mini", 0.75f}}) {
        SCOPED_TRACE(c.model);
        Level19Game game(c.model);
        // The expected sizes below are all multiplied by c.im, so the case stops here if the area
        // did not get that multiplier.
        ASSERT_FLOAT_EQ(game.state().imageMultiplier, c.im);
        const struct {
            const char* closeUp;
            float width, height;
        } sizes[] = {{"popup1", 448, 322},
                     {"popup2", 500, 500},
                     {"popup3", 500, 500},
                     {"popup4", 500, 500},
                     {"popup5", 360, 360}};
        for (const auto& s : sizes) {
            // The object's own width already has the multiplier in it: 360 * 0.75 = 270 for popup5
            // on the small area.
            EXPECT_FLOAT_EQ(game.find(s.closeUp)->width, s.width * c.im) << s.closeUp;
            EXPECT_FLOAT_EQ(game.find(s.closeUp)->height, s.height * c.im) << s.closeUp;
        }
        auto child = game.find("popup2");
        for (const char* name : {"oldmanText", "childText"}) {
            auto text = std::static_pointer_cast<engine::Text>(game.find(name));
            // Both texts are measured against popup2, though the old man's is shown with popup4:
            // the two pictures have the same size. The margin is not scaled, so the width is 450
            // on the large area and 375 - 50 = 325 on the small one.
            EXPECT_FLOAT_EQ(text->def().width, child->width - 50) << name;
            EXPECT_FLOAT_EQ(text->def().fontSize, 20 * c.im) << name;
            EXPECT_FLOAT_EQ(text->x, child->x) << name;
            EXPECT_FLOAT_EQ(text->y, child->y + 100) << name;
        }
        // The whole chain on this area, to the trade that ends it.
        game.giveGlasses();
        game.giveBanknote();
        game.giveCandy();
        game.giveTicket();
        // A little longer than the delay before the ending, which is enough for the level number
        // to change on this area too.
        game.driver.wait(kEndMs + 100);
        EXPECT_EQ(game.state().currentLevel, 20);
    }
}

}  // namespace
}  // namespace leveltest
