// The records of every adventure level, held against each other and against the content
// rather than typed again: one room and close-ups numbered from 1, unique keys, every file
// a record names in the content list at the size the loader shows it, pictures borrowed
// only from the level that owns them, every sheet frame the loader asks for in the sheet
// descriptors, the sizes and places each appearance needs (variants placed by the variant
// drawn, position-less inventory icons), only the key naming the level it leads to, popup
// pages in reading order, and a fresh record at each call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/content/contentPaths.hpp"
#include "game/content/stringKeys.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"

namespace {

using game::AdventureSetup;
using game::Appearance;
using game::NamedPath;
using game::ObjectEntry;
using game::content::ContentFile;
using game::content::FileKind;
using testing::IsEmpty;

// The level bundle keeps the music and the interface under these names beside the objects.
const std::set<std::string> kReservedKeys = {"levelMusic", "userInterface"};
const std::string kLevelFolder = "images/levels/level";

AdventureSetup record(int level) {
    std::optional<AdventureSetup> setup = game::adventureSetup(level);
    EXPECT_TRUE(setup) << "level " << level << " has no adventure record";
    return setup.value_or(AdventureSetup{});
}

std::string entryName(int level, const ObjectEntry& e) { return "level " + std::to_string(level) + " " + e.key; }

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The level whose folder holds a picture ("images/levels/level16/..." -> 16), or nothing.
std::optional<int> folderLevel(const std::string& path) {
    if (path.compare(0, kLevelFolder.size(), kLevelFolder) != 0) return std::nullopt;
    size_t end = kLevelFolder.size();
    while (end < path.size() && std::isdigit(static_cast<unsigned char>(path[end]))) ++end;
    if (end == kLevelFolder.size() || end == path.size() || path[end] != '/') return std::nullopt;
    return std::stoi(path.substr(kLevelFolder.size(), end - kLevelFolder.size()));
}

// The pictures a record shows by path: its room, its close-ups and its objects' pictures.
std::vector<std::string> picturesOf(const AdventureSetup& setup) {
    std::vector<std::string> paths;
    for (const NamedPath& room : setup.backgrounds) paths.push_back(room.path);
    for (const NamedPath& popup : setup.popupBackgrounds) paths.push_back(popup.path);
    for (const ObjectEntry& e : setup.objects)
        for (const std::string* src : {&e.src, &e.src1, &e.src2})
            if (!src->empty()) paths.push_back(*src);
    return paths;
}

// How many variants the loader can draw for an entry: four sheets, two pictures, or none.
int variantCount(const ObjectEntry& e) {
    switch (game::appearanceRule(e)) {
        case Appearance::animatedVariants: return 4;
        case Appearance::pictureVariants: return 2;
        default: return 0;
    }
}

int whole(const std::optional<float>& v) { return v ? int(std::lround(*v)) : 0; }

std::string described(const ContentFile& f) {
    static const std::map<FileKind, std::string> kKinds = {{FileKind::picture, "picture"},
                                                           {FileKind::grid, "grid"},
                                                           {FileKind::sheet, "sheet"},
                                                           {FileKind::sound, "sound"},
                                                           {FileKind::music, "music"}};
    return kKinds.at(f.kind) + " " + std::to_string(f.width) + "x" + std::to_string(f.height);
}

TEST(AdventureSetup, EachRecordHasOneRoomCloseUpsNumberedFromOneAndUniqueKeys) {
    for (int level : game::kAdventureLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        const AdventureSetup setup = record(level);
        EXPECT_EQ(setup.level, level);
        EXPECT_FALSE(setup.music.empty());
        EXPECT_EQ(setup.backgrounds.size(), 1u);
        for (const NamedPath& room : setup.backgrounds) EXPECT_EQ(room.id, "scene1");
        for (size_t i = 0; i < setup.popupBackgrounds.size(); ++i)
            EXPECT_EQ(setup.popupBackgrounds[i].id, "popup" + std::to_string(i + 1));
        EXPECT_FALSE(setup.objects.empty());

        std::set<std::string> keys;
        int leadingOn = 0;
        for (const ObjectEntry& e : setup.objects) {
            EXPECT_FALSE(e.key.empty());
            EXPECT_TRUE(keys.insert(e.key).second) << "duplicate key " << e.key;
            EXPECT_FALSE(kReservedKeys.count(e.key)) << e.key << " is a name the level bundle keeps for itself";
            if (e.isKey) ++leadingOn;
        }
        EXPECT_LE(leadingOn, 1) << "more than one object leads on";
    }
}

// A close-up's record gives both sides of its size or neither (a room gives none: it fills
// the area), and records that share a close-up show it at one size, since the generator
// draws the picture once.
TEST(AdventureSetup, CloseUpsGiveWholeSizesAndSharedCloseUpsOneSize) {
    std::map<std::string, std::pair<int, int>> sizeOf;
    for (int level : game::kAdventureLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        const AdventureSetup setup = record(level);
        for (const NamedPath& room : setup.backgrounds)
            EXPECT_EQ(std::make_pair(0, 0), std::make_pair(room.width, room.height));
        for (const NamedPath& popup : setup.popupBackgrounds) {
            EXPECT_EQ(popup.width > 0, popup.height > 0) << popup.path;
            EXPECT_GE(std::min(popup.width, popup.height), 0) << popup.path;
            const auto at = sizeOf.try_emplace(popup.path, popup.width, popup.height).first;
            EXPECT_EQ(at->second, std::make_pair(popup.width, popup.height)) << popup.path << " has two sizes";
        }
    }
}

// The room is a level's background picture and the close-ups lie in a level's popup folder;
// a level may show another level's pictures (level 4 the hall of level 2, level 19 the park
// of level 16) only where that level's own record shows them too.
TEST(AdventureSetup, PicturesLieInTheFolderOfALevelWhoseRecordShowsThem) {
    std::map<int, std::set<std::string>> shownBy;
    for (int level : game::kAdventureLevels)
        for (const std::string& path : picturesOf(record(level))) shownBy[level].insert(path);

    for (int level : game::kAdventureLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        const AdventureSetup setup = record(level);
        for (const NamedPath& room : setup.backgrounds) {
            if (std::optional<int> owner = folderLevel(room.path)) {
                EXPECT_EQ(room.path, kLevelFolder + std::to_string(*owner) + "/background.jpg");
            }
        }
        for (const NamedPath& popup : setup.popupBackgrounds) {
            if (std::optional<int> owner = folderLevel(popup.path)) {
                const std::string folder = kLevelFolder + std::to_string(*owner) + "/popupBackgrounds/";
                EXPECT_EQ(popup.path.rfind(folder, 0), 0u) << popup.path;
            }
        }
        for (const std::string& path : picturesOf(setup)) {
            std::optional<int> owner = folderLevel(path);
            if (!owner) {
                ADD_FAILURE() << path << " lies in no level's folder";
                continue;
            }
            if (*owner == level) continue;
            EXPECT_TRUE(game::isAdventureLevel(*owner)) << path;
            EXPECT_TRUE(shownBy[*owner].count(path)) << path << " is not shown by its own level";
        }
    }
}

// The content list is what the generator draws and the content check looks for, so each
// file a record names must be in it, of its kind, at the size at which the loader shows it.
TEST(AdventureSetup, EveryFileARecordNamesIsInTheContentListAtItsSize) {
    std::map<std::string, ContentFile> listed;
    for (const ContentFile& f : game::content::allContentFiles()) listed.emplace(f.path, f);
    std::vector<std::string> problems;
    auto expect = [&](const std::string& where, const ContentFile& wanted) {
        auto it = listed.find(wanted.path);
        if (it == listed.end()) {
            problems.push_back(where + ": " + wanted.path + " is not listed");
            return;
        }
        const ContentFile& got = it->second;
        if (got.kind == wanted.kind && got.width == wanted.width && got.height == wanted.height) return;
        const std::string listedAs = described(got), shownAs = described(wanted);
        problems.push_back(where + ": " + wanted.path + " is listed as " + listedAs + ", shown as " + shownAs);
    };
    auto sheet = [](const std::string& descriptorName) {
        std::optional<game::SheetDescriptor> d = game::sheetDescriptor(descriptorName);
        return ContentFile{game::imagePathOf(descriptorName), FileKind::sheet, d ? d->sheetContentWidth : -1,
                           d ? d->sheetContentHeight : -1};
    };

    for (int level : game::kAdventureLevels) {
        const AdventureSetup setup = record(level);
        const std::string where = "level " + std::to_string(level);
        expect(where + " music", {setup.music, FileKind::music});
        for (const NamedPath& room : setup.backgrounds)
            expect(where + " room",
                   {room.path, FileKind::picture, game::content::kRoomWidth, game::content::kRoomHeight});
        for (const NamedPath& popup : setup.popupBackgrounds) {
            const game::content::Size size = game::content::popupPictureSize(popup);
            expect(where + " " + popup.id, {popup.path, FileKind::picture, size.width, size.height});
        }
        for (const ObjectEntry& e : setup.objects) {
            const std::string object = entryName(level, e);
            switch (game::appearanceRule(e)) {
                case Appearance::animated: expect(object, sheet(game::content::animatedSheetName(level, e.key))); break;
                case Appearance::animatedVariants:
                    for (const std::string* id : {&e.id1, &e.id2, &e.id3, &e.id4})
                        expect(object, sheet(game::content::animatedSheetName(level, *id)));
                    break;
                case Appearance::area: break;
                case Appearance::picture:
                    expect(object, {e.src, FileKind::picture, whole(e.width), whole(e.height)});
                    break;
                case Appearance::pictureVariants:
                    expect(object, {e.src1, FileKind::picture, whole(e.width1), whole(e.height1)});
                    expect(object, {e.src2, FileKind::picture, whole(e.width2), whole(e.height2)});
                    break;
                case Appearance::objectSheetFrame:
                    expect(object, sheet(game::descriptorNameOf(game::content::objectSheetPath(level))));
                    break;
            }
            if (!e.objSound.empty()) expect(object + " sound", {e.objSound, FileKind::sound});
        }
    }
    EXPECT_THAT(problems, IsEmpty());
}

// The content check holds the English table against the list of the records' keys; that
// list must hold every text a record gives.
TEST(AdventureSetup, EveryTextKeyARecordGivesIsInTheListOfLevelKeys) {
    std::set<std::string> listed;
    for (const game::content::NamedKey& k : game::content::levelStringKeys()) listed.insert(k.key);
    std::vector<std::string> missing;
    for (int level : game::kAdventureLevels)
        for (const ObjectEntry& e : record(level).objects) {
            std::vector<std::string> texts = e.objPopupText;
            texts.push_back(e.objText);
            texts.push_back(e.objInteractionText);
            for (const std::string& key : texts)
                if (!key.empty() && !listed.count(key)) missing.push_back(entryName(level, e) + ": " + key);
        }
    EXPECT_THAT(missing, IsEmpty());
}

// The loader plays frames 1 and 2 of an animated object's sheet (named after the level and
// the key, or after the variant drawn), and shows a plain object as the frame named like
// its key in the level's object sheet; a sheet or frame the descriptors lack leaves the
// object without a picture.
TEST(AdventureSetup, EverySheetFrameTheLoaderAsksForExists) {
    for (int level : game::kAdventureLevels) {
        for (const ObjectEntry& e : record(level).objects) {
            SCOPED_TRACE(entryName(level, e));
            auto expectTwoFrames = [&](const std::string& keyOrVariant) {
                const std::string name = game::content::animatedSheetName(level, keyOrVariant);
                std::optional<game::SheetDescriptor> sheet = game::sheetDescriptor(name);
                ASSERT_TRUE(sheet) << "no descriptor " << name;
                EXPECT_EQ(sheet->frames.size(), 2u) << name;
            };
            switch (game::appearanceRule(e)) {
                case Appearance::animated: expectTwoFrames(e.key); break;
                case Appearance::animatedVariants: {
                    std::set<std::string> sheets;
                    for (const std::string* id : {&e.id1, &e.id2, &e.id3, &e.id4}) {
                        EXPECT_FALSE(id->empty()) << "an animated variant needs four sheets";
                        EXPECT_NE(*id, e.key) << "a variant names its own sheet, not the key's";
                        EXPECT_TRUE(sheets.insert(*id).second) << "two variants draw the same sheet " << *id;
                        expectTwoFrames(*id);
                    }
                    break;
                }
                case Appearance::objectSheetFrame: {
                    const std::string name = game::descriptorNameOf(game::content::objectSheetPath(level));
                    std::optional<game::SheetDescriptor> sheet = game::sheetDescriptor(name);
                    EXPECT_TRUE(sheet && sheet->getFrameIndex(e.key)) << "no frame " << e.key << " in " << name;
                    break;
                }
                case Appearance::area:
                case Appearance::picture:
                case Appearance::pictureVariants: break;
            }
        }
    }
}

// What the loader reads besides the look: sizes for areas and pictures, and the centre. A
// variant is placed where the variant drawn says, which a plain position would override; an
// entry without any position stands at the centre of the room, which only the inventory
// icons do, until the level hands them to the inventory.
TEST(AdventureSetup, EveryEntryHasTheSizesAndPlacesItsAppearanceNeeds) {
    for (int level : game::kAdventureLevels) {
        for (const ObjectEntry& e : record(level).objects) {
            SCOPED_TRACE(entryName(level, e));
            const Appearance rule = game::appearanceRule(e);
            if (rule == Appearance::area || rule == Appearance::picture) {
                EXPECT_TRUE(e.width && e.height);
            }
            if (rule == Appearance::pictureVariants) {
                EXPECT_TRUE(e.width1 && e.height1 && e.width2 && e.height2);
            }
            // Half a variant is silently no variant at all.
            if (!e.id2.empty() || !e.id3.empty() || !e.id4.empty()) {
                EXPECT_EQ(rule, Appearance::animatedVariants);
            }
            EXPECT_EQ(e.src1.empty(), e.src2.empty());

            EXPECT_EQ(e.x.has_value(), e.y.has_value());
            const std::optional<float>* xs[] = {&e.x1, &e.x2, &e.x3, &e.x4};
            const std::optional<float>* ys[] = {&e.y1, &e.y2, &e.y3, &e.y4};
            const int variants = variantCount(e);
            for (int v = 0; v < 4; ++v) {
                EXPECT_EQ(xs[v]->has_value(), v < variants) << "x" << v + 1;
                EXPECT_EQ(ys[v]->has_value(), v < variants) << "y" << v + 1;
            }
            if (variants > 0) {
                EXPECT_FALSE(e.x || e.y) << "a variant takes the position of the one drawn";
                continue;
            }
            EXPECT_EQ(!e.x, endsWith(e.key, "Icon")) << "only inventory icons go without a position";
        }
    }
}

// Room objects stand in the 1280 by 800 room; objects on a close-up count from the top-left
// corner of its 500 by 500 popup picture.
TEST(AdventureSetup, EveryPlacedEntryStandsOnItsPicture) {
    for (int level : game::kAdventureLevels) {
        for (const ObjectEntry& e : record(level).objects) {
            SCOPED_TRACE(entryName(level, e));
            const float width = e.isPopupObject ? game::content::kPopupPictureSize : game::content::kRoomWidth;
            const float height = e.isPopupObject ? game::content::kPopupPictureSize : game::content::kRoomHeight;
            for (const auto& [x, y] : {std::pair{e.x, e.y}, std::pair{e.x1, e.y1}, std::pair{e.x2, e.y2},
                                       std::pair{e.x3, e.y3}, std::pair{e.x4, e.y4}}) {
                if (!x || !y) continue;
                EXPECT_TRUE(*x >= 0 && *x <= width && *y >= 0 && *y <= height) << *x << ", " << *y;
            }
        }
    }
}

// The loader hands the next level on only from a key; anywhere else it would be dropped.
TEST(AdventureSetup, OnlyTheKeyNamesTheLevelItLeadsTo) {
    for (int level : game::kAdventureLevels)
        for (const ObjectEntry& e : record(level).objects) {
            if (e.isKey) continue;
            EXPECT_FALSE(e.toLevel) << entryName(level, e);
            EXPECT_FALSE(e.toHiddenObjectsLevel) << entryName(level, e);
        }
}

// The pages of a popup text are shown in the record's order: page n's key carries n where
// the first page's carries 1 ("oldmanPopupText2_19" after "oldmanPopupText1_19").
TEST(AdventureSetup, PopupPagesAreInReadingOrder) {
    auto pageNumbered = [](const std::string& firstPage, int page) {
        const size_t at = firstPage.find_first_of("0123456789");
        if (at == std::string::npos || firstPage[at] != '1') return std::string();
        return firstPage.substr(0, at) + std::to_string(page) + firstPage.substr(at + 1);
    };
    for (int level : game::kAdventureLevels)
        for (const ObjectEntry& e : record(level).objects) {
            if (e.objPopupText.empty()) continue;
            SCOPED_TRACE(entryName(level, e));
            for (size_t page = 0; page < e.objPopupText.size(); ++page)
                EXPECT_EQ(e.objPopupText[page], pageNumbered(e.objPopupText[0], int(page) + 1));
        }
}

TEST(AdventureSetup, EachCallHandsOutAFreshRecordThatTheCallerOwns) {
    for (int level : game::kAdventureLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        AdventureSetup first = record(level);
        const AdventureSetup second = record(level);
        EXPECT_EQ(first, second);
        if (first.objects.empty()) continue;  // reported by the check of the keys

        first.music.clear();
        first.backgrounds.clear();
        first.objects.front().key = "changed";
        first.objects.front().x = -1;
        first.objects.pop_back();
        EXPECT_EQ(record(level), second);
    }
}

}  // namespace
