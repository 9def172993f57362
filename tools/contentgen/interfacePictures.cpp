// The parts of the level scenes' interface: the hint button's sheet (frames 1 to 15 a ring
// that fills as the hint recharges, frame 16 the lit, ready button), the hint circle's four
// frames (a glowing ring of sparks that turns a little from frame to frame), the menu button
// at rest and pressed, the miss mark, and the two wooden bars along the bottom (the adventure
// bar solid only in its lowest part, the room showing through above it).
#include <cmath>

#include "drawings.hpp"
#include "game/setup/levelSetup.hpp"
#include "generators.hpp"

namespace contentgen {

namespace {

using game::content::ContentFile;

// Half a turn in radians; the sines below use it both for the pulse of the glow and for placing
// the sparks.
constexpr float kPi = 3.1415927f;

// The part of a ring between the top and `fraction` of a turn clockwise.
DistanceField arcOf(Point c, float radius, float width, float fraction) {
    // The larger of two distances is negative only where both are, so this is the overlap of ring
    // and slice. The slice reaches out to radius + width, beyond the ring's edge, so that only its
    // straight sides cut the ring. Both shapes are captured by value, since the returned field
    // outlives this call.
    return [ring = ringShape(c, radius, width), slice = sectorShape(c, radius + width, fraction)](float x, float y) {
        return std::max(ring(x, y), slice(x, y));
    };
}

// The frames lie side by side in one sheet. The loop counts from 1 so that i / frames is the share
// filled: with 16 frames, frame 1 already shows a sixteenth and frame 8 a half. The last frame is
// the ready one, whatever the number of frames.
Canvas hintButton(const ContentFile& f, const Lettering& lettering) {
    const int w = f.width, h = f.height;
    Canvas sheet(w * f.frames, h);
    for (int i = 1; i <= f.frames; ++i) {
        const bool ready = i == f.frames;
        // Shapes are placed in sheet coordinates, so every x starts from this frame's left edge.
        // All radii derive from the shorter side, which keeps the button round and inside its cell
        // when the cell is not square.
        const float left = float((i - 1) * w), s = float(std::min(w, h));
        const Point c{left + float(w) / 2, float(h) / 2};
        const Box box{left, 0, float(w), float(h)};
        sheet.fill(circleShape(c, s * 0.46f), {40, 26, 14, 230}, box.x, box.y, box.width, box.height);
        const Rgba face = ready ? Rgba{250, 200, 70} : Rgba{110, 96, 80};
        // y runs over the sheet's single row of frames, so y / h goes from 0 at the top to 1 at
        // the bottom and the face darkens downwards.
        sheet.fillWith(
            circleShape(c, s * 0.36f),
            [&](int, int y) { return mix(shade(face, 0.3f), shade(face, -0.2f), float(y) / float(h)); }, box.x, box.y,
            box.width, box.height);
        const float fraction = ready ? 1.0f : float(i) / float(f.frames);
        sheet.fill(ringShape(c, s * 0.41f, s * 0.06f), {70, 60, 50}, box.x, box.y, box.width, box.height);
        // Drawn over the dim full ring and slightly wider than it (0.07 against 0.06 of s), so no
        // dim edge shows along the filled part.
        sheet.fill(arcOf(c, s * 0.41f, s * 0.07f, fraction), ready ? Rgba{255, 240, 150} : Rgba{120, 200, 255}, box.x,
                   box.y, box.width, box.height);
        // The box is 0.6 s on a side and centred on the button. A halo with alpha 0 makes
        // drawLabel skip the dark rim.
        drawLabel(sheet, lettering, "?", {c.x - s * 0.3f, c.y - s * 0.3f, s * 0.6f, s * 0.6f},
                  {.colour = ready ? Rgba{90, 40, 10, 255} : Rgba{60, 50, 40, 200},
                   .halo = {0, 0, 0, 0},
                   .largest = int(s * 0.5f)});
    }
    return sheet;
}

Canvas hintCircle(const ContentFile& f, const Lettering&) {
    const int w = f.width, h = f.height;
    Canvas sheet(w * f.frames, h);
    for (int i = 0; i < f.frames; ++i) {
        const float left = float(i * w), r = float(std::min(w, h)) * 0.4f;
        const Point c{left + float(w) / 2, float(h) / 2};
        // For i = 0 to 3 the sine is 0, 1, 0, -1, so glow runs 0.7, 1, 0.7, 0.4. It never goes
        // below 0.4 or above 1, which keeps the alpha products below within a byte.
        const float glow = 0.7f + 0.3f * std::sin(float(i) * kPi / 2);
        // The widths go 22, 19, 16, 13, 10, 7 with the same alpha for each. The rings overlap most
        // near radius r, so the light builds up there and fades to both sides.
        for (int k = 0; k < 6; ++k)  // a soft halo, widest and faintest first
            sheet.fill(ringShape(c, r, float(22 - k * 3)), {255, 230, 120, uint8_t(30 * glow)}, left, 0, float(w),
                       float(h));
        // The wider orange ring goes down first; the narrower pale one over it leaves an orange
        // edge.
        sheet.fill(ringShape(c, r, 8), {230, 120, 20, uint8_t(200 * glow)}, left, 0, float(w), float(h));
        sheet.fill(ringShape(c, r, 4), {255, 245, 190, uint8_t(240 * glow)}, left, 0, float(w), float(h));
        for (int k = 0; k < 8; ++k) {  // sparks that move on from frame to frame
            // Eight sparks stand an eighth of a turn apart and move 1/32 of a turn per frame.
            // After four frames that makes 4/32 = 1/8, where the next spark stood at the start, so
            // a four-frame loop has no jump.
            const float a = (float(k) / 8 + float(i) / 32) * 2 * kPi;
            // y grows downwards, so sine for x and minus cosine for y put angle 0 at the top and
            // turn clockwise.
            const Point p{c.x + r * std::sin(a), c.y - r * std::cos(a)};
            sheet.fill(polygonShape(starPolygon(p, 11, 4, 4)), {255, 255, 230}, left, 0, float(w), float(h));
        }
    }
    return sheet;
}

// Pressing moves the face down 1.5 pixels while the shadow stays 2 pixels below the rest position,
// so the gap between them shrinks from 2 to 0.5 and the button seems to sink.
Canvas menuButton(const ContentFile& f, bool pressed) {
    const float w = float(f.width), h = float(f.height), s = std::min(w, h);
    Canvas c(f.width, f.height);
    const Point centre{w / 2, h / 2 + (pressed ? 1.5f : 0)};
    c.fill(circleShape({w / 2, h / 2 + 2}, s * 0.47f), {0, 0, 0, 90});
    c.fill(circleShape(centre, s * 0.46f), {60, 36, 18});
    const Rgba wood = pressed ? Rgba{150, 96, 48} : Rgba{196, 132, 66};
    c.fillWith(circleShape(centre, s * 0.4f),
               [&](int, int y) { return mix(shade(wood, 0.2f), shade(wood, -0.25f), float(y) / h); });
    // Three lines, 0.13 s apart and 0.07 s thick. Taking off half the thickness (0.035 s) centres
    // the middle one on the button, so they move with it when pressed.
    for (int k = -1; k <= 1; ++k)
        c.fill(roundedRectShape(centre.x - s * 0.2f, centre.y + float(k) * s * 0.13f - s * 0.035f, s * 0.4f, s * 0.07f,
                                s * 0.035f),
               pressed ? Rgba{255, 230, 170} : Rgba{70, 40, 18});
    return c;
}

// A Painter holds a plain function pointer with no room for a further argument, so each state of
// the button needs a function of its own.
Canvas menuButtonOff(const ContentFile& f, const Lettering&) { return menuButton(f, false); }
Canvas menuButtonOn(const ContentFile& f, const Lettering&) { return menuButton(f, true); }

// t is both the stroke's width and the inset of its ends, which keeps the thick ends inside the
// picture. At 50 by 50, t is 10 and the first stroke runs from (10, 10) to (40, 40). The second
// stroke's dark rim is drawn after the first red one and so crosses over it.
Canvas missMark(const ContentFile& f, const Lettering&) {
    const float w = float(f.width), h = float(f.height), t = std::min(w, h) * 0.2f;
    Canvas c(f.width, f.height);
    for (auto [a, b] : {std::pair{Point{t, t}, Point{w - t, h - t}}, {Point{w - t, t}, Point{t, h - t}}}) {
        c.fill(lineShape(a, b, t * 1.4f), {60, 0, 0, 200});
        c.fill(lineShape(a, b, t), {230, 40, 30});
    }
    return c;
}

// A wooden bar: planks along it, a bevelled top edge, a darker groove where the items lie.
Canvas bar(const ContentFile& f, const Lettering&) {
    const int w = f.width, h = f.height;
    Canvas c(w, h);
    c.paint([&](int x, int y) {
        // Integer division cuts the height into planks 0, 1 and 2: with h = 120, rows 0 to 39 are
        // plank 0 and row 40 starts plank 1.
        const int plank = y * 3 / h;
        // The inner sine bends the grain slowly along x, and the plank number shifts its phase so
        // that the lines do not run on from one plank into the next. The result lies between 0 and
        // 1.
        const float grain = 0.5f
                            + 0.5f
                                  * std::sin(float(x) * 0.05f + std::sin(float(x) * 0.011f + float(plank)) * 3
                                             + float(y) * 0.4f);
        // With noise between 0 and 1, k stays between 0.8 and 1.03, so the strongest channel, 110
        // * k, reaches at most 113 and fits its byte.
        float k = 0.8f + 0.12f * grain + 0.06f * hashNoise(plank, 0, 21) + 0.05f * hashNoise(x / 2, y, 22);
        // y * 3 grows in steps of 3, so exactly one row per plank leaves a remainder below 3. With
        // h = 100 those are rows 0, 34 and 67: the dark seams.
        if (y * 3 % h < 3) k *= 0.6f;
        return Rgba{uint8_t(110 * k), uint8_t(70 * k), uint8_t(40 * k), 255};
    });
    c.fillRect(0, 0, w, 4, {214, 170, 110});
    c.fillRect(0, 4, w, 3, {40, 24, 12});
    // The groove runs from x = 96 to w - 104, so the bar has to be wider than 200 pixels for it to
    // exist.
    c.fill(roundedRectShape(96, float(h) * 0.42f, float(w) - 200, float(h) * 0.52f, 10), {30, 18, 10, 90});
    return c;
}

// The adventure bar: the wooden bar in its solid lowest part, and above it a faint veil through
// which the room is seen, darkest at the wood, so that the caption on it stays readable.
Canvas shapedBar(const ContentFile& f, const Lettering& lettering) {
    const int w = f.width, h = f.height;
    const int solid = h * game::content::kInventoryBarSolidHeight / game::content::kInventoryBarHeight;
    const Canvas wood = bar({f.path, f.kind, w, solid, f.frames}, lettering);
    Canvas c(w, h);
    const int veil = h - solid;
    for (int y = 0; y < veil; ++y) c.fillRect(0, y, w, 1, {20, 12, 6, uint8_t(20 + 90 * y / std::max(veil, 1))});
    c.place(wood, 0, veil);
    return c;
}

}  // namespace

Painters interfacePainters() {
    using namespace game::content;
    const game::CommonSetup common = game::commonSetup();
    return {
        {kHintButton, hintButton},
        {kHintCircle, hintCircle},
        {kMenuButtonOff, menuButtonOff},
        {kMenuButtonOn, menuButtonOn},
        {kMissMark, missMark},
        Painter::ofRecordedPath(common.inventory, shapedBar),
        Painter::ofRecordedPath(common.inventoryHidden, bar),
    };
}

}  // namespace contentgen
