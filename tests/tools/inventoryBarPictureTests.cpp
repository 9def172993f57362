// The adventure bar's picture against the rule the game keeps for touches on it: solid where
// the bar holds a touch, and the room seen through it above, where the room takes them.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/contentFiles.hpp"
#include "game/setup/levelSetup.hpp"
#include "generators.hpp"

namespace {

TEST(InventoryBarPicture, isSolidOnlyWhereTheBarHoldsTouches) {
    const std::string path = game::commonSetup().inventory;
    const contentgen::Painters painters = contentgen::interfacePainters();
    const auto painter = std::find_if(painters.begin(), painters.end(),
                                      [&](const contentgen::Painter& p) { return p.path == path; });
    ASSERT_NE(painter, painters.end());
    const contentgen::Lettering lettering("no font: the bar has no words");
    const int height = game::content::kInventoryBarHeight;
    const contentgen::Canvas bar = painter->paint(
        {.path = path, .kind = game::content::FileKind::picture, .width = 1280, .height = height}, lettering);
    const int solidTop = height - game::content::kInventoryBarSolidHeight;
    for (int y = 0; y < height; ++y)
        for (int x : {0, 640, 1279}) {
            if (y < solidTop)
                EXPECT_LE(bar.pixel(x, y).a, 128) << "row " << y << " hides the room";
            else
                EXPECT_EQ(bar.pixel(x, y).a, 255) << "row " << y << " lets the room show through";
        }
}

}  // namespace
