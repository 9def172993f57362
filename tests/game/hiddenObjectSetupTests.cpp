// The records of the hidden-object and lost levels held against the level kinds, their object
// sheets and the content table: every level that the chapter table (chapter.hpp) makes a hidden-object or lost
// level has a record and an object sheet, and no other level has either; a record's picture
// and music are content files of their kind; every findable object has a frame of its level's
// sheet and every frame an object; enough objects can be drawn; nothing findable overlaps
// another or hides behind the bottom bar; and the places the level design fixes are kept.
// The generated tables themselves are guarded by the packing tool's up-to-date test; that
// frames lie inside their sheets is checked for every descriptor in sheetDescriptorTests.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/content/contentPaths.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"
#include "game/sheets/sheetTables.hpp"

namespace {

using game::HiddenObjectSetup;
using game::SheetDescriptor;
using game::content::ContentFile;
using game::content::FileKind;

constexpr float kPictureWidth = 1280;
constexpr float kBarTop = 684;  // the hidden-object bar covers the 800-high picture below this

// A hidden-object level of the chapter or a lost level, as the chapter table lists them.
struct HiddenLevel {
    bool isLost;
    int number;
};

std::vector<HiddenLevel> hiddenLevels() {
    std::vector<HiddenLevel> levels;
    for (int level : game::kHiddenObjectLevels) levels.push_back({false, level});
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost) levels.push_back({true, lost});
    return levels;
}

std::string labelOf(const HiddenLevel& level) {
    return (level.isLost ? "lost" : "level") + std::to_string(level.number);
}

void PrintTo(const HiddenLevel& level, std::ostream* out) { *out << labelOf(level); }

std::optional<HiddenObjectSetup> setupOf(const HiddenLevel& level) {
    return level.isLost ? game::lostLevelSetup(level.number) : game::hiddenObjectSetup(level.number);
}

std::string sheetPathOf(const HiddenLevel& level) {
    return level.isLost ? game::content::lostObjectSheetPath(level.number)
                        : game::content::objectSheetPath(level.number);
}

std::string sheetNameOf(const HiddenLevel& level) { return game::descriptorNameOf(sheetPathOf(level)); }

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

const ContentFile* contentFile(const std::vector<ContentFile>& files, const std::string& path) {
    auto it = std::find_if(files.begin(), files.end(), [&](const ContentFile& f) { return f.path == path; });
    return it == files.end() ? nullptr : &*it;
}

// A findable object as drawn: its frame's untrimmed size centred on its position.
struct Box {
    std::string id;
    float x, y, width, height;
};

bool overlap(float aCentre, float aSize, float bCentre, float bSize) {
    return std::abs(aCentre - bCentre) * 2 < aSize + bSize;
}

TEST(HiddenObjectSetup, exactlyTheHiddenObjectAndLostLevelsHaveARecordAndASheet) {
    for (int level = 0; level <= game::kFinishedLevel + 1; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const bool isHidden = game::levelKind(level) == game::LevelKind::hiddenObjects;
        EXPECT_EQ(game::hiddenObjectSetup(level).has_value(), isHidden);
    }
    for (int lost = 0; lost <= game::kLostLevelCount + 1; ++lost) {
        SCOPED_TRACE("lost level " + std::to_string(lost));
        EXPECT_EQ(game::lostLevelSetup(lost).has_value(), lost >= 1 && lost <= game::kLostLevelCount);
    }
    std::set<std::string> expected, actual;
    for (const HiddenLevel& level : hiddenLevels()) expected.insert(sheetNameOf(level));
    for (const auto& [name, _] : game::sheets::hiddenObjectSheets()) actual.insert(name);
    EXPECT_EQ(actual, expected);
}

class HiddenObjectLevel : public testing::TestWithParam<HiddenLevel> {
protected:
    void SetUp() override {
        auto setup = setupOf(GetParam());
        auto sheet = game::sheetDescriptor(sheetNameOf(GetParam()));
        ASSERT_TRUE(setup.has_value());
        ASSERT_TRUE(sheet.has_value()) << sheetNameOf(GetParam());
        m_setup = *setup;
        m_sheet = *sheet;
    }

    std::vector<std::string> findableIds() const {
        std::vector<std::string> ids;
        for (const auto& entry : m_setup.objects) ids.push_back(entry.id);
        if (m_setup.specialItem) ids.push_back(m_setup.specialItem->id);
        return ids;
    }

    HiddenObjectSetup m_setup;
    SheetDescriptor m_sheet;
};

// The content generator draws one file per path, at the size and of the kind its first
// listing gives: a background that another user lists at another size, or music that is
// listed as a sound effect, would be drawn wrong for this level.
TEST_P(HiddenObjectLevel, BackgroundAndMusicAreContentFilesOfTheirKind) {
    const std::vector<ContentFile> files = game::content::allContentFiles();
    const ContentFile* background = contentFile(files, m_setup.background);
    ASSERT_NE(background, nullptr) << m_setup.background;
    EXPECT_EQ(background->kind, FileKind::picture);
    EXPECT_EQ(background->width, game::content::kRoomWidth);
    EXPECT_EQ(background->height, game::content::kRoomHeight);
    const ContentFile* music = contentFile(files, m_setup.music);
    ASSERT_NE(music, nullptr) << m_setup.music;
    EXPECT_EQ(music->kind, FileKind::music);
}

// A level of the chapter has a picture of its own, beside its object sheet; a lost level is
// played in a room of an adventure level.
TEST_P(HiddenObjectLevel, BackgroundIsTheLevelsOwnPictureOrAnAdventureRoom) {
    if (!GetParam().isLost) {
        EXPECT_EQ(folderOf(m_setup.background), folderOf(sheetPathOf(GetParam())));
        return;
    }
    std::set<std::string> rooms;
    for (int level : game::kAdventureLevels)
        if (auto adventure = game::adventureSetup(level))
            for (const game::NamedPath& room : adventure->backgrounds) rooms.insert(room.path);
    EXPECT_EQ(rooms.count(m_setup.background), 1u) << m_setup.background;
}

TEST_P(HiddenObjectLevel, TimeRequiredIsMinutesAndSeconds) {
    const std::string& time = m_setup.timeRequired;
    auto digit = [](char c, char highest) { return c >= '0' && c <= highest; };
    ASSERT_EQ(time.size(), 5u) << time;
    EXPECT_TRUE(digit(time[0], '9') && digit(time[1], '9') && time[2] == ':' && digit(time[3], '5')
                && digit(time[4], '9'))
        << time;
}

TEST_P(HiddenObjectLevel, EntriesAreDistinctFindableAndEnoughToDraw) {
    std::set<std::string> ids;
    int findable = 0;
    for (const auto& entry : m_setup.objects) {
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id << " is listed twice";
        EXPECT_TRUE(entry.canBeFound) << entry.id;
        findable += entry.canBeFound ? 1 : 0;
    }
    // The loader's random draw only ends once enough distinct findable entries are chosen.
    EXPECT_GT(m_setup.noOfObjectsToFind, 0);
    EXPECT_LE(m_setup.noOfObjectsToFind, findable);
    if (m_setup.specialItem) {
        EXPECT_EQ(ids.count(m_setup.specialItem->id), 0u) << "the special item is an entry";
    }
}

TEST_P(HiddenObjectLevel, EveryObjectHasAFrameAndEveryFrameAnObject) {
    for (const std::string& id : findableIds()) EXPECT_TRUE(m_sheet.getFrameIndex(id).has_value()) << id;
    std::vector<std::string> frameNames;
    for (const auto& frame : m_sheet.frames) frameNames.push_back(frame.name);
    std::vector<std::string> ids = findableIds();
    std::sort(frameNames.begin(), frameNames.end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(frameNames, ids);
}

TEST_P(HiddenObjectLevel, FindableObjectsStayApartInsideThePictureAboveTheBar) {
    std::vector<Box> boxes;
    auto add = [&](const std::string& id, int x, int y) {
        auto index = m_sheet.getFrameIndex(id);
        ASSERT_TRUE(index.has_value()) << id;
        const auto& frame = m_sheet.frames[size_t(*index - 1)].frame;
        boxes.push_back({id, float(x), float(y), frame.untrimmedWidth(), frame.untrimmedHeight()});
    };
    for (const auto& entry : m_setup.objects) add(entry.id, entry.x, entry.y);
    if (m_setup.specialItem) add(m_setup.specialItem->id, m_setup.specialItem->x, m_setup.specialItem->y);

    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_TRUE(a.x - a.width / 2 >= 0 && a.x + a.width / 2 <= kPictureWidth && a.y - a.height / 2 >= 0)
            << a.id << " leaves the picture";
        EXPECT_LE(a.y + a.height / 2, kBarTop) << a.id << " reaches under the bottom bar";
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            EXPECT_FALSE(overlap(a.x, a.width, b.x, b.width) && overlap(a.y, a.height, b.y, b.height))
                << a.id << " and " << b.id << " overlap";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, HiddenObjectLevel, testing::ValuesIn(hiddenLevels()),
                         [](const testing::TestParamInfo<HiddenLevel>& info) { return labelOf(info.param); });

TEST(HiddenObjectSetup, EntriesThatTheLevelDesignPlacesKeepTheirPlaceAndSize) {
    struct Telling {
        int level;
        const char* id;
        int x, y, width, height;
    };
    const Telling cases[] = {
        {3, "BaseballBat", 289, 209, 114, 189},
        {3, "Paddle", 332, 21, 297, 38},
        {10, "Newspaper", 512, 385, 709, 746},
        {9, "MapPiece1", 707, 419, 65, 16},
    };
    for (const Telling& t : cases) {
        SCOPED_TRACE(std::to_string(t.level) + " " + t.id);
        auto setup = game::hiddenObjectSetup(t.level);
        ASSERT_TRUE(setup.has_value());
        auto it = std::find_if(setup->objects.begin(), setup->objects.end(),
                               [&](const auto& e) { return e.id == t.id; });
        ASSERT_NE(it, setup->objects.end());
        EXPECT_EQ(it->x, t.x);
        EXPECT_EQ(it->y, t.y);
        EXPECT_EQ(it->width, t.width);
        EXPECT_EQ(it->height, t.height);
        EXPECT_TRUE(it->canBeFound);
    }
    auto level25 = game::hiddenObjectSetup(25);
    ASSERT_TRUE(level25 && level25->specialItem);
    EXPECT_EQ(level25->specialItem->imageWidth, 11);
    EXPECT_EQ(level25->specialItem->imageHeight, 32);
    EXPECT_FALSE(level25->specialItem->src.empty());
}

// Levels 3 and 25 end with a special item that waits at its place in the picture; no other
// hidden-object or lost level has one.
TEST(HiddenObjectSetup, OnlyTheLevelsThatTheDesignGivesASpecialItemHaveOneAtItsPlace) {
    struct Special {
        int level;
        const char* id;
        int x, y;
    };
    const Special specials[] = {{3, "Lighter", 827, 521}, {25, "Key", 988, 268}};
    for (const HiddenLevel& level : hiddenLevels()) {
        SCOPED_TRACE(labelOf(level));
        auto setup = setupOf(level);
        ASSERT_TRUE(setup.has_value());
        auto special = std::find_if(std::begin(specials), std::end(specials),
                                    [&](const Special& s) { return !level.isLost && s.level == level.number; });
        ASSERT_EQ(setup->specialItem.has_value(), special != std::end(specials));
        if (!setup->specialItem) continue;
        EXPECT_EQ(setup->specialItem->id, special->id);
        EXPECT_EQ(setup->specialItem->x, special->x);
        EXPECT_EQ(setup->specialItem->y, special->y);
    }
}

TEST(HiddenObjectSheets, FrameNamesMatchOnlyAsSpelled) {
    struct Lookup {
        const char* sheet;
        const char* name;
        bool present;
    };
    const Lookup cases[] = {
        {"images.levels.level25.objeler", "Baloon", true},
        {"images.levels.level25.objeler", "Balloon", false},
        {"images.levels.level25.objeler", "key", false},
        {"images.levels.level25.objeler", "Gaslight", true},
        {"images.levels.level9.objeler", "GasLamp", true},
        {"images.levels.level24.objeler", "RubicCube", true},
        {"images.lostLevels.level3.objeler", "BlueButterfly2", true},
    };
    for (const Lookup& c : cases) {
        auto sheet = game::sheetDescriptor(c.sheet);
        ASSERT_TRUE(sheet.has_value()) << c.sheet;
        EXPECT_EQ(sheet->getFrameIndex(c.name).has_value(), c.present) << c.sheet << " " << c.name;
    }
}

}  // namespace
