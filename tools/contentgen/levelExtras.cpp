// The pictures that level scenes build beside their records: level 1's ceiling fan, water
// drop and splash (four frames, from the first ring to the flat ripple), the countdown clock
// of the timed levels and its hand (13 frames: the hand goes once round as a red sector fills,
// so frame 13 is the time run out), level 20's wall clock whose hand turns anticlockwise over
// its eight frames, and level 23's stone, dull, then brighter, then shining.
#include <cmath>

#include "drawings.hpp"
#include "generators.hpp"

namespace contentgen {

namespace {

using game::content::ContentFile;

// Paints the small pictures and frame sheets that belong to single level scenes, and pairs each
// with its content entry in levelExtraPainters. A painter takes its size and frame count from the
// ContentFile and returns a finished canvas. Sheets hold their frames side by side: frame i starts
// at x = i * width, and the fills for it are given that cell's bounds. Clock hands, blades and
// rays all get their directions from onCircle.
constexpr float kTurn = 6.2831853f;

Point onCircle(Point c, float r, float turns) {
    return {c.x + r * std::sin(turns * kTurn), c.y - r * std::cos(turns * kTurn)};
}

Canvas fan(const ContentFile& f, const Lettering&) {
    const float w = float(f.width), h = float(f.height);
    const Point c{w / 2, h / 2};
    Canvas pic(f.width, f.height);
    // Four blades a quarter turn apart, each a triangle a tenth of a turn wide at its outer end.
    // The hub is painted after them to cover the point where they meet.
    for (int i = 0; i < 4; ++i) {
        const float t = float(i) / 4 + 0.06f;
        const Point a = onCircle(c, std::min(w, h) * 0.42f, t - 0.05f),
                    b = onCircle(c, std::min(w, h) * 0.42f, t + 0.05f);
        pic.fill(grown(polygonShape({c, a, b}), 1), {60, 64, 70});
        pic.fill(polygonShape({c, a, b}), {170, 176, 184});
    }
    pic.fill(circleShape(c, 5), {60, 64, 70});
    return pic;
}

Canvas drop(const ContentFile& f, const Lettering&) {
    const float w = float(f.width), h = float(f.height);
    Canvas pic(f.width, f.height);
    auto shape = polygonShape({{w / 2, 0}, {w, h * 0.68f}, {0, h * 0.68f}});
    pic.fill(shape, {170, 210, 240});
    // The circle has half the picture's width as its radius and touches the bottom edge, rounding
    // off the triangle above it.
    pic.fill(circleShape({w / 2, h - w / 2}, w / 2), {170, 210, 240});
    return pic;
}

Canvas splash(const ContentFile& f, const Lettering&) {
    const int w = f.width, h = f.height;
    Canvas sheet(w * f.frames, h);
    const Rgba water{180, 215, 245, 230};
    for (int i = 0; i < f.frames; ++i) {
        // The floor lies 8 pixels above the bottom edge, which leaves room for the lower half of
        // the ring, 6 pixels high.
        const float left = float(i * w), cx = left + float(w) / 2, base = float(h) - 8;
        // The ring's half width grows from 0.15 to 0.45 of the frame over four frames, so it stays
        // inside its cell. A fifth frame would reach 0.55 and be cut off.
        const float spread = float(w) * (0.15f + 0.1f * float(i)),
                    rise = float(h) * (i == 3 ? 0.05f : 0.25f + 0.18f * float(i));
        // The ring on the floor, wider each frame.
        sheet.fill(outlineOf([=](float x, float y) { return std::hypot((x - cx) / spread, (y - base) / 6) * 6 - 6; },
                             2.5f),
                   water, left, 0, float(w), float(h));
        // The last ripple has no crown. The index is fixed, so it holds for a sheet of four frames
        // only.
        if (i == 3) continue;
        for (int k = 0; k < 7; ++k) {  // the crown's droplets
            // t runs from -1 to 1 across the seven droplets. The middle one reaches the full rise,
            // the outer two 0.4 of it, and each trail starts on the floor at half the spread.
            const float t = (float(k) - 3) / 3;
            const Point p{cx + t * spread * 0.9f, base - rise * (1 - t * t * 0.6f)};
            sheet.fill(lineShape({cx + t * spread * 0.5f, base}, p, 2), water, left, 0, float(w), float(h));
            sheet.fill(circleShape(p, 3), water, left, 0, float(w), float(h));
        }
    }
    return sheet;
}

// The countdown clock: hanging on a chain, its face at the place where the hand turns.
Canvas countdownClock(const ContentFile& f, const Lettering&) {
    const float w = float(f.width), h = float(f.height);
    Canvas pic(f.width, f.height);
    const Point face{w / 2 + 1, h - 55};
    const float r = w * 0.46f;
    // Links 12 pixels apart down to the top of the face. They are painted first, so the face
    // covers the end of the last one.
    for (float y = 4; y < face.y - r; y += 12) pic.fill(ringShape({w / 2, y + 5}, 5, 2.5f), {170, 150, 100});
    pic.fill(circleShape(face, r), {70, 44, 20});
    pic.fill(circleShape(face, r - 6), {245, 236, 210});
    for (int i = 0; i < 12; ++i)
        pic.fill(lineShape(onCircle(face, r - 9, float(i) / 12), onCircle(face, r - 15, float(i) / 12), 3),
                 {60, 40, 20});
    pic.fill(circleShape(onCircle(face, r - 20, 0), 4), {200, 40, 30});
    return pic;
}

Canvas countdownHand(const ContentFile& f, const Lettering&) {
    const int w = f.width, h = f.height;
    Canvas sheet(w * f.frames, h);
    for (int i = 0; i < f.frames; ++i) {
        const float left = float(i * w);
        const Point c{left + float(w) / 2, float(h) / 2};
        // Dividing by frames - 1 makes the last frame a full turn: with 13 frames, frame index 3
        // is 0.25 and index 12 is 1. The hand then points up as it did at the start, and only the
        // sector tells the two apart. The sheet needs at least two frames, or this divides by
        // zero.
        const float fraction = float(i) / float(f.frames - 1);
        if (fraction > 0)
            sheet.fill(sectorShape(c, float(w) * 0.4f, fraction), {220, 50, 40, 110}, left, 0, float(w), float(h));
        sheet.fill(lineShape(c, onCircle(c, float(w) * 0.38f, fraction), 4), {30, 20, 10}, left, 0, float(w), float(h));
        sheet.fill(circleShape(c, 5), {30, 20, 10}, left, 0, float(w), float(h));
    }
    return sheet;
}

Canvas wallClock(const ContentFile& f, const Lettering&) {
    const int w = f.width, h = f.height;
    Canvas sheet(w * f.frames, h);
    // The hand's turn is divided by frames, not frames - 1, so the sheet loops without showing the
    // upright hand twice: with eight frames, index 2 points left and index 7 is one step short of
    // a full turn.
    for (int i = 0; i < f.frames; ++i) {
        const float left = float(i * w), r = float(std::min(w, h)) * 0.46f;
        const Point c{left + float(w) / 2, float(h) / 2};
        sheet.fill(circleShape(c, r), {60, 40, 30}, left, 0, float(w), float(h));
        sheet.fill(circleShape(c, r - 5), {230, 222, 200}, left, 0, float(w), float(h));
        for (int k = 0; k < 4; ++k)
            sheet.fill(circleShape(onCircle(c, r - 10, float(k) / 4), 2.5f), {60, 40, 30}, left, 0, float(w), float(h));
        // Anticlockwise: each frame an eighth of a turn back.
        sheet.fill(lineShape(c, onCircle(c, r - 12, -float(i) / float(f.frames)), 3), {150, 30, 30}, left, 0, float(w),
                   float(h));
        // The short hand stays at a quarter turn in every frame.
        sheet.fill(lineShape(c, onCircle(c, r * 0.45f, 0.25f), 4), {40, 30, 20}, left, 0, float(w), float(h));
        sheet.fill(circleShape(c, 3.5f), {40, 30, 20}, left, 0, float(w), float(h));
    }
    return sheet;
}

Canvas shiningStone(const ContentFile& f, const Lettering&) {
    const int w = f.width, h = f.height;
    Canvas sheet(w * f.frames, h);
    for (int i = 0; i < f.frames; ++i) {
        // Light goes from 0 to 1 over the sheet, which needs at least two frames for the division.
        const float left = float(i * w), s = float(std::min(w, h)), light = float(i) / float(f.frames - 1);
        const Point c{left + float(w) / 2, float(h) / 2};
        // The rays start at the centre and the gem then covers all but their tips. At full light
        // they reach 0.48 of the size against the gem's 0.3.
        if (i > 0)
            for (int k = 0; k < 8; ++k)
                sheet.fill(lineShape(c, onCircle(c, s * (0.3f + 0.18f * light), float(k) / 8 + 0.0625f), 3),
                           {255, 250, 200, uint8_t(120 * light)}, left, 0, float(w), float(h));
        auto gem = polygonShape(regularPolygon(c, s * 0.3f, 6));
        sheet.fill(grown(gem, 2), {30, 30, 50}, left, 0, float(w), float(h));
        const Rgba face = mix({90, 96, 120}, {190, 240, 255}, light);
        sheet.fillWith(
            gem,
            [&](int x, int y) {
                // Subtracting left makes the shading run from the upper left to the lower right
                // alike in every cell, instead of drifting along the sheet.
                return mix(shade(face, 0.3f), shade(face, -0.3f), (float(x) - left + float(y)) / float(w + h));
            },
            left, 0, float(w), float(h));
    }
    return sheet;
}

}  // namespace

Painters levelExtraPainters() {
    using namespace game::content;
    // All painters share one signature, even those that ignore the lettering, so that they fit in
    // this table.
    return {
        {kLevel1Fan, fan},
        {kLevel1Drop, drop},
        {kLevel1Splash, splash},
        {kLevel6Clock, countdownClock},
        {kLevel6ClockHand, countdownHand},
        {kLevel20WallClock, wallClock},
        {kLevel23ShiningStone, shiningStone},
    };
}

}  // namespace contentgen
