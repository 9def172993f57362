// The records of the hidden-object and lost levels and their object sheets: each level's own
// values, the positions its design fixes, and the rules that the loaders and scenes rely on
// (every object has a frame of its sheet, nothing findable overlaps another or hides behind
// the bottom bar). That frames lie inside their sheets is checked for every descriptor in
// sheetDescriptorTests.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"

namespace {

using game::HiddenObjectSetup;
using game::SheetDescriptor;

constexpr float kPictureWidth = 1280;
constexpr float kBarTop = 684;  // the hidden-object bar covers the 800-high picture below this

struct Special {
    const char* id;
    int x;
    int y;
};

struct LevelRow {
    const char* label;
    bool isLost;
    int number;
    const char* background;
    const char* music;
    size_t entries;
    int toFind;
    const char* timeRequired;
    std::optional<int> coinReward;
    std::optional<Special> special;
    const char* firstId;
    const char* lastId;
    int sheetWidth;
    int sheetHeight;
    size_t frames;
    int trimmedFrames;
    const char* firstFrame;
    const char* lastFrame;
};

const LevelRow kLevels[] = {
    {"level3", false, 3, "images/levels/level3/background.jpg", "soundFiles/act1.mp3", 30, 15, "03:00", 550,
     Special{"Lighter", 827, 521}, "BaseballBat", "Bow", 512, 512, 31, 0, "Adze", "Violin"},
    {"level9", false, 9, "images/levels/level9/background.jpg", "soundFiles/act1.mp3", 40, 30, "03:00", {}, {},
     "Werewolf", "Crayon", 948, 149, 40, 0, "Adze", "Wrench"},
    {"level10", false, 10, "images/levels/level10/background.jpg", "soundFiles/backyard.mp3", 12, 12, "03:00", 550,
     {}, "Hammer", "BrokenGlasses", 256, 256, 12, 11, "Knife", "NeonTester"},
    {"level11", false, 11, "images/levels/level11/background.jpg", "soundFiles/backyard.mp3", 9, 9, "03:00", 550,
     {}, "Knight", "MapPiece1", 256, 256, 9, 9, "Lion", "Giraffe"},
    {"level18", false, 18, "images/levels/level18/background.jpg", "soundFiles/act3.mp3", 12, 12, "04:00", 550, {},
     "Lighter", "Book", 256, 512, 12, 0, "Book", "Shoes"},
    {"level21", false, 21, "images/levels/level21/background.jpg", "soundFiles/act3.mp3", 11, 11, "03:00", 550, {},
     "Smiley", "Dog", 256, 512, 11, 11, "Circle", "Triangle"},
    {"level24", false, 24, "images/levels/level24/background.jpg", "soundFiles/act1.mp3", 31, 31, "03:00", 550, {},
     "Ladder", "GlassBowl", 256, 512, 31, 31, "Key", "Pillows"},
    {"level25", false, 25, "images/levels/level25/background.jpg", "soundFiles/act1.mp3", 33, 33, "03:00", 550,
     Special{"Key", 988, 268}, "Guitar", "Wallet", 512, 512, 34, 32, "Key", "Bow"},
    {"lost1", true, 1, "images/levels/level7/background.jpg", "soundFiles/backyard.mp3", 13, 13, "03:00", {}, {},
     "Shovel", "Rose", 243, 431, 13, 0, "Arrow", "Snake"},
    {"lost2", true, 2, "images/levels/level13/background.jpg", "soundFiles/backyard.mp3", 19, 17, "03:00", {}, {},
     "Cat", "TinOfficer", 269, 127, 19, 0, "Buffalo", "Wolf"},
    {"lost3", true, 3, "images/levels/level16/background.jpg", "soundFiles/act5.mp3", 11, 11, "03:00", {}, {},
     "CyanButterfly", "YellowButterfly", 392, 41, 11, 0, "BlueButterfly2", "YellowButterfly"},
    {"lost4", true, 4, "images/levels/level8/background.jpg", "soundFiles/backyard.mp3", 16, 14, "03:00", {}, {},
     "Gramophone", "Butterfly", 548, 247, 16, 0, "Butterfly", "WolfHead"},
    {"lost5", true, 5, "images/levels/level2/background.jpg", "soundFiles/act1.mp3", 18, 16, "03:00", {}, {},
     "Car", "Eye", 256, 252, 18, 0, "Axe", "WalkingStick"},
};

void PrintTo(const LevelRow& row, std::ostream* out) { *out << row.label; }

std::optional<HiddenObjectSetup> setupOf(bool isLost, int number) {
    return isLost ? game::lostLevelSetup(number) : game::hiddenObjectSetup(number);
}

std::string sheetNameOf(bool isLost, int number) {
    return std::string(isLost ? "images.lostLevels.level" : "images.levels.level") + std::to_string(number) +
           ".objeler";
}

// A findable object as drawn: its frame's untrimmed size centred on its position.
struct Box {
    std::string id;
    float x, y, width, height;
};

bool overlap(float aCentre, float aSize, float bCentre, float bSize) {
    return std::abs(aCentre - bCentre) * 2 < aSize + bSize;
}

class HiddenObjectLevel : public testing::TestWithParam<LevelRow> {
protected:
    void SetUp() override {
        const LevelRow& row = GetParam();
        auto setup = setupOf(row.isLost, row.number);
        auto sheet = game::sheetDescriptor(sheetNameOf(row.isLost, row.number));
        ASSERT_TRUE(setup.has_value());
        ASSERT_TRUE(sheet.has_value()) << sheetNameOf(row.isLost, row.number);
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

TEST_P(HiddenObjectLevel, RecordHoldsTheLevelsValues) {
    const LevelRow& row = GetParam();
    EXPECT_EQ(m_setup.background, row.background);
    EXPECT_EQ(m_setup.music, row.music);
    EXPECT_EQ(m_setup.noOfObjectsToFind, row.toFind);
    EXPECT_EQ(m_setup.timeRequired, row.timeRequired);
    EXPECT_EQ(m_setup.coinReward, row.coinReward);
    ASSERT_EQ(m_setup.objects.size(), row.entries);
    EXPECT_EQ(m_setup.objects.front().id, row.firstId);
    EXPECT_EQ(m_setup.objects.back().id, row.lastId);
    ASSERT_EQ(m_setup.specialItem.has_value(), row.special.has_value());
    if (row.special) {
        EXPECT_EQ(m_setup.specialItem->id, row.special->id);
        EXPECT_EQ(m_setup.specialItem->x, row.special->x);
        EXPECT_EQ(m_setup.specialItem->y, row.special->y);
    }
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

TEST_P(HiddenObjectLevel, SheetHasItsSizeOrderAndTrimming) {
    const LevelRow& row = GetParam();
    EXPECT_EQ(m_sheet.sheetContentWidth, row.sheetWidth);
    EXPECT_EQ(m_sheet.sheetContentHeight, row.sheetHeight);
    ASSERT_EQ(m_sheet.frames.size(), row.frames);
    EXPECT_EQ(m_sheet.frames.front().name, row.firstFrame);
    EXPECT_EQ(m_sheet.frames.back().name, row.lastFrame);
    int trimmed = 0;
    for (const auto& [name, frame] : m_sheet.frames) {
        trimmed += frame.isTrimmed() ? 1 : 0;
        // A trimmed frame carries all four source fields, an untrimmed one none.
        if (!frame.isTrimmed()) {
            EXPECT_TRUE(frame.sourceX == 0 && frame.sourceY == 0 && frame.sourceWidth == 0 && frame.sourceHeight == 0)
                << name;
        }
    }
    EXPECT_EQ(trimmed, row.trimmedFrames);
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

INSTANTIATE_TEST_SUITE_P(AllLevels, HiddenObjectLevel, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<LevelRow>& info) { return std::string(info.param.label); });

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
        auto it = std::find_if(setup->objects.begin(), setup->objects.end(), [&](const auto& e) { return e.id == t.id; });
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
