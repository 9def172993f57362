// The setup records of the early adventure levels (1, 2, 4 to 8): what each level is built
// from, the entries the loader treats specially (a position-less inventory icon, a key
// drawn from four sheets), that every sheet a record names exists with the frames it needs,
// and that each call hands out a fresh record.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"

using namespace game;

namespace {

// The tests here fetch setup records through record() and hold them against literal expectations
// or against the sheet descriptors. One test walks the hand-written table of levelRows(), two look
// closely at a single entry of level 4 and level 6, and the remaining ones loop over kEarlyLevels
// to apply a rule to each entry. The loader itself is not run: only the data it would read is
// checked. kEarlyLevels and levelRows() list the same seven levels, so a level added to one
// belongs in the other too.
constexpr int kEarlyLevels[] = {1, 2, 4, 5, 6, 7, 8};

// A level without a record is reported here and the caller goes on with a default-constructed one.
// This has to be EXPECT, because gtest's fatal ASSERT macros only work in functions that return
// void.
AdventureSetup record(int level) {
    std::optional<AdventureSetup> setup = adventureSetup(level);
    EXPECT_TRUE(setup.has_value()) << "level " << level;
    return setup.value_or(AdventureSetup{});
}

struct LevelRow {
    int level;
    std::string music;
    std::string room;
    std::vector<std::pair<std::string, std::string>> popups;  // id, picture in the room's popup folder
    // Counts all entries of the record, areas included: level 1 has 19 entries, 8 of which are
    // areas.
    int objects;
    int areas;
    std::string keyObject;  // "" when the level scene ends the level itself
    // Compared only when keyObject is set, so the nullopt of level 8 is never read.
    std::optional<int> toLevel;
    bool toHiddenObjectsLevel;
};

const std::vector<LevelRow>& levelRows() {
    // Built once, on the first call, and then shared by reference. The rows hold expected values
    // typed by hand, so a deliberate change to a record must be repeated here.
    static const std::vector<LevelRow> rows = {
        {1, "soundFiles/act1.mp3", "images/levels/level1/background.jpg",
         {{"popup1", "garbage.jpg"}, {"popup2", "hole1.jpg"}, {"popup3", "hole2.jpg"}, {"popup4", "keySplash.jpg"}},
         19, 8, "anahtar", 2, false},
        {2, "soundFiles/act1.mp3", "images/levels/level2/background.jpg",
         {{"popup1", "photoalbum.jpg"}, {"popup2", "letter.jpg"}, {"popup3", "jewelry.jpg"},
          {"popup4", "mapSplash1.jpg"}},
         15, 13, "key", 3, true},
        {4, "soundFiles/act1.mp3", "images/levels/level2/background.jpg", {}, 13, 11, "ladder", 5, false},
        {5, "soundFiles/act1.mp3", "images/levels/level5/background.jpg",
         {{"popup1", "medicineboxsplash.jpg"}, {"popup2", "medicineboxsplash2.jpg"}}, 4, 3, "doorActiveArea", 6,
         false},
        {6, "soundFiles/speedrun.mp3", "images/levels/level6/background.jpg",
         {{"popup1", "cabinet.jpg"}, {"popup2", "drawer.jpg"}, {"popup3", "pipe.jpg"}, {"popup4", "refrigerator.jpg"}},
         6, 5, "anahtar", 7, false},
        {7, "soundFiles/backyard.mp3", "images/levels/level7/background.jpg",
         {{"popup1", "boxOpen.jpg"}, {"popup2", "graveClosed.jpg"}, {"popup3", "graveOpen.jpg"},
          {"popup4", "letterOpen.jpg"}},
         10, 6, "doorOpen", 8, false},
        {8, "soundFiles/backyard.mp3", "images/levels/level8/background.jpg", {{"popup1", "globeSplash.jpg"}}, 1, 0,
         "", std::nullopt, false},
    };
    return rows;
}

TEST(AdventureSetupEarly, EachLevelHasItsRoomPopupsObjectsAndKey) {
    for (const LevelRow& row : levelRows()) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        AdventureSetup s = record(row.level);
        EXPECT_EQ(s.level, row.level);
        EXPECT_EQ(s.music, row.music);
        ASSERT_EQ(s.backgrounds.size(), 1u);
        EXPECT_EQ(s.backgrounds[0].id, "scene1");
        EXPECT_EQ(s.backgrounds[0].path, row.room);

        // Popups lie in the folder of the level whose room is shown.
        std::string popupFolder = row.room.substr(0, row.room.rfind('/')) + "/popupBackgrounds/";
        // The lookups below would not notice a surplus close-up, so the count is compared as well.
        // For level 4, whose row lists none, the count is the whole check.
        EXPECT_EQ(s.popupBackgrounds.size(), row.popups.size());
        for (const auto& [id, picture] : row.popups) EXPECT_EQ(s.popupBackground(id), popupFolder + picture) << id;

        EXPECT_EQ(int(s.objects.size()), row.objects);
        EXPECT_EQ(std::ranges::count_if(s.objects, [](const ObjectEntry& e) { return e.isArea; }), row.areas);
        // insert() returns false in its second member when the key is already present, which is
        // how a repeated key shows up. Entries are looked up by key through object(), so each key
        // has to stand for one entry.
        std::set<std::string> keys;
        for (const ObjectEntry& e : s.objects) EXPECT_TRUE(keys.insert(e.key).second) << "duplicate " << e.key;

        // Collects the entries flagged isKey, whatever they depict: the one of level 4 is a
        // ladder. The pointers reach into s.objects, so s must not be changed while they are in
        // use.
        std::vector<const ObjectEntry*> doors;
        for (const ObjectEntry& e : s.objects)
            if (e.isKey) doors.push_back(&e);
        // Only level 8 takes this branch. It has no entry to compare, so the checks that index
        // doors[0] are skipped.
        if (row.keyObject.empty()) {
            EXPECT_TRUE(doors.empty());
            continue;
        }
        // Guards the doors[0] accesses below. A failed ASSERT leaves the whole test, so the rows
        // after this one are not checked in that run.
        ASSERT_EQ(doors.size(), 1u);
        EXPECT_EQ(doors[0]->key, row.keyObject);
        EXPECT_EQ(doors[0]->toLevel, row.toLevel);
        EXPECT_EQ(doors[0]->toHiddenObjectsLevel, row.toHiddenObjectsLevel);
    }
}

// Shows that the position is absent, not zero, since a zero would be an actual place. The centring
// is the loader's work and is not exercised here.
TEST(AdventureSetupEarly, LadderIconHasNoPositionSoItStartsAtTheCentre) {
    AdventureSetup s = record(4);
    const ObjectEntry* icon = s.object("ladderIcon");
    // The pointer is dereferenced from here on, so a missing entry has to end the test at once.
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(appearanceRule(*icon), Appearance::picture);
    EXPECT_EQ(icon->src, "images/levels/level4/merdivenIcon.png");
    EXPECT_EQ(icon->width, 130.0f);
    EXPECT_EQ(icon->height, 80.0f);
    EXPECT_FALSE(icon->x.has_value());
    EXPECT_FALSE(icon->y.has_value());
    EXPECT_TRUE(icon->willBePlaced);
    EXPECT_EQ(icon->objText, "");
}

TEST(AdventureSetupEarly, FireKeyTakesSheetAndPlaceFromItsVariant) {
    AdventureSetup s = record(6);
    const ObjectEntry* key = s.object("anahtar");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(appearanceRule(*key), Appearance::animatedVariants);
    EXPECT_TRUE(key->isPopupObject);
    EXPECT_TRUE(key->activatesDoor);
    // A fixed x or y would override every variant's place.
    EXPECT_FALSE(key->x.has_value());
    EXPECT_FALSE(key->y.has_value());

    using Variant = std::tuple<std::string, std::optional<float>, std::optional<float>>;
    // Tying each id to its own coordinates makes a swapped place fail for the variant concerned.
    // The order matters too: variant 1 must be cabinetkey at 55, 435, and the four follow the
    // order of level 6's close-ups (cabinet, drawer, pipe, refrigerator).
    const Variant got[] = {{key->id1, key->x1, key->y1},
                           {key->id2, key->x2, key->y2},
                           {key->id3, key->x3, key->y3},
                           {key->id4, key->x4, key->y4}};
    const Variant want[] = {{"cabinetkey", 55, 435},
                            {"drawerkey", 265, 295},
                            {"pipekey", 390, 145},
                            {"refrigeratorkey", 320, 440}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], want[i]) << "variant " << i + 1;
}

TEST(AdventureSetupEarly, VariantEntriesNeverNameASheetAfterTheirKey) {
    for (int level : kEarlyLevels) {
        // Looping over a data member of the returned temporary keeps the whole record alive until
        // the loop ends. Putting a function that returns a reference in between would lose that
        // guarantee before C++23.
        for (const ObjectEntry& e : record(level).objects) {
            // An empty id1 is taken to mean that the entry has no variants. Once id1 is set, the
            // other three ids are required as well.
            if (e.id1.empty()) continue;
            SCOPED_TRACE("level " + std::to_string(level) + " " + e.key);
            EXPECT_EQ(appearanceRule(e), Appearance::animatedVariants);
            for (const std::string* id : {&e.id1, &e.id2, &e.id3, &e.id4}) {
                EXPECT_FALSE(id->empty());
                EXPECT_NE(*id, e.key);
            }
        }
    }
}

// The loader builds an animated object from the sheet named after its level and its key (or
// its variant ids), and a plain one from the frame named like its key in the level's
// "objeler" sheet: a name that no descriptor holds leaves the object without a picture.
// Areas and pictures need their size.
TEST(AdventureSetupEarly, EveryObjectHasWhatItsAppearanceNeeds) {
    for (int level : kEarlyLevels) {
        // Descriptor names use dots where paths use slashes. For level 6 and variant cabinetkey
        // the lookup is "images.levels.level6.cabinetkey".
        std::string prefix = "images.levels.level" + std::to_string(level) + ".";
        for (const ObjectEntry& e : record(level).objects) {
            SCOPED_TRACE("level " + std::to_string(level) + " " + e.key);
            // There is no default case, so a compiler that warns about unhandled enumerators can
            // point here when an Appearance is added.
            switch (appearanceRule(e)) {
                case Appearance::animated: {
                    std::optional<SheetDescriptor> sheet = sheetDescriptor(prefix + e.key);
                    ASSERT_TRUE(sheet.has_value());
                    EXPECT_EQ(sheet->frames.size(), 2u);
                    break;
                }
                case Appearance::animatedVariants:
                    for (const std::string* id : {&e.id1, &e.id2, &e.id3, &e.id4})
                        EXPECT_TRUE(sheetDescriptor(prefix + *id).has_value()) << *id;
                    break;
                case Appearance::objectSheetFrame: {
                    // One sheet serves all plain objects of the level, so the key is looked up as
                    // a frame inside it and not as a sheet name.
                    std::optional<SheetDescriptor> sheet = sheetDescriptor(prefix + "objeler");
                    ASSERT_TRUE(sheet.has_value());
                    EXPECT_TRUE(sheet->getFrameIndex(e.key).has_value());
                    break;
                }
                case Appearance::area:
                case Appearance::picture:
                    EXPECT_TRUE(e.width && e.height);
                    break;
                case Appearance::pictureVariants:
                    EXPECT_TRUE(e.width1 && e.height1 && e.width2 && e.height2);
                    break;
            }
        }
    }
}

TEST(AdventureSetupEarly, EachCallGivesAnEqualRecordThatTheCallerOwns) {
    for (int level : kEarlyLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        AdventureSetup first = record(level);
        // second stays untouched as the reference. Only first is edited, and a third record is
        // then compared with second, so an edit that leaked into shared data would show up.
        AdventureSetup second = record(level);
        EXPECT_EQ(first, second);

        first.music.clear();
        first.objects.front().key = "changed";
        first.objects.front().x = -1;
        // Level 8 has a single object, so there this removes the very entry just edited and leaves
        // the list empty.
        first.objects.pop_back();
        EXPECT_EQ(record(level), second);
    }
}

}  // namespace
