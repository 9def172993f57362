// The letterbox bars: dark wooden planks that run along each bar, with a bevelled lip on the
// side that meets the game's picture. topBorder and downBorder fill the bars above and
// below, leftBorder and rightBorder those at the sides, at the sizes of the content table.
#include <cmath>

#include "generators.hpp"

namespace contentgen {

namespace {

enum class Lip { top, bottom, left, right };  // the edge next to the game's picture

constexpr int kPlank = 32;  // plank width across the bar
constexpr int kLipWidth = 6;

// Planks lie along the longer side; grain streaks wave along each plank.
Canvas planks(int width, int height, Lip lip, uint32_t seed) {
    const bool alongX = width >= height;
    Canvas c(width, height);
    c.paint([&](int x, int y) {
        const int along = alongX ? x : y, across = alongX ? y : x;
        const int plank = across / kPlank;
        const float tone = 0.75f + 0.25f * hashNoise(plank, 0, seed);
        const float wave = std::sin(float(along) * 0.013f + float(plank) * 1.7f) * 5.0f;
        const float grain = 0.5f + 0.5f * std::sin((float(across) + wave) * 1.3f + float(plank));
        const float speckle = hashNoise(x, y, seed + 1) * 0.08f;
        float k = tone * (0.82f + 0.12f * grain + speckle);
        if (across % kPlank < 2) k *= 0.45f;  // the seam between two planks
        return Rgba{uint8_t(92 * k), uint8_t(58 * k), uint8_t(34 * k), 255};
    });
    // The lip: a lighter line with a dark line behind it, against the picture's edge.
    for (int i = 0; i < kLipWidth; ++i) {
        const Rgba colour = i < 2 ? Rgba{200, 160, 100} : Rgba{24, 14, 8};
        switch (lip) {
            case Lip::top: c.fillRect(0, i, width, 1, colour); break;
            case Lip::bottom: c.fillRect(0, height - 1 - i, width, 1, colour); break;
            case Lip::left: c.fillRect(i, 0, 1, height, colour); break;
            case Lip::right: c.fillRect(width - 1 - i, 0, 1, height, colour); break;
        }
    }
    return c;
}

template <Lip lip, uint32_t seed>
Canvas border(const game::content::ContentFile& file, const Lettering&) {
    return planks(file.width, file.height, lip, seed);
}

}  // namespace

Painters borderPainters() {
    using namespace game::content;
    return {
        {kTopBorder, border<Lip::bottom, 11>},
        {kDownBorder, border<Lip::top, 12>},
        {kLeftBorder, border<Lip::right, 13>},
        {kRightBorder, border<Lip::left, 14>},
    };
}

}  // namespace contentgen
