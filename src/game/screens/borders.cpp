// The four border pictures. The side ones are as tall as the screen in device pixels, which
// is at least the height of the screen in content units, so they fill the side bars whole.
#include "game/screens/borders.hpp"

#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"

namespace game {

void addBorders(const SceneParts& parts, engine::Group& view) {
    engine::Engine& e = parts.engine;
    const float w = e.contentWidth();
    const float h = e.contentHeight();
    const float screenHeight = float(e.device().screenHeightPx);
    // The top and bottom strips are as wide as the content area, the side ones as tall as the
    // screen; the other side is the picture's own.
    const float top = float(content::kTopBorder.height);
    const float down = float(content::kDownBorder.height);
    const float right = float(content::kRightBorder.width);
    const float left = float(content::kLeftBorder.width);
    struct Border {
        const char* name;
        const char* picture;
        float width, height, x, y;
    };
    const Border borders[] = {
        {"topBorder", content::kTopBorder.path, w, top, w / 2, -top / 2},
        {"downBorder", content::kDownBorder.path, w, down, w / 2, h + down / 2},
        {"rightBorder", content::kRightBorder.path, right, screenHeight, w + right / 2, h / 2},
        {"leftBorder", content::kLeftBorder.path, left, screenHeight, -left / 2, h / 2},
    };
    for (const Border& b : borders) {
        auto picture = e.display().newImageRect(&view, b.picture, b.width, b.height);
        picture->name = b.name;
        picture->x = b.x;
        picture->y = b.y;
    }
}

}  // namespace game
