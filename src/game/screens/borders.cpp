// The four border pictures. The side ones are as tall as the screen in device pixels, which
// is at least the height of the screen in content units, so they fill the side bars whole.
#include "game/screens/borders.hpp"

#include "game/app/gameContext.hpp"

namespace game {

namespace {

constexpr float kBandHeight = 64;   // the top and bottom pictures
constexpr float kSideWidth = 100;   // the left and right pictures

}  // namespace

void addBorders(GameContext& context, engine::Group& view) {
    engine::Engine& e = context.engine;
    const float w = e.contentWidth();
    const float h = e.contentHeight();
    const float screenHeight = float(e.device().screenHeightPx);
    struct Border {
        const char* name;
        const char* picture;
        float width, height, x, y;
    };
    const Border borders[] = {
        {"topBorder", "images/common/topBorder.jpg", w, kBandHeight, w / 2, -kBandHeight / 2},
        {"downBorder", "images/common/downBorder.jpg", w, kBandHeight, w / 2, h + kBandHeight / 2},
        {"rightBorder", "images/common/rightBorder.jpg", kSideWidth, screenHeight, w + kSideWidth / 2, h / 2},
        {"leftBorder", "images/common/leftBorder.jpg", kSideWidth, screenHeight, -kSideWidth / 2, h / 2},
    };
    for (const Border& b : borders) {
        auto picture = e.display().newImageRect(&view, b.picture, b.width, b.height);
        picture->name = b.name;
        picture->x = b.x;
        picture->y = b.y;
    }
}

}  // namespace game
