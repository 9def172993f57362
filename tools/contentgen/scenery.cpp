// Backdrops are painted per pixel from a few smooth functions (gradients, boards, hills) and
// then dressed with shapes; everything random comes from hashNoise of a seed, so the same
// seed always gives the same picture.
#include "scenery.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawings.hpp"

namespace contentgen {

namespace {

// A repeatable value in lo..hi for the n-th draw of a seed.
float pick(uint32_t seed, int n, float lo, float hi) { return lo + (hi - lo) * hashNoise(n, 7919, seed); }

// The wall and floor are painted in one pass over the pixels, then the trim and window go on top.
// Draws 1 to 5 of the seed are used here, and paintFurniture starts at 100, so one seed can serve
// both without tying their values together.
void paintIndoor(Canvas& c, const Theme& t, uint32_t seed) {
    const int w = c.width(), h = c.height();
    const float floorY = float(h) * pick(seed, 1, 0.66f, 0.74f);
    const Rgba wallTop = hsv(t.hue, 0.28f, 0.42f), wallBottom = hsv(t.hue, 0.32f, 0.32f);
    const Rgba floorNear = hsv(t.hue + 0.06f, 0.42f, 0.34f), floorFar = hsv(t.hue + 0.06f, 0.38f, 0.24f);
    // Lies 0.6 of the height above the floor line, so the division by fy - vanish.y further down
    // cannot meet zero on the floor.
    const Point vanish{float(w) / 2 + pick(seed, 2, -120, 120), floorY - float(h) * 0.6f};
    const float stripe = pick(seed, 3, 40, 90);
    c.paint([&](int x, int y) {
        const float fy = float(y), fx = float(x);
        if (fy < floorY) {
            Rgba p = mix(wallTop, wallBottom, fy / floorY);
            if (int(fx / stripe) % 2) p = shade(p, 0.035f);
            return shade(p, (hashNoise(x / 2, y / 2, seed) - 0.5f) * 0.05f);
        }
        // Floor boards run towards the vanishing point; their seams are darker.
        const float depth = (fy - floorY) / (float(h) - floorY);
        Rgba p = mix(floorFar, floorNear, depth);
        // Numbers the boards across the floor, with a seam at each whole number. A board is a
        // tenth of the distance below the vanishing point: with h = 720 and floorY = 504, about 43
        // pixels at the wall and 65 at the bottom edge.
        const float along = (fx - vanish.x) / (fy - vanish.y) * 10.0f;
        // The tolerance is a share of a board, so it grows from 0.03 in front to 0.05 at the wall,
        // which keeps far seams about as thick on screen as near ones.
        if (std::fabs(along - std::round(along)) < 0.03f + 0.02f * (1 - depth)) p = shade(p, -0.25f);
        return shade(p, (hashNoise(x / 3, y, seed + 1) - 0.5f) * 0.08f);
    });
    c.fillRect(0, int(floorY) - 14, w, 14, hsv(t.hue + 0.05f, 0.35f, 0.22f));  // baseboard
    c.fillRect(0, int(floorY) - 14, w, 2, hsv(t.hue + 0.05f, 0.25f, 0.45f));
    c.fillRect(0, int(floorY * 0.62f), w, 3, hsv(t.hue, 0.25f, 0.5f, 90));  // dado rail
    if (!t.window) return;
    // A window with a pale night outside.
    const float wx = pick(seed, 4, 0.15f, 0.75f) * float(w), ww = pick(seed, 5, 150, 240), wh = ww * 0.8f;
    const float wy = floorY * 0.18f;
    c.fill(roundedRectShape(wx - 8, wy - 8, ww + 16, wh + 16, 6), hsv(t.hue + 0.05f, 0.3f, 0.25f));
    c.fillWith(
        roundedRectShape(wx, wy, ww, wh, 3),
        [&](int, int y) { return mix(hsv(0.62f, 0.45f, 0.45f), hsv(0.7f, 0.35f, 0.3f), (float(y) - wy) / wh); }, wx, wy,
        ww, wh);
    c.fill(lineShape({wx + ww / 2, wy}, {wx + ww / 2, wy + wh}, 6), hsv(t.hue + 0.05f, 0.3f, 0.25f));
    c.fill(lineShape({wx, wy + wh / 2}, {wx + ww, wy + wh / 2}, 6), hsv(t.hue + 0.05f, 0.3f, 0.25f));
}

// Sky, hills and ground are chosen per pixel from two curves, hill and horizon; the moon and trees
// follow, so a tree can stand in front of the moon.
void paintOutdoor(Canvas& c, const Theme& t, uint32_t seed) {
    const int w = c.width(), h = c.height();
    const float horizon = float(h) * pick(seed, 1, 0.52f, 0.62f);
    const float skyHue = 0.58f + 0.14f * t.hue;  // always a night sky, from blue to violet
    const Rgba skyTop = hsv(skyHue, 0.5f, 0.22f), skyLow = hsv(skyHue - 0.04f, 0.35f, 0.45f);
    const Rgba groundFar = hsv(t.hue, 0.35f, 0.3f), groundNear = hsv(t.hue, 0.45f, 0.2f);
    const float phase = pick(seed, 2, 0, 6.28f);
    c.paint([&](int x, int y) {
        const float fx = float(x), fy = float(y);
        // The two waves put the ridge between 115 pixels above the horizon and 35 below it. Where
        // it dips below, the sky test comes first and the sky runs down to the ridge.
        const float hill = horizon - 40 - 50 * std::sin(fx * 0.004f + phase) - 25 * std::sin(fx * 0.011f + phase * 2);
        if (fy < hill) {
            Rgba p = mix(skyTop, skyLow, fy / hill);
            if (hashNoise(x, y, seed) > 0.9993f) p = shade(p, 0.7f);  // stars
            return p;
        }
        // Darkest at the ridge and lighter towards the horizon. The max keeps the divisor at 1 or
        // more where the two lines almost meet.
        if (fy < horizon) return shade(groundFar, -0.25f + 0.2f * (fy - hill) / std::max(horizon - hill, 1.0f));
        Rgba p = mix(groundFar, groundNear, (fy - horizon) / (float(h) - horizon));
        return shade(p, (hashNoise(x / 2, y / 2, seed + 3) - 0.5f) * 0.1f);
    });
    c.fill(circleShape({pick(seed, 3, 0.6f, 0.9f) * float(w), float(h) * 0.14f}, 38), hsv(0.14f, 0.15f, 0.92f, 200));
    // Position, base and size draw from bands ten numbers apart, so more than ten trees would
    // share draws between bands.
    for (int i = 0; i < 7; ++i) {  // trees
        const float x = pick(seed, 10 + i, 0, float(w)), base = horizon + pick(seed, 20 + i, -10, 60);
        const float size = pick(seed, 30 + i, 50, 110);
        const Rgba tree = hsv(t.hue + 0.05f, 0.4f, 0.14f);
        c.fill(lineShape({x, base}, {x, base - size * 1.2f}, size * 0.14f), tree);
        c.fill(circleShape({x, base - size * 1.5f}, size * 0.55f), tree);
        c.fill(circleShape({x - size * 0.35f, base - size * 1.2f}, size * 0.4f), tree);
        c.fill(circleShape({x + size * 0.35f, base - size * 1.25f}, size * 0.42f), tree);
    }
}

}  // namespace

// Call this before paintFurniture and vignette, because it paints over the whole canvas.
void paintBackdrop(Canvas& canvas, const Theme& theme, uint32_t seed) {
    if (theme.outdoor)
        paintOutdoor(canvas, theme, seed);
    else
        paintIndoor(canvas, theme, seed);
}

// Each piece takes its values from bands a hundred draws apart, so up to 100 pieces stay
// independent. Later pieces cover earlier ones.
void paintFurniture(Canvas& canvas, const Theme& theme, uint32_t seed, int pieces) {
    const float w = float(canvas.width()), h = float(canvas.height());
    for (int i = 0; i < pieces; ++i) {
        const float pw = pick(seed, 100 + i, 120, 320), ph = pick(seed, 200 + i, 80, 260);
        // A piece may hang up to 40 pixels off either side. Its bottom edge stays at or above 0.85
        // of the height as long as ph fits between the two limits.
        const float x = pick(seed, 300 + i, -40, w - pw + 40), y = pick(seed, 400 + i, h * 0.2f, h * 0.85f - ph);
        const Rgba wood = hsv(theme.hue + 0.04f + pick(seed, 500 + i, -0.03f, 0.03f), 0.4f,
                              pick(seed, 600 + i, 0.2f, 0.32f));
        // The cast cuts the draw down to 0, 1 or 2; default takes 2, and also 3 should the noise
        // reach its upper end.
        switch (int(pick(seed, 700 + i, 0, 3))) {
            case 0:  // shelves
                canvas.fill(roundedRectShape(x, y, pw, ph, 4), shade(wood, -0.2f), x, y, pw, ph);
                // With ph = 150 the boards lie 50 and 100 below the top. The margin of 4 stops
                // rounding from adding a third at the bottom edge.
                for (float sy = y + ph / 3; sy < y + ph - 4; sy += ph / 3)
                    canvas.fillRect(int(x), int(sy), int(pw), 6, shade(wood, 0.15f));
                break;
            case 1:  // a table
                canvas.fill(roundedRectShape(x, y, pw, 14, 4), wood, x, y, pw, 14);
                canvas.fill(roundedRectShape(x + 10, y + 12, 12, ph - 12, 3), shade(wood, -0.15f), x, y, pw, ph);
                canvas.fill(roundedRectShape(x + pw - 22, y + 12, 12, ph - 12, 3), shade(wood, -0.15f), x, y, pw, ph);
                break;
            default:  // a frame on the wall
                canvas.fill(outlineOf(roundedRectShape(x, y, pw * 0.6f, ph * 0.6f, 3), 8), shade(wood, 0.1f), x - 6,
                            y - 6, pw + 12, ph + 12);
                break;
        }
    }
}

// Darkens what is already on the canvas, so it belongs after the other painting. Keep strength
// within 0 to 1: above 1, keep turns negative near the corners and the casts to uint8_t wrap.
void vignette(Canvas& canvas, float strength) {
    const float cx = float(canvas.width()) / 2, cy = float(canvas.height()) / 2;
    // Distance from centre to corner, which makes d about 1 in the corners whatever the canvas's
    // proportions.
    const float reach = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const float dx = float(x) - cx, dy = float(y) - cy;
            const float d = std::sqrt(dx * dx + dy * dy) / reach;
            if (d <= 0.55f) continue;
            // With strength 0.5, keep falls from 256 at d = 0.55 to 128 at d = 1, so a channel of
            // 200 becomes 100 in the corner.
            const int keep = int((1 - strength * (d - 0.55f) / 0.45f) * 256);  // in 1/256 steps
            const Rgba p = canvas.pixel(x, y);
            canvas.setPixel(x, y, {uint8_t(p.r * keep >> 8), uint8_t(p.g * keep >> 8), uint8_t(p.b * keep >> 8), p.a});
        }
}

}  // namespace contentgen
