// The accelerated renderer in a real window: quads of pictures with transparent borders
// (trimmed to what they show), turned, mirrored, faded, sheet frames beside each other,
// opaque runs drawn unblended and large pictures on textures of their own, against the same quads copied one by one
// with SDL's own SDL_RenderCopyExF from a texture of each picture's own. Both frames are read back before they are
// presented and must match but for the rounding of the edges. Runs under a virtual display; without a display or an
// accelerated renderer there is nothing to check and the test says so and skips.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/pngFile.hpp"
#include "platform/sdlPlatform.hpp"
#include "platform/sdlRenderer.hpp"

namespace windowtest {
namespace {

constexpr int kWidth = 320, kHeight = 200;
constexpr engine::Color kClear{0.1f, 0.15f, 0.2f, 1};

// Writes a w × h picture whose pixel (x, y) is `paint(x, y)` as 0xAARRGGBB.
template <typename Paint>
void writePicture(const std::string& path, int w, int h, Paint paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = paint(x, y);
    }
    ASSERT_TRUE(platform::writePng(s, path));
    SDL_FreeSurface(s);
}

Uint32 argb(int a, int r, int g, int b) { return Uint32(a) << 24 | Uint32(r) << 16 | Uint32(g) << 8 | Uint32(b); }

// Pictures whose left, right, top and bottom differ, so that a mirror or a turn taken wrongly
// moves colour: a sign with transparent borders of four widths and a soft edge, a two-frame
// sheet whose first frame touches the second, and an opaque tile.
void writeContent(const std::string& dir) {
    writePicture(dir + "/sign.png", 48, 32, [](int x, int y) {
        if (x < 3 || x >= 39 || y < 6 || y >= 30) return argb(0, 255, 255, 255);
        const int alpha = x == 3 || y == 6 ? 120 : 255;
        return argb(alpha, 40 + x * 5, 200 - y * 5, x < 20 && y < 16 ? 230 : 30);
    });
    writePicture(dir + "/sheet.png", 64, 32, [](int x, int y) {
        const int frameX = x % 32;
        // Frame 0 reaches its right edge, beside transparent pixels of frame 1: filtering at
        // frame 1's edge blends in a little of frame 0, as SDL's copy does.
        const bool inFrame0 = x < 32 && frameX >= 10 && y >= 4 && y < 26;
        const bool inFrame1 = x >= 32 && frameX >= 6 && frameX < 26 && y >= 12 && y < 30;
        if (!inFrame0 && !inFrame1) return argb(0, 0, 0, 0);
        return inFrame0 ? argb(255, 250, frameX * 7, 40) : argb(200, 30, 120, 100 + frameX * 7);
    });
    writePicture(dir + "/tile.png", 16, 16, [](int x, int y) { return argb(255, x * 15, y * 15, 128); });
    // Wider than a page takes, so textures of their own: one with see-through stripes, and a
    // photograph with no alpha channel at all.
    writePicture(dir + "/strip.png", 1100, 40,
                 [](int x, int y) { return argb(x / 50 % 2 ? 0 : 255, 200, x % 256, y * 6); });
    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 1100, 40, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(photo);
    for (int y = 0; y < photo->h; ++y) {
        Uint8* row = static_cast<Uint8*>(photo->pixels) + y * photo->pitch;
        for (int x = 0; x < photo->w; ++x) {
            row[3 * x] = Uint8(x % 256);
            row[3 * x + 1] = Uint8(y * 6);
            row[3 * x + 2] = 90;
        }
    }
    ASSERT_EQ(IMG_SaveJPG(photo, (dir + "/photo.jpg").c_str(), 95), 0);
    SDL_FreeSurface(photo);
}

struct Frame {
    std::vector<Uint32> pixels = std::vector<Uint32>(size_t(kWidth) * size_t(kHeight));
};

Frame readBack(SDL_Renderer* renderer) {
    Frame frame;
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(), kWidth * 4), 0)
        << SDL_GetError();
    return frame;
}

class TrimmedDraw : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
        std::filesystem::remove_all(m_content);
        std::filesystem::create_directories(m_content);
        writeContent(m_content);
        m_sdl = std::make_unique<platform::SdlPlatform>(
            platform::PlatformDef{.windowWidth = kWidth, .windowHeight = kHeight, .contentDir = m_content}, m_log);
        if (!m_sdl->isReady()) GTEST_SKIP() << "no window";
        if (m_sdl->rendererName() == "software") GTEST_SKIP() << "the window has no accelerated renderer";
        m_renderer = &m_sdl->sdlRenderer();
        ASSERT_GT(m_renderer->atlasPageCount(), 0);
    }
    void TearDown() override {
        m_sdl.reset();
        std::filesystem::remove_all(m_content);
    }

    engine::DrawQuad quad(const std::string& picture, engine::Rect dst, float angle = 0, bool flipX = false,
                          bool flipY = false, engine::Rect src = {}) {
        engine::DrawQuad q;
        q.texture = m_renderer->texture(picture).id;
        q.dst = dst;
        q.src = src;
        q.angleDeg = angle;
        q.flipX = flipX;
        q.flipY = flipY;
        return q;
    }

    Frame engineFrame(const std::vector<engine::DrawQuad>& quads) {
        m_renderer->beginFrame(kClear);
        m_renderer->draw(quads.data(), quads.size());
        Frame frame = readBack(m_renderer->sdlRenderer());
        m_renderer->endFrame();
        return frame;
    }

    // Each quad on its own, as a program without atlases draws it.
    Frame plainFrame(const std::vector<engine::DrawQuad>& quads) {
        SDL_Renderer* r = m_renderer->sdlRenderer();
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, Uint8(kClear.r * 255 + 0.5f), Uint8(kClear.g * 255 + 0.5f),
                               Uint8(kClear.b * 255 + 0.5f), 255);
        SDL_RenderClear(r);
        for (const engine::DrawQuad& q : quads) {
            const platform::SdlRenderer::QuadSettings set = m_renderer->plainQuadSettings(q);
            if (!set.region.texture) continue;
            SDL_Texture* texture = set.region.texture;
            const SDL_Rect src = platform::sourcePixels(q, set.region);
            const SDL_FRect dst{q.dst.x, q.dst.y, q.dst.width, q.dst.height};
            const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_SetTextureColorMod(texture, set.red, set.green, set.blue);
            SDL_SetTextureAlphaMod(texture, set.alpha);
            SDL_SetTextureBlendMode(texture, SDL_BlendMode(set.blendMode));
            SDL_RenderCopyExF(r, texture, &src, &dst, q.angleDeg, nullptr, SDL_RendererFlip(flip));
        }
        Frame frame = readBack(r);
        SDL_RenderPresent(r);
        return frame;
    }

    std::string m_content = (std::filesystem::temp_directory_path()
                             / ("wyldmere-trimmed-draw-" + std::to_string(::getpid())))
                                .string();
    engine::Log m_log{[](const std::string&) {}};
    std::unique_ptr<platform::SdlPlatform> m_sdl;
    platform::SdlRenderer* m_renderer = nullptr;
};

struct Difference {
    double mean = 0;    // of the colour channels, 0..255
    int farPixels = 0;  // pixels with a channel more than kFar apart
};
constexpr int kFar = 24;

Difference difference(const Frame& a, const Frame& b) {
    Difference d;
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        int most = 0;
        for (int shift : {0, 8, 16}) {
            const int delta = std::abs(int(a.pixels[i] >> shift & 0xff) - int(b.pixels[i] >> shift & 0xff));
            sum += delta;
            most = std::max(most, delta);
        }
        if (most > kFar) ++d.farPixels;
    }
    d.mean = sum / double(a.pixels.size() * 3);
    return d;
}

// Where the copies and the triangles may part: the pixels along a quad's edge, which each
// rasterises by its own rounding of the corners. A mirror or a cut taken wrongly moves whole
// blocks of colour, hundreds of pixels.
constexpr double kMeanLimit = 0.5;
constexpr int kFarLimit = 20;

TEST_F(TrimmedDraw, MatchesSdlsOwnCopiesOfEachPicture) {
    engine::DrawQuad faded = quad("sign.png", {200, 20, 60, 40}, 15);
    faded.tint = {1, 0.6f, 0.8f, 0.5f};
    engine::DrawQuad photoFaded = quad("photo.jpg", {20, 60, 300, 30}, 5);
    photoFaded.tint.a = 0.6f;
    const std::vector<engine::DrawQuad> quads{
        quad("tile.png", {0, 0, 320, 200}),  // an opaque run alone: unblended
        quad("photo.jpg", {0, 20, 320, 30}, 0, true),
        photoFaded,
        quad("strip.png", {0, 120, 320, 30}, 0, false, true),
        quad("sign.png", {10, 10, 96, 64}),
        quad("sign.png", {120, 10, 72, 48}, 30),
        quad("sign.png", {20, 90, 96, 64}, 0, true),
        quad("sign.png", {130, 80, 64, 80}, 90, false, true),
        quad("sign.png", {220, 70, 80, 60}, 200, true, true),
        faded,
        quad("sheet.png", {20, 150, 40, 40}, 0, false, false, {0, 0, 32, 32}),
        quad("sheet.png", {70, 150, 40, 40}, 45, true, false, {32, 0, 32, 32}),
        quad("sheet.png", {170, 96, 96, 96}, 0, false, false, {32, 0, 32, 32}),
        quad("sheet.png", {120, 150, 48, 48}, 10, false, false, {0, 0, 32, 32}),
        quad("tile.png", {250, 140, 32, 32}, 20),
        quad("tile.png", {270, 150, 40, 40}),
    };
    for (const engine::DrawQuad& q : quads) ASSERT_NE(q.texture, 0u);
    const Frame drawn = engineFrame(quads), copied = plainFrame(quads);
    const Difference d = difference(drawn, copied);
    EXPECT_LE(d.mean, kMeanLimit) << d.farPixels << " pixels far apart";
    EXPECT_LE(d.farPixels, kFarLimit) << "mean difference " << d.mean;
}

// A part of a picture with nothing to show draws nothing, and the frame stays as it was.
TEST_F(TrimmedDraw, AWhollyTransparentPartDrawsNothing) {
    const std::vector<engine::DrawQuad> quads{quad("sheet.png", {40, 40, 120, 120}, 30, false, false, {0, 0, 8, 32})};
    const Frame drawn = engineFrame(quads), cleared = engineFrame({});
    EXPECT_EQ(difference(drawn, cleared).farPixels, 0);
    EXPECT_EQ(difference(drawn, plainFrame(quads)).farPixels, 0);
}

}  // namespace
}  // namespace windowtest
