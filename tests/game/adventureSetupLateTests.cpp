// The records of the later adventure levels (12 to 23): each level's music, room, close-ups,
// object and area counts and the object that leads on, the rooms that levels 19 and 22
// borrow, the two-picture bottle of level 15, the popup pages, and the rules every entry
// must keep for the loader to build it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/setup/levelSetup.hpp"

namespace {

using game::AdventureSetup;
using game::Appearance;
using game::ObjectEntry;

// The later records are loaded through load() and checked from two sides. The table in
// recordRows() pins the exact music, paths, counts and leading object of each level, while the
// last test applies general rules to each entry without knowing its values. Between them, smaller
// tests cover borrowed rooms, the bottle and the popup pages. The table and kLateLevels name the
// same ten levels and have to be extended together.
constexpr int kLateLevels[] = {12, 13, 14, 15, 16, 17, 19, 20, 22, 23};

// What the single isKey entry of a level must carry. The defaults let a row leave out the last
// flag: LeadsOn{"anahtar", 13} means no hidden-objects level, while levels 17 and 20 pass true.
struct LeadsOn {
    std::string key;
    int toLevel = 0;
    bool toHiddenObjectsLevel = false;
};

struct RecordRow {
    int level;
    std::string music;
    std::string room;
    // Maps a popup id to its full path, not just to a file name, because level 19 draws its
    // close-ups from two folders.
    std::map<std::string, std::string> popups;
    int objects;
    int areas;
    // Empty for levels 19 and 23, where no entry may be flagged isKey.
    std::optional<LeadsOn> key;
};

// The number is that of the folder, which need not be the level being described: level 19's row
// calls popupPath(16, "man19.jpg") and gets "images/levels/level16/popupBackgrounds/man19.jpg".
std::string popupPath(int room, const std::string& file) {
    return "images/levels/level" + std::to_string(room) + "/popupBackgrounds/" + file;
}

// Turns the record's list into a map so that one comparison covers ids, paths, missing and surplus
// close-ups. The order in the record plays no part, and for a repeated id emplace keeps the first
// path.
std::map<std::string, std::string> popupsOf(const AdventureSetup& setup) {
    std::map<std::string, std::string> result;
    for (const auto& p : setup.popupBackgrounds) result.emplace(p.id, p.path);
    return result;
}

// A missing record fails here without stopping the test, so callers assert a size or a non-null
// pointer before they index or dereference what they get.
AdventureSetup load(int level) {
    auto setup = game::adventureSetup(level);
    EXPECT_TRUE(setup) << "level " << level;
    return setup.value_or(AdventureSetup{});
}

const std::vector<RecordRow>& recordRows() {
    // Levels 19 and 22 repeat the room of levels 16 and 20, so changing a picture of an owner
    // means changing the borrower's row too.
    static const std::vector<RecordRow> rows = {
        {12, "soundFiles/backyard.mp3", "images/levels/level12/background.jpg",
         {{"popup1", popupPath(12, "workingvideosplash.jpg")}}, 14, 6, LeadsOn{"anahtar", 13}},
        {13, "soundFiles/backyard.mp3", "images/levels/level13/background.jpg",
         {{"popup1", popupPath(13, "hintpaper.jpg")}, {"popup2", popupPath(13, "robotsplash.jpg")}}, 12, 10,
         LeadsOn{"ruby", 14}},
        {14, "soundFiles/backyard.mp3", "images/levels/level14/background.jpg", {}, 3, 1,
         LeadsOn{"rubyPlaced", 15}},
        {15, "soundFiles/act3.mp3", "images/levels/level15/background.jpg",
         {{"popup1", popupPath(15, "boat.jpg")},
          {"popup2", popupPath(15, "boatcloset.jpg")},
          {"popup3", popupPath(15, "bush.jpg")},
          {"popup4", popupPath(15, "letter.jpg")}},
         9, 8, LeadsOn{"dogAreaActive", 16}},
        {16, "soundFiles/act5.mp3", "images/levels/level16/background.jpg",
         {{"popup1", popupPath(16, "candysplash.jpg")},
          {"popup2", popupPath(16, "child19.jpg")},
          {"popup3", popupPath(16, "dogsplash.jpg")},
          {"popup4", popupPath(16, "man19.jpg")},
          {"popup5", popupPath(16, "slide19.jpg")}},
         7, 6, LeadsOn{"backyardArea", 17}},
        {17, "soundFiles/act3.mp3", "images/levels/level17/background.jpg", {}, 3, 2,
         LeadsOn{"kurek", 18, true}},
        {19, "soundFiles/act5.mp3", "images/levels/level16/background.jpg",
         {{"popup1", popupPath(16, "candysplash.jpg")},
          {"popup2", popupPath(16, "child19.jpg")},
          {"popup3", popupPath(16, "dogsplash.jpg")},
          {"popup4", popupPath(16, "man19.jpg")},
          {"popup5", popupPath(19, "ticket22.jpg")}},
         9, 5, std::nullopt},
        {20, "soundFiles/act3.mp3", "images/levels/level20/background.jpg",
         {{"popup1", popupPath(20, "ceiling24.jpg")},
          {"popup2", popupPath(20, "clueletter24.jpg")},
          {"popup3", popupPath(20, "mechanism24.jpg")}},
         6, 5, LeadsOn{"key", 21, true}},
        {22, "soundFiles/act3.mp3", "images/levels/level20/background.jpg",
         {{"popup1", popupPath(20, "ceiling24.jpg")},
          {"popup2", popupPath(20, "clueletter24.jpg")},
          {"popup3", popupPath(20, "mechanism24.jpg")}},
         5, 5, LeadsOn{"mechanismArea", 23}},
        {23, "soundFiles/act1.mp3", "images/levels/level23/background.jpg", {}, 14, 4, std::nullopt},
    };
    return rows;
}

TEST(AdventureSetupLate, RecordsMatchTheLevelTable) {
    for (const RecordRow& row : recordRows()) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        const AdventureSetup setup = load(row.level);
        EXPECT_EQ(setup.level, row.level);
        EXPECT_EQ(setup.music, row.music);
        ASSERT_EQ(setup.backgrounds.size(), 1u);
        EXPECT_EQ(setup.backgrounds[0].id, "scene1");
        EXPECT_EQ(setup.backgrounds[0].path, row.room);
        EXPECT_EQ(popupsOf(setup), row.popups);

        EXPECT_EQ(static_cast<int>(setup.objects.size()), row.objects);
        int areas = 0;
        // Points into setup.objects. This stays valid because setup is const and lives until the
        // end of the loop pass.
        std::vector<const ObjectEntry*> keys;
        for (const ObjectEntry& e : setup.objects) {
            if (e.isArea) ++areas;
            if (e.isKey) keys.push_back(&e);
        }
        EXPECT_EQ(areas, row.areas);

        // Has to come before row.key is dereferenced below.
        if (!row.key) {
            EXPECT_TRUE(keys.empty()) << "the level scene ends this level, no object may";
            continue;
        }
        // Rules out both no key and several keys before keys[0] is read; a failure ends the test
        // for the remaining rows as well.
        ASSERT_EQ(keys.size(), 1u);
        EXPECT_EQ(keys[0]->key, row.key->key);
        // An optional is compared with a plain int here, so an entry that names no next level
        // fails instead of counting as 0.
        EXPECT_EQ(keys[0]->toLevel, row.key->toLevel);
        EXPECT_EQ(keys[0]->toHiddenObjectsLevel, row.key->toHiddenObjectsLevel);
    }
}

// Compares each borrower with its owner's record instead of with typed paths, so the two must
// agree whatever the picture is.
TEST(AdventureSetupLate, BorrowedRoomsAreTheOwnersPictures) {
    struct Borrow {
        int level;
        int owner;
        // Only the ids that both levels show alike. popup5 is left out for level 19 because its
        // picture differs from level 16's.
        std::vector<std::string> popupIds;
    };
    const Borrow borrows[] = {
        {19, 16, {"popup1", "popup2", "popup3", "popup4"}},
        {22, 20, {"popup1", "popup2", "popup3"}},
    };
    for (const Borrow& b : borrows) {
        SCOPED_TRACE("level " + std::to_string(b.level));
        const AdventureSetup setup = load(b.level);
        const AdventureSetup owner = load(b.owner);
        ASSERT_FALSE(setup.backgrounds.empty());
        ASSERT_FALSE(owner.backgrounds.empty());
        EXPECT_EQ(setup.backgrounds[0].path, owner.backgrounds[0].path);
        for (const std::string& id : b.popupIds) {
            // Checked first because two empty results would compare equal and let the next line
            // pass although neither level has the close-up.
            EXPECT_FALSE(owner.popupBackground(id).empty()) << id;
            EXPECT_EQ(setup.popupBackground(id), owner.popupBackground(id)) << id;
        }
    }
    // The ticket is level 19's own close-up, not level 16's slide.
    EXPECT_EQ(load(19).popupBackground("popup5"), "images/levels/level19/popupBackgrounds/ticket22.jpg");
}

// The fields ending in 1 describe one bottle and those ending in 2 the other. Picture, size and
// place belong together, so a change to one set must not be mixed with the other.
TEST(AdventureSetupLate, BottleIsOneOfTwoPicturesPlacedByVariant) {
    const AdventureSetup setup = load(15);
    const ObjectEntry* bottle = setup.object("bottle");
    ASSERT_NE(bottle, nullptr);
    EXPECT_EQ(game::appearanceRule(*bottle), Appearance::pictureVariants);
    EXPECT_EQ(bottle->src1, "images/levels/level15/bottleBush.png");
    EXPECT_EQ(bottle->width1, 116.0f);
    EXPECT_EQ(bottle->height1, 133.0f);
    EXPECT_EQ(bottle->x1, 390.0f);
    EXPECT_EQ(bottle->y1, 390.0f);
    EXPECT_EQ(bottle->src2, "images/levels/level15/bottleCloset.png");
    EXPECT_EQ(bottle->width2, 152.0f);
    EXPECT_EQ(bottle->height2, 200.0f);
    EXPECT_EQ(bottle->x2, 400.0f);
    EXPECT_EQ(bottle->y2, 400.0f);
    // A plain position would win over the variant's and put the bottle in the wrong close-up.
    EXPECT_FALSE(bottle->x);
    EXPECT_FALSE(bottle->y);
    EXPECT_TRUE(bottle->isPopupObject);
    EXPECT_TRUE(bottle->activatesDoor);
}

TEST(AdventureSetupLate, PopupPagesInReadingOrder) {
    struct Pages {
        int level;
        std::string key;
        std::vector<std::string> pages;
    };
    // Rows are told apart by level and key together, since oldmanArea and slideArea occur in both
    // 16 and 19 with different texts: two pages in level 16, three in level 19.
    const Pages rows[] = {
        {13, "popupRobot", {"robotPopupText1", "robotPopupText2", "robotPopupText3"}},
        {16, "oldmanArea", {"oldmanPopupText1_16", "oldmanPopupText2_16"}},
        {16, "slideArea", {"childPopupText1_16", "childPopupText2_16"}},
        {19, "oldmanArea", {"oldmanPopupText1_19", "oldmanPopupText2_19", "oldmanPopupText3_19"}},
        {19, "slideArea", {"childPopupText1_19", "childPopupText2_19", "childPopupText3_19"}},
    };
    // Remembers which entries were expected to have pages, so that the second loop can demand that
    // the others have none. Giving another late entry a popup text therefore requires a new row
    // above.
    std::set<std::pair<int, std::string>> withPages;
    for (const Pages& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level) + " " + row.key);
        withPages.emplace(row.level, row.key);
        const AdventureSetup setup = load(row.level);
        const ObjectEntry* entry = setup.object(row.key);
        ASSERT_NE(entry, nullptr);
        // Vector equality takes in number and order, so swapped pages fail just as a missing one
        // does.
        EXPECT_EQ(entry->objPopupText, row.pages);
    }
    for (int level : kLateLevels) {
        for (const ObjectEntry& e : load(level).objects) {
            if (!withPages.count({level, e.key})) {
                EXPECT_TRUE(e.objPopupText.empty()) << "level " << level << " " << e.key;
            }
        }
    }
}

// What the loader needs from every entry: a unique key, a way to be drawn that does not
// fall through to an object sheet these levels lack, sizes for areas and pictures, and
// variants that name their own sheets or pictures.
TEST(AdventureSetupLate, EveryEntryCanBeBuilt) {
    for (int level : kLateLevels) {
        const AdventureSetup setup = load(level);
        // Started afresh for each level, because a key only has to be unique within its own
        // record: "anahtar" may appear in more than one level.
        std::set<std::string> keys;
        for (const ObjectEntry& e : setup.objects) {
            SCOPED_TRACE("level " + std::to_string(level) + " " + e.key);
            EXPECT_FALSE(e.key.empty());
            EXPECT_TRUE(keys.insert(e.key).second) << "duplicate key";
            // Music and interface are stored beside the objects under these two names, so an
            // object using one would clash with them.
            EXPECT_NE(e.key, "levelMusic");
            EXPECT_NE(e.key, "userInterface");
            // A position is given whole or not at all; one coordinate alone is rejected.
            EXPECT_EQ(e.x.has_value(), e.y.has_value());

            const Appearance rule = game::appearanceRule(e);
            EXPECT_NE(rule, Appearance::objectSheetFrame) << "no object sheet in this level";
            if (rule == Appearance::area || rule == Appearance::picture) {
                EXPECT_TRUE(e.width && e.height);
            }
            if (rule == Appearance::pictureVariants) {
                EXPECT_TRUE(e.width1 && e.height1 && e.width2 && e.height2);
            }
            // Looks at all four ids, so a half-filled entry is caught too: with only id2 set, this
            // is true and the loop below fails for id1, id3 and id4.
            const bool anyVariantId = !e.id1.empty() || !e.id2.empty() || !e.id3.empty() || !e.id4.empty();
            if (anyVariantId) {
                EXPECT_EQ(rule, Appearance::animatedVariants);
                for (const std::string* id : {&e.id1, &e.id2, &e.id3, &e.id4}) {
                    EXPECT_FALSE(id->empty());
                    EXPECT_NE(*id, e.key) << "a variant names its own sheet, not the key's";
                }
            }
            if (rule == Appearance::animatedVariants || rule == Appearance::pictureVariants) {
                EXPECT_FALSE(e.x || e.y) << "a variant takes the position of the one drawn";
            }
            // The reverse is not checked here: an entry that is not a key but names a level passes
            // this test.
            if (e.isKey) {
                EXPECT_TRUE(e.toLevel);
            }
        }
    }
}

}  // namespace
