// The atlas packer: pictures side by side on shelves with their padding, new shelves and
// pages when a page fills up, and pictures too large to share a page left alone; at the bound
// of pages, nothing until a page is emptied, which then fills from its top.
#include "platform/atlasPacker.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platformtest {
namespace {

using platform::AtlasPacker;
using platform::AtlasPackerDef;
using platform::AtlasPlace;

// Padding goes on every side of a picture, so a 10 by 10 picture takes 14 by 14 of the page and a
// 40 by 40 one takes 44 by 44.
constexpr AtlasPackerDef kSmallPages{.pageSize = 64, .padding = 2, .largestSide = 40, .maxPages = 64};

struct Placing {
    const char* what;
    std::vector<std::pair<int, int>> sizes;  // placed in order; the last one is checked
    // Empty when the packer should refuse the last picture.
    std::optional<AtlasPlace> expected;
};

class AtlasPackerPlaces : public testing::TestWithParam<Placing> {};

TEST_P(AtlasPackerPlaces, LastPictureLandsWhereExpected) {
    AtlasPacker packer(kSmallPages);
    std::optional<AtlasPlace> last;
    for (auto [w, h] : GetParam().sizes) last = packer.place(w, h);
    // Both sides must agree on whether there is a place. After that, a missing place ends the test
    // and a present one makes both safe to dereference.
    ASSERT_EQ(last.has_value(), GetParam().expected.has_value());
    if (!last) return;
    EXPECT_EQ(last->page, GetParam().expected->page);
    EXPECT_EQ(last->x, GetParam().expected->x);
    EXPECT_EQ(last->y, GetParam().expected->y);
}

// A 10 by 20 picture makes a shelf of 24 rows, so the much shorter one below it starts at 24 + 2 =
// 26. Widths 40 and 16 take 44 + 20 = 64, exactly the row, while 40 and 20 would take 68. In the
// case with no rows left, the shelves end at 34 and 58, and 8 more rows would pass 64, so the
// picture joins the second shelf, the lower of the two that could hold it.
INSTANTIATE_TEST_SUITE_P(
    Table, AtlasPackerPlaces,
    testing::Values(Placing{"firstInsideItsPadding", {{10, 10}}, AtlasPlace{0, 2, 2}},
                    Placing{"besideTheFirstPastBothPaddings", {{10, 10}, {10, 10}}, AtlasPlace{0, 16, 2}},
                    Placing{"shorterOneSharesTheShelf", {{10, 10}, {10, 8}}, AtlasPlace{0, 16, 2}},
                    Placing{"muchShorterOneGetsItsOwnShelf", {{10, 20}, {10, 4}}, AtlasPlace{0, 2, 26}},
                    Placing{"tallerOneOpensAShelfBelow", {{10, 10}, {10, 12}}, AtlasPlace{0, 2, 16}},
                    Placing{"rowFullGoesBelow", {{40, 10}, {20, 10}}, AtlasPlace{0, 2, 16}},
                    Placing{"exactlyFillsTheRow", {{40, 10}, {16, 10}}, AtlasPlace{0, 46, 2}},
                    Placing{"pageFullOpensAPage", {{40, 40}, {40, 20}}, AtlasPlace{1, 2, 2}},
                    Placing{"noRowsLeftUsesATallerShelf", {{10, 30}, {10, 20}, {10, 4}}, AtlasPlace{0, 16, 36}},
                    Placing{"laterPictureFillsAnEarlierPage", {{40, 40}, {40, 40}, {16, 16}}, AtlasPlace{0, 2, 46}},
                    Placing{"aboveTheLargestSideStaysAlone", {{41, 10}}, std::nullopt},
                    Placing{"tallerThanTheLargestSideStaysAlone", {{10, 41}}, std::nullopt},
                    Placing{"emptyPictureIsNotPlaced", {{0, 10}}, std::nullopt}),
    [](const testing::TestParamInfo<Placing>& info) { return info.param.what; });

TEST(AtlasPacker, PicturesNeverOverlapTheirNeighboursPadding) {
    AtlasPacker packer(kSmallPages);
    struct Cell {
        AtlasPlace at;
        int w, h;
    };
    std::vector<Cell> cells;
    for (int i = 0; i < 60; ++i) {
        // Widths run from 3 to 22 and heights from 3 to 19 in a fixed mixed order, so a failure
        // repeats. With 64 pages allowed, 60 such pictures must all find a place.
        const int w = 3 + (i * 7) % 20, h = 3 + (i * 11) % 17;
        auto at = packer.place(w, h);
        ASSERT_TRUE(at);
        EXPECT_GE(at->x, 2);
        EXPECT_GE(at->y, 2);
        EXPECT_LE(at->x + w + 2, kSmallPages.pageSize);
        EXPECT_LE(at->y + h + 2, kSmallPages.pageSize);
        for (const Cell& c : cells) {
            if (c.at.page != at->page) continue;
            // Both boxes are grown by their padding of 2, and one must end before the other starts
            // in at least one direction. Equality is allowed, as padded boxes may touch. Pages
            // have separate coordinates, so only pictures on the same page are compared.
            const bool apart = at->x + w + 2 <= c.at.x - 2 || c.at.x + c.w + 2 <= at->x - 2
                               || at->y + h + 2 <= c.at.y - 2 || c.at.y + c.h + 2 <= at->y - 2;
            EXPECT_TRUE(apart) << "picture " << i << " overlaps one placed before";
        }
        cells.push_back({*at, w, h});
    }
    // Makes sure the run went past one page, so the checks cover the change of page too.
    EXPECT_GT(packer.pageCount(), 1);
}

TEST(AtlasPacker, PlacesNothingBeyondItsPagesUntilOneIsEmptied) {
    AtlasPacker packer({.pageSize = 64, .padding = 2, .largestSide = 40, .maxPages = 2});
    // Each picture takes 44 of the 64 rows and columns, so a page holds just one and two of them
    // use up both pages.
    ASSERT_TRUE(packer.place(40, 40));
    ASSERT_TRUE(packer.place(40, 40));
    EXPECT_FALSE(packer.place(40, 40));
    EXPECT_EQ(packer.pageCount(), 2);
    // Emptying forgets the page's shelves, so the next picture gets the first position again, at
    // the padding of 2 from both edges.
    packer.emptyPage(0);
    const std::optional<AtlasPlace> again = packer.place(40, 40);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->page, 0);
    EXPECT_EQ(again->x, 2);
    EXPECT_EQ(again->y, 2);
}

}  // namespace
}  // namespace platformtest
