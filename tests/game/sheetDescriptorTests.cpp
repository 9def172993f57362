// The sprite-sheet descriptors: every frame lies in its sheet and keeps clear of the
// others, the adventure sheets are exactly those the records draw from with the frames they
// ask for (two-frame sheets with their icon at inventory size), the example frames are as
// stored, names are found case-sensitively, the image sheets built from descriptors show
// frames at their untrimmed size, descriptor names pair with image paths, and every sheet
// object of the level records has its frame.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"
#include "game/sheets/sheetTables.hpp"

using namespace game;

namespace {

// Holds the sheet descriptor tables against their own geometry and against the level records that
// name sheets and frames. The geometry and naming tests walk the adventure and hidden-object
// tables joined into one list, while the adventure tests first derive the sheets they expect from
// the records and compare the table with that. The coverage tests go the other way, from each
// record entry to a descriptor and then to its frame. Frame lists are indexed from 0, but the
// frame numbers that lookups return and image sheets take start at 1. The tests share no changing
// state, so their order does not matter.
sheets::NamedDescriptors allTables() {
    sheets::NamedDescriptors all = sheets::adventureSheets();
    for (auto& named : sheets::hiddenObjectSheets()) all.push_back(named);
    return all;
}

// Compares the stored rectangles, not the untrimmed boxes. The comparisons are strict, so frames
// that share just an edge do not overlap: one at x 2 with width 186 ends at 188, and a neighbour
// starting at 188 passes.
bool overlap(const engine::SheetFrame& a, const engine::SheetFrame& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// ---- Geometry of every descriptor -------------------------------------------------------

TEST(SheetDescriptorGeometry, framesLieInsideTheirSheetAndTrimmedPartsInsideTheirBox) {
    for (const auto& [name, d] : allTables()) {
        SCOPED_TRACE(name);
        EXPECT_GT(d.sheetContentWidth, 0);
        EXPECT_GT(d.sheetContentHeight, 0);
        EXPECT_FALSE(d.frames.empty());
        for (const DescriptorFrame& df : d.frames) {
            SCOPED_TRACE(df.name);
            const engine::SheetFrame& f = df.frame;
            EXPECT_GT(f.width, 0);
            EXPECT_GT(f.height, 0);
            EXPECT_GE(f.x, 0);
            EXPECT_GE(f.y, 0);
            // A frame may end exactly on the sheet's edge. One at x 176 with width 66 needs a
            // sheet at least 242 wide.
            EXPECT_LE(f.x + f.width, d.sheetContentWidth);
            EXPECT_LE(f.y + f.height, d.sheetContentHeight);
            // For a trimmed frame the source fields place the stored part inside its full box.
            // With offset 5, 2, a stored size of 66 by 50 and a box of 84 by 52, the part ends at
            // 71 and 52, so it may touch the box's edge but not cross it.
            if (f.isTrimmed()) {
                EXPECT_GE(f.sourceX, 0);
                EXPECT_GE(f.sourceY, 0);
                EXPECT_LE(f.sourceX + f.width, f.sourceWidth);
                EXPECT_LE(f.sourceY + f.height, f.sourceHeight);
            } else {
                // The trim fields come all together or not at all.
                EXPECT_EQ(f.sourceX, 0);
                EXPECT_EQ(f.sourceY, 0);
                EXPECT_EQ(f.sourceWidth, 0);
                EXPECT_EQ(f.sourceHeight, 0);
            }
        }
    }
}

TEST(SheetDescriptorGeometry, framesOfASheetDoNotOverlap) {
    for (const auto& [name, d] : allTables()) {
        SCOPED_TRACE(name);
        // Starting the inner loop at i + 1 takes each pair once and keeps a frame from being
        // compared with itself, which would count as an overlap.
        for (size_t i = 0; i < d.frames.size(); ++i)
            for (size_t j = i + 1; j < d.frames.size(); ++j)
                EXPECT_FALSE(overlap(d.frames[i].frame, d.frames[j].frame))
                    << d.frames[i].name << " and " << d.frames[j].name;
    }
}

TEST(SheetDescriptorGeometry, namesAreUniqueWithinASheetAndAcrossBothTables) {
    std::set<std::string> descriptors;
    for (const auto& [name, d] : allTables()) {
        // The insert reports false when the name is already there. The tables are joined before
        // this loop, so a name used once in each of them is caught too.
        EXPECT_TRUE(descriptors.insert(name).second) << "descriptor " << name << " twice";
        // Made anew for each descriptor: two sheets may hold frames of the same name, one sheet
        // may not.
        std::set<std::string> frames;
        for (const DescriptorFrame& f : d.frames)
            EXPECT_TRUE(frames.insert(f.name).second) << name << " holds " << f.name << " twice";
    }
    // Compares counts, not names: the list of names must be as long as the set of distinct names
    // in both tables.
    EXPECT_EQ(sheetDescriptorNames().size(), descriptors.size());
}

// ---- The adventure table ----------------------------------------------------------------

// The sheets that the adventure records draw from: an animated object's own sheet (or its
// four variants') and the level's "objeler" sheet for its sheet pictures, by sheet name, with
// the names of the frames the records ask of each ("" for the two frames of an animated sheet).
std::map<std::string, std::set<std::string>> sheetsTheRecordsDrawFrom() {
    std::map<std::string, std::set<std::string>> sheetsDrawn;
    for (int level : kAdventureLevels) {
        const std::optional<AdventureSetup> setup = adventureSetup(level);
        // A level without a record adds nothing here; the coverage test below is the one that
        // fails for it.
        if (!setup) continue;
        const std::string folder = "images.levels.level" + std::to_string(level) + ".";
        for (const ObjectEntry& e : setup->objects) {
            switch (appearanceRule(e)) {
                // Indexing the map creates the entry with an empty set, and that empty set is what
                // marks an animated sheet for the tests below. Inserting a frame name here would
                // send the sheet to the wrong check.
                case Appearance::animated: sheetsDrawn[folder + e.key]; break;
                case Appearance::animatedVariants:
                    // Variants are named by the four ids instead of the key, and each gets its own
                    // entry with an empty set.
                    for (const std::string* id : {&e.id1, &e.id2, &e.id3, &e.id4}) sheetsDrawn[folder + *id];
                    break;
                // Entries of one level that use this rule share a single set, which grows by one
                // key for each distinct entry.
                case Appearance::objectSheetFrame: sheetsDrawn[folder + "objeler"].insert(e.key); break;
                default: break;
            }
        }
    }
    return sheetsDrawn;
}

TEST(AdventureSheets, areTheSheetsTheRecordsDrawFromAndHoldJustTheFramesTheyAskFor) {
    const auto drawn = sheetsTheRecordsDrawFrom();
    std::set<std::string> expected, actual;
    for (const auto& [name, frames] : drawn) expected.insert(name);
    for (const auto& [name, _] : sheets::adventureSheets()) actual.insert(name);
    // Set equality works in both directions, so a sheet added to the table without a record fails
    // just as a missing one does.
    EXPECT_EQ(actual, expected) << "a sheet no record draws from, or a record's sheet that is missing";
    for (const auto& [name, frames] : drawn) {
        if (frames.empty()) continue;  // an animated object's sheet: checked below
        SCOPED_TRACE(name);
        std::optional<SheetDescriptor> d = sheetDescriptor(name);
        // Must be an assertion that stops the test, since the descriptor is dereferenced right
        // after it.
        ASSERT_TRUE(d);
        std::set<std::string> held;
        for (const DescriptorFrame& f : d->frames) held.insert(f.name);
        // Also fails when the sheet holds a frame that no record asks for, so removing an object
        // from a record means removing its frame too.
        EXPECT_EQ(held, frames);
    }
}

TEST(AdventureSheets, animatedSheetsHoldTheObjectAndItsIconAt130By80) {
    for (const auto& [name, frames] : sheetsTheRecordsDrawFrom()) {
        if (!frames.empty()) continue;
        SCOPED_TRACE(name);
        std::optional<SheetDescriptor> d = sheetDescriptor(name);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->frames.size(), 2u);
        // The second frame is the icon. Its untrimmed size is checked, so the stored picture may
        // be smaller as long as its full box is 130 by 80.
        const engine::SheetFrame& icon = d->frames[1].frame;
        EXPECT_EQ(icon.untrimmedWidth(), 130);
        EXPECT_EQ(icon.untrimmedHeight(), 80);
    }
}

TEST(AdventureSheets, exampleFramesAsStored) {
    std::optional<SheetDescriptor> objeler = sheetDescriptor("images.levels.level1.objeler");
    ASSERT_TRUE(objeler);
    // Index 1 in the list is the frame that getFrameIndex reports as 2.
    const engine::SheetFrame& box = objeler->frames[1].frame;
    EXPECT_EQ(objeler->frames[1].name, "kolakutusu");
    EXPECT_EQ((std::vector{box.x, box.y, box.width, box.height}), (std::vector{176, 2, 66, 50}));
    // The stored 66 by 50 part sits 5 across and 2 down in an 84 by 52 box, which leaves 13 empty
    // columns on the right and no empty row below.
    EXPECT_EQ((std::vector{box.sourceX, box.sourceY, box.sourceWidth, box.sourceHeight}), (std::vector{5, 2, 84, 52}));

    std::optional<SheetDescriptor> key = sheetDescriptor("images.levels.level1.anahtar");
    ASSERT_TRUE(key);
    const engine::SheetFrame& k = key->frames[0].frame;
    EXPECT_EQ(key->frames[0].name, "key");
    EXPECT_EQ((std::vector{k.x, k.y, k.width, k.height}), (std::vector{2, 2, 186, 104}));
    EXPECT_FALSE(k.isTrimmed());
}

// ---- Looking up frames and descriptors --------------------------------------------------

TEST(SheetDescriptorLookup, frameNamesAreCaseSensitiveAndSpelledAsTheSheetHasThem) {
    struct Case {
        std::string descriptor;
        std::string frame;
        std::optional<int> index;
    };
    // A name must match to the letter: a capital, a trailing space, or an underscore in place of a
    // hyphen finds nothing. The sheet's spelling counts even where it differs from the
    // descriptor's, as with refrigator, so a frame can be renamed only together with whatever
    // looks it up.
    const std::vector<Case> cases = {
        {"images.levels.level1.objeler", "kolakutusu", 2},
        {"images.levels.level1.objeler", "Kolakutusu", std::nullopt},
        {"images.levels.level1.objeler", "kolakutusu ", std::nullopt},
        {"images.levels.level1.objeler", "", std::nullopt},
        {"images.levels.level6.refrigeratorkey", "refrigator", 1},
        {"images.levels.level6.refrigeratorkey", "refrigerator", std::nullopt},
        {"images.levels.level13.ruby", "roboruby-icon", 2},
        {"images.levels.level13.ruby", "roboruby_icon", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptor + " / \"" + c.frame + "\"");
        std::optional<SheetDescriptor> d = sheetDescriptor(c.descriptor);
        ASSERT_TRUE(d);
        // Both sides are optionals, so one comparison covers a found index as well as no result.
        EXPECT_EQ(d->getFrameIndex(c.frame), c.index);
    }
}

TEST(SheetDescriptorLookup, unknownDescriptorGivesNothing) {
    EXPECT_FALSE(sheetDescriptor("images.levels.level1.Objeler"));
    // A picture's path is no descriptor name; it has to go through descriptorNameOf first, which
    // turns slashes into dots and drops the ending.
    EXPECT_FALSE(sheetDescriptor("images/levels/level1/objeler.png"));
    EXPECT_FALSE(sheetDescriptor(""));
}

TEST(SheetDescriptorLookup, getSheetBuildsAnImageSheetShownAtUntrimmedSizes) {
    struct Case {
        std::string descriptor;
        int frame;
        float width;
        float height;
    };
    const std::vector<Case> cases = {
        {"images.levels.level1.anahtar", 1, 186, 104},  // untrimmed: the stored size
        {"images.levels.level1.objeler", 2, 84, 52},    // trimmed: the full box, not 66 by 50
        {"images.levels.level1.objeler", 1, 130, 80},
        {"images.levels.level1.kanca", 2, 130, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptor + " frame " + std::to_string(c.frame));
        std::optional<SheetDescriptor> d = sheetDescriptor(c.descriptor);
        ASSERT_TRUE(d);
        const std::string path = imagePathOf(c.descriptor);
        // The descriptor supplies the frames and the sheet size, while the path comes from the
        // caller and is kept in the sheet as given.
        engine::SheetRef sheet = d->getSheet(path);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->path, path);
        EXPECT_EQ(sheet->frameCount(), int(d->frames.size()));
        EXPECT_EQ(sheet->sheetContentWidth, d->sheetContentWidth);
        EXPECT_EQ(sheet->sheetContentHeight, d->sheetContentHeight);
        // Frame numbers start at 1 here, so frame 2 of objeler is kolakutusu, the entry at index 1
        // of the descriptor's list.
        const engine::SheetFrame* f = sheet->frame(c.frame);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->untrimmedWidth(), c.width);
        EXPECT_EQ(f->untrimmedHeight(), c.height);
    }
}

// ---- Pairing descriptors with images ----------------------------------------------------

TEST(SheetDescriptorNaming, descriptorNamesAndImagePathsRoundTrip) {
    // Capitals survive the conversion both ways, as lostLevels shows; lookups depend on that
    // because they are case-sensitive.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"images/levels/level12/kaset.png", "images.levels.level12.kaset"},
        {"images/lostLevels/level3/objeler.png", "images.lostLevels.level3.objeler"},
        {"images/levels/level6/refrigeratorkey.png", "images.levels.level6.refrigeratorkey"},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(descriptorNameOf(path), name);
        EXPECT_EQ(imagePathOf(name), path);
    }
}

TEST(SheetDescriptorNaming, everyDescriptorNamesAPictureUnderImages) {
    for (const auto& [name, _] : allTables()) {
        SCOPED_TRACE(name);
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a name with this prefix and npos for any other.
        EXPECT_EQ(name.rfind("images.", 0), 0u);
        EXPECT_EQ(descriptorNameOf(imagePathOf(name)), name);
    }
}

// ---- The level records against the sheets -----------------------------------------------

// The loaders find sheets and frames by the names in the level records; a misspelt key is
// only noticed when the level is loaded.
TEST(SheetDescriptorCoverage, everySheetObjectOfAnAdventureLevelHasItsSheetAndFrame) {
    for (int level : kAdventureLevels) {
        std::optional<AdventureSetup> setup = adventureSetup(level);
        // Stops the whole test at the first level without a record, so later levels are then not
        // checked.
        ASSERT_TRUE(setup);
        const std::string folder = "images.levels.level" + std::to_string(level) + ".";
        for (const ObjectEntry& e : setup->objects) {
            SCOPED_TRACE("level " + std::to_string(level) + " " + e.key);
            // Stays empty for entries drawn from the shared objeler sheet and for those that use
            // no sheet, so the loop after the switch has nothing to do for them.
            std::vector<std::string> sheetsOfEntry;
            switch (appearanceRule(e)) {
                case Appearance::animated: sheetsOfEntry = {e.key}; break;
                case Appearance::animatedVariants: sheetsOfEntry = {e.id1, e.id2, e.id3, e.id4}; break;
                case Appearance::objectSheetFrame: {
                    std::optional<SheetDescriptor> objeler = sheetDescriptor(folder + "objeler");
                    ASSERT_TRUE(objeler);
                    EXPECT_TRUE(objeler->getFrameIndex(e.key));
                    break;
                }
                default: break;
            }
            for (const std::string& sheet : sheetsOfEntry) {
                std::optional<SheetDescriptor> d = sheetDescriptor(folder + sheet);
                ASSERT_TRUE(d) << folder + sheet;
                EXPECT_EQ(d->frames.size(), 2u);
            }
        }
    }
}

TEST(SheetDescriptorCoverage, everyFindableObjectHasAFrameInItsLevelsObjectSheet) {
    // An assertion that fails inside this lambda leaves only the lambda, so the remaining levels
    // are still checked. That works because the lambda returns nothing.
    auto check = [](const HiddenObjectSetup& setup, const std::string& descriptor) {
        SCOPED_TRACE(descriptor);
        if (setup.objects.empty() && !setup.specialItem) return;  // nothing to look up
        std::optional<SheetDescriptor> d = sheetDescriptor(descriptor);
        ASSERT_TRUE(d);
        for (const HiddenObjectEntry& e : setup.objects) EXPECT_TRUE(d->getFrameIndex(e.id)) << e.id;
        // The special item is optional and kept apart from the object list, but its frame must be
        // in the same sheet.
        if (setup.specialItem) {
            EXPECT_TRUE(d->getFrameIndex(setup.specialItem->id)) << setup.specialItem->id;
        }
    };
    for (int level : kHiddenObjectLevels) {
        std::optional<HiddenObjectSetup> setup = hiddenObjectSetup(level);
        ASSERT_TRUE(setup);
        check(*setup, "images.levels.level" + std::to_string(level) + ".objeler");
    }
    // Lost levels are numbered from 1 up to and including the count, and their sheets lie in a
    // folder of their own.
    for (int lost = 1; lost <= kLostLevelCount; ++lost) {
        std::optional<HiddenObjectSetup> setup = lostLevelSetup(lost);
        ASSERT_TRUE(setup);
        check(*setup, "images.lostLevels.level" + std::to_string(lost) + ".objeler");
    }
}

}  // namespace
