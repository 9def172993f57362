// The software renderer's own light fill: which pixels a quad lights (as SDL's software
// renderer would: upright or turned, clipped at the buffer's edges), what it
// adds there (the nearest texel, scaled by the quad's colour as SDL
// scales it, saturating), and the doubled addition onto a finer buffer or the frame (its
// weights, its saturation, the frame's alpha kept, nothing written past the frame's edges).
#include "platform/lightPass.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace platformtest {
namespace {

using platform::ChannelOrder;
using platform::LightPass;
using platform::RgbaPicture;

const RgbaPicture kWhite{1, 1, {255, 255, 255, 255}};

// A rectangle of w x h centred on (cx, cy), turned clockwise by `degrees`, showing the
// whole picture in `colour`.
void rectangle(float cx, float cy, float w, float h, float degrees, SDL_Color colour, SDL_Vertex corners[4]) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    const float offsets[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        corners[i].position = {cx + c * offsets[i][0] - s * offsets[i][1], cy + s * offsets[i][0] + c * offsets[i][1]};
        corners[i].color = colour;
        corners[i].tex_coord = {uvs[i][0], uvs[i][1]};
    }
}

const uint8_t* at(const LightPass& pass, int x, int y) { return pass.pixels() + y * pass.pitch() + 4 * x; }

int litPixels(const LightPass& pass) {
    int lit = 0;
    for (int y = 0; y < pass.height(); ++y)
        for (int x = 0; x < pass.width(); ++x) lit += at(pass, x, y)[0] != 0;
    return lit;
}

struct CoverCase {
    const char* what;
    std::array<SDL_FPoint, 4> at;              // top-left, top-right, bottom-right, bottom-left
    int lit;                                   // pixels the quad lights
    std::vector<std::pair<int, int>> inside;   // lit
    std::vector<std::pair<int, int>> outside;  // left black
    platform::PixelSpan cover;
};

class LightCover : public testing::TestWithParam<CoverCase> {};

TEST_P(LightCover, LightsThePixelsSdlWould) {
    const CoverCase& c = GetParam();
    LightPass pass;
    pass.begin(16, 12, {});
    SDL_Vertex corners[4];
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) corners[i] = {c.at[size_t(i)], {255, 255, 255, 255}, {uvs[i][0], uvs[i][1]}};
    pass.fill(corners, kWhite);
    EXPECT_EQ(litPixels(pass), c.lit);
    for (auto [x, y] : c.inside) EXPECT_EQ(at(pass, x, y)[0], 255) << x << ", " << y;
    for (auto [x, y] : c.outside) EXPECT_EQ(at(pass, x, y)[0], 0) << x << ", " << y;
    EXPECT_EQ(pass.cover().left, c.cover.left);
    EXPECT_EQ(pass.cover().top, c.cover.top);
    EXPECT_EQ(pass.cover().right, c.cover.right);
    EXPECT_EQ(pass.cover().bottom, c.cover.bottom);
}

constexpr std::array<SDL_FPoint, 4> box(float left, float top, float right, float bottom) {
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

INSTANTIATE_TEST_SUITE_P(
    Table, LightCover,
    testing::Values(
        // Edges on whole pixels: exactly the pixels inside, none beside them.
        CoverCase{"upright", box(4, 4, 8, 6), 8, {{4, 4}, {7, 5}}, {{3, 4}, {8, 4}, {4, 3}, {4, 6}}, {4, 4, 8, 6}},
        // SDL copies an upright quad as a rectangle whose place and size it cuts to whole
        // pixels (4.8 wide is 4); of a turned one it cuts the corners (3.7 to 8.5 is 3 to 8).
        // The cover is the bounds either way.
        CoverCase{"upright, place and size cut",
                  box(3.7f, 4.2f, 8.5f, 6.8f),
                  8,
                  {{3, 4}, {6, 5}},
                  {{7, 4}, {3, 6}},
                  {3, 4, 9, 7}},
        CoverCase{"barely turned, corners cut",
                  {{{3.7f, 4.2f}, {8.5f, 4.25f}, {8.5f, 6.8f}, {3.7f, 6.75f}}},
                  10,
                  {{3, 4}, {7, 5}},
                  {{8, 4}, {3, 6}},
                  {3, 4, 9, 7}},
        // A diamond about (8, 6): the centres with |dx| + |dy| < 4, and those on its two left
        // edges, by the top-left rule.
        CoverCase{"turned",
                  {{{8, 2}, {12, 6}, {8, 10}, {4, 6}}},
                  32,
                  {{8, 6}, {7, 2}, {4, 5}, {5, 7}},
                  {{8, 2}, {11, 6}, {8, 9}, {3, 5}, {4, 2}},
                  {4, 2, 12, 10}},
        // Off the buffer's edges: what lies inside is lit, the rest is cut away.
        CoverCase{"clipped top-left", box(-3, -2, 3, 2), 6, {{0, 0}, {2, 1}}, {{3, 0}, {0, 2}}, {0, 0, 3, 2}},
        CoverCase{"clipped bottom-right", box(14, 10, 18, 14), 4, {{14, 10}, {15, 11}}, {{13, 10}}, {14, 10, 16, 12}},
        CoverCase{"wholly outside", box(-12, 3, -8, 7), 0, {}, {{0, 5}}, {0, 0, 0, 0}},
        // Corners past what whole pixels can hold draw nothing rather than overflow.
        CoverCase{"far beyond the buffer", box(-3e9f, -3e9f, 3e9f, 3e9f), 0, {}, {{0, 0}}, {0, 0, 0, 0}},
        // Less than a pixel wide: SDL's copy has no width left.
        CoverCase{"thinner than a pixel", box(4.75f, 2, 5.25f, 8), 0, {}, {{4, 5}, {5, 5}}, {4, 2, 6, 8}}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ' || ch == '-' || ch == ',') ch = '_';
        return name;
    });

TEST(LightFill, ScalesTheTexelAsSdlDoesAndSaturates) {
    // Left texel orange and half transparent, right one opaque blue.
    const RgbaPicture picture{2, 1, {200, 100, 50, 128, 0, 0, 255, 255}};
    LightPass pass;
    // Red in the third byte, as in a frame of ARGB8888 pixels.
    pass.begin(2, 1, ChannelOrder{2, 1, 0});
    SDL_Vertex corners[4];
    rectangle(1, 0.5f, 2, 1, 0, {255, 128, 255, 255}, corners);
    pass.fill(corners, picture);
    // 200 * 128 / 255, then (100 * 128 / 255) * 128 / 255 and 50 * 128 / 255, each truncated.
    EXPECT_EQ(at(pass, 0, 0)[2], 100);
    EXPECT_EQ(at(pass, 0, 0)[1], 25);
    EXPECT_EQ(at(pass, 0, 0)[0], 25);
    EXPECT_EQ(at(pass, 0, 0)[3], 0) << "the fourth byte stays free";
    EXPECT_EQ(at(pass, 1, 0)[0], 255);
    EXPECT_EQ(at(pass, 1, 0)[1], 0);
    EXPECT_EQ(at(pass, 1, 0)[2], 0);

    // Mirrored by its texture coordinates, and added on what is there, up to white.
    std::swap(corners[0].tex_coord, corners[1].tex_coord);
    std::swap(corners[3].tex_coord, corners[2].tex_coord);
    for (int i = 0; i < 3; ++i) pass.fill(corners, picture);
    EXPECT_EQ(at(pass, 0, 0)[0], 255);
    EXPECT_EQ(at(pass, 0, 0)[2], 100);
    EXPECT_EQ(at(pass, 1, 0)[2], 255);
    EXPECT_EQ(at(pass, 1, 0)[1], 75);

    // A new pass starts black.
    pass.begin(2, 1, {});
    EXPECT_EQ(litPixels(pass), 0);
    EXPECT_TRUE(pass.cover().isEmpty());
}

// Upright, a picture is stretched smoothly from texel centre to texel centre, its edge texels
// held beyond them; turned, each pixel takes one texel.
TEST(LightFill, StretchesUprightPicturesSmoothlyAndTurnedOnesTexelByTexel) {
    const RgbaPicture picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    LightPass pass;
    pass.begin(4, 4, {});
    SDL_Vertex corners[4];
    rectangle(2, 0.5f, 4, 1, 0, {255, 255, 255, 255}, corners);
    pass.fill(corners, picture);
    const int red[4] = {255, 191, 63, 0}, blue[4] = {0, 63, 191, 255};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(at(pass, x, 0)[0], red[x]) << x;
        EXPECT_EQ(at(pass, x, 0)[2], blue[x]) << x;
    }
    // Turned, each pixel takes one texel, never a mix, of the texels 0 up to 2 (SDL moves the
    // far edge in by one): red or green.
    const RgbaPicture three{3, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255}};
    pass.begin(16, 12, {});
    const SDL_FPoint diamond[4] = {{8, 2}, {12, 6}, {8, 10}, {4, 6}};
    for (int i = 0; i < 4; ++i) corners[i].position = diamond[i];
    pass.fill(corners, three);
    int reds = 0, greens = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint8_t* p = at(pass, x, y);
            reds += p[0] == 255 && p[1] == 0 && p[2] == 0;
            greens += p[0] == 0 && p[1] == 255 && p[2] == 0;
        }
    EXPECT_GT(reds, 0);
    EXPECT_GT(greens, 0);
    EXPECT_EQ(reds + greens, 32);
}

// A frame of w x h pixels of one colour, its rows padded with guard bytes that must stay.
struct Frame {
    static constexpr int kGuard = 8;
    int width, height;
    std::vector<uint8_t> bytes;
    Frame(int w, int h, uint8_t value, uint8_t alpha) : width(w), height(h), bytes(size_t(pitch() * h), 0xee) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = pixel(x, y);
                p[0] = p[1] = p[2] = value;
                p[3] = alpha;
            }
    }
    int pitch() const { return 4 * width + kGuard; }
    uint8_t* pixel(int x, int y) { return bytes.data() + y * pitch() + 4 * x; }
    bool guardsKept() const {
        for (int y = 0; y < height; ++y)
            for (int i = 0; i < kGuard; ++i)
                if (bytes[size_t(y * pitch() + 4 * width + i)] != 0xee) return false;
        return true;
    }
};

struct DoubleCase {
    const char* what;
    int litX, litY;  // the one pixel lit, 160 in each colour, of a 3 x 3 pass all covered
    int frameW, frameH;
    uint8_t base;
    std::vector<std::array<int, 3>> expected;  // x, y, the frame's first channel after
};

class LightDoubled : public testing::TestWithParam<DoubleCase> {};

TEST_P(LightDoubled, AddsThePassStretchedTwiceWithLinearWeights) {
    const DoubleCase& c = GetParam();
    RgbaPicture picture{3, 3, std::vector<uint8_t>(36, 0)};
    for (int i = 0; i < 4; ++i) picture.pixels[size_t(4 * (3 * c.litY + c.litX) + i)] = i < 3 ? 160 : 255;
    LightPass pass;
    pass.begin(3, 3, {});
    SDL_Vertex corners[4];
    rectangle(1.5f, 1.5f, 3, 3, 0, {255, 255, 255, 255}, corners);
    pass.fill(corners, picture);
    Frame frame(c.frameW, c.frameH, c.base, 77);
    pass.addOnto(frame.bytes.data(), frame.pitch(), frame.width, frame.height);
    for (auto [x, y, value] : c.expected) {
        EXPECT_EQ(frame.pixel(x, y)[0], value) << x << ", " << y;
        EXPECT_EQ(frame.pixel(x, y)[2], value) << x << ", " << y;
        EXPECT_EQ(frame.pixel(x, y)[3], 77) << "the frame's alpha stays";
    }
    EXPECT_TRUE(frame.guardsKept());
}

INSTANTIATE_TEST_SUITE_P(
    Table, LightDoubled,
    testing::Values(
        // 160 weighed 9, 3 and 1 sixteenths by the distance of the doubled pixel's centre.
        DoubleCase{"middle",
                   1,
                   1,
                   6,
                   6,
                   10,
                   {{2, 2, 100},
                    {3, 3, 100},
                    {2, 1, 40},
                    {1, 2, 40},
                    {1, 1, 20},
                    {4, 4, 20},
                    {0, 0, 10},
                    {5, 5, 10},
                    {0, 2, 10}}},
        DoubleCase{"saturating", 1, 1, 6, 6, 200, {{2, 2, 255}, {2, 1, 230}, {1, 1, 210}}},
        // An odd frame ends half-way into the pass's last pixel; the edge repeats outwards.
        // An odd frame ends half-way into the pass's last pixel; the edges repeat outwards.
        DoubleCase{"odd frame", 2, 2, 5, 5, 0, {{4, 4, 90}, {3, 3, 10}, {4, 3, 30}, {2, 4, 0}}},
        // At the pass's edges the edge pixel repeats outwards.
        DoubleCase{"lit far corner", 2, 2, 6, 6, 0, {{5, 5, 160}, {4, 5, 120}, {4, 4, 90}}},
        DoubleCase{"lit near corner", 0, 0, 6, 6, 0, {{0, 0, 160}, {1, 1, 90}, {2, 2, 10}, {0, 2, 40}, {3, 3, 0}}}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ' || ch == ',') ch = '_';
        return name;
    });

TEST(LightDoubled, AQuarterPassAddsOntoTheHalfPassAndWidensItsCover) {
    LightPass quarter, half;
    quarter.begin(3, 3, {});
    half.begin(5, 5, {});
    SDL_Vertex corners[4];
    rectangle(2.5f, 2.5f, 1, 1, 0, {160, 160, 160, 255}, corners);
    quarter.fill(corners, kWhite);
    rectangle(0.5f, 0.5f, 1, 1, 0, {50, 50, 50, 255}, corners);
    half.fill(corners, kWhite);
    quarter.addOnto(half);
    // Sampled within its cover: the lit pixel all over its doubles.
    EXPECT_EQ(at(half, 4, 4)[0], 160);
    EXPECT_EQ(at(half, 0, 0)[0], 50);
    EXPECT_EQ(half.cover().left, 0);
    EXPECT_EQ(half.cover().top, 0);
    EXPECT_EQ(half.cover().right, 5);
    EXPECT_EQ(half.cover().bottom, 5);
    EXPECT_EQ(at(half, 3, 3)[0], 0) << "the quarter's light stays within its cover";
    // What the half pass then adds onto the frame includes the quarter's light.
    Frame frame(10, 10, 0, 255);
    half.addOnto(frame.bytes.data(), frame.pitch(), frame.width, frame.height);
    EXPECT_GT(frame.pixel(9, 9)[0], 0);
    // The next frame's half pass starts black where the quarter's light was.
    half.begin(5, 5, {});
    EXPECT_EQ(at(half, 4, 4)[0], 0);
}

TEST(LightChannelOrder, ReadsWhereTheColoursLieOrRefuses) {
    struct Case {
        Uint32 format;
        bool usable;
        ChannelOrder order;
    };
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    for (const Case& c : {Case{SDL_PIXELFORMAT_RGBA32, true, {0, 1, 2}}, Case{SDL_PIXELFORMAT_BGRA32, true, {2, 1, 0}},
                          Case{SDL_PIXELFORMAT_ARGB8888, true, little ? ChannelOrder{2, 1, 0} : ChannelOrder{1, 2, 3}},
                          Case{SDL_PIXELFORMAT_RGB888, true, little ? ChannelOrder{2, 1, 0} : ChannelOrder{1, 2, 3}},
                          Case{SDL_PIXELFORMAT_RGB565, false, {}}, Case{SDL_PIXELFORMAT_ARGB2101010, false, {}}}) {
        SDL_PixelFormat* format = SDL_AllocFormat(c.format);
        ASSERT_NE(format, nullptr);
        ChannelOrder order;
        EXPECT_EQ(platform::channelOrderOf(*format, order), c.usable) << SDL_GetPixelFormatName(c.format);
        if (c.usable) {
            EXPECT_EQ(order.red, c.order.red) << SDL_GetPixelFormatName(c.format);
            EXPECT_EQ(order.green, c.order.green);
            EXPECT_EQ(order.blue, c.order.blue);
        }
        SDL_FreeFormat(format);
    }
}

}  // namespace
}  // namespace platformtest
