// Texts in a box whose words must not be cut: the size they are drawn at, on screens of
// more than one pixel a content unit too, and its change with the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakePlatform.hpp"

using namespace engine;
using enginetest::TestEngine;

namespace {

// The fake renderer measures a character as half the size wide: the quad's width in window
// pixels tells the size a one-line texture of the text was asked at.
float drawnSize(const DrawQuad& quad, const std::string& text) { return quad.dst.width * 2 / float(text.size()); }

TEST(TextFitWords, DrawsTheWholeTextSmallerWhenAWordIsWiderThanTheBox) {
    struct Case {
        const char* text;
        bool fitWords;
        Vec2 output;  // window pixels: 2560 by 1600 is two pixels a unit
        float size;   // in window pixels
    };
    const Case cases[] = {
        {"Hose", true, {1280, 800}, 20},
        {"Paper bag", true, {1280, 800}, 20},               // each word fits: it wraps at the space
        {"Gingerbread man", true, {1280, 800}, 18},         // 110 wide at 20: as large as fits 100
        {"Gingerbread man", false, {1280, 800}, 20},        // left to the renderer, which cuts it
        {"Gingerbread man", true, {2560, 1600}, 36},        // the box is 200 pixels there
        {"A Supercalifragilistic", true, {1280, 800}, 10},  // the widest word counts
        {"Toy\nGingerbread", true, {1280, 800}, 18},        // a line end is a break as a space is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.fitWords ? " fitted " : " ") + std::to_string(int(c.output.x)));
        TestEngine t;
        t.fake.renderer.output = c.output;
        t.engine.display().newText(
            &t.engine.sceneRoot(),
            {.text = c.text, .fontSize = 20, .width = 100, .height = 100, .x = 640, .y = 400, .fitWords = c.fitWords});
        std::vector<DrawQuad> quads;
        t.engine.buildDrawList(quads);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_FLOAT_EQ(drawnSize(quads[0], c.text), c.size);
    }
}

TEST(TextFitWords, ANewTextIsFittedAnew) {
    TestEngine t;
    auto text = t.engine.display().newText(
        &t.engine.sceneRoot(),
        {.text = "Gingerbread man", .fontSize = 20, .width = 100, .height = 100, .fitWords = true});
    std::vector<DrawQuad> quads;
    t.engine.buildDrawList(quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(drawnSize(quads[0], text->text()), 18);
    text->setText("Rope");
    quads.clear();
    t.engine.buildDrawList(quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(drawnSize(quads[0], text->text()), 20);
}

}  // namespace
