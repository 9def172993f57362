// The renderer on a headless platform: pictures and their @2x variants, placeholders for
// missing pictures, the quads of a frame as they land in the saved PNG, texts and the
// eviction of texts that are no longer drawn.
#include "platform/sdlRenderer.hpp"

#include <cstdio>
#include <set>

#include "platform/rawDrawBaseline.hpp"
#include "platform/sdlPlatform.hpp"
#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr engine::Color kBlack{0, 0, 0, 1};

class HeadlessRendererTest : public testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 200;

    HeadlessRendererTest() {
        writePng(dir.path("content/images/halves.png"), 20, 10, kRed, kBlue);
        writePng(dir.path("content/images/both.png"), 4, 4, kRed);
        writePng(dir.path("content/images/both@2x.png"), 8, 8, kGreen);
        writeBytes(dir.path("content/images/broken.png"), "these bytes are no picture");
        writeBytes(dir.path("content/fontmap.json"), R"({"RoundStyleBasic": "fonts/DejaVuSans.ttf"})");
        std::filesystem::create_directories(dir.path("content/fonts"));
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   dir.path("content/fonts/DejaVuSans.ttf"));
        log.setRecording(true);
        platform::PlatformDef def;
        def.headless = true;
        def.windowWidth = kWidth;
        def.windowHeight = kHeight;
        def.contentDir = dir.path("content");
        def.documentsDir = dir.path("documents");
        sdl = std::make_unique<platform::SdlPlatform>(def, log);
    }

    engine::Renderer& renderer() { return sdl->platform().renderer; }

    // Draws one frame of `quads` on black and reads it back from the saved PNG.
    std::unique_ptr<PictureReader> frameOf(const std::vector<engine::DrawQuad>& quads) {
        renderer().beginFrame(kBlack);
        renderer().draw(quads.data(), quads.size());
        renderer().endFrame();
        const std::string path = dir.path("frame.png");
        EXPECT_TRUE(renderer().saveFrame(path));
        return std::make_unique<PictureReader>(path);
    }

    engine::DrawQuad quad(engine::TextureId texture, engine::Rect dst, engine::Color tint = {}) {
        engine::DrawQuad q;
        q.texture = texture;
        q.dst = dst;
        q.tint = tint;
        return q;
    }

    TempDir dir;
    engine::Log log{[](const std::string&) {}};
    std::unique_ptr<platform::SdlPlatform> sdl;
};

TEST_F(HeadlessRendererTest, StartsWithoutAVideoDriver) {
    ASSERT_TRUE(sdl->isReady());
    EXPECT_TRUE(sdl->isHeadless());
    EXPECT_EQ(renderer().outputSize().x, kWidth);
    EXPECT_EQ(renderer().outputSize().y, kHeight);
    EXPECT_EQ(sdl->screenHeightPixels(), kHeight);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(HeadlessRendererTest, CachesPicturesAndPicksDoubleResolutionFilesFromTwoPixelsAUnit) {
    engine::TextureInfo plain = renderer().texture("images/both.png");
    EXPECT_EQ(renderer().texture("images/both.png").id, plain.id);
    EXPECT_EQ(plain.width, 4);
    renderer().setContentScale(2);
    engine::TextureInfo doubled = renderer().texture("images/both.png");
    EXPECT_NE(doubled.id, plain.id);
    EXPECT_EQ(doubled.width, 8);
    EXPECT_EQ(doubled.height, 8);
    EXPECT_EQ(renderer().texture("images/halves.png").width, 20);  // there is no @2x file
    renderer().setContentScale(1.99f);
    EXPECT_EQ(renderer().texture("images/both.png").id, plain.id);
}

TEST_F(HeadlessRendererTest, MissingOrBrokenPictureIsAPlaceholderReportedOncePerPath) {
    engine::TextureInfo missing = renderer().texture("images/missing.png");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(renderer().texture("images/missing.png").id, missing.id);
    engine::TextureInfo broken = renderer().texture("images/broken.png");
    renderer().texture("images/broken.png");
    renderer().setContentScale(2);
    renderer().texture("images/missing.png");

    EXPECT_NE(missing.id, 0u);
    EXPECT_EQ(broken.id, missing.id);
    ASSERT_EQ(log.recorded().size(), 2u);
    EXPECT_NE(log.recorded()[0].find("images/missing.png"), std::string::npos);
    EXPECT_NE(log.recorded()[1].find("images/broken.png"), std::string::npos);

    // Drawn over the whole frame it shows its magenta and black squares.
    auto frame = frameOf({quad(missing.id, {0, 0, float(kWidth), float(kHeight)})});
    std::set<std::string> colours;
    for (int x = 0; x < kWidth; x += 7) colours.insert(frame->at(x, kHeight / 3));
    EXPECT_TRUE(colours.contains("255,0,255"));
    EXPECT_TRUE(colours.contains("0,0,0"));
}

TEST_F(HeadlessRendererTest, SavedFrameShowsTintedQuadsWhereTheyWereDrawn) {
    const engine::TextureId white = renderer().whiteTexture();
    auto frame = frameOf({
        quad(white, {20, 20, 100, 100}, {1, 0, 0, 1}), quad(white, {200, 20, 100, 100}, {0, 1, 0, 1}),
        quad(white, {70, 140, 100, 40}, {0, 0, 1, 0.5f}),  // half-transparent blue on black
    });
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->width(), kWidth);
    EXPECT_EQ(frame->at(70, 70), "255,0,0");
    EXPECT_EQ(frame->at(250, 70), "0,255,0");
    EXPECT_EQ(frame->at(160, 70), "0,0,0");
    EXPECT_EQ(frame->at(100, 160), "0,0,128");
}

TEST_F(HeadlessRendererTest, AddBlendSumsColours) {
    const engine::TextureId white = renderer().whiteTexture();
    engine::DrawQuad over = quad(white, {20, 20, 100, 100}, {0, 0, 1, 1});
    over.blend = engine::BlendMode::add;
    auto frame = frameOf({quad(white, {20, 20, 100, 100}, {1, 0, 0, 1}), over});
    EXPECT_EQ(frame->at(70, 70), "255,0,255");
}

TEST_F(HeadlessRendererTest, SourcePartFlipAndRotationPlaceTexturePixels) {
    const engine::TextureId halves = renderer().texture("images/halves.png").id;  // red | blue
    engine::DrawQuad rightHalf = quad(halves, {0, 0, 100, 50});
    rightHalf.src = {10, 0, 10, 10};
    engine::DrawQuad flipped = quad(halves, {0, 100, 100, 50});
    flipped.flipX = true;
    engine::DrawQuad turned = quad(halves, {160, 100, 120, 40});  // centre (220, 120)
    turned.angleDeg = 90;                                         // clockwise: the left (red) half ends up on top
    auto frame = frameOf({rightHalf, flipped, turned});
    EXPECT_EQ(frame->at(10, 25), "0,0,255");
    EXPECT_EQ(frame->at(20, 125), "0,0,255");
    EXPECT_EQ(frame->at(80, 125), "255,0,0");
    EXPECT_EQ(frame->at(220, 80), "255,0,0");
    EXPECT_EQ(frame->at(220, 160), "0,0,255");
    EXPECT_EQ(frame->at(170, 120), "0,0,0");  // inside the unturned rectangle only
}

// Pictures drawn at one size frame after frame are stretched once and then copied 1:1: the
// frames must not change by it, at fractional places and sizes, tinted, see-through or cut
// off by the frame's edge.
TEST_F(HeadlessRendererTest, PicturesStretchedOnceLookAsStretchedEveryFrame) {
    const engine::TextureId halves = renderer().texture("images/halves.png").id;
    engine::DrawQuad part = quad(halves, {150.5f, 20.25f, 77.7f, 41.3f}, {1, 1, 1, 1});
    part.src = {5, 0, 12, 10};
    const std::vector<engine::DrawQuad> quads = {quad(halves, {10.5f, 3.7f, 101.6f, 50.4f}),
                                                 quad(halves, {40.2f, 30.9f, 90.3f, 61.1f}, {0.5f, 1, 0.25f, 0.6f}),
                                                 quad(halves, {260.6f, 150.2f, 120.5f, 90.5f}), part};
    auto stretchedNow = frameOf(quads);
    for (int frame = 0; frame < 3; ++frame) frameOf(quads);
    EXPECT_EQ(sdl->sdlRenderer().scaledCopyCount(), quads.size());
    auto stretchedBefore = frameOf(quads);
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y) ASSERT_EQ(stretchedBefore->at(x, y), stretchedNow->at(x, y)) << x << "," << y;
}

// Turned particles that add light and are drawn at twice their picture's size or more are
// filled at half the resolution and then added: the light lands where the turned quad is,
// as much of it as drawing at full size would add, and nothing lands elsewhere.
TEST_F(HeadlessRendererTest, MagnifiedTurnedLightIsAddedWhereTheQuadIs) {
    const engine::TextureId white = renderer().whiteTexture();
    engine::DrawQuad light = quad(white, {100, 50, 80, 60}, {0, 0.5f, 0, 1});  // centre (140, 80)
    light.blend = engine::BlendMode::add;
    light.angleDeg = 90;  // now 60 wide and 80 tall
    engine::DrawQuad later = quad(white, {0, 150, 40, 40}, {0, 0, 1, 1});
    auto frame = frameOf({quad(white, {0, 0, float(kWidth), float(kHeight)}, {1, 0, 0, 1}), light, later});
    EXPECT_EQ(frame->at(140, 80), "255,128,0");
    EXPECT_EQ(frame->at(140, 45), "255,128,0");  // above the unturned quad
    EXPECT_EQ(frame->at(105, 80), "255,0,0");    // beside the turned one
    EXPECT_EQ(frame->at(140, 125), "255,0,0");
    EXPECT_EQ(frame->at(20, 170), "0,0,255");  // what follows is drawn over it, at full size
}

// Light adds up in any order: a fine quad that adds light between magnified ones is drawn
// after their pass, at full resolution with its sharp edges, and adds onto their light.
TEST_F(HeadlessRendererTest, FineLightAmongMagnifiedLightAddsAtFullResolution) {
    const engine::TextureId white = renderer().whiteTexture();
    const engine::TextureId halves = renderer().texture("images/halves.png").id;  // red | blue
    engine::DrawQuad glow = quad(halves, {0, 0, 200, 100});
    glow.blend = engine::BlendMode::add;
    engine::DrawQuad fine = quad(white, {41, 21, 19, 17}, {0, 1, 0, 1});
    fine.blend = engine::BlendMode::add;
    engine::DrawQuad laterGlow = glow;
    laterGlow.dst = {0, 100, 200, 100};
    auto frame = frameOf({glow, fine, laterGlow});
    EXPECT_EQ(frame->at(50, 30), "255,255,0");
    EXPECT_EQ(frame->at(41, 21), "255,255,0");
    EXPECT_EQ(frame->at(40, 21), "255,0,0");
    EXPECT_EQ(frame->at(59, 37), "255,255,0");
    EXPECT_EQ(frame->at(60, 37), "255,0,0");
    EXPECT_EQ(frame->at(150, 50), "0,0,255");
    EXPECT_EQ(frame->at(20, 150), "255,0,0");
}

TEST_F(HeadlessRendererTest, UnknownTextureIdsDrawNothing) {
    auto frame = frameOf({quad(0, {0, 0, 100, 100}), quad(0xfffff, {0, 0, 100, 100})});
    EXPECT_EQ(frame->at(50, 50), "0,0,0");
}

// The draw benchmark's plain loop must do the renderer's work, or its ratio compares
// unequal things: the same quads give the same frame, tint, opacity, blend, part, turn and
// mirror included, and what the renderer leaves out the baseline leaves out.
TEST_F(HeadlessRendererTest, RawBaselineDrawsWhatTheRendererDraws) {
    const engine::TextureId halves = renderer().texture("images/halves.png").id;
    const engine::TextureId white = renderer().whiteTexture();
    engine::DrawQuad part = quad(halves, {0, 0, 100, 100}, {0, 1, 0.5f, 0.75f});
    part.src = {0, 0, 10, 10};
    engine::DrawQuad added = quad(white, {50, 50, 100, 100}, {0.25f, 0.5f, 0, 1});
    added.blend = engine::BlendMode::add;
    engine::DrawQuad screened = quad(halves, {120, 20, 100, 60}, {1, 1, 1, 0.5f});
    screened.blend = engine::BlendMode::screen;
    engine::DrawQuad turned = quad(halves, {160, 100, 120, 40}, {1, 0.5f, 1, 1});
    turned.angleDeg = 30;
    turned.blend = engine::BlendMode::add;
    engine::DrawQuad turnedSign = quad(halves, {20, 60, 60, 20});
    turnedSign.angleDeg = 45;
    engine::DrawQuad mirrored = quad(halves, {0, 150, 100, 50});
    mirrored.flipX = true;
    mirrored.flipY = true;
    const std::vector<engine::DrawQuad> quads = {part,
                                                 added,
                                                 screened,
                                                 turned,
                                                 turnedSign,
                                                 mirrored,
                                                 quad(0, {0, 0, 50, 50}),
                                                 quad(white, {10, 10, 30, 30}, {1, 1, 1, 0})};

    auto drawn = frameOf(quads);
    platform::RawDrawBaseline baseline(*sdl, quads);
    EXPECT_EQ(baseline.size(), 6u);
    baseline.drawFrame(kBlack);
    ASSERT_TRUE(renderer().saveFrame(dir.path("raw.png")));
    PictureReader raw(dir.path("raw.png"));
    // Quads come out the same to the pixel, but for the magnified ones that add light: the
    // software renderer fills those as triangles at half the resolution where the plain
    // loop copies them (the turned one by turning a copy), the same picture in the same
    // place apart from the filtering at its edges and the red and blue halves' border.
    const SDL_Rect lightBounds[] = {{150, 65, 140, 110}, {116, 16, 108, 68}};
    for (const SDL_Rect& bounds : lightBounds) {
        double difference = 0;
        int samples = 0;
        for (int x = 0; x < kWidth; x += 3) {
            for (int y = 0; y < kHeight; y += 3) {
                const SDL_Point at{x, y};
                if (!SDL_PointInRect(&at, &bounds)) continue;
                int a[3], b[3];
                std::sscanf(raw.at(x, y).c_str(), "%d,%d,%d", &a[0], &a[1], &a[2]);
                std::sscanf(drawn->at(x, y).c_str(), "%d,%d,%d", &b[0], &b[1], &b[2]);
                for (int c = 0; c < 3; ++c) difference += std::abs(a[c] - b[c]) / 3.0;
                ++samples;
            }
        }
        EXPECT_LT(difference / samples, 4.0) << bounds.x << "," << bounds.y;
    }
    for (int x = 0; x < kWidth; x += 3) {
        for (int y = 0; y < kHeight; y += 3) {
            const SDL_Point at{x, y};
            const bool inLight = SDL_PointInRect(&at, &lightBounds[0]) || SDL_PointInRect(&at, &lightBounds[1]);
            if (!inLight) {
                ASSERT_EQ(raw.at(x, y), drawn->at(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(drawn->at(194, 105), "255,0,0");  // halfway out along the turned quad: its red half
    EXPECT_EQ(drawn->at(246, 135), "0,0,255");  // and its blue half, each added onto black
}

// Rectangles of the white texture are filled, and pictures without alpha at full opacity are
// copied unblended: both to the same pixels, alpha included, as the plain loop's blended copies,
// at whole and fractional places, partly outside the frame, tinted, over what was drawn before.
TEST_F(HeadlessRendererTest, FillsAndUnblendedCopiesDrawWhatBlendedCopiesDraw) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    for (int y = 0; y < rgb->h; ++y)
        for (int x = 0; x < rgb->w; ++x) {
            Uint8* p = static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
            p[0] = Uint8(x * 4), p[1] = Uint8(y * 6), p[2] = Uint8(255 - x * 2);
        }
    IMG_SavePNG(rgb, dir.path("content/images/opaque.png").c_str());
    SDL_FreeSurface(rgb);
    const engine::TextureId opaque = renderer().texture("images/opaque.png").id;
    Uint32 format = 0;
    auto& sdlRenderer = static_cast<platform::SdlRenderer&>(renderer());
    SDL_QueryTexture(sdlRenderer.sdlTexture(opaque), &format, nullptr, nullptr, nullptr);
    ASSERT_FALSE(SDL_ISPIXELFORMAT_ALPHA(format)) << SDL_GetPixelFormatName(format);

    const engine::TextureId white = renderer().whiteTexture();
    const engine::TextureId halves = renderer().texture("images/halves.png").id;
    auto added = [&](engine::DrawQuad q) {
        q.blend = engine::BlendMode::add;
        return q;
    };
    const std::vector<engine::DrawQuad> quads = {
        quad(halves, {0, 0, float(kWidth), float(kHeight)}, {1, 1, 1, 0.6f}),
        quad(opaque, {10, 20, 60, 40}),
        quad(opaque, {80.5f, 20.25f, 60, 40}, {0.5f, 0.8f, 1, 1}),
        quad(opaque, {150, 20, 60, 40}, {1, 1, 1, 0.5f}),
        quad(opaque, {220, 10, 90, 70}),
        quad(opaque, {-30, 150, 60, 40}),
        quad(white, {0, 0, float(kWidth), float(kHeight)}, {0, 0, 0, 0.5f}),
        quad(white, {33.7f, 41.2f, 50.6f, 20.9f}, {0.2f, 0.4f, 0.6f, 0.3f}),
        added(quad(white, {100.4f, 90.6f, 70.3f, 30.2f}, {0.3f, 0.2f, 0.1f, 0.8f})),
        quad(white, {-20, -10, 60, 40}, {1, 0.9f, 0.1f, 1}),
        quad(white, {290.5f, 180.5f, 60, 40}, {0.1f, 1, 0.5f, 0.7f}),
        added(quad(white, {200, 120, 200, 200}, {1, 1, 1, 0.25f})),
    };
    frameOf(quads);
    platform::RawDrawBaseline baseline(*sdl, quads);
    ASSERT_EQ(baseline.size(), quads.size());
    baseline.drawFrame(kBlack);
    ASSERT_TRUE(renderer().saveFrame(dir.path("raw.png")));
    // The same encoder writes both: the same bytes are the same pixels.
    EXPECT_TRUE(readBytes(dir.path("frame.png")) == readBytes(dir.path("raw.png")));
    PictureReader drawn(dir.path("frame.png")), raw(dir.path("raw.png"));
    for (int x = 0; x < kWidth; x += 5)
        for (int y = 0; y < kHeight; y += 5) ASSERT_EQ(drawn.at(x, y), raw.at(x, y)) << x << "," << y;
}

TEST_F(HeadlessRendererTest, TextsAreWhiteCachedAndWrapped) {
    engine::TextStyle style{"RoundStyleBasic", 24};
    engine::TextureInfo hello = renderer().textTexture("Hello there", style);
    ASSERT_NE(hello.id, 0u);
    EXPECT_EQ(renderer().textTexture("Hello there", style).id, hello.id);
    engine::Vec2 size = renderer().measureText("Hello there", style);
    EXPECT_EQ(size.x, float(hello.width));
    EXPECT_EQ(size.y, float(hello.height));

    engine::TextStyle narrow = style;
    narrow.wrapWidth = 80;
    engine::Vec2 wrapped = renderer().measureText("Hello there", narrow);
    EXPECT_LE(wrapped.x, 80);
    EXPECT_GE(wrapped.y, 2 * size.y * 0.9f);
    EXPECT_GT(renderer().measureText("Hello\nthere", style).y, size.y * 1.5f);
    EXPECT_EQ(renderer().textTexture("", style).id, 0u);
    EXPECT_EQ(renderer().measureText("", style).x, 0);

    auto frame = frameOf({quad(hello.id, {0, 0, float(hello.width), float(hello.height)})});
    bool white = false;
    for (int x = 0; x < hello.width && !white; ++x)
        for (int y = 0; y < hello.height && !white; ++y) white = frame->at(x, y) == "255,255,255";
    EXPECT_TRUE(white);
    EXPECT_TRUE(log.recorded().empty());
}

TEST_F(HeadlessRendererTest, UnknownFontFallsBackWithOneLinePerName) {
    engine::TextStyle style{"NoSuchFont", 20};
    EXPECT_NE(renderer().textTexture("one", style).id, 0u);
    EXPECT_NE(renderer().textTexture("two", style).id, 0u);
    EXPECT_NE(renderer().textTexture("three", {"AnotherFont", 30}).id, 0u);
    ASSERT_EQ(log.recorded().size(), 2u);
    EXPECT_NE(log.recorded()[0].find("NoSuchFont"), std::string::npos);
    EXPECT_NE(log.recorded()[1].find("AnotherFont"), std::string::npos);
}

TEST_F(HeadlessRendererTest, TextsNotDrawnForAWhileAreDropped) {
    engine::TextStyle style{"RoundStyleBasic", 20};
    auto& sdlRenderer = sdl->sdlRenderer();
    engine::TextureInfo shown = renderer().textTexture("shown", style);
    engine::TextureInfo asked = renderer().textTexture("asked for", style);
    engine::TextureInfo forgotten = renderer().textTexture("forgotten", style);
    for (int frame = 0; frame < 2 * int(platform::TextCache::kIdleFrames); ++frame) {
        // One text is drawn every frame, one is only asked for, one is left alone.
        engine::DrawQuad q = quad(shown.id, {0, 0, 10, 10});
        renderer().beginFrame(kBlack);
        renderer().textTexture("asked for", style);
        renderer().draw(&q, 1);
        renderer().endFrame();
    }
    EXPECT_EQ(sdlRenderer.cachedTextCount(), 2u);
    EXPECT_NE(sdlRenderer.sdlTexture(shown.id), nullptr);
    EXPECT_NE(sdlRenderer.sdlTexture(asked.id), nullptr);
    EXPECT_EQ(sdlRenderer.sdlTexture(forgotten.id), nullptr);
    // Asked for again, it is made anew under a fresh id.
    engine::TextureInfo again = renderer().textTexture("forgotten", style);
    EXPECT_NE(again.id, forgotten.id);
    EXPECT_NE(sdlRenderer.sdlTexture(again.id), nullptr);
}

}  // namespace
}  // namespace platformtest
