// Every findable object of every hidden-object and lost level, as the game shows it (its
// sheet frame's untrimmed size at its record's centre), on both content areas: wholly inside
// the picture above the bottom bar and at least 40 units on its smaller side at scale 1. The
// name its picture carries is the one its slot shows.
#include <gtest/gtest.h>

#include "displayNames.hpp"
#include "game/chain/chapter.hpp"
#include "game/content/contentPaths.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"

namespace contentgen {
namespace {

struct Level {
    std::string label;
    game::HiddenObjectSetup setup;
    std::string sheetPath;
};

std::vector<Level> allLevels() {
    std::vector<Level> levels;
    for (int level : game::kHiddenObjectLevels)
        levels.push_back(
            {"level " + std::to_string(level), *game::hiddenObjectSetup(level), game::content::objectSheetPath(level)});
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost)
        levels.push_back({"lost level " + std::to_string(lost), *game::lostLevelSetup(lost),
                          game::content::lostObjectSheetPath(lost)});
    return levels;
}

struct Findable {
    std::string id;
    float x, y;
};

std::vector<Findable> findablesOf(const game::HiddenObjectSetup& setup) {
    std::vector<Findable> all;
    for (const game::HiddenObjectEntry& e : setup.objects) all.push_back({e.id, float(e.x), float(e.y)});
    if (setup.specialItem)
        all.push_back({setup.specialItem->id, float(setup.specialItem->x), float(setup.specialItem->y)});
    return all;
}

TEST(FindableLayout, EveryFindableIsLargeEnoughAndWhollyInView) {
    // Content width, height and the bottom bar's height, with the loader's scales.
    struct Area {
        float width, height, bar, across, down;
    };
    const Area areas[] = {{1280, 800, 116, 1, 1}, {960, 640, 93, 0.75f, 0.8f}};
    for (const Level& level : allLevels()) {
        const auto sheet = game::sheetDescriptor(game::descriptorNameOf(level.sheetPath));
        ASSERT_TRUE(sheet) << level.label;
        for (const Findable& f : findablesOf(level.setup)) {
            const auto index = sheet->getFrameIndex(f.id);
            ASSERT_TRUE(index) << level.label << ": " << f.id;
            const engine::SheetFrame& frame = sheet->frames[size_t(*index - 1)].frame;
            const float w = frame.untrimmedWidth(), h = frame.untrimmedHeight();
            EXPECT_GE(std::min(w, h), 40) << level.label << ": " << f.id;
            for (const Area& a : areas) {
                const float x = f.x * a.across, y = f.y * a.down, sw = w * a.across, sh = h * a.across;
                EXPECT_GE(x - sw / 2, 0) << level.label << ": " << f.id << " on " << a.width;
                EXPECT_LE(x + sw / 2, a.width) << level.label << ": " << f.id << " on " << a.width;
                EXPECT_GE(y - sh / 2, 0) << level.label << ": " << f.id << " on " << a.width;
                EXPECT_LE(y + sh / 2, a.height - a.bar + 1) << level.label << ": " << f.id << " on " << a.width;
            }
        }
    }
}

TEST(FindableLayout, LabelsAreTheNamesTheSlotsShow) {
    const std::pair<const char*, const char*> names[] = {
        {"BrownBag", "Paper bag"}, {"Toolkit", "Toolbox"},  {"CellPhone", "Mobile phone"},
        {"Baloon", "Balloon"},     {"SeaStar", "Starfish"}, {"FlexiblePipe", "Hose"},
    };
    for (const auto& [id, name] : names) EXPECT_EQ(displayName(id), name);
    for (const Level& level : allLevels())
        for (const Findable& f : findablesOf(level.setup))
            EXPECT_TRUE(englishTable().count(f.id)) << level.label << ": " << f.id << " has no English name";
}

}  // namespace
}  // namespace contentgen
