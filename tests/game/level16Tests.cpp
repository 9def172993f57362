// Level 16 played from the bundle its loader hands over: the way through to level 17, the
// bear refused wherever it lands while the child's close-up is shut, the pages and the hint
// list before and after the bear, the backyard that stays hidden until the old man shows it,
// the close-ups' sizes and pages on both content areas, and leaving by the menu and the
// back key.
#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

// Plays a level in which one gift changes several things at once: dropping the bear on the child's
// open close-up turns both text pages and adds the backyard to the hints, yet the backyard itself
// appears only when the old man is opened afterwards. The tests take those steps in the right
// order, in wrong orders and with the bear dropped elsewhere. Level16Game wraps the repeated
// steps, and its helpers expect the close-ups to be shut when they are called. Layout and leaving
// are checked apart from the story.
constexpr const char* kLevel16 = "scripts.levels.level16";

constexpr const char* kParkStrings = R"({
  "mainMenu": "Main Menu", "soundOn": "Sound On", "soundOff": "Sound Off", "exit": "Exit",
  "childPopupText1_16": "Where is my bear?", "childPopupText2_16": "My bear!",
  "oldmanPopupText1_16": "The child lost a bear.", "oldmanPopupText2_16": "Go through the backyard.",
  "candySellerSplash_16": "A candy seller."
})";

struct Level16Game : LevelGame {
    explicit Level16Game(const std::string& model = "Desktop") : LevelGame(model, kParkStrings) { enterLevel(16); }

    // The slide's close-up, then the child's from it.
    void openChild() {
        // The child has no area of its own in this route: the slide's picture, popup5, is itself
        // the thing to touch, so it must be open before the second call.
        open("slideArea");
        open("popup5");
    }
    // Leaves the close-ups shut again, so a test can go on to the room or to the old man straight
    // away.
    void giveBear() {
        openChild();
        drop("bearIcon", "popup2");
        closePopup();
    }
    std::string page(const std::string& name) { return std::static_pointer_cast<engine::Text>(find(name))->text(); }
    // The hint list holds weak references, so each one is locked before its id is read, and a
    // target already gone is passed over. The cast is unchecked: call this only while the
    // adventure level is the current scene.
    std::vector<std::string> hintIds() {
        std::vector<std::string> ids;
        for (const auto& target : static_cast<game::AdventureLevel*>(engine().scenes().current())->hintTargets())
            if (auto o = target.lock()) ids.push_back(o->id);
        return ids;
    }
};

TEST(Level16Way, TheBearForTheChildThenTheOldManShowsTheWayToLevel17) {
    Level16Game game;
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel16);
    EXPECT_EQ(game.inventory(), "bearIcon");
    EXPECT_TRUE(game.isVisible("bearIcon"));
    EXPECT_FALSE(game.isVisible("backyardArea"));

    game.open("slideArea");
    EXPECT_TRUE(game.isVisible("popup5"));
    game.open("popup5");
    EXPECT_TRUE(game.isVisible("popup2"));
    EXPECT_TRUE(game.isVisible("childPage"));
    EXPECT_FALSE(game.find("popup5")->isVisible);  // the child's close-up takes the slide's place

    game.drop("bearIcon", "popup2");
    EXPECT_EQ(game.inventory(), "");
    EXPECT_FALSE(game.isVisible("bearIcon"));
    game.closePopup();
    EXPECT_FALSE(game.find("popup2")->isVisible);
    EXPECT_FALSE(game.find("popup5")->isVisible);
    EXPECT_FALSE(game.isVisible("childPage"));

    game.open("oldmanArea");
    EXPECT_TRUE(game.isVisible("oldmanPage"));
    // Read before the close-up is shut: opening the old man is what shows the backyard, not
    // closing him.
    EXPECT_TRUE(game.find("backyardArea")->isVisible);
    game.closePopup();
    game.driver.tap("backyardArea");
    EXPECT_EQ(game.state().currentLevel, 17);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "17");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);
    game.driver.wait(2100);
    EXPECT_EQ(game.loader->entered, 1);
    EXPECT_EQ(game.inventory(), "");
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(Level16Bear, ComesBackWhereverItLandsWhileTheChildsCloseUpIsShut) {
    struct Case {
        const char* label;
        bool slideOpen;
        const char* onto;
    };
    // The third case aims at the spot of a close-up that exists but is shut, so its position alone
    // must not be enough to accept the bear. The fourth has a close-up open, but the slide's and
    // not the child's.
    const Case cases[] = {
        {"on the slide in the room", false, "slideArea"},
        {"on the old man", false, "oldmanArea"},
        {"where the child's close-up opens", false, "popup2"},
        {"on the slide's open close-up", true, "popup5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Level16Game game;
        if (c.slideOpen) game.open("slideArea");
        auto bear = game.find("bearIcon");
        // Copied before the drag, because the bear object itself moves with the finger and could
        // not tell afterwards where it started.
        const engine::Vec2 place{bear->x, bear->y};
        game.drop("bearIcon", c.onto);
        EXPECT_EQ(game.inventory(), "bearIcon");
        EXPECT_FLOAT_EQ(bear->x, place.x);
        EXPECT_FLOAT_EQ(bear->y, place.y);
        EXPECT_FLOAT_EQ(bear->alpha, 1);
        // Both pages still show their first text, so a refused drop has not set off part of the
        // trade.
        EXPECT_EQ(game.page("childPage"), "Where is my bear?");
        EXPECT_EQ(game.page("oldmanPage"), "The child lost a bear.");
    }
}

TEST(Level16Pages, TurnOnceTheBearHasBeenGivenAndTheBackyardJoinsTheHintsThen) {
    Level16Game game;
    // The vectors are compared element by element, so the order of the targets counts as well as
    // their names.
    const std::vector<std::string> before = {"candystoreArea", "oldmanArea", "slideArea"};
    EXPECT_EQ(game.hintIds(), before);

    game.open("oldmanArea");
    EXPECT_TRUE(game.isVisible("oldmanPage"));
    EXPECT_EQ(game.page("oldmanPage"), "The child lost a bear.");
    game.closePopup();
    EXPECT_FALSE(game.isVisible("oldmanPage"));
    game.openChild();
    EXPECT_EQ(game.page("childPage"), "Where is my bear?");
    EXPECT_EQ(game.hintIds(), before);

    game.drop("bearIcon", "popup2");
    EXPECT_EQ(game.page("childPage"), "My bear!");
    // The old man's page turns while his close-up is shut; he need not be opened for the text to
    // change.
    EXPECT_EQ(game.page("oldmanPage"), "Go through the backyard.");
    std::vector<std::string> after = before;
    after.push_back("backyardArea");
    // The backyard is a hint target from the gift on, although it is still hidden until the old
    // man is opened.
    EXPECT_EQ(game.hintIds(), after);

    // Reopened, the close-ups keep their second pages.
    game.closePopup();
    game.openChild();
    EXPECT_TRUE(game.isVisible("childPage"));
    EXPECT_EQ(game.page("childPage"), "My bear!");
    game.closePopup();
    game.open("oldmanArea");
    EXPECT_EQ(game.page("oldmanPage"), "Go through the backyard.");
    // Opening both people again must not add the backyard a second time.
    EXPECT_EQ(game.hintIds(), after);
}

TEST(Level16Backyard, StaysHiddenAndUntouchableUntilTheOldManHasShownIt) {
    Level16Game game;
    // The position is kept as plain coordinates, so the same spot can be tapped while nothing is
    // shown there.
    const engine::Vec2 place{game.find("backyardArea")->x, game.find("backyardArea")->y};
    // Two frames after the tap give a scene change that should not happen time to show. The lambda
    // is run in three states: at the start, after a visit to the old man without the gift, and
    // after the gift without a new visit.
    auto touchPlace = [&] {
        game.driver.tapAt(place);
        game.driver.frames(2);
        EXPECT_EQ(game.state().currentLevel, 16);
        EXPECT_EQ(game.engine().scenes().currentKey(), kLevel16);
    };
    touchPlace();
    game.open("oldmanArea");  // before the bear: nothing to show
    game.closePopup();
    EXPECT_FALSE(game.find("backyardArea")->isVisible);
    touchPlace();

    game.giveBear();
    EXPECT_FALSE(game.find("backyardArea")->isVisible);
    touchPlace();

    game.open("oldmanArea");
    EXPECT_TRUE(game.find("backyardArea")->isVisible);
}

TEST(Level16CloseUps, KeepTheirOwnSizesAndCarryTheirPagesOnBothAreas) {
    struct Case {
        const char* model;
        float im;
    };
    for (const Case& c : {Case{"Desktop", 1}, Case{"iPhone", 0.75f}}) {
        SCOPED_TRACE(c.model);
        Level16Game game(c.model);
        struct Size {
            const char* closeUp;
            float width, height;
        };
        for (const Size& s : {Size{"popup1", 448, 322}, Size{"popup2", 500, 500}, Size{"popup3", 500, 500},
                              Size{"popup4", 500, 500}, Size{"popup5", 360, 360}}) {
            auto picture = game.find(s.closeUp);
            // Width times scale is the size on screen, which holds whether the picture was made at
            // that size or scaled to it. On the small area popup1 comes to 448 * 0.75 = 336 by 322
            // * 0.75 = 241.5.
            EXPECT_FLOAT_EQ(picture->width * picture->xScale, s.width * c.im) << s.closeUp;
            EXPECT_FLOAT_EQ(picture->height * picture->yScale, s.height * c.im) << s.closeUp;
        }
        for (auto [pageName, closeUp] : {std::pair{"childPage", "popup2"}, std::pair{"oldmanPage", "popup4"}}) {
            SCOPED_TRACE(pageName);
            auto page = std::static_pointer_cast<engine::Text>(game.find(pageName));
            const engine::Rect picture = game.find(closeUp)->contentBounds();
            EXPECT_FLOAT_EQ(page->def().fontSize, 20 * c.im);
            // The font scales with the area but the 50 and 100 unit offsets do not. A 500 unit
            // picture gives a page 450 wide on the large area, and 375 - 50 = 325 on the small
            // one.
            EXPECT_FLOAT_EQ(page->def().width, picture.width - 50);
            EXPECT_FLOAT_EQ(page->x, picture.x + picture.width / 2);
            EXPECT_FLOAT_EQ(page->y, picture.y + picture.height / 2 + 100);
            // The lower half of the page must fit under its centre: 250 - 100 = 150 units are left
            // on the large area, but only 187.5 - 100 = 87.5 on the small one.
            EXPECT_LE(page->y + page->def().height / 2, picture.y + picture.height);
        }
    }
}

TEST(Level16Leaving, TheMenuAndTheBackKeyLeaveNothingOfTheLevel) {
    struct Road {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; the game
        // comes in as the argument.
        void (*leave)(Level16Game&);
    };
    const Road roads[] = {
        {"main menu button",
         [](Level16Game& g) {
             g.driver.tap("menuButton");
             g.driver.wait(100);
             g.driver.tap("buttonMainMenu");
         }},
        {"back key", [](Level16Game& g) { g.driver.key("back"); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Level16Game game;
        game.openChild();
        // These references do not own their objects. Holding the pointers that find returns would
        // keep the objects alive and make the expired checks below fail.
        engine::Ref<engine::DisplayObject> bear = game.find("bearIcon");
        engine::Ref<engine::DisplayObject> page = game.find("childPage");
        road.leave(game);
        game.driver.wait(1100);
        EXPECT_EQ(game.menu->entered, 1);
        EXPECT_TRUE(bear.expired());
        EXPECT_TRUE(page.expired());
        EXPECT_TRUE(game.state().isCleanedUp);
        EXPECT_EQ(game.inventory(), "");
        EXPECT_FALSE(game.anyChannelPlaying());
        EXPECT_EQ(game.saidCount("leak:"), 0);
        // Ten more seconds let a timer or transition left behind run out, in case it is reported
        // only then.
        game.driver.wait(10000);
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace leveltest
