// Letterbox mapping of window pixels to content units for a table of window sizes,
// taps in the bars included, and the draw list placed inside the bars.
#include <gtest/gtest.h>

#include "engine/letterbox.hpp"
#include "fakePlatform.hpp"

using namespace engine;

namespace {

TEST(Letterbox, MapsWindowPixelsToContentForManyWindows) {
    struct Case {
        float contentW, contentH, windowW, windowH;
        Vec2 pixel;
        Vec2 content;
    };
    const Case cases[] = {
        {1280, 800, 1280, 800, {640, 400}, {640, 400}},   // exact fit
        {1280, 800, 2560, 1600, {2560, 0}, {1280, 0}},    // high-DPI, corner
        {1280, 800, 1600, 800, {160, 400}, {0, 400}},     // bars left and right: the left edge
        {1280, 800, 1600, 800, {80, 400}, {-80, 400}},    // a tap in the left bar
        {1280, 800, 1600, 800, {1560, 10}, {1400, 10}},   // a tap in the right bar
        {1280, 800, 1280, 1000, {640, 50}, {640, -50}},   // bars top and bottom: a tap in the top bar
        {960, 640, 1136, 640, {1048, 320}, {960, 320}},   // a phone-shaped window, right edge
        {960, 640, 2048, 1536, {1024, 768}, {480, 320}},  // a tablet: centre
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::fit(c.contentW, c.contentH, c.windowW, c.windowH);
        Vec2 got = box.toContent(c.pixel);
        EXPECT_NEAR(got.x, c.content.x, 0.01) << c.windowW << "x" << c.windowH;
        EXPECT_NEAR(got.y, c.content.y, 0.01) << c.windowW << "x" << c.windowH;
        Vec2 back = box.toWindow(got);
        EXPECT_NEAR(back.x, c.pixel.x, 0.01);
        EXPECT_NEAR(back.y, c.pixel.y, 0.01);
    }
}

TEST(Letterbox, VisibleRectCoversTheBars) {
    Rect r = Letterbox::fit(1280, 800, 1600, 800).visibleContentRect();
    EXPECT_FLOAT_EQ(r.x, -160);
    EXPECT_FLOAT_EQ(r.width, 1600);
    EXPECT_FLOAT_EQ(r.height, 800);
}

TEST(DrawList, ObjectsArePlacedThroughTheLetterbox) {
    enginetest::TestEngine t;
    t.fake.renderer.output = {1600, 800};
    auto border = t.engine.display().newRect(&t.engine.sceneRoot(), {-50, 400, 100, 800, {0.5f, 0.3f, 0.1f, 1}});
    auto child = t.engine.display().newRect(&t.engine.sceneRoot(), {640, 400, 100, 50});
    child->rotation = 90;
    child->alpha = 0.5f;
    t.engine.render();
    auto& frame = t.fake.renderer.lastFrame;
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_FLOAT_EQ(frame[0].dst.x, 60);  // drawn in the left bar
    EXPECT_FLOAT_EQ(frame[0].dst.width, 100);
    EXPECT_NEAR(frame[1].dst.x + frame[1].dst.width / 2, 800, 0.01);
    EXPECT_NEAR(frame[1].angleDeg, 90, 0.01);
    EXPECT_FLOAT_EQ(frame[1].tint.a, 0.5f);
}

TEST(DrawList, TrimmedSheetFramesSitInsideTheirUntrimmedBox) {
    enginetest::TestEngine t;
    // A 40 by 40 picture trimmed out of a 100 by 100 frame, 10 from its left and 20 from its top.
    auto sheet = ImageSheet::fromFrames("sheet.png", {{0, 0, 40, 40, 10, 20, 100, 100}}, 256, 256);
    auto image = t.engine.display().newImage(&t.engine.sceneRoot(), sheet, 1);
    image->x = 500;
    image->y = 300;
    EXPECT_FLOAT_EQ(image->width, 100);
    image->xScale = 2;
    t.engine.render();
    auto& q = t.fake.renderer.lastFrame.at(0);
    EXPECT_FLOAT_EQ(q.dst.x, 500 - 100 + 20);
    EXPECT_FLOAT_EQ(q.dst.y, 300 - 50 + 20);
    EXPECT_FLOAT_EQ(q.dst.width, 80);
    EXPECT_FLOAT_EQ(q.src.width, 40);
}

}  // namespace
