// Trimming quads to what their pictures show: which pixels of a page count as seen and as
// hiding (the ring that filtering reaches around a part included), the kept part with its
// pixel of margin, and the corners of a quad cut down to it, turned and mirrored.
#include "platform/coverageMask.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/quadBatch.hpp"

namespace platformtest {
namespace {

using platform::CoverageMask;

struct Dot {
    int x, y;
    uint32_t alpha;
};

// A mask of `w` × `h` whose pixels are opaque where `opaqueEverywhere`, else transparent,
// with `dots` painted over them.
CoverageMask maskWith(int w, int h, const std::vector<Dot>& dots, bool opaqueEverywhere = false) {
    std::vector<uint32_t> pixels(size_t(w) * size_t(h), opaqueEverywhere ? 0xff102030u : 0x00ffffffu);
    for (const Dot& d : dots) pixels[size_t(d.y) * size_t(w) + size_t(d.x)] = d.alpha << 24 | 0x808080;
    CoverageMask mask(w, h);
    mask.paint(0, 0, w, h, pixels.data(), w * 4);
    return mask;
}

struct KeptCase {
    const char* what;
    int maskWidth;
    std::vector<Dot> dots;
    SDL_Rect src;
    SDL_Rect kept;
};

class KeptPart : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptPart, IsTheSeenBoundsWithAPixelOfMarginInsideTheSource) {
    const KeptCase& c = GetParam();
    const CoverageMask mask = maskWith(c.maskWidth, 8, c.dots);
    const SDL_Rect kept = platform::keptPart(c.src, mask.seenBounds(platform::grown(c.src, 1)));
    EXPECT_EQ(kept.w > 0 && kept.h > 0, c.kept.w > 0);
    if (c.kept.w > 0) {
        EXPECT_EQ(kept.x, c.kept.x);
        EXPECT_EQ(kept.y, c.kept.y);
        EXPECT_EQ(kept.w, c.kept.w);
        EXPECT_EQ(kept.h, c.kept.h);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptPart,
    testing::Values(
        KeptCase{"seenInTheMiddle", 16, {{5, 3, 255}, {7, 4, 90}}, {0, 0, 16, 8}, {4, 2, 5, 4}},
        KeptCase{"faintestAlphaCounts", 16, {{9, 6, 1}}, {0, 0, 16, 8}, {8, 5, 3, 3}},
        KeptCase{"marginStopsAtTheSourceEdge", 16, {{0, 0, 255}, {15, 7, 255}}, {0, 0, 16, 8}, {0, 0, 16, 8}},
        KeptCase{"nothingSeen", 16, {}, {0, 0, 16, 8}, {0, 0, 0, 0}},
        // A sheet frame beside another: filtering at the frame's edge reaches the next
        // frame's first column, so the edge column stays.
        KeptCase{"neighbourOnePixelAwayIsReached", 16, {{3, 2, 255}}, {4, 0, 4, 8}, {4, 1, 1, 3}},
        KeptCase{"neighbourTwoPixelsAwayIsNot", 16, {{2, 2, 255}}, {4, 0, 4, 8}, {0, 0, 0, 0}},
        KeptCase{"seenOnlyInTheRingBelow", 16, {{5, 6, 255}}, {4, 0, 4, 6}, {4, 5, 3, 1}},
        // Columns on both sides of a 64-pixel word of the mask.
        KeptCase{"acrossMaskWords", 200, {{63, 1, 255}, {64, 2, 255}, {129, 3, 255}}, {0, 0, 200, 8}, {62, 0, 69, 5}},
        KeptCase{"lastColumnOfAWide", 200, {{199, 4, 10}}, {70, 0, 130, 8}, {198, 3, 2, 3}}),
    [](const testing::TestParamInfo<KeptCase>& info) { return info.param.what; });

struct HidesCase {
    const char* what;
    std::vector<Dot> dots;  // over a wholly opaque mask
    SDL_Rect src;
    bool hides;
};

class Hides : public testing::TestWithParam<HidesCase> {};

TEST_P(Hides, OnlyWhenEveryReachedPixelIsOpaque) {
    const HidesCase& c = GetParam();
    EXPECT_EQ(maskWith(16, 8, c.dots, true).hides(platform::grown(c.src, 1)), c.hides);
}

INSTANTIATE_TEST_SUITE_P(Table, Hides,
                         testing::Values(HidesCase{"allOpaque", {}, {2, 2, 6, 4}, true},
                                         HidesCase{"oneNearlyOpaqueInside", {{4, 3, 254}}, {2, 2, 6, 4}, false},
                                         HidesCase{"transparentInTheReachedRing", {{8, 6, 0}}, {2, 2, 6, 4}, false},
                                         HidesCase{"transparentBeyondTheRing", {{9, 2, 0}}, {2, 2, 6, 4}, true},
                                         HidesCase{"atTheMaskEdgeTheRingIsClipped", {}, {0, 0, 16, 8}, true}),
                         [](const testing::TestParamInfo<HidesCase>& info) { return info.param.what; });

// A quad of a picture that lies elsewhere on the page than its neighbours: painting at an
// offset lands in the mask at that offset.
TEST(CoverageMask, PaintsAtItsPlaceOnThePage) {
    const std::array<uint32_t, 2> row{0x00000000u, 0x80000000u};
    CoverageMask mask(32, 32);
    mask.paint(20, 10, 2, 1, row.data(), 8);
    const auto seen = mask.seenBounds({0, 0, 32, 32});
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->x, 21);
    EXPECT_EQ(seen->y, 10);
    EXPECT_EQ(seen->w, 1);
    EXPECT_EQ(seen->h, 1);
    EXPECT_FALSE(mask.hides({21, 10, 1, 1}));
}

using Corners = std::array<std::array<float, 4>, 4>;  // per corner: x, y, u, v

engine::DrawQuad quadOf(engine::Rect dst, float angle, bool flipX, bool flipY) {
    engine::DrawQuad q;
    q.dst = dst;
    q.angleDeg = angle;
    q.flipX = flipX;
    q.flipY = flipY;
    return q;
}

struct TrimCase {
    const char* what;
    engine::DrawQuad quad;
    platform::TextureRegion region;
    SDL_Rect src, kept;
    Corners expected;  // top-left, top-right, bottom-right, bottom-left of the unturned quad
};

// An 8 × 4 picture drawn 40 × 20; the kept part (1, 0) – (4, 3) is an eighth to a half across
// and the top three quarters down, so that a mirror or a turn taken wrongly shows.
const platform::TextureRegion kPicture{nullptr, {0, 0, 8, 4}, 8, 4};
constexpr SDL_Rect kWhole{0, 0, 8, 4}, kCut{1, 0, 3, 3};
constexpr float kU0 = 0.125f, kU1 = 0.5f, kV0 = 0, kV1 = 0.75f;
// A 20 × 10 picture at (16, 8) on a 64 × 32 page, its part (5, 3) – (15, 7) cut to (7, 4) – (12, 7).
const platform::TextureRegion kOnPage{nullptr, {16, 8, 20, 10}, 64, 32};

class TrimCorners : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimCorners, ShrinkAlongTheQuadsOwnSides) {
    const TrimCase& c = GetParam();
    SDL_Vertex corners[4];
    platform::quadCorners(c.quad, c.src, c.region, {10, 20, 30, 40}, corners);
    platform::trimCorners(corners, c.src, c.kept, c.region, c.quad.flipX, c.quad.flipY);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].position.x, c.expected[i][0], 1e-4) << "corner " << i;
        EXPECT_NEAR(corners[i].position.y, c.expected[i][1], 1e-4) << "corner " << i;
        EXPECT_NEAR(corners[i].tex_coord.x, c.expected[i][2], 1e-6) << "corner " << i;
        EXPECT_NEAR(corners[i].tex_coord.y, c.expected[i][3], 1e-6) << "corner " << i;
        EXPECT_EQ(corners[i].color.a, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrimCorners,
    testing::Values(TrimCase{"upright",
                             quadOf({0, 0, 40, 20}, 0, false, false),
                             kPicture,
                             kWhole,
                             kCut,
                             {{{5, 0, kU0, kV0}, {20, 0, kU1, kV0}, {20, 15, kU1, kV1}, {5, 15, kU0, kV1}}}},
                    TrimCase{"mirroredLeftToRight",
                             quadOf({0, 0, 40, 20}, 0, true, false),
                             kPicture,
                             kWhole,
                             kCut,
                             {{{20, 0, kU1, kV0}, {35, 0, kU0, kV0}, {35, 15, kU0, kV1}, {20, 15, kU1, kV1}}}},
                    TrimCase{"mirroredTopToBottom",
                             quadOf({0, 0, 40, 20}, 0, false, true),
                             kPicture,
                             kWhole,
                             kCut,
                             {{{5, 5, kU0, kV1}, {20, 5, kU1, kV1}, {20, 20, kU1, kV0}, {5, 20, kU0, kV0}}}},
                    // Centre (20, 10): the quad's own rightward side runs down the frame, its downward
                    // side leftwards.
                    TrimCase{"quarterTurnClockwise",
                             quadOf({0, 0, 40, 20}, 90, false, false),
                             kPicture,
                             kWhole,
                             kCut,
                             {{{30, -5, kU0, kV0}, {30, 10, kU1, kV0}, {15, 10, kU1, kV1}, {15, -5, kU0, kV1}}}},
                    TrimCase{"quarterTurnMirrored",
                             quadOf({0, 0, 40, 20}, 90, true, false),
                             kPicture,
                             kWhole,
                             kCut,
                             {{{30, 10, kU1, kV0}, {30, 25, kU0, kV0}, {15, 25, kU0, kV1}, {15, 10, kU1, kV1}}}},
                    TrimCase{"sheetFrameOnAPage",
                             quadOf({0, 0, 10, 4}, 0, false, false),
                             kOnPage,
                             {21, 11, 10, 4},
                             {23, 12, 5, 3},
                             {{{2, 1, 23 / 64.0f, 12 / 32.0f},
                               {7, 1, 28 / 64.0f, 12 / 32.0f},
                               {7, 4, 28 / 64.0f, 15 / 32.0f},
                               {2, 4, 23 / 64.0f, 15 / 32.0f}}}}),
    [](const testing::TestParamInfo<TrimCase>& info) { return info.param.what; });

// A side that is not cut stays exactly where it was, so that a trimmed quad's edge covers the
// same pixels as the whole quad's.
TEST(TrimCorners, NothingCutLeavesTurnedCornersExactlyInPlace) {
    const engine::DrawQuad q = quadOf({3.3f, 7.1f, 41, 17}, 33, true, false);
    SDL_Vertex whole[4], trimmed[4];
    platform::quadCorners(q, kWhole, kPicture, {255, 255, 255, 255}, whole);
    platform::quadCorners(q, kWhole, kPicture, {255, 255, 255, 255}, trimmed);
    platform::trimCorners(trimmed, kWhole, kWhole, kPicture, q.flipX, q.flipY);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(trimmed[i].position.x, whole[i].position.x) << "corner " << i;
        EXPECT_EQ(trimmed[i].position.y, whole[i].position.y) << "corner " << i;
        EXPECT_EQ(trimmed[i].tex_coord.x, whole[i].tex_coord.x) << "corner " << i;
        EXPECT_EQ(trimmed[i].tex_coord.y, whole[i].tex_coord.y) << "corner " << i;
    }
}

}  // namespace
}  // namespace platformtest
