// The engine's own test pictures, which the draw benchmark and engine screenshots use: a
// background, a picture, a four-frame sprite sheet and a push button in its two states.
// Each is easy to tell apart at a glance, so that a screenshot shows whether the right
// thing was drawn in the right place.
#include <cmath>
#include <numbers>

#include "generators.hpp"

namespace contentgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A calm blue-green gradient under a faint 80-pixel grid and rows of soft rings.
Canvas background() {
    constexpr int kWidth = 1280, kHeight = 800, kGrid = 80;
    Canvas c(kWidth, kHeight);
    const Rgba top{28, 48, 88}, bottom{44, 112, 118};
    c.paint([&](int x, int y) {
        Rgba base = mix(top, bottom, float(y) / float(kHeight - 1));
        bool onGrid = x % kGrid == 0 || y % kGrid == 0;
        return onGrid ? shade(base, 0.12f) : base;
    });
    for (int row = 0; row < kHeight / kGrid; ++row)
        for (int col = 0; col < kWidth / kGrid; ++col) {
            if ((row + col) % 2) continue;
            Point centre{float(col * kGrid + kGrid / 2), float(row * kGrid + kGrid / 2)};
            c.fill(ringShape(centre, 22, 3), {255, 255, 255, 36}, centre.x - 26, centre.y - 26, 52, 52);
        }
    return c;
}

// A little house under the sun on a green hill, on a rounded card.
Canvas picture() {
    constexpr int kSize = 256;
    Canvas c(kSize, kSize);
    const float s = kSize;
    c.fillWith(
        roundedRectShape(0, 0, s, s, 28),
        [](int x, int y) {
            return mix({120, 180, 235}, {205, 230, 250}, float(y) / 180.0f);
        },
        0, 0, s, s);
    c.fill(circleShape({196, 62}, 30), {250, 210, 60});
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * kPi / 4;
        Point from{196 + 38 * std::cos(a), 62 + 38 * std::sin(a)}, to{196 + 50 * std::cos(a), 62 + 50 * std::sin(a)};
        c.fill(lineShape(from, to, 5), {250, 210, 60});
    }
    // The hill, clipped to the card.
    auto card = roundedRectShape(0, 0, s, s, 28);
    auto hill = circleShape({128, 420}, 230);
    c.fill([&](float x, float y) { return std::max(card(x, y), hill(x, y)); }, {80, 160, 70});
    c.fill(roundedRectShape(144, 80, 14, 30, 1), {150, 70, 55});              // chimney
    c.fill(roundedRectShape(62, 118, 112, 92, 4), {235, 215, 175});           // walls
    c.fill(polygonShape({{50, 124}, {118, 66}, {186, 124}}), {190, 60, 50});  // roof
    c.fill(roundedRectShape(100, 154, 34, 56, 3), {120, 75, 40});             // door
    c.fill(circleShape({126, 184}, 2.5f), {240, 200, 80});                    // door knob
    c.fill(roundedRectShape(142, 136, 24, 24, 2), {90, 140, 210});            // window
    c.fill(lineShape({154, 136}, {154, 160}, 2), {255, 255, 255});
    c.fill(lineShape({142, 148}, {166, 148}, 2), {255, 255, 255});
    return c;
}

// Four 128x128 frames in a row, frame n on its own colour with n white pips, like a die.
Canvas sheet() {
    constexpr int kFrame = 128, kFrames = 4;
    const Rgba colours[kFrames] = {{205, 60, 55}, {230, 140, 40}, {70, 160, 80}, {60, 100, 200}};
    const std::vector<Point> pips[kFrames] = {
        {{64, 64}},
        {{40, 40}, {88, 88}},
        {{36, 36}, {64, 64}, {92, 92}},
        {{40, 40}, {88, 40}, {40, 88}, {88, 88}},
    };
    Canvas c(kFrame * kFrames, kFrame);
    for (int i = 0; i < kFrames; ++i) {
        const float left = float(i * kFrame);
        c.fill(roundedRectShape(left + 6, 6, kFrame - 12, kFrame - 12, 18), shade(colours[i], -0.35f), left, 0, kFrame,
               kFrame);
        c.fill(roundedRectShape(left + 10, 10, kFrame - 20, kFrame - 20, 14), colours[i], left, 0, kFrame, kFrame);
        for (Point p : pips[i]) c.fill(circleShape({left + p.x, p.y}, 11), {255, 255, 255}, left, 0, kFrame, kFrame);
    }
    return c;
}

// A 240x80 golden button; pressed, it is darker and sits three pixels lower.
Canvas button(bool pressed) {
    constexpr float kWidth = 240, kHeight = 80, kRadius = 24;
    Canvas c{int(kWidth), int(kHeight)};
    const float drop = pressed ? 3 : 0;
    c.fill(roundedRectShape(2, 4, kWidth - 4, kHeight - 6, kRadius), {0, 0, 0, 90});  // shadow
    c.fill(roundedRectShape(2, 1 + drop, kWidth - 4, kHeight - 6, kRadius), {96, 54, 20});
    const Rgba light = pressed ? Rgba{196, 128, 36} : Rgba{252, 208, 96};
    const Rgba dark = pressed ? Rgba{228, 168, 64} : Rgba{212, 140, 40};
    c.fillWith(
        roundedRectShape(6, 5 + drop, kWidth - 12, kHeight - 14, kRadius - 4),
        [&](int, int y) { return mix(light, dark, (float(y) - drop) / kHeight); }, 0, 0, kWidth, kHeight);
    if (!pressed) c.fill(roundedRectShape(18, 9, kWidth - 36, 18, 9), {255, 255, 255, 70});  // gloss
    return c;
}

}  // namespace

void addDemoPictures(Jobs& jobs, const Lettering&) {
    jobs.add("images/demo/background.png", [](Output& out) { out.png("images/demo/background.png", background()); });
    jobs.add("images/demo/picture.png", [](Output& out) { out.png("images/demo/picture.png", picture()); });
    jobs.add("images/demo/sheet.png", [](Output& out) { out.png("images/demo/sheet.png", sheet()); });
    jobs.add("images/demo/button.png", [](Output& out) { out.png("images/demo/button.png", button(false)); });
    jobs.add("images/demo/buttonOver.png", [](Output& out) { out.png("images/demo/buttonOver.png", button(true)); });
}

}  // namespace contentgen
