// The drop rule, case by case, on a small copy of level 1 (battery and lantern make a torch,
// the knife frees the hook, stick and hook make a hook on a stick, the torch lights the
// crack's close-up, the hook on a stick takes the crowbar, the crowbar takes the plank off
// the door, the key opens it), and on the rules that levels 2, 12, 14, 16 and 19 bend:
// locked doors that say so, gated and level-ending placements, and hand-overs to a level's
// own script. Drops are played as drags through the engine's touch routing.
#include <gtest/gtest.h>

#include "toolkitTestSupport.hpp"

#include "game/chain/chain.hpp"

using namespace toolkittest;

namespace {

// Marks an item as one the level prepared and that has just arrived in the inventory, with
// the drag handler the level gave it (a product keeps its own).
void prepareInInventory(ToolkitGame& t, const std::string& id, const DropRule& rule) {
    // Follows the state the toolkit leaves behind when it forges an item: the view in the
    // interface layer, one drag handler, both flags set and a place in inventoryList.
    LevelObject& o = t[id];
    t.layers().interfaceLayer->insert(o.view);
    // A second drag handler left on the view would answer the same drag with its old rule.
    o.view->clearTouchListeners();
    o.view->addTouchListener(t.actions().dragDropListener(t.objects[id], rule));
    o.view->alpha = 1;
    o.isForged = true;
    o.isInventoryObject = true;
    // The item has to be in the list before sortInventory lays out the row; the wait lets the move
    // finish before a test reads positions or starts a drag.
    t.toolkit().inventoryList.push_back(t.objects[id]);
    t.actions().sortInventory();
    t.wait(150);
}

// Builds the room while the level is being entered, then lets a test play it with drops. A rule
// points at other objects, so each object is made before the rules that name it. The rules form a
// chain: an object taken from the room aims at the nextTarget of the rule that took it, which is
// how a freed hook can be dropped on the stick.
struct Level1Room {
    // enterLevel has to be called in the body, since the callback writes popup2, which is
    // constructed after t.
    explicit Level1Room(int level = 1) {
        t.enterLevel(level, [this](LevelScene& s) {
            engine::Group& room = *s.layers.roomLayer;
            engine::Group& popups = *s.layers.popupLayer;
            Actions& a = *s.actions;
            // One picture serves as the background of both the dark and the lit close-up. It
            // covers 390 to 890 across and 150 to 650 down, which the drops on it and the tap
            // beside it rely on.
            popup2 = t.engine().display().newImageRect(&popups, "images/test/hole1.jpg", 500, 500);
            popup2->name = "popup2";
            popup2->x = 640;
            popup2->y = 400;
            popup2->isVisible = false;

            t.area("doorArea", 1185, 450, 184, 350, room);
            // The plank lies over the middle of the door. willBeRemoved makes it vanish when it is
            // the target of a drop, which also unlocks the door, instead of being taken into the
            // inventory.
            t.area("tahta", 1188, 450, 100, 200, room)->willBeRemoved = true;
            t.area("kanca", 876, 270, 60, 60, room);
            t.area("popupCrack", 893, 640, 126, 57, room)->isPopup = true;
            t.area("popupCrackLighted", 863, 640, 126, 57, room)->isPopup = true;
            t["popupCrackLighted"].view->isVisible = false;
            t["popupCrackLighted"].objText = "Lit";
            t.area("levye", 500, 350, 80, 40, popups)->isPopupObject = true;
            t["levye"].view->isVisible = false;
            // Opening the lit close-up shows its elements, here the crowbar; the dark one has none
            // and stays empty. An element that is taken leaves this list.
            t["popupCrackLighted"].elements = {t.objects["levye"]};
            // Products exist from the start and are only transparent; combining makes them visible
            // and moves them to the interface layer.
            for (const char* id : {"torchlightIcon", "hookstickIcon"}) {
                t.picture(id, 0, 0, 130, 80, room);
                t[id].view->alpha = 0;
            }
            // Stands for a hook that is still fixed: the knife's rule names this product, and the
            // drop that frees the hook sets the flag back to false.
            t["hookstickIcon"].isUsable = true;
            t["hookstickIcon"].objText = "A hook on a stick";
            // The torch never goes through placeItemToInventory; it arrives as a product and keeps
            // this handler. Its own product is a close-up, so the drop opens that instead of
            // forging an item.
            t["torchlightIcon"].view->addTouchListener(
                a.dragDropListener(t.objects["torchlightIcon"], {.target = t.objects["popupCrack"],
                                                                 .product = t.objects["popupCrackLighted"],
                                                                 .shade = s.shade,
                                                                 .popupBackground = popup2}));
            t["popupCrack"].view->addTouchListener(a.openPopupListener(s.shade, popup2, t.objects["popupCrack"]));

            // The row in the inventory follows the order of the placeItemToInventory calls below,
            // not the positions given here.
            for (const char* id : {"bicak", "pil", "sopa", "fener", "anahtar"})
                t.picture(id, 0, 0, 130, 80, *s.layers.interfaceLayer);
            t["anahtar"].isKey = true;
            t["anahtar"].toLevel = 2;
            // nextTarget is for the hook, not for the knife: once freed, the hook is dragged onto
            // the stick to make the same product.
            a.placeItemToInventory(t.objects["bicak"], {.target = t.objects["kanca"],
                                                        .product = t.objects["hookstickIcon"],
                                                        .nextTarget = t.objects["sopa"]});
            // Battery and lantern name each other as target, so either may be the one that is
            // dragged.
            a.placeItemToInventory(t.objects["pil"],
                                   {.target = t.objects["fener"], .product = t.objects["torchlightIcon"]});
            a.placeItemToInventory(t.objects["sopa"],
                                   {.target = t.objects["kanca"], .product = t.objects["hookstickIcon"]});
            a.placeItemToInventory(t.objects["fener"],
                                   {.target = t.objects["pil"], .product = t.objects["torchlightIcon"]});
            a.placeItemToInventory(t.objects["anahtar"], {.target = t.objects["doorArea"]});
        });
    }

    // The hook on a stick in the inventory and the crowbar's close-up open, as after step 6.
    void lightTheCrack() {
        // The hook's own steps are skipped: the hook on a stick is put straight into the
        // inventory, so the knife and the stick are still in the row afterwards.
        t.drop("pil", "fener");
        t.drop("torchlightIcon", "popupCrack");
        // popupArea names the close-up whose elements lose the crowbar when it is taken;
        // nextTarget is what the crowbar aims at from then on.
        prepareInInventory(t, "hookstickIcon",
                           {.target = t.objects["levye"],
                            .nextTarget = t.objects["tahta"],
                            .popupArea = t.objects["popupCrackLighted"]});
    }

    ToolkitGame t;
    std::shared_ptr<engine::Image> popup2;
};

TEST(ToolkitDropCombination, EitherPartnerMakesTheProductInTheDraggedItemsPlace) {
    struct Case {
        const char* dragged;
        const char* onto;
        std::vector<std::string> row;
    };
    // The row starts as bicak, pil, sopa, fener, anahtar. Dragging pil, the second, puts the torch
    // second; dragging fener, the fourth, puts it fourth, and with pil gone that is third.
    const Case cases[] = {
        {"pil", "fener", {"bicak", "torchlightIcon", "sopa", "anahtar"}},
        {"fener", "pil", {"bicak", "sopa", "torchlightIcon", "anahtar"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragged);
        Level1Room r;
        ToolkitGame& t = r.t;
        t.drop(c.dragged, c.onto);
        EXPECT_EQ(c.row, t.inventory());
        LevelObject& torch = t["torchlightIcon"];
        EXPECT_TRUE(torch.isForged);
        EXPECT_TRUE(torch.isInventoryObject);
        EXPECT_TRUE(torch.isClickable);
        EXPECT_EQ(1, torch.view->alpha);
        EXPECT_EQ(t.layers().interfaceLayer.get(), torch.view->parent());
        EXPECT_EQ(nullptr, t["pil"].view->parent());
        EXPECT_EQ(nullptr, t["fener"].view->parent());
        // The row has closed up: every item touches its left neighbour.
        for (size_t i = 1; i < c.row.size(); ++i)
            EXPECT_FLOAT_EQ(t[c.row[i - 1]].view->x + 130, t[c.row[i]].view->x) << c.row[i];
        EXPECT_FALSE(t.blockerUp());
    }
}

// The stick's rule has the hook as its target from the start, so hitting it is not enough; the
// knife's drop has to come first.
TEST(ToolkitDropUse, TheStickIsRefusedUntilTheKnifeHasFreedTheHook) {
    Level1Room r;
    ToolkitGame& t = r.t;
    const float stickX = t["sopa"].view->x;
    t.drop("sopa", "kanca");
    EXPECT_FLOAT_EQ(stickX, t["sopa"].view->x) << "sent back";
    EXPECT_EQ(1, t["sopa"].view->alpha);
    EXPECT_FLOAT_EQ(0.01f, t["kanca"].view->alpha);
    EXPECT_EQ(t.layers().roomLayer.get(), t["kanca"].view->parent());
    EXPECT_EQ((std::vector<std::string>{"bicak", "pil", "sopa", "fener", "anahtar"}), t.inventory());

    // The knife frees the hook (the product is usable): the hook flies in, aimed at the stick.
    t.drop("bicak", "kanca");
    EXPECT_EQ((std::vector<std::string>{"pil", "sopa", "fener", "anahtar", "kanca"}), t.inventory());
    EXPECT_EQ(nullptr, t["bicak"].view->parent());
    EXPECT_TRUE(t["kanca"].isInventoryObject);
    EXPECT_FALSE(t["hookstickIcon"].isUsable);
    EXPECT_EQ(t.layers().interfaceLayer.get(), t["kanca"].view->parent());

    t.drop("kanca", "sopa");
    EXPECT_EQ((std::vector<std::string>{"pil", "fener", "anahtar", "hookstickIcon"}), t.inventory());
    EXPECT_TRUE(t["hookstickIcon"].isForged);
}

TEST(ToolkitDropPopupProduct, TheTorchOpensTheLitCloseUpAndStaysInTheInventory) {
    Level1Room r;
    ToolkitGame& t = r.t;
    t.drop("pil", "fener");
    const float torchX = t["torchlightIcon"].view->x;
    t.drop("torchlightIcon", "popupCrack");
    EXPECT_EQ(1, t.layers().popupLayer->alpha);
    EXPECT_TRUE(r.popup2->isVisible);
    EXPECT_TRUE(t["levye"].view->isVisible);
    EXPECT_EQ("Lit", t.toolkit().textCaption.lock()->text());
    EXPECT_FLOAT_EQ(torchX, t["torchlightIcon"].view->x);
    EXPECT_EQ((std::vector<std::string>{"bicak", "torchlightIcon", "sopa", "anahtar"}), t.inventory());
}

TEST(ToolkitDropPopupProduct, AnywhereOnTheOpenCloseUpCountsToo) {
    Level1Room r;
    ToolkitGame& t = r.t;
    t.drop("pil", "fener");
    t.tap("popupCrack");  // the dark hole, empty
    t.wait(100);
    // Guards the step below: if the dark close-up already showed the crowbar, seeing it after the
    // drop would prove nothing.
    ASSERT_FALSE(t["levye"].view->isVisible);
    // The crack reaches from 830 to 956 across, so this point is far off it; the hit comes from
    // popupBackground, which is visible now.
    t.drop("torchlightIcon", Vec2{450, 250});  // on the picture, far from the crack
    EXPECT_TRUE(t["levye"].view->isVisible);
    EXPECT_EQ("Lit", t.toolkit().textCaption.lock()->text());
}

TEST(ToolkitDropPopupProduct, AnItemThatIsUsedUpLeavesItsPlaceEmptyUntilTheNextRelayout) {
    Level1Room r;
    ToolkitGame& t = r.t;
    t["bicak"].willBeRemoved = true;
    t["bicak"].view->clearTouchListeners();
    t["bicak"].view->addTouchListener(
        t.actions().dragDropListener(t.objects["bicak"], {.target = t.objects["popupCrack"],
                                                          .product = t.objects["popupCrackLighted"],
                                                          .shade = t.scene->shade,
                                                          .popupBackground = r.popup2}));
    // Had the row been laid out again, pil would have moved into the knife's place on the left.
    const float pilX = t["pil"].view->x;
    t.drop("bicak", "popupCrack");
    EXPECT_EQ(0, t["bicak"].view->alpha);
    EXPECT_EQ(nullptr, t["bicak"].view->parent());
    EXPECT_EQ((std::vector<std::string>{"pil", "sopa", "fener", "anahtar"}), t.inventory());
    EXPECT_FLOAT_EQ(pilX, t["pil"].view->x);
    EXPECT_TRUE(t["levye"].view->isVisible);
}

TEST(ToolkitDropUse, TheTargetIsTakenUnlessItIsUsedUpToo) {
    Level1Room r;
    ToolkitGame& t = r.t;
    r.lightTheCrack();

    // The hook on a stick is spent on the crowbar, which leaves the close-up for the inventory.
    t.drop("hookstickIcon", "levye");
    EXPECT_EQ(nullptr, t["hookstickIcon"].view->parent());
    EXPECT_TRUE(t["popupCrackLighted"].elements.empty());
    EXPECT_EQ((std::vector<std::string>{"bicak", "torchlightIcon", "sopa", "anahtar", "levye"}), t.inventory());
    EXPECT_FALSE(t.toolkit().doorUnlocked);

    // The crowbar is spent on the plank, which is used up too: the door is unlocked.
    t.tap(Vec2{100, 600});  // the shade closes the close-up
    t.wait(100);
    // A plain drag, so the blocker can be checked while the row is still moving; 150 ms later it
    // is down.
    t.game.driver.dragBetween(t.centreOf("levye"), t.centreOf("tahta"));
    EXPECT_TRUE(t.blockerUp());
    t.wait(150);
    EXPECT_FALSE(t.blockerUp());
    EXPECT_EQ(0, t["tahta"].view->alpha);
    EXPECT_EQ(nullptr, t["levye"].view->parent());
    EXPECT_TRUE(t.toolkit().doorUnlocked);
    EXPECT_EQ((std::vector<std::string>{"bicak", "torchlightIcon", "sopa", "anahtar"}), t.inventory());
}

TEST(ToolkitDropKey, ReturnsSilentlyBeforeThePlankIsGoneAndOpensTheDoorAfter) {
    Level1Room r;
    ToolkitGame& t = r.t;
    const Vec2 keyAt{t["anahtar"].view->x, t["anahtar"].view->y};
    t.drop("anahtar", "doorArea");
    EXPECT_FLOAT_EQ(keyAt.x, t["anahtar"].view->x);
    EXPECT_FLOAT_EQ(keyAt.y, t["anahtar"].view->y);
    EXPECT_EQ(0, t.toolkit().interactionCaption.lock()->alpha) << "no message in level 1";
    EXPECT_EQ(kLevelScene, t.engine().scenes().lastRequested());

    // Shortcut past torch and hook: the crowbar goes straight into the inventory, aimed at the
    // plank.
    t["levye"].view->isVisible = true;
    t.actions().placeItemToInventory(t.objects["levye"], {.target = t.objects["tahta"]});
    t.drop("levye", "tahta");
    // The key's drop means nothing while the door is locked, so the test stops here if the plank
    // did not unlock it.
    ASSERT_TRUE(t.toolkit().doorUnlocked);
    t.game.driver.dragBetween(t.centreOf("anahtar"), t.centreOf("doorArea"));
    EXPECT_EQ(0, t["anahtar"].view->alpha);
    // The unlocked state is used up: the flag is false again by the time the next level is
    // requested.
    EXPECT_FALSE(t.toolkit().doorUnlocked);
    EXPECT_EQ(2, t.state().currentLevel);
    EXPECT_EQ("2", t.game.documentText("continueFromLevel.txt"));
    EXPECT_EQ("scripts.utilities.loadAdventureLevel", t.engine().scenes().lastRequested());
}

// A key in the inventory and its door in the room, in a level of the case's choosing.
struct KeyCase {
    const char* name;
    int level;
    bool bearTaken;      // the level has marked the door: any key opens it
    bool activatesDoor;  // the key opens its door by itself
    // When false, the key is dropped at (500, 300), left of the door's box, which starts at 940.
    bool onTheDoor;
    bool leaves;
    bool saysExploreMore;
};

// None of these cases unlocks the door through a plank or a placement, so it opens only through
// isBearTaken on the door or activatesDoor on the key. The level number decides whether a refusal
// is spoken: levels 2 and 12 speak, 1 and 13 stay silent.
TEST(ToolkitDropKey, OpensOnlyAnUnlockedDoorAndSaysSoWhereTheLevelDoes) {
    const KeyCase cases[] = {
        {"level 1, locked", 1, false, false, true, false, false},
        {"level 2, locked", 2, false, false, true, false, true},
        {"level 12, locked", 12, false, false, true, false, true},
        {"level 13, locked", 13, false, false, true, false, false},
        {"level 2, bear taken", 2, true, false, true, true, false},
        {"level 12, bear taken", 12, true, false, true, true, false},
        {"level 13, the key unlocks by itself", 13, false, true, true, true, false},
        {"level 13, beside the door", 13, false, true, false, false, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToolkitGame t;
        t.state().currentLevel = c.level;
        t.enterLevel(c.level, [&](LevelScene& s) {
            t.area("door", 1000, 340, 120, 200, *s.layers.roomLayer)->isBearTaken = c.bearTaken;
            t.picture("key", 0, 0, 130, 80, *s.layers.interfaceLayer);
            t["key"].isKey = true;
            t["key"].activatesDoor = c.activatesDoor;
            t["key"].toLevel = c.level + 1;
            s.actions->placeItemToInventory(t.objects["key"], {.target = t.objects["door"]});
        });
        const Vec2 keyAt{t["key"].view->x, t["key"].view->y};
        // The 0 keeps the time after the drop short, so the 1950 ms below are counted almost from
        // the moment the caption comes up.
        t.drop("key", c.onTheDoor ? t.centreOf("door") : Vec2{500, 300}, 0);
        auto caption = t.toolkit().interactionCaption.lock();
        EXPECT_EQ(c.leaves ? game::nextAfterLevel(c.level + 1).scene : kLevelScene,
                  t.engine().scenes().lastRequested());
        EXPECT_EQ(c.leaves ? c.level + 1 : c.level, t.state().currentLevel);
        EXPECT_EQ(c.saysExploreMore ? 1.0f : 0.0f, caption->alpha);
        EXPECT_EQ(c.saysExploreMore ? "Explore more" : "", caption->text());
        if (!c.leaves) {
            EXPECT_FLOAT_EQ(keyAt.x, t["key"].view->x);
            EXPECT_FLOAT_EQ(keyAt.y, t["key"].view->y);
        }
        if (c.saysExploreMore) {
            // 1950 ms is still inside the 2000 ms hold; 200 more make 2150, past the 2100 at which
            // the fade is over.
            t.wait(1950);
            EXPECT_EQ(1, caption->alpha) << "held for 2000 ms";
            t.wait(200);
            EXPECT_EQ(0, caption->alpha) << "faded over 100 ms";
        }
    }
}

// An icon placed on an area shows the placed object; the three levels that change placing.
struct PlacementCase {
    const char* name;
    int level;
    // Set on the placed object, not on the icon. Level 4 places with it false and level 12
    // refuses, so only the latter depends on it here.
    bool canBePlaced;
    bool onTheArea;
    bool placed;
    // In level 4 placing unlocks the door; in level 12 it does not, even when it succeeds.
    bool unlocksDoor;
};

TEST(ToolkitDropPlacement, ShowsThePlacedObjectWhereTheLevelAllowsIt) {
    const PlacementCase cases[] = {
        {"level 4", 4, false, true, true, true},
        {"level 4, beside the area", 4, false, false, false, false},
        {"level 12, not yet placeable", 12, false, true, false, false},
        {"level 12, placeable", 12, true, true, true, false},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToolkitGame t;
        t.state().currentLevel = c.level;
        t.enterLevel(c.level, [&](LevelScene& s) {
            t.area("ladderArea", 270, 250, 120, 120, *s.layers.roomLayer);
            t.picture("ladder", 270, 250, 87, 186, *s.layers.roomLayer);
            // The placed object waits hidden in the room at the same spot as its area; a
            // successful drop shows it and takes the area away.
            t["ladder"].view->isVisible = false;
            t["ladder"].canBePlaced = c.canBePlaced;
            for (const char* id : {"ladderIcon", "other"}) t.picture(id, 0, 0, 130, 80, *s.layers.interfaceLayer);
            t["ladderIcon"].willBePlaced = true;
            s.actions->placeItemToInventory(t.objects["ladderIcon"],
                                            {.target = t.objects["ladderArea"], .placedObject = t.objects["ladder"]});
            s.actions->placeItemToInventory(t.objects["other"], {});
        });
        // The area covers 210 to 330 across, so 700 misses it. The 0 lets the blocker still be
        // seen up straight after the drop.
        t.drop("ladderIcon", c.onTheArea ? t.centreOf("ladderArea") : Vec2{700, 300}, 0);
        EXPECT_EQ(c.placed, t["ladder"].view->isVisible);
        EXPECT_EQ(c.unlocksDoor, t.toolkit().doorUnlocked);
        if (c.placed) {
            EXPECT_FALSE(t["ladderArea"].view->isVisible);
            EXPECT_EQ(nullptr, t["ladderArea"].view->parent());
            EXPECT_EQ(nullptr, t["ladderIcon"].view->parent());
            EXPECT_EQ(std::vector<std::string>{"other"}, t.inventory());
            EXPECT_TRUE(t.blockerUp());
            t.wait(250);
            EXPECT_FALSE(t.blockerUp());
            // That is 183: the new layout starts 5 further left than the 188 at which the first
            // item is placed.
            EXPECT_FLOAT_EQ(41 + 82 + 65 - 5, t["other"].view->x) << "the row closed up";
        } else {
            EXPECT_EQ((std::vector<std::string>{"ladderIcon", "other"}), t.inventory());
            EXPECT_FLOAT_EQ(188, t["ladderIcon"].view->x);
            EXPECT_EQ(1, t["ladderIcon"].view->alpha);
        }
        EXPECT_EQ(kLevelScene, t.engine().scenes().lastRequested());
    }
}

TEST(ToolkitDropPlacement, Level14EndsWhenTheRubyIsSetAndSaysWhyOnAMiss) {
    ToolkitGame t;
    t.state().currentLevel = 14;
    t.enterLevel(14, [&](LevelScene& s) {
        t.area("rubyArea", 427, 331, 47, 38, *s.layers.roomLayer);
        t.picture("rubyPlaced", 427, 331, 130, 80, *s.layers.roomLayer);
        t["rubyPlaced"].view->isVisible = false;
        t.picture("rubyIcon", 0, 0, 130, 80, *s.layers.interfaceLayer);
        t["rubyIcon"].willBePlaced = true;
        t["rubyIcon"].objText = "Not there";
        t["rubyIcon"].objInteractionText = "It fits somewhere else";
        s.actions->placeItemToInventory(t.objects["rubyIcon"],
                                        {.target = t.objects["rubyArea"], .placedObject = t.objects["rubyPlaced"]});
    });
    t.drop("rubyIcon", Vec2{700, 300});
    EXPECT_EQ("Not there", t.toolkit().textCaption.lock()->text());
    EXPECT_EQ("It fits somewhere else", t.toolkit().interactionCaption.lock()->text());
    EXPECT_EQ(14, t.state().currentLevel);

    // A plain drag leaves a moment between the placing, which shows at once, and the end of the
    // level, which comes within the 120 ms below.
    t.game.driver.dragBetween(t.centreOf("rubyIcon"), t.centreOf("rubyArea"));
    EXPECT_TRUE(t["rubyPlaced"].view->isVisible);
    EXPECT_EQ(14, t.state().currentLevel) << "the level ends once the row is laid out again";
    t.wait(120);
    EXPECT_EQ(15, t.state().currentLevel);
    EXPECT_EQ("15", t.game.documentText("continueFromLevel.txt"));
    EXPECT_EQ("screens.snowyFlying", t.engine().scenes().lastRequested());
}

TEST(ToolkitDropHandOver, Levels16And19OnlyTakeTheItemOutForTheLevelsScript) {
    for (int level : {16, 19}) {
        SCOPED_TRACE(level);
        ToolkitGame t;
        std::shared_ptr<LevelObject> child;
        std::shared_ptr<engine::Image> popup2;
        t.enterLevel(level, [&](LevelScene& s) {
            popup2 = t.engine().display().newImageRect(s.layers.popupLayer.get(), "images/test/child19.jpg", 500, 500);
            popup2->x = 640;
            popup2->y = 400;
            popup2->isVisible = false;
            // A picture made directly on the display is no LevelObject, and a rule's target must
            // be one, so it is wrapped first.
            child = game::dropTargetFor(popup2, "popup2");
            for (const char* id : {"bearIcon", "other"}) t.picture(id, 0, 0, 130, 80, *s.layers.interfaceLayer);
            t["bearIcon"].willBeRemoved = true;
            s.actions->placeItemToInventory(t.objects["bearIcon"], {.target = child});
            s.actions->placeItemToInventory(t.objects["other"], {});
        });
        // Lands where the picture is, but a hidden close-up does not count as a target and the
        // item goes back.
        t.drop("bearIcon", Vec2{640, 400});
        EXPECT_EQ((std::vector<std::string>{"bearIcon", "other"}), t.inventory()) << "the close-up is closed";
        EXPECT_FLOAT_EQ(188, t["bearIcon"].view->x);

        popup2->isVisible = true;
        t.layers().popupLayer->alpha = 1;
        const float otherX = t["other"].view->x;
        t.drop("bearIcon", Vec2{640, 400});
        EXPECT_EQ(std::vector<std::string>{"other"}, t.inventory());
        EXPECT_EQ(0, t["bearIcon"].view->alpha);
        EXPECT_FALSE(t["bearIcon"].isInventoryObject);
        EXPECT_EQ(nullptr, t["bearIcon"].view->parent());
        EXPECT_FLOAT_EQ(otherX, t["other"].view->x) << "no re-layout: the level does it";
        EXPECT_FALSE(t.blockerUp());
    }
}

TEST(ToolkitDropNoTarget, AnItemWithoutATargetAlwaysGoesBack) {
    ToolkitGame t;
    t.enterLevel(12, [&](LevelScene& s) {
        t.picture("ayi", 0, 0, 130, 80, *s.layers.interfaceLayer);
        // An empty rule names no target, so no point on the screen can be a hit; 188 is the item's
        // first place.
        s.actions->placeItemToInventory(t.objects["ayi"], {});
    });
    t.drop("ayi", Vec2{640, 300});
    EXPECT_FLOAT_EQ(188, t["ayi"].view->x);
    EXPECT_EQ(std::vector<std::string>{"ayi"}, t.inventory());
}

TEST(ToolkitDropZoomedRoom, ATargetIsHitWhereItIsSeen) {
    // The room at scale 2, panned by (-300, -200): the 100 by 100 target at (400, 300) in the
    // room is seen at (500, 400) on the screen, 200 by 200.
    struct Case {
        Vec2 touch;
        bool hits;
    };
    // In the room the target covers 350 to 450 by 250 to 350. Times 2 and panned, that is 400 to
    // 600 by 300 to 500 on the screen, and the two corner points show that the edges count as
    // hits.
    const Case cases[] = {
        {{500, 400}, true},  {{590, 480}, true},  {{400, 300}, true},  {{600, 500}, true}, {{395, 400}, false},
        {{605, 400}, false}, {{500, 295}, false}, {{360, 300}, false},  // would lie in the target's box if room and
                                                                        // screen units were mixed
    };
    ToolkitGame t;
    t.enterLevel(1, [&](LevelScene& s) { t.area("target", 400, 300, 100, 100, *s.layers.roomLayer); });
    auto& room = *t.layers().roomLayer;
    room.xScale = room.yScale = 2;
    room.x = -300;
    room.y = -200;
    for (const Case& c : cases)
        EXPECT_EQ(c.hits, game::isDropOn(*t["target"].view, c.touch)) << c.touch.x << "," << c.touch.y;

    // The same through a drop: the target is taken when the item lands on it.
    t.picture("item", 0, 0, 130, 80, *t.layers().interfaceLayer);
    t.actions().placeItemToInventory(t.objects["item"], {.target = t.objects["target"]});
    t.drop("item", Vec2{360, 300});
    EXPECT_EQ(std::vector<std::string>{"item"}, t.inventory());
    // Inside the seen box: the item is spent and the target, lacking willBeRemoved, goes into the
    // inventory.
    t.drop("item", Vec2{580, 470});
    EXPECT_EQ(std::vector<std::string>{"target"}, t.inventory());
}

}  // namespace
