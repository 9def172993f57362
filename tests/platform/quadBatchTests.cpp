// Quads as triangles: where the corners land (turned clockwise about the centre like
// SDL_RenderCopyExF), which texture coordinates they take (a sheet frame's part of a picture
// that lies on an atlas page, mirrored or not), and atlas pages whose pictures carry copies of
// their edges around them, and at what resolution the software renderer fills which quads.
#include "platform/quadBatch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/atlas.hpp"

namespace platformtest {
namespace {

using Corners = std::array<std::array<float, 4>, 4>;  // per corner: x, y, u, v

struct CornerCase {
    const char* what;
    engine::DrawQuad quad;
    platform::TextureRegion region;
    Corners expected;  // top-left, top-right, bottom-right, bottom-left of the unturned quad
};

engine::DrawQuad quadOf(engine::Rect dst, engine::Rect src = {}, float angle = 0, bool flipX = false,
                        bool flipY = false) {
    engine::DrawQuad q;
    q.dst = dst;
    q.src = src;
    q.angleDeg = angle;
    q.flipX = flipX;
    q.flipY = flipY;
    return q;
}

const platform::TextureRegion kWhole{nullptr, {0, 0, 8, 4}, 8, 4};
// A 20 × 10 picture at (16, 8) on a 64 × 32 page; a source part (5.4, 2.6, 10, 4) rounds to
// (5, 3) – (15, 7), i.e. (21, 11) – (31, 15) on the page.
const platform::TextureRegion kOnPage{nullptr, {16, 8, 20, 10}, 64, 32};
constexpr float kU0 = 21 / 64.0f, kU1 = 31 / 64.0f, kV0 = 11 / 32.0f, kV1 = 15 / 32.0f;

class QuadCorners : public testing::TestWithParam<CornerCase> {};

TEST_P(QuadCorners, PlaceAndTextureTheCorners) {
    const CornerCase& c = GetParam();
    SDL_Vertex corners[4];
    platform::quadCorners(c.quad, platform::sourcePixels(c.quad, c.region), c.region, {10, 20, 30, 40}, corners);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].position.x, c.expected[i][0], 1e-4) << "corner " << i;
        EXPECT_NEAR(corners[i].position.y, c.expected[i][1], 1e-4) << "corner " << i;
        EXPECT_NEAR(corners[i].tex_coord.x, c.expected[i][2], 1e-6) << "corner " << i;
        EXPECT_NEAR(corners[i].tex_coord.y, c.expected[i][3], 1e-6) << "corner " << i;
        EXPECT_EQ(corners[i].color.r, 10);
        EXPECT_EQ(corners[i].color.a, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuadCorners,
    testing::Values(
        CornerCase{"wholePicture",
                   quadOf({10, 20, 40, 30}),
                   kWhole,
                   {{{10, 20, 0, 0}, {50, 20, 1, 0}, {50, 50, 1, 1}, {10, 50, 0, 1}}}},
        CornerCase{"partOfAPictureOnAPage",
                   quadOf({0, 0, 10, 4}, {5.4f, 2.6f, 10, 4}),
                   kOnPage,
                   {{{0, 0, kU0, kV0}, {10, 0, kU1, kV0}, {10, 4, kU1, kV1}, {0, 4, kU0, kV1}}}},
        CornerCase{
            "wholePictureOnAPage",
            quadOf({0, 0, 20, 10}),
            kOnPage,
            {{{0, 0, 0.25f, 0.25f}, {20, 0, 0.5625f, 0.25f}, {20, 10, 0.5625f, 0.5625f}, {0, 10, 0.25f, 0.5625f}}}},
        CornerCase{"mirroredLeftToRight",
                   quadOf({0, 0, 10, 4}, {5.4f, 2.6f, 10, 4}, 0, true),
                   kOnPage,
                   {{{0, 0, kU1, kV0}, {10, 0, kU0, kV0}, {10, 4, kU0, kV1}, {0, 4, kU1, kV1}}}},
        CornerCase{"mirroredTopToBottom",
                   quadOf({0, 0, 10, 4}, {5.4f, 2.6f, 10, 4}, 0, false, true),
                   kOnPage,
                   {{{0, 0, kU0, kV1}, {10, 0, kU1, kV1}, {10, 4, kU1, kV0}, {0, 4, kU0, kV0}}}},
        // Centre (20, 10): a quarter turn clockwise takes the top-left corner to the top right.
        CornerCase{"quarterTurnClockwise",
                   quadOf({0, 0, 40, 20}, {}, 90),
                   kWhole,
                   {{{30, -10, 0, 0}, {30, 30, 1, 0}, {10, 30, 1, 1}, {10, -10, 0, 1}}}},
        CornerCase{"halfTurn",
                   quadOf({0, 0, 40, 20}, {}, 180),
                   kWhole,
                   {{{40, 20, 0, 0}, {0, 20, 1, 0}, {0, 0, 1, 1}, {40, 0, 0, 1}}}}),
    [](const testing::TestParamInfo<CornerCase>& info) { return info.param.what; });

// What the software renderer fills a quad at: light drawn at least at its picture's size both
// ways at half the resolution, at twice its size or more at a quarter, turned or upright;
// anything else at full resolution.
struct PassCase {
    const char* what;
    engine::DrawQuad quad;
    SDL_Rect src;
    bool addsLight;
    int divisor;
};

class ReducedPass : public testing::TestWithParam<PassCase> {};

TEST_P(ReducedPass, TakesMagnifiedLightOnly) {
    const PassCase& c = GetParam();
    EXPECT_EQ(platform::reducedPassDivisor(c.quad, c.src, c.addsLight), c.divisor);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReducedPass,
    testing::Values(PassCase{"uprightLightAtItsSize", quadOf({5, 5, 64, 32}), {0, 0, 64, 32}, true, 2},
                    PassCase{"turnedLightJustUnderTwice", quadOf({0, 0, 127.5f, 90}, {}, 30), {0, 0, 64, 32}, true, 2},
                    PassCase{"turnedLightTwice", quadOf({0, 0, 128, 64}, {}, 30), {0, 0, 64, 32}, true, 4},
                    PassCase{"uprightLightFourTimes", quadOf({0, 0, 256, 128}), {0, 0, 64, 32}, true, 4},
                    PassCase{"lightShrunk", quadOf({0, 0, 63.5f, 32}), {0, 0, 64, 32}, true, 1},
                    PassCase{"lightMagnifiedOneWayOnly", quadOf({0, 0, 256, 16}), {0, 0, 64, 32}, true, 1},
                    PassCase{"blendedMagnified", quadOf({0, 0, 256, 128}, {}, 30), {0, 0, 64, 32}, false, 1},
                    PassCase{"emptySource", quadOf({0, 0, 256, 128}), {0, 0, 0, 0}, true, 1}),
    [](const testing::TestParamInfo<PassCase>& info) { return info.param.what; });

// A page on SDL's software renderer: a picture's pixels land in its region and its edge
// pixels repeat in the padding around it, so filtering at the edge sees only the picture.
TEST(Atlas, CopiesPicturesOntoPagesWithTheirEdgesAround) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    {
        platform::TextureTable textures;
        platform::Atlas atlas(renderer, textures, {.pageSize = 32, .padding = 2, .largestSide = 16});
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 255, 0, 0, 255));
        const SDL_Rect rightColumn{2, 0, 1, 2};
        SDL_FillRect(picture, &rightColumn, SDL_MapRGBA(picture->format, 0, 0, 255, 255));
        const engine::TextureId first = atlas.add(picture), second = atlas.add(picture);
        SDL_Surface* large = SDL_CreateRGBSurfaceWithFormat(0, 17, 4, 32, SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(atlas.add(large), 0u);  // keeps a texture of its own
        SDL_FreeSurface(large);
        SDL_FreeSurface(picture);

        ASSERT_NE(first, 0u);
        ASSERT_NE(second, 0u);
        const platform::TextureRegion* a = textures.use(first, 1);
        const platform::TextureRegion* b = textures.use(second, 1);
        EXPECT_EQ(a->texture, b->texture);
        EXPECT_EQ(a->textureWidth, 32);
        EXPECT_EQ(a->area.x, 2);
        EXPECT_EQ(a->area.y, 2);
        EXPECT_EQ(a->area.w, 3);
        EXPECT_EQ(a->area.h, 2);
        EXPECT_EQ(b->area.x, 2 + 3 + 4);
        EXPECT_EQ(atlas.pageCount(), 1);

        // The first picture with its padding, copied 1:1 to the target's corner.
        const SDL_Rect padded{0, 0, 7, 6};
        SDL_SetTextureBlendMode(a->texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, a->texture, &padded, &padded);
        SDL_RenderFlush(renderer);
        auto pixel = [&](int x, int y) {
            Uint8 r, g, bl, al;
            SDL_GetRGBA(static_cast<Uint32*>(target->pixels)[y * target->w + x], target->format, &r, &g, &bl, &al);
            return std::array<int, 4>{r, g, bl, al};
        };
        const std::array<int, 4> red{255, 0, 0, 255}, blue{0, 0, 255, 255};
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 7; ++x) EXPECT_EQ(pixel(x, y), x >= 4 ? blue : red) << x << "," << y;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Pages of one 16x16 picture each, at most two: a third picture empties the page drawn least
// recently, once it has been idle long enough, and never the first page nor one made and not
// drawn yet; the pictures of an emptied page are told and go from the table.
TEST(Atlas, EmptiesTheIdlestPageWhenEveryPageIsFull) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    struct Case {
        const char* what;
        uint64_t firstUsed, secondUsed;  // 0: made, not drawn yet
        bool emptied;                    // the second page, for the third picture
    };
    const uint64_t idle = platform::Atlas::kMinIdleFrames;
    const Case cases[] = {
        {"second page idle", 200 + idle, 200, true},
        {"second page drawn lately", 200 + idle - 1, 200, false},
        {"second page not drawn yet", 200 + idle, 0, false},
        {"only the first page idle", 200, 200 + idle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::TextureTable textures;
        platform::Atlas atlas(renderer, textures, {.pageSize = 32, .padding = 2, .largestSide = 16, .maxPages = 2});
        std::vector<engine::TextureId> dropped;
        atlas.setOnDrop([&](engine::TextureId id) { dropped.push_back(id); });
        const engine::TextureId first = atlas.add(picture), second = atlas.add(picture);
        ASSERT_NE(first, 0u);
        ASSERT_NE(second, 0u);
        if (c.firstUsed) textures.use(first, c.firstUsed);
        if (c.secondUsed) textures.use(second, c.secondUsed);
        const engine::TextureId third = atlas.add(picture);
        EXPECT_EQ(atlas.pageCount(), 2);
        EXPECT_TRUE(textures.find(first));
        if (c.emptied) {
            ASSERT_NE(third, 0u);
            EXPECT_EQ(dropped, std::vector<engine::TextureId>{second});
            EXPECT_FALSE(textures.find(second));
            const platform::TextureRegion* placed = textures.use(third, 1);
            ASSERT_TRUE(placed);
            EXPECT_NE(placed->texture, textures.find(first));  // on the emptied second page, from its top
            EXPECT_EQ(placed->area.y, 2);
        } else {
            EXPECT_EQ(third, 0u);  // a texture of its own then
            EXPECT_TRUE(dropped.empty());
            EXPECT_TRUE(textures.find(second));
        }
    }
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Four pages of one 16x16 picture each: the sweep gives back the textures of the pages no frame
// drew from lately, least recently drawn first, while more than the kept pages remain; never the
// first page, and a picture made and not drawn yet counts as drawn now. A picture added after
// the sweep makes a page again.
TEST(Atlas, GivesBackIdlePagesBeyondTheKeptOnes) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(platform::Atlas::kKeptPages, 2);  // the cases below keep two pages
    const uint64_t idle = platform::Atlas::kMinIdleFrames, now = 1000;
    struct Case {
        const char* what;
        std::array<uint64_t, 4> used;  // the frame each page was last drawn from; 0: not drawn yet
        std::array<bool, 4> given;     // whose page goes
    };
    const Case cases[] = {
        {"all drawn lately", {now, now, now, now}, {false, false, false, false}},
        {"one frame short of idle", {now, now - idle + 1, now - idle + 1, now}, {false, false, false, false}},
        {"three idle: the two least recent go", {now, 300, 100, 200}, {false, false, true, true}},
        {"one idle", {now, now, 100, now}, {false, false, true, false}},
        {"the first idle too", {100, 100, now, now}, {false, true, false, false}},
        {"one not drawn yet", {now, 100, 0, 200}, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::TextureTable textures;
        platform::Atlas atlas(renderer, textures, {.pageSize = 32, .padding = 2, .largestSide = 16, .maxPages = 4});
        std::vector<engine::TextureId> dropped;
        atlas.setOnDrop([&](engine::TextureId id) { dropped.push_back(id); });
        std::array<engine::TextureId, 4> ids{};
        for (size_t i = 0; i < ids.size(); ++i) {
            ids[i] = atlas.add(picture);
            ASSERT_NE(ids[i], 0u);
            if (c.used[i]) textures.use(ids[i], c.used[i]);
        }
        ASSERT_EQ(atlas.pageCount(), 4);
        const auto gone = int(std::count(c.given.begin(), c.given.end(), true));
        EXPECT_EQ(atlas.releaseIdlePages(now), gone > 0);
        EXPECT_EQ(atlas.pageCount(), 4 - gone);
        std::vector<engine::TextureId> expected;
        for (size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(textures.find(ids[i]) == nullptr, c.given[i]) << "page " << i;
            if (c.given[i]) expected.push_back(ids[i]);
        }
        std::sort(dropped.begin(), dropped.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dropped, expected);
        if (c.used[2] == 0) {
            EXPECT_EQ(textures.lastUsedFrame(ids[2]), now);
        }
        if (gone > 0) {
            EXPECT_NE(atlas.add(picture), 0u);
            EXPECT_EQ(atlas.pageCount(), 5 - gone);
        }
    }
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace platformtest
