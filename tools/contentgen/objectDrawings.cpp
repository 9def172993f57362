// Each drawing paints a canvas of its own, of the proportions the drawing asks for within the
// box it is given, in the canvas's own pixels; drawObject then lays that canvas into the box.
// Parts are painted one after another, each with its own dark rim, so that a later part
// stands out against an earlier one (the shaft of a key against its bow, the rope against
// the hook).
#include "objectDrawings.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace contentgen {

namespace {

// Distance fields here are negative inside a shape and positive outside, so the smaller of two
// values is inside wherever either shape is. The lambda owns copies of both fields, which is why
// callers can write shape = unite(shape, ...): the new field holds the old one by value and does
// not refer back to itself.
DistanceField unite(DistanceField a, DistanceField b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// The larger value is negative only where both fields are, so this is the intersection. It is
// mostly used with the half planes below, to keep half of a ring or disc.
DistanceField within(DistanceField a, DistanceField b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

// Negating b turns its outside into its inside, so what remains is a without b. Order matters: a
// hole cut before a unite can be covered again by the added shape, while one cut afterwards goes
// through everything joined so far.
DistanceField cut(DistanceField a, DistanceField b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// The half of the plane below y (or above it), as a shape to cut others with.
DistanceField below(float y0) {
    // Canvas y grows downward, so "below" means larger y. With y0 = 10, a point at y = 12 gives -2
    // and is kept, and one at y = 7 gives 3 and is dropped.
    return [y0](float, float y) { return y0 - y; };
}
DistanceField above(float y0) {
    return [y0](float, float y) { return y - y0; };
}
// Keeps x greater than x0, again by giving a negative value on the kept side. The y argument plays
// no part, so the half plane has no top or bottom end.
DistanceField rightOf(float x0) {
    return [x0](float x, float) { return x0 - x; };
}
DistanceField leftOf(float x0) {
    return [x0](float x, float) { return x - x0; };
}

// The width of a part's dark rim on this canvas.
float rimOf(const Canvas& c) { return std::clamp(float(std::min(c.width(), c.height())) * 0.04f, 1.2f, 3.0f); }

// One part: its rim, then its inside, lit from the top left.
void part(Canvas& c, const DistanceField& shape, Rgba colour) {
    // The rim is 4% of the shorter side, held between 1.2 and 3 pixels: a canvas 50 pixels high
    // and wider than that gets 2, while anything from 75 pixels up gets 3.
    const float w = float(c.width()), h = float(c.height()), rim = rimOf(c);
    // The grown shape is filled whole and the inside is then painted over it, so just the outer
    // band stays dark. In the other order the rim colour would cover the part. The rim lies
    // outside the shape, so a part that touches the canvas edge loses its rim there.
    c.fill(grown(shape, rim), shade(colour, -0.62f));
    const Rgba light = shade(colour, 0.22f), dark = shade(colour, -0.2f);
    // The weight runs from 0 at the top left corner to almost 1 at the bottom right one, measured
    // over the whole canvas and not over the part. Neighbouring parts of one colour therefore
    // share a single continuous light.
    c.fillWith(shape, [&](int x, int y) { return mix(light, dark, (float(x) / w + float(y) / h) / 2); });
}

// A part without a rim: highlights, grain, glints.
void mark(Canvas& c, const DistanceField& shape, Rgba colour) { c.fill(shape, colour); }

// The stick object and the handle in hookOnStick both use this colour, so the stick keeps its look
// once the hook is tied to it. Changing it here changes both.
constexpr Rgba kWood{168, 114, 62};
constexpr Rgba kDarkWood{112, 72, 38};
constexpr Rgba kIron{118, 124, 134};
constexpr Rgba kSteel{206, 212, 220};
// Shared by the rope that the hook hangs from and the lashings that tie it to the stick.
constexpr Rgba kRope{200, 168, 112};
constexpr Rgba kBlack{44, 44, 50};
constexpr Rgba kGold{222, 178, 64};

// What a drawing is told besides its canvas: the colour of its main part.
struct Look {
    // Drawings derive their highlights and shadows from this with shade, so one drawing serves
    // objects of different colours. Those with a fixed palette, such as the globe or the
    // televisions, ignore it.
    Rgba colour;
};

// --- Tools and keys -------------------------------------------------------------------

void key(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    // The bow is placed and sized by the height alone, so it stays round at any proportions and
    // extra width goes into the shaft. At 230 by 100 its centre is (46, 50), its radius 40 and its
    // hole's radius 16.8.
    const Point bow{h * 0.46f, h * 0.5f};
    const float r = h * 0.4f;
    DistanceField shape = cut(circleShape(bow, r), circleShape(bow, r * 0.42f));
    // The shaft starts 0.8 of a radius right of the bow's centre: inside the bow's metal, so the
    // two join, but clear of the hole, which ends at 0.42. At 230 by 100 it runs from x = 78 to x
    // = 224.
    shape = unite(shape, roundedRectShape(bow.x + r * 0.8f, h * 0.41f, w - bow.x - r * 0.8f - h * 0.06f, h * 0.18f,
                                          h * 0.04f));
    // The two teeth start at mid-height, inside the shaft, and hang to different depths, 0.84 and
    // 0.75 of the height. All pieces are united before the single call to part, so no rim is drawn
    // across the joints.
    shape = unite(shape, roundedRectShape(w * 0.7f, h * 0.5f, h * 0.15f, h * 0.34f, h * 0.03f));
    shape = unite(shape, roundedRectShape(w * 0.86f, h * 0.5f, h * 0.15f, h * 0.25f, h * 0.03f));
    part(c, shape, look.colour);
    mark(c, lineShape({bow.x - r * 0.55f, bow.y - r * 0.55f}, {bow.x - r * 0.1f, bow.y - r * 0.78f}, h * 0.07f),
         shade(look.colour, 0.5f));
}

void knife(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    part(c, polygonShape({{w * 0.36f, h * 0.2f}, {w * 0.97f, h * 0.2f}, {w * 0.84f, h * 0.56f}, {w * 0.36f, h * 0.7f}}),
         kSteel);
    mark(c, lineShape({w * 0.4f, h * 0.3f}, {w * 0.9f, h * 0.3f}, h * 0.05f), {245, 248, 252});
    // The handle reaches 0.39 of the width while the blade starts at 0.36. Painted second, it
    // hides the blade's square end and sets its own rim against the steel.
    part(c, roundedRectShape(w * 0.03f, h * 0.28f, w * 0.36f, h * 0.44f, h * 0.16f), look.colour);
    for (float x : {0.12f, 0.28f}) mark(c, circleShape({w * x, h * 0.5f}, h * 0.06f), {230, 220, 200});
}

// The crowbar's bent end to the left, its flat tip to the right.
void crowbar(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height()), t = h * 0.2f;
    const float r = h * 0.3f;
    // The bend's centre lies a radius plus a full thickness from the left edge. With a height of
    // 50, t is 10 and r is 15, so the centre is at x = 25 and the outer edge of the ring at x = 5,
    // which leaves room for the rim.
    const Point bend{r + t, h * 0.5f};
    // The left half of a ring makes the curve. Its two cut ends lie at bend.x, at heights bend.y -
    // r and bend.y + r, and the two lines that follow start from exactly those points, so the bar
    // has no gap.
    DistanceField shape = within(ringShape(bend, r, t), leftOf(bend.x));
    shape = unite(shape, lineShape({bend.x, bend.y - r}, {w - t, bend.y - r}, t));
    shape = unite(shape, lineShape({bend.x, bend.y + r}, {bend.x + r * 0.7f, bend.y + r * 0.8f}, t * 0.8f));
    // The tip starts at the bar's full thickness and narrows to 0.4 of it at the right edge. It
    // begins 2.5 thicknesses from the edge, before the line ends, so the two overlap.
    shape = unite(shape, polygonShape({{w - t * 2.5f, bend.y - r - t / 2},
                                       {w - 1, bend.y - r - t * 0.2f},
                                       {w - 1, bend.y - r + t * 0.2f},
                                       {w - t * 2.5f, bend.y - r + t / 2}}));
    part(c, shape, look.colour);
    mark(c, lineShape({bend.x + t, bend.y - r - t * 0.2f}, {w - t * 3, bend.y - r - t * 0.2f}, t * 0.25f),
         shade(look.colour, 0.45f));
}

void battery(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    // The terminal goes from 0.03 to 0.13 of the height and the body starts at 0.1, so painting
    // the body afterwards covers the terminal's foot.
    part(c, roundedRectShape(w * 0.34f, h * 0.03f, w * 0.32f, h * 0.1f, w * 0.05f), kSteel);
    const DistanceField body = roundedRectShape(w * 0.14f, h * 0.1f, w * 0.72f, h * 0.86f, w * 0.14f);
    part(c, body, kBlack);
    // A plain fill is used for the coloured top because a second call to part would draw a rim
    // across the body. Clipping to the body's own field keeps the colour inside its rounded
    // corners.
    c.fill(within(body, above(h * 0.42f)), look.colour);
    const Point plus{w * 0.5f, h * 0.26f};
    mark(c, lineShape({plus.x - w * 0.14f, plus.y}, {plus.x + w * 0.14f, plus.y}, w * 0.07f), {250, 244, 226});
    mark(c, lineShape({plus.x, plus.y - w * 0.14f}, {plus.x, plus.y + w * 0.14f}, w * 0.07f), {250, 244, 226});
    mark(c, lineShape({w * 0.26f, h * 0.5f}, {w * 0.26f, h * 0.88f}, w * 0.06f), {110, 110, 120});
}

// A hook hanging from its eye at the top of its box: the shank down the right, the bend at
// the bottom and the barbed point up the left.
DistanceField hookShape(Box b) {
    // The bend's radius is limited by both sides of the box. For a box 40 wide and 68 high, t is
    // 5.6 and r is min(10.4, 16.3) = 10.4.
    const float t = std::max(2.5f, b.width * 0.14f), r = std::min(b.width * 0.26f, b.height * 0.24f);
    // The bend is raised from the bottom by its radius plus a full thickness. In the 40 by 68 box
    // that puts bendY at 52 and the ring's outer edge at 65.2, so about 2.8 pixels are left for
    // the rim that part adds.
    const float shankX = b.x + b.width * 0.66f, bendY = b.y + b.height - r - t;
    const Point eye{shankX, b.y + b.height * 0.1f};
    DistanceField shape = ringShape(eye, std::max(t * 0.7f, b.height * 0.07f), t * 0.7f);
    shape = unite(shape, lineShape({shankX, eye.y + t}, {shankX, bendY}, t));
    // The lower half of the ring joins the shank on the right to the point on the left, which
    // stands 2r further left. In the 40 by 68 box that is from x = 26.4 to x = 5.6.
    shape = unite(shape, within(ringShape({shankX - r, bendY}, r, t), below(bendY)));
    shape = unite(shape, lineShape({shankX - 2 * r, bendY}, {shankX - 2 * r + r * 0.15f, bendY - r * 0.9f}, t));
    return unite(shape, polygonShape({{shankX - 2 * r - t * 0.5f, bendY - r * 0.7f},
                                      {shankX - 2 * r + t * 1.6f, bendY - r * 0.4f},
                                      {shankX - 2 * r + r * 0.2f, bendY - r * 1.35f}}));
}

// The hook on the end of its rope, tied up high.
void hook(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    // The hook takes at most 0.6 of the height, and at most 1.7 times the width so that it is not
    // stretched on a tall canvas. At 40 by 120 this is min(72, 68) = 68, and the rope fills the
    // space above.
    const float hookHeight = std::min(h * 0.6f, w * 1.7f);
    const Box hookBox{0, h - hookHeight, w, hookHeight};
    // Both numbers repeat what hookShape works out for its eye: 0.66 across and 0.1 down the box.
    // If the eye moves there and not here, the rope no longer ends at its centre.
    const float shankX = w * 0.66f, top = hookBox.y + hookBox.height * 0.1f;
    // The rope is painted before the hook, so the eye's ring lies over the rope's end.
    part(c, lineShape({shankX, 0}, {shankX, top}, std::max(2.5f, w * 0.1f)), kRope);
    part(c, hookShape(hookBox), look.colour);
    // The strand marks stop at the top of the hook's box, so none falls on the metal. At 40 by 120
    // they start at y = 6 and step by 8.8 while below 52, which gives six. The minimum step of 4
    // keeps them from merging on a narrow canvas.
    for (float y = w * 0.15f; y < top - hookBox.height * 0.1f; y += std::max(4.0f, w * 0.22f))
        mark(c, lineShape({shankX - w * 0.04f, y}, {shankX + w * 0.04f, y + w * 0.06f}, 1.2f), shade(kRope, -0.4f));
}

// A long round stick across its box: the broom handle.
void stick(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height()), t = h * 0.62f;
    // Both ends are drawn in by half the thickness and one pixel more, so the line keeps inside
    // the canvas even where its end reaches half a thickness past its last point.
    part(c, lineShape({t / 2 + 1, h / 2}, {w - t / 2 - 1, h / 2}, t), look.colour);
    mark(c, lineShape({t, h / 2 - t * 0.2f}, {w - t, h / 2 - t * 0.2f}, t * 0.16f), shade(look.colour, 0.35f));
    mark(c, lineShape({w * 0.2f, h / 2 + t * 0.15f}, {w * 0.45f, h / 2 + t * 0.15f}, 1.2f), shade(look.colour, -0.35f));
    mark(c, lineShape({w * 0.55f, h / 2 + t * 0.1f}, {w * 0.85f, h / 2 + t * 0.1f}, 1.2f), shade(look.colour, -0.35f));
    // The small ring near the right end, with the two uneven dark lines before it, reads as a knot
    // and grain in the wood. Its centre is 0.9 of a thickness from the edge, which keeps it on the
    // stick.
    mark(c, ringShape({w - t * 0.9f, h / 2}, t * 0.16f, 1.5f), shade(look.colour, -0.5f));
}

// The hook lashed to the end of the stick: the stick along the bottom, the hook's bend
// curling up at the right.
void hookOnStick(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height()), t = h * 0.22f;
    const float y = h * 0.72f;
    part(c, lineShape({t / 2 + 1, y}, {w * 0.74f, y}, t), kWood);
    // The bend is placed from the right edge, by its radius plus the metal's thickness. At 150 by
    // 50, r is 12 and hookT 4.5, so bendX is 133.5 and the hook ends short of the edge whatever
    // the width.
    const float r = h * 0.24f, hookT = std::max(2.5f, h * 0.09f), bendX = w - r - hookT;
    // The shank lies along the stick's upper edge, half a stick's thickness above its middle line.
    // It starts at 0.6 of the width, before the stick ends at 0.74, which gives the two a shared
    // stretch to be tied at.
    DistanceField metal = lineShape({w * 0.6f, y - t * 0.5f}, {bendX, y - t * 0.5f}, hookT);
    // The ring's centre is one radius above the shank, so its right half leaves the shank level
    // and comes back 2r higher. The next line carries on from that upper end, leftward and
    // slightly down.
    metal = unite(metal, within(ringShape({bendX, y - t * 0.5f - r}, r, hookT), rightOf(bendX)));
    metal = unite(metal,
                  lineShape({bendX, y - t * 0.5f - 2 * r}, {bendX - r * 0.8f, y - t * 0.5f - 2 * r + r * 0.2f}, hookT));
    part(c, metal, look.colour);
    // The lashings are at 0.63 and 0.69 of the width, inside the stretch where stick and shank
    // overlap, and are painted last so that they cross both. Moving either end of that stretch
    // means moving these too.
    for (float x : {0.63f, 0.69f})
        part(c, lineShape({w * x, y - t * 0.8f}, {w * x + t * 0.2f, y + t * 0.6f}, std::max(2.0f, t * 0.3f)), kRope);
}

void shovel(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    part(c, lineShape({w * 0.24f, h * 0.05f}, {w * 0.76f, h * 0.05f}, w * 0.14f), kDarkWood);
    part(c, lineShape({w * 0.5f, h * 0.06f}, {w * 0.5f, h * 0.6f}, w * 0.14f), kWood);
    // The blade is painted after the shaft and starts at 0.58 of the height, just above the
    // shaft's end at 0.6, so it covers that end. The collar painted next hides the seam.
    part(c,
         polygonShape({{w * 0.16f, h * 0.58f},
                       {w * 0.84f, h * 0.58f},
                       {w * 0.86f, h * 0.82f},
                       {w * 0.5f, h * 0.985f},
                       {w * 0.14f, h * 0.82f}}),
         look.colour);
    part(c, roundedRectShape(w * 0.38f, h * 0.54f, w * 0.24f, h * 0.1f, w * 0.04f), shade(look.colour, -0.25f));
    mark(c, lineShape({w * 0.28f, h * 0.66f}, {w * 0.3f, h * 0.82f}, w * 0.05f), shade(look.colour, 0.45f));
}

void plank(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    part(c, roundedRectShape(1, h * 0.14f, w - 2, h * 0.72f, h * 0.06f), look.colour);
    const Rgba grain = shade(look.colour, -0.3f);
    for (int i = 0; i < 3; ++i) {
        // The three grain lines start at 0.32, 0.5 and 0.68 of the height. Each is made of two
        // strokes that meet at 0.4 of the width, a little lower than where it began, so the grain
        // bends instead of running ruler-straight.
        const float y = h * (0.32f + 0.18f * float(i));
        mark(c, lineShape({w * 0.06f, y}, {w * 0.4f, y + h * 0.04f}, 1.5f), grain);
        mark(c, lineShape({w * 0.4f, y + h * 0.04f}, {w * 0.94f, y - h * 0.02f}, 1.5f), grain);
    }
    mark(c, ringShape({w * 0.62f, h * 0.46f}, h * 0.06f, 1.5f), grain);
    for (float x : {0.07f, 0.93f}) part(c, circleShape({w * x, h * 0.5f}, h * 0.08f), kIron);
}

// --- Light and power ------------------------------------------------------------------

void lanternOf(Canvas& c, const Look& look, bool lit) {
    const float w = float(c.width()), h = float(c.height());
    const Point glass{w * 0.5f, h * 0.52f};
    if (lit) {
        // The glow is two translucent discs, painted before the lantern so that it shows only
        // around it. The smaller disc lies within the larger, so the light adds up and is stronger
        // near the glass.
        c.fill(circleShape(glass, w * 0.5f), {255, 226, 130, 60});
        c.fill(circleShape(glass, w * 0.36f), {255, 226, 130, 80});
    }
    // The upper half of a ring is the carrying handle. Its ends stop at 0.17 of the height, just
    // under the top edge of the roof at 0.16, so the roof painted next covers them.
    part(c, within(ringShape({w * 0.5f, h * 0.17f}, w * 0.2f, std::max(2.0f, w * 0.06f)), above(h * 0.17f)),
         look.colour);
    part(c,
         polygonShape({{w * 0.3f, h * 0.16f}, {w * 0.7f, h * 0.16f}, {w * 0.82f, h * 0.27f}, {w * 0.18f, h * 0.27f}}),
         look.colour);
    part(c, roundedRectShape(w * 0.24f, h * 0.27f, w * 0.52f, h * 0.5f, w * 0.08f),
         lit ? Rgba{255, 224, 120} : Rgba{96, 110, 118});
    if (lit)
        mark(c,
             polygonShape({{glass.x - w * 0.06f, glass.y + h * 0.08f},
                           {glass.x, glass.y - h * 0.1f},
                           {glass.x + w * 0.06f, glass.y + h * 0.08f}}),
             {255, 150, 40});
    else
        mark(c, lineShape({w * 0.34f, h * 0.34f}, {w * 0.34f, h * 0.6f}, w * 0.05f), {170, 186, 196});
    // The posts stand on the left and right edges of the glass, at 0.24 and 0.76 of the width, and
    // are painted after it. The base comes last and covers their feet.
    for (float x : {0.24f, 0.76f}) part(c, lineShape({w * x, h * 0.27f}, {w * x, h * 0.77f}, w * 0.06f), look.colour);
    part(c, roundedRectShape(w * 0.12f, h * 0.77f, w * 0.76f, h * 0.14f, w * 0.05f), look.colour);
}

void lantern(Canvas& c, const Look& look) { lanternOf(c, look, false); }
void litLantern(Canvas& c, const Look& look) { lanternOf(c, look, true); }

// The power adaptor: a block with its two pins up and its frayed cord down.
void adaptor(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    // The pins reach down to 0.26 of the height and the block begins at 0.22, so the block must
    // follow them to look as if they were set into it.
    for (float x : {0.36f, 0.64f})
        part(c, roundedRectShape(w * x - w * 0.05f, h * 0.06f, w * 0.1f, h * 0.2f, 1), kSteel);
    part(c, roundedRectShape(w * 0.14f, h * 0.22f, w * 0.72f, h * 0.42f, w * 0.1f), look.colour);
    mark(c, circleShape({w * 0.7f, h * 0.32f}, w * 0.05f), {120, 230, 120});
    const float t = std::max(2.5f, w * 0.09f);
    // The cord's three strokes share their end points and are united into one field. Painted as
    // separate parts, they would show a dark rim at both bends.
    DistanceField cord = lineShape({w * 0.5f, h * 0.64f}, {w * 0.3f, h * 0.76f}, t);
    cord = unite(cord, lineShape({w * 0.3f, h * 0.76f}, {w * 0.62f, h * 0.86f}, t));
    cord = unite(cord, lineShape({w * 0.62f, h * 0.86f}, {w * 0.46f, h * 0.93f}, t));
    part(c, cord, look.colour);
    // The bare strands fan out from the cord's last point, ending at 0.32, 0.42 and 0.52 of the
    // width. The cord's end and these starting points must stay equal.
    for (float dx : {-0.1f, 0.0f, 0.1f})
        mark(c, lineShape({w * 0.46f, h * 0.93f}, {w * (0.42f + dx), h * 0.99f}, 1.3f), {210, 130, 60});
}

// A cable with a plug at each end: hanging down a tall box, coiled in a wide one.
void cable(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const float t = std::max(2.5f, std::min(w, h) * 0.08f);
    // With up set, the body stands above the given point and the prongs rise from its top.
    // Otherwise the body hangs below the point and the prongs leave its bottom. The point is thus
    // where the wire enters in both cases.
    auto plug = [&](Point at, bool up) {
        const float pw = std::min(w, h) * 0.36f, ph = pw * 0.8f;
        const float top = up ? at.y - ph : at.y;
        for (float x : {-0.2f, 0.2f})
            part(c,
                 lineShape({at.x + pw * x, up ? top : top + ph},
                           {at.x + pw * x, up ? top - ph * 0.4f : top + ph * 1.4f}, std::max(1.5f, pw * 0.12f)),
                 kSteel);
        part(c, roundedRectShape(at.x - pw / 2, top, pw, ph, pw * 0.15f), {70, 70, 78});
    };
    // The hanging form is used where the height is more than 1.3 times the width, that is, for
    // proportions below about 0.77. The table allows this drawing 0.25 to 1.9, so both forms can
    // occur.
    if (h > w * 1.3f) {
        const float plugH = w * 0.5f;
        DistanceField wire = lineShape({w * 0.5f, plugH * 1.2f}, {w * 0.25f, h * 0.35f}, t);
        wire = unite(wire, lineShape({w * 0.25f, h * 0.35f}, {w * 0.75f, h * 0.55f}, t));
        wire = unite(wire, lineShape({w * 0.75f, h * 0.55f}, {w * 0.3f, h * 0.72f}, t));
        wire = unite(wire, lineShape({w * 0.3f, h * 0.72f}, {w * 0.5f, h - plugH * 1.2f}, t));
        part(c, wire, look.colour);
        // The plugs sit slightly past the wire's ends, at 1.25 against 1.2 of plugH, and are
        // painted later, so they hide those ends. At 50 by 150 the wire starts at y = 30 and the
        // upper plug's body covers y = 16.85 to 31.25.
        plug({w * 0.5f, plugH * 1.25f}, true);
        plug({w * 0.5f, h - plugH * 1.25f}, false);
        return;
    }
    const Point centre{w * 0.4f, h * 0.46f};
    const float r = std::min(w, h) * 0.32f, loop = std::max(2.0f, t * 0.6f);
    // The loops are separate parts on purpose: each one's rim falls on the loop before it, which
    // makes them read as turns lying on one another. United, they would merge into a single blot.
    for (int i = 0; i < 3; ++i)
        part(c, ringShape({centre.x + r * 0.22f * float(i), centre.y + r * 0.1f * float(i)}, r, loop), look.colour);
    part(c, lineShape({centre.x + r * 1.3f, centre.y + r * 0.4f}, {w * 0.84f, h * 0.58f}, loop), look.colour);
    plug({w * 0.84f, h * 0.56f}, false);
}

void cassette(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    part(c, roundedRectShape(1, h * 0.06f, w - 2, h * 0.88f, h * 0.08f), look.colour);
    mark(c, roundedRectShape(w * 0.1f, h * 0.16f, w * 0.8f, h * 0.26f, h * 0.04f), {240, 232, 210});
    // The red stripe lies over the label, which spans 0.16 to 0.42 of the height, so the label has
    // to be painted first.
    mark(c, roundedRectShape(w * 0.1f, h * 0.34f, w * 0.8f, h * 0.06f, 0), {200, 60, 50});
    mark(c, roundedRectShape(w * 0.22f, h * 0.5f, w * 0.56f, h * 0.32f, h * 0.06f), {22, 22, 26});
    // Each reel is a pale ring with a pale dot at its centre, and the dark window painted before
    // shows through between them.
    for (float x : {0.36f, 0.64f}) {
        mark(c, ringShape({w * x, h * 0.66f}, h * 0.1f, h * 0.07f), {236, 236, 240});
        mark(c, circleShape({w * x, h * 0.66f}, h * 0.035f), {236, 236, 240});
    }
}

// The stages build on each other and are compared as characters, so 'a' < 'b' < 'c' is what makes
// 'c' include the adaptor and the cable as well. The picture uses plain fills and not part, so its
// pieces have no rims.
void television(Canvas& c, char stage) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(lineShape({w * 0.3f, h * 0.3f}, {w * 0.12f, 2}, 3), {40, 40, 40});
    c.fill(lineShape({w * 0.7f, h * 0.3f}, {w * 0.88f, 2}, 3), {40, 40, 40});
    // Some sizes in this drawing are fixed pixels and do not grow with the canvas. The 28 pixel
    // adaptor takes 14% of a canvas 200 wide, but 28% of one 100 wide.
    c.fill(roundedRectShape(2, h * 0.28f, w - 4, h * 0.5f, 10), {90, 60, 35});
    const Box screen{w * 0.1f, h * 0.33f, w * 0.62f, h * 0.4f};
    const bool playing = stage == 'c';
    c.fillWith(
        roundedRectShape(screen.x, screen.y, screen.width, screen.height, 8),
        [&](int x, int y) {
            if (!playing) return Rgba{30, 34, 36};
            // Integer division by 2 gives the four pixels of a 2 by 2 block the same noise value,
            // so the picture on the screen has a coarse grain. A dark, even colour stands for the
            // set when it is off.
            return mix({170, 230, 255}, {80, 140, 220}, hashNoise(x / 2, y / 2, 5) * 0.5f);
        },
        0, 0, w, h);
    for (int i = 0; i < 3; ++i) c.fill(circleShape({w * 0.84f, h * (0.4f + 0.1f * float(i))}, 5), {200, 180, 120});
    c.fill(roundedRectShape(w * 0.15f, h * 0.78f, 10, h * 0.2f, 3), {70, 45, 25});
    c.fill(roundedRectShape(w * 0.85f - 10, h * 0.78f, 10, h * 0.2f, 3), {70, 45, 25});
    if (stage >= 'a') c.fill(roundedRectShape(w * 0.02f, h * 0.86f, 28, 18, 3), {50, 50, 60});  // the adaptor
    if (stage >= 'b') {  // the cable, from the adaptor round to the set's side
        const float t = std::max(4.0f, w * 0.045f);
        // The cable's first stroke starts beside the adaptor, and the last one climbs the right
        // edge to 0.7 of the height, where it meets the cabinet, which ends at 0.78.
        c.fill(lineShape({w * 0.1f, h * 0.92f}, {w * 0.5f, h * 0.975f}, t), {20, 20, 20});
        c.fill(lineShape({w * 0.5f, h * 0.975f}, {w * 0.97f, h * 0.86f}, t), {20, 20, 20});
        c.fill(lineShape({w * 0.97f, h * 0.86f}, {w * 0.97f, h * 0.7f}, t), {20, 20, 20});
    }
    if (stage >= 'c') c.fill(roundedRectShape(w * 0.55f, h * 0.82f, 44, 24, 3), {30, 30, 30});  // cassette
}

// The television as the repair leaves it: with the adaptor, with the cable too, playing
// its cassette.
void televisionWithAdaptor(Canvas& c, const Look&) { television(c, 'a'); }
void televisionWithCable(Canvas& c, const Look&) { television(c, 'b'); }
void televisionPlaying(Canvas& c, const Look&) { television(c, 'c'); }

// --- Things of the house --------------------------------------------------------------

// A crate of empty cola bottles, their necks and caps above its rim.
void colaCrate(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    for (int i = 0; i < 4; ++i) {
        // i % 2 sets every second bottle 0.04 of the height lower, so the tops come at 0.1, 0.14,
        // 0.1 and 0.14 and the row looks uneven.
        const float x = w * (0.2f + 0.2f * float(i)), top = h * (0.1f + 0.04f * float(i % 2));
        part(c, lineShape({x, top + h * 0.06f}, {x, h * 0.5f}, w * 0.09f), {70, 44, 30});
        part(c, roundedRectShape(x - w * 0.055f, top, w * 0.11f, h * 0.07f, 1), {220, 40, 40});
    }
    // The crate begins at 0.38 of the height while the necks run to 0.5. Painted after them, it
    // hides their lower ends and the bottles seem to stand inside.
    part(c, roundedRectShape(w * 0.03f, h * 0.38f, w * 0.94f, h * 0.58f, w * 0.04f), look.colour);
    for (float y : {0.56f, 0.76f})
        mark(c, lineShape({w * 0.08f, h * y}, {w * 0.92f, h * y}, std::max(1.5f, h * 0.03f)),
             shade(look.colour, -0.35f));
    mark(c, roundedRectShape(w * 0.38f, h * 0.43f, w * 0.24f, h * 0.08f, h * 0.04f), shade(look.colour, -0.6f));
}

void teddyBear(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba light = shade(look.colour, 0.4f), dark = {40, 26, 18};
    // The bear is built from back to front: ears, arms and legs first, then the trunk over the
    // limbs' inner edges, then the head over the ears and the neck. Painting the trunk earlier
    // would leave whole discs lying on it.
    for (float x : {0.28f, 0.72f}) part(c, circleShape({w * x, h * 0.12f}, w * 0.12f), look.colour);
    for (float x : {0.16f, 0.84f}) part(c, circleShape({w * x, h * 0.56f}, w * 0.12f), look.colour);
    for (float x : {0.32f, 0.68f}) part(c, circleShape({w * x, h * 0.86f}, w * 0.14f), look.colour);
    part(c, roundedRectShape(w * 0.2f, h * 0.42f, w * 0.6f, h * 0.5f, w * 0.26f), look.colour);
    part(c, circleShape({w * 0.5f, h * 0.26f}, w * 0.26f), look.colour);
    mark(c, circleShape({w * 0.5f, h * 0.66f}, w * 0.16f), light);
    mark(c, circleShape({w * 0.5f, h * 0.33f}, w * 0.11f), light);
    mark(c, circleShape({w * 0.5f, h * 0.3f}, w * 0.045f), dark);
    for (float x : {0.4f, 0.6f}) mark(c, circleShape({w * x, h * 0.21f}, w * 0.035f), dark);
    mark(c, ringShape({w * 0.5f, h * 0.66f}, w * 0.05f, w * 0.03f), {60, 90, 170});  // Mister Buttons' button
}

void umbrella(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const float rimY = h * 0.48f, r = w * 0.46f;
    part(c, lineShape({w * 0.5f, h * 0.04f}, {w * 0.5f, h * 0.84f}, std::max(2.0f, w * 0.04f)), kBlack);
    // The crook is the lower half of a ring of radius 0.09 of the width around 0.41, so its right
    // end comes to 0.5, exactly under the shaft.
    part(c, within(ringShape({w * 0.41f, h * 0.84f}, w * 0.09f, std::max(2.0f, w * 0.05f)), below(h * 0.84f)),
         kDarkWood);
    DistanceField canopy = within(circleShape({w * 0.5f, rimY}, r), above(rimY));
    // Four circles centred on the lower edge bite scallops out of it, at 0.16, 0.39, 0.62 and 0.85
    // of the width. The straight edge is left between them, and the points of the canopy lie
    // there.
    for (int i = 0; i < 4; ++i) canopy = cut(canopy, circleShape({w * (0.16f + 0.23f * float(i)), rimY}, w * 0.1f));
    part(c, canopy, look.colour);
    for (float x : {0.27f, 0.5f, 0.73f})
        mark(c, lineShape({w * 0.5f, rimY - r + 2}, {w * x, rimY - w * 0.06f}, 1.4f), shade(look.colour, -0.4f));
}

// A cut gem: its crown lighter than its pavilion, a glint on the table.
void gemOf(Canvas& c, const Look& look, bool set) {
    const float w = float(c.width()), h = float(c.height());
    // The setting is painted before the gem, which then covers its middle and leaves the gold
    // showing around the lower sides.
    if (set)  // the gold setting it sits in
        part(c, within(ringShape({w * 0.5f, h * 0.42f}, w * 0.42f, h * 0.12f), below(h * 0.42f)), kGold);
    const float top = h * 0.12f, girdle = h * 0.4f, bottom = h * 0.92f;
    part(c,
         polygonShape(
             {{w * 0.28f, top}, {w * 0.72f, top}, {w * 0.96f, girdle}, {w * 0.5f, bottom}, {w * 0.04f, girdle}}),
         look.colour);
    // The crown repeats the outline's four upper corners, so a change to the outline has to be
    // made here too. It has no rim of its own, which keeps the stone in one piece.
    mark(c, polygonShape({{w * 0.28f, top}, {w * 0.72f, top}, {w * 0.96f, girdle}, {w * 0.04f, girdle}}),
         shade(look.colour, 0.3f));
    const Rgba facet = shade(look.colour, -0.35f);
    for (float x : {0.32f, 0.68f}) mark(c, lineShape({w * x, girdle}, {w * 0.5f, bottom}, 1.4f), facet);
    mark(c, lineShape({w * 0.04f, girdle}, {w * 0.96f, girdle}, 1.4f), facet);
    mark(c, polygonShape(starPolygon({w * 0.38f, top + h * 0.1f}, h * 0.1f, h * 0.03f, 4)), {255, 255, 255, 230});
}

void gem(Canvas& c, const Look& look) { gemOf(c, look, false); }
void setGem(Canvas& c, const Look& look) { gemOf(c, look, true); }

void bottle(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    part(c, roundedRectShape(w * 0.34f, h * 0.02f, w * 0.32f, h * 0.1f, w * 0.06f), {170, 120, 70});
    // Neck, shoulders and body overlap one another: the neck ends at 0.44 of the height, the
    // shoulders span 0.3 to 0.46 and the body starts at 0.4. As one united field they get a single
    // rim around the whole bottle.
    DistanceField glass = roundedRectShape(w * 0.36f, h * 0.08f, w * 0.28f, h * 0.36f, w * 0.06f);
    glass = unite(glass,
                  polygonShape(
                      {{w * 0.36f, h * 0.3f}, {w * 0.64f, h * 0.3f}, {w * 0.92f, h * 0.46f}, {w * 0.08f, h * 0.46f}}));
    glass = unite(glass, roundedRectShape(w * 0.08f, h * 0.4f, w * 0.84f, h * 0.57f, w * 0.16f));
    part(c, glass, look.colour);
    mark(c, roundedRectShape(w * 0.16f, h * 0.58f, w * 0.68f, h * 0.22f, w * 0.04f), {236, 226, 196});
    // The highlight comes after the label and crosses its left end, so the label looks as if it
    // were behind the same shine as the glass.
    mark(c, lineShape({w * 0.2f, h * 0.46f}, {w * 0.2f, h * 0.9f}, w * 0.07f), shade(look.colour, 0.45f));
}

// A salt shaker with its holed cap, between two pill bottles, on the close-up's paper.
void saltShaker(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    for (float x : {0.2f, 0.8f}) {
        part(c, roundedRectShape(w * x - w * 0.08f, h * 0.42f, w * 0.16f, h * 0.48f, w * 0.02f), {220, 130, 40});
        part(c, roundedRectShape(w * x - w * 0.09f, h * 0.34f, w * 0.18f, h * 0.1f, w * 0.02f), {245, 245, 240});
        mark(c, roundedRectShape(w * x - w * 0.06f, h * 0.56f, w * 0.12f, h * 0.16f, 2), {250, 240, 220});
    }
    // The upper half of a disc is the dome of the cap. The band painted next spans 0.28 to 0.35 of
    // the height and covers the dome's flat edge at 0.3.
    part(c, within(circleShape({w * 0.5f, h * 0.3f}, w * 0.12f), above(h * 0.3f)), kSteel);
    part(c, roundedRectShape(w * 0.38f, h * 0.28f, w * 0.24f, h * 0.07f, 2), kSteel);
    for (float x : {0.46f, 0.5f, 0.54f}) mark(c, circleShape({w * x, h * 0.24f}, std::max(1.5f, w * 0.008f)), kBlack);
    const DistanceField body = roundedRectShape(w * 0.39f, h * 0.35f, w * 0.22f, h * 0.58f, w * 0.04f);
    part(c, body, look.colour);
    // The salt is the lower part of the body's field, filled without a rim so that its surface is
    // a plain level line at 0.6 of the height.
    c.fill(within(body, below(h * 0.6f)), {250, 250, 250});
    mark(c, lineShape({w * 0.43f, h * 0.4f}, {w * 0.43f, h * 0.85f}, w * 0.015f), {255, 255, 255, 200});
}

void glasses(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    // The lens radius never passes 0.2 of the width, so the bridge's radius further down, 0.22 of
    // the width less r, stays positive. At 100 by 40, r is 16 and the bridge's radius is 6.
    const float r = std::min(w * 0.2f, h * 0.4f), t = std::max(2.0f, r * 0.22f), y = h * 0.56f;
    // The lenses are translucent and painted before the frame, whose rings then cover their edges.
    for (float x : {0.28f, 0.72f}) mark(c, circleShape({w * x, y}, r), {190, 220, 240, 150});
    DistanceField frame = ringShape({w * 0.28f, y}, r, t);
    frame = unite(frame, ringShape({w * 0.72f, y}, r, t));
    // The bridge is the upper half of a ring centred between the lenses. At 100 by 40 the lenses'
    // inner edges are at x = 44 and x = 56, and a radius of 6 around 50 reaches both.
    frame = unite(frame, within(ringShape({w * 0.5f, y}, w * 0.22f - r, t), above(y)));
    frame = unite(frame, lineShape({w * 0.28f - r, y - r * 0.3f}, {w * 0.02f, y - r * 0.9f}, t));
    frame = unite(frame, lineShape({w * 0.72f + r, y - r * 0.3f}, {w * 0.98f, y - r * 0.9f}, t));
    part(c, frame, look.colour);
    for (float x : {0.22f, 0.66f})
        mark(c, lineShape({w * x, y - r * 0.4f}, {w * x + r * 0.3f, y - r * 0.6f}, t * 0.7f), {255, 255, 255, 200});
}

void banknote(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    part(c, roundedRectShape(1, h * 0.1f, w - 2, h * 0.8f, h * 0.05f), look.colour);
    const Rgba ink = shade(look.colour, -0.4f);
    // The printed frame is a line along the edge of a smaller rectangle, so the paper inside keeps
    // the light that part gave it.
    c.fill(outlineOf(roundedRectShape(w * 0.06f, h * 0.2f, w * 0.88f, h * 0.6f, h * 0.04f), 1.5f), ink);
    mark(c, circleShape({w * 0.5f, h * 0.5f}, h * 0.22f), shade(look.colour, 0.4f));
    mark(c, ringShape({w * 0.5f, h * 0.5f}, h * 0.22f, 1.5f), ink);
    for (float x : {0.16f, 0.84f}) mark(c, circleShape({w * x, h * 0.5f}, h * 0.1f), ink);
}

// A wrapped sweet, twisted at both ends.
void candy(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const Point centre{w * 0.5f, h * 0.5f};
    const float r = std::min(h * 0.36f, w * 0.2f);
    // The side factor of -1 or 1 mirrors the twist around the centre. Its inner corner is 0.6 of a
    // radius from the centre, hidden once the sweet is painted over it.
    for (float side : {-1.0f, 1.0f})
        part(c,
             polygonShape({{centre.x + side * r * 0.6f, centre.y},
                           {centre.x + side * w * 0.47f, h * 0.16f},
                           {centre.x + side * w * 0.47f, h * 0.84f}}),
             shade(look.colour, 0.2f));
    const DistanceField sweet = circleShape(centre, r);
    part(c, sweet, look.colour);
    // The stripes are slanting lines, longer than the sweet is wide, and are clipped to its field.
    // Without the clipping their ends would run out over the twisted paper.
    for (float dx : {-0.5f, 0.0f, 0.5f})
        c.fill(within(sweet, lineShape({centre.x + dx * r - r, centre.y + r}, {centre.x + dx * r + r, centre.y - r},
                                       r * 0.22f)),
               {255, 250, 240});
}

// A ticket: notched at both sides, a star printed on it, the stub behind a dotted line.
void ticket(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    DistanceField paper = roundedRectShape(1, h * 0.14f, w - 2, h * 0.72f, h * 0.06f);
    // The notches are cut from the paper's field before it is painted, so the rim follows them
    // round.
    for (float x : {1.0f, w - 1}) paper = cut(paper, circleShape({x, h * 0.5f}, h * 0.12f));
    part(c, paper, look.colour);
    const Rgba ink = shade(look.colour, -0.45f);
    // The dots run from 0.2 to 0.8 of the height in steps of 0.1, seven in all. The limit of 0.82
    // leaves slack for float rounding, which with a limit of exactly 0.8 could decide whether the
    // last dot appears.
    for (float y = h * 0.2f; y < h * 0.82f; y += h * 0.1f) mark(c, circleShape({w * 0.72f, y}, 1.3f), ink);
    mark(c, polygonShape(starPolygon({w * 0.38f, h * 0.52f}, h * 0.24f, h * 0.1f, 5)), ink);
    mark(c, lineShape({w * 0.8f, h * 0.35f}, {w * 0.8f, h * 0.65f}, h * 0.08f), ink);
}

// --- The pictures of the puzzles ------------------------------------------------------

void ladder(Canvas& c, const Look& look) {
    const float w = float(c.width()), h = float(c.height());
    const float rail = std::max(3.0f, w * 0.12f);
    // Rungs are a seventh of the height apart, and none starts in the last 4 pixels. At a height
    // of 140 they lie at 14, 34 and so on to 134, which is seven rungs.
    for (float y = h * 0.1f; y < h - 4; y += h / 7)
        part(c, lineShape({w * 0.2f, y}, {w * 0.8f, y}, std::max(2.5f, rail * 0.55f)), look.colour);
    // The rails come after the rungs and cover their ends, which stop at 0.2 and 0.8 of the width,
    // next to the rails' middle lines at 0.18 and 0.82.
    for (float x : {w * 0.18f, w * 0.82f})
        part(c, lineShape({x, 2 + rail / 2}, {x, h - 2 - rail / 2}, rail), look.colour);
}

void openDoor(Canvas& c, const Look&) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(roundedRectShape(0, 0, w, h, 4), {60, 38, 24});
    // The bright opening is inset by 6 pixels at the sides and the top but reaches the bottom
    // edge, so the dark frame has no lower bar and the way out starts at the floor.
    c.fillWith(
        roundedRectShape(6, 6, w - 12, h - 6, 3),
        [&](int, int y) {
            return mix({250, 236, 170}, {200, 150, 70}, float(y) / h);
        },
        0, 0, w, h);
    // The door leaf is full height at the left edge of the opening and shorter at its free side,
    // from 0.1 to 0.96 of the height, which makes it look swung open in depth.
    c.fill(polygonShape({{6, 6}, {w * 0.42f, h * 0.1f}, {w * 0.42f, h * 0.96f}, {6, h}}), {120, 76, 40});
    c.fill(circleShape({w * 0.34f, h * 0.55f}, 3), {240, 200, 80});
}

void envelope(Canvas& c, const Look&) {
    const float w = float(c.width()), h = float(c.height());
    // The outline comes from two rectangles, the lighter one inset by 2 pixels more than the dark
    // one. The seal is painted last, over the point where the flap's two lines meet.
    c.fill(roundedRectShape(1, 1, w - 2, h - 2, 3), {120, 96, 70});
    c.fill(roundedRectShape(3, 3, w - 6, h - 6, 2), {240, 228, 200});
    c.fill(lineShape({4, 4}, {w / 2, h * 0.6f}, 2), {150, 120, 90});
    c.fill(lineShape({w - 4, 4}, {w / 2, h * 0.6f}, 2), {150, 120, 90});
    c.fill(circleShape({w / 2, h * 0.6f}, std::min(w, h) * 0.12f), {170, 40, 40});
}

void globe(Canvas& c, const Look&) {
    // The radius is limited by the height as well, to leave room for the stand. At 100 by 140 it
    // is min(46, 50.4) = 46, so the ball ends at y = 94 and the stem runs from there to y = 132.
    const float w = float(c.width()), h = float(c.height()), r = std::min(w * 0.46f, h * 0.36f);
    const Point centre{w / 2, r + 2};
    c.fill(lineShape({w / 2, centre.y + r}, {w / 2, h - 8}, 6), {110, 80, 40});
    c.fill(roundedRectShape(w * 0.2f, h - 10, w * 0.6f, 9, 3), {110, 80, 40});
    c.fill(circleShape(centre, r), {30, 60, 120});
    c.fillWith(
        circleShape(centre, r - 2),
        [&](int x, int y) {
            // Dividing by 6 gives 6 by 6 pixel blocks one noise value, so land and sea come out as
            // patches. Raising the threshold makes less land.
            return hashNoise(x / 6, y / 6, 77) > 0.55f ? Rgba{90, 160, 80} : Rgba{60, 120, 200};
        },
        0, 0, w, h);
    c.fill(ringShape(centre, r + 2, 2.5f), {210, 170, 70});
}

// A torn corner of a parchment map: a dotted way, a cross, the torn edge.
void mapCorner(Canvas& c, const Look&) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(polygonShape(
               {{1, 1}, {w - 1, 1}, {w * 0.82f, h * 0.35f}, {w * 0.9f, h * 0.6f}, {w * 0.55f, h - 1}, {1, h - 1}}),
           {226, 204, 150});
    // The dots climb from the lower left towards the cross: t = 0.1 lies at 0.69 of the height and
    // t = 0.46 at about 0.47.
    for (float t = 0.1f; t < 0.7f; t += 0.12f)
        c.fill(circleShape({w * t, h * (0.75f - t * 0.6f)}, 1.6f), {120, 60, 30});
    const Point x{w * 0.68f, h * 0.28f};
    c.fill(lineShape({x.x - 5, x.y - 5}, {x.x + 5, x.y + 5}, 2.5f), {170, 30, 30});
    c.fill(lineShape({x.x + 5, x.y - 5}, {x.x - 5, x.y + 5}, 2.5f), {170, 30, 30});
}

// The signs of level 23, each filling its square: the icons of the inventory in gold, the
// carved pieces on the wall in stone, so that a sign matches its mark by its shape.
DistanceField signShape(std::string_view kind, float s) {
    // Shapes are laid out in a square of side s. With s = 100 the centre is (50, 50) and r is 45,
    // so the plus reaches from 5 to 95 and keeps 5 pixels free for the rim that sign adds.
    const Point c{s / 2, s / 2};
    const float r = s * 0.45f;
    if (kind == "plus")
        return unite(roundedRectShape(c.x - r, c.y - r * 0.3f, 2 * r, r * 0.6f, 3),
                     roundedRectShape(c.x - r * 0.3f, c.y - r, r * 0.6f, 2 * r, 3));
    if (kind == "triangle") return polygonShape(regularPolygon({c.x, c.y + r * 0.15f}, r * 1.1f, 3));
    if (kind == "star") return polygonShape(starPolygon({c.x, c.y + r * 0.08f}, r * 1.05f, r * 0.45f, 5));
    if (kind == "hexagon") return polygonShape(regularPolygon(c, r, 6, 0.5236f));
    if (kind == "dog") {  // a dog standing, seen from the side, its head up at the left
        DistanceField dog = roundedRectShape(s * 0.3f, s * 0.4f, s * 0.5f, s * 0.24f, s * 0.1f);
        dog = unite(dog, circleShape({s * 0.26f, s * 0.32f}, s * 0.14f));
        dog = unite(dog, roundedRectShape(s * 0.04f, s * 0.32f, s * 0.2f, s * 0.1f, s * 0.04f));
        dog = unite(dog, polygonShape({{s * 0.26f, s * 0.2f}, {s * 0.38f, s * 0.22f}, {s * 0.36f, s * 0.06f}}));
        dog = unite(dog, lineShape({s * 0.78f, s * 0.46f}, {s * 0.94f, s * 0.24f}, s * 0.07f));
        // The legs start at 0.58 of the side, inside the trunk that ends at 0.64, so they join it
        // without a gap. They stand as two pairs, the front one under the head's side.
        for (float x : {0.36f, 0.48f, 0.66f, 0.76f})
            dog = unite(dog, lineShape({s * x, s * 0.58f}, {s * x, s * 0.9f}, s * 0.08f));
        return dog;
    }
    if (kind == "seahorse") {  // its snout to the left, the belly bulging forward, the tail curled under
        DistanceField horse = circleShape({s * 0.52f, s * 0.16f}, s * 0.12f);
        horse = unite(horse, lineShape({s * 0.48f, s * 0.18f}, {s * 0.2f, s * 0.2f}, s * 0.1f));
        horse = unite(horse, polygonShape({{s * 0.5f, s * 0.06f}, {s * 0.6f, s * 0.01f}, {s * 0.62f, s * 0.1f}}));
        // Two thick strokes meet at (0.42, 0.46), left of where both their other ends lie, and
        // that bend is the belly.
        horse = unite(horse, lineShape({s * 0.54f, s * 0.24f}, {s * 0.42f, s * 0.46f}, s * 0.24f));
        horse = unite(horse, lineShape({s * 0.42f, s * 0.46f}, {s * 0.52f, s * 0.66f}, s * 0.22f));
        horse = unite(horse, lineShape({s * 0.52f, s * 0.66f}, {s * 0.56f, s * 0.82f}, s * 0.12f));
        // The tail's curl is half a ring around x = 0.47 of the side with radius 0.09. Its right
        // end at 0.56 meets the stroke above it, and its left end at 0.38 is where the last
        // upturned stroke begins.
        horse = unite(horse, within(ringShape({s * 0.47f, s * 0.82f}, s * 0.09f, s * 0.08f), below(s * 0.8f)));
        horse = unite(horse, lineShape({s * 0.38f, s * 0.82f}, {s * 0.4f, s * 0.74f}, s * 0.08f));
        return unite(horse, polygonShape({{s * 0.6f, s * 0.34f}, {s * 0.8f, s * 0.44f}, {s * 0.62f, s * 0.56f}}));
    }
    // The circle has no test of its own: "circle" arrives here, and so does any kind that is not
    // listed above. A misspelt kind therefore gives a circle and no error.
    return circleShape(c, r);
}

void sign(Canvas& c, const Look& look, std::string_view kind) {
    const float s = float(std::min(c.width(), c.height()));
    // The shape is painted on a square canvas of its own, because signShape takes a single side
    // length, and is then centred. Under drawObject both sides round to the same number, since the
    // table fixes these drawings at proportions of 1, and the offsets are zero.
    Canvas square{int(s), int(s)};
    const DistanceField shape = signShape(kind, s);
    // The rim is a fixed 2 pixels and the inside a flat colour, unlike in part, so signs have the
    // same edge at any size.
    square.fill(grown(shape, 2), {40, 30, 20});
    square.fill(shape, look.colour);
    c.draw(square, int((float(c.width()) - s) / 2), int((float(c.height()) - s) / 2));
}

void plusSign(Canvas& c, const Look& look) { sign(c, look, "plus"); }
void triangleSign(Canvas& c, const Look& look) { sign(c, look, "triangle"); }
void starSign(Canvas& c, const Look& look) { sign(c, look, "star"); }
void circleSign(Canvas& c, const Look& look) { sign(c, look, "circle"); }
void hexagonSign(Canvas& c, const Look& look) { sign(c, look, "hexagon"); }
void dogSign(Canvas& c, const Look& look) { sign(c, look, "dog"); }
void seahorseSign(Canvas& c, const Look& look) { sign(c, look, "seahorse"); }

// --- The tables -----------------------------------------------------------------------

using Draw = void (*)(Canvas&, const Look&);

// A drawing and the proportions (width over height) it can take: a box outside them gets the
// drawing at the nearest proportions that it holds.
struct Drawing {
    // Entries find their drawing by this text, so it has to match Entry::drawing character for
    // character.
    std::string_view name;
    Draw draw;
    // Both limits are passed to std::clamp, which needs the lower one to be no greater than the
    // upper. They must also be above zero, because drawObject divides by the result.
    float narrowest;
    float widest;
};

// Narrow ranges protect drawings whose pieces are placed by both width and height and would look
// squashed outside them. The range 0.1 to 10 lets a picture fill nearly any box, and 1 to 1 forces
// a square.
const Drawing kDrawings[] = {
    {"key", key, 2.0f, 2.6f},
    {"knife", knife, 2.4f, 3.2f},
    {"crowbar", crowbar, 2.8f, 4.0f},
    {"battery", battery, 0.45f, 0.6f},
    {"hook on its rope", hook, 0.2f, 0.8f},
    {"stick", stick, 3.5f, 8.0f},
    {"hook on a stick", hookOnStick, 2.4f, 4.0f},
    {"shovel", shovel, 0.4f, 0.6f},
    {"plank", plank, 2.0f, 4.0f},
    {"lantern", lantern, 0.7f, 0.85f},
    {"lit lantern", litLantern, 0.7f, 0.85f},
    {"power adaptor", adaptor, 0.5f, 0.75f},
    {"cable", cable, 0.25f, 1.9f},
    {"video cassette", cassette, 1.5f, 1.9f},
    {"television with the adaptor", televisionWithAdaptor, 0.1f, 10.0f},
    {"television with the cable", televisionWithCable, 0.1f, 10.0f},
    {"television playing", televisionPlaying, 0.1f, 10.0f},
    {"crate of cola bottles", colaCrate, 1.2f, 1.5f},
    {"teddy bear", teddyBear, 0.75f, 0.85f},
    {"umbrella", umbrella, 0.95f, 1.1f},
    {"gem", gem, 1.1f, 1.35f},
    {"gem in its setting", setGem, 1.1f, 1.35f},
    {"bottle", bottle, 0.42f, 0.55f},
    {"salt shaker between pill bottles", saltShaker, 1.4f, 1.8f},
    {"glasses", glasses, 2.0f, 2.6f},
    {"banknote", banknote, 1.7f, 2.2f},
    {"wrapped sweet", candy, 1.6f, 2.2f},
    {"ticket", ticket, 1.6f, 2.2f},
    {"ladder", ladder, 0.3f, 0.5f},
    {"open door", openDoor, 0.1f, 10.0f},
    {"letter", envelope, 0.1f, 10.0f},
    {"globe", globe, 0.1f, 10.0f},
    {"torn map corner", mapCorner, 0.1f, 10.0f},
    {"plus sign", plusSign, 1.0f, 1.0f},
    {"triangle sign", triangleSign, 1.0f, 1.0f},
    {"star sign", starSign, 1.0f, 1.0f},
    {"circle sign", circleSign, 1.0f, 1.0f},
    {"hexagon sign", hexagonSign, 1.0f, 1.0f},
    {"dog sign", dogSign, 1.0f, 1.0f},
    {"seahorse sign", seahorseSign, 1.0f, 1.0f},
};

// Used for the inventory icons; the stone colour after it is for the placed pieces. Both name the
// same drawings, so an icon and its placed piece have one outline.
constexpr Rgba kSignGold{222, 180, 70};
constexpr Rgba kSignStone{150, 200, 230};

// Object key (or frame name of level 1's shared sheet) -> its drawing and colour.
struct Entry {
    std::string_view object;
    // A text that no row of kDrawings bears makes drawObject return false for this object.
    std::string_view drawing;
    // Left out for drawings that take no notice of the look, such as "letter" or "globe", and then
    // value-initialised.
    Rgba colour{};
};

// Several objects may share a drawing, with the same colour or another: "anahtar" and "key" are
// both keys, one grey and one brass. Object keys and drawing names are searched separately, so
// "key" can be both. A new object with an existing drawing needs just a row here.
const Entry kObjects[] = {
    // Level 1, the cellar.
    {"anahtar", "key", {150, 152, 160}},  // also level 6's window key and level 12's key
    {"fener", "lantern", {70, 96, 70}},
    {"torchlightIcon", "lit lantern", {70, 96, 70}},
    {"bicak", "knife", {60, 40, 30}},
    {"levye", "crowbar", {180, 44, 34}},
    {"pil", "battery", {214, 130, 40}},
    {"kanca", "hook on its rope", {90, 94, 104}},
    {"sopa", "stick", kWood},
    {"hookstickIcon", "hook on a stick", {90, 94, 104}},
    {"kolakutusu", "crate of cola bottles", {200, 46, 42}},
    {"tahta", "plank", {150, 104, 58}},
    // Levels 2, 7 and 20: the brass keys.
    {"key", "key", {212, 170, 60}},
    {"mapPiece", "torn map corner"},
    {"ladder", "ladder", {150, 98, 52}},
    {"ladderIcon", "ladder", {150, 98, 52}},
    {"tuzluk", "salt shaker between pill bottles", {214, 226, 234}},
    {"kurek", "shovel", {150, 156, 166}},  // also level 17's shovel
    {"letter", "letter"},
    {"doorOpen", "open door"},
    {"kure", "globe"},
    // Level 12, the television's repair.
    {"adaptor", "power adaptor", {40, 40, 46}},
    {"kablo", "cable", {36, 36, 40}},
    {"kaset", "video cassette", {36, 34, 38}},
    {"ayi", "teddy bear", {160, 108, 60}},
    {"oldtvA", "television with the adaptor"},
    {"oldtvB", "television with the cable"},
    {"oldtvC", "television playing"},
    // Levels 13 and 14, the robot's heart.
    {"semsiye", "umbrella", {60, 90, 180}},
    {"ruby", "gem", {210, 30, 60}},
    {"rubyIcon", "gem", {210, 30, 60}},
    {"rubyPlaced", "gem in its setting", {210, 30, 60}},
    {"bottle", "bottle", {60, 140, 86}},
    {"bearIcon", "teddy bear", {160, 108, 60}},
    // Level 19, the candy seller.
    {"gozlukIcon", "glasses", {40, 34, 30}},
    {"coinIcon", "banknote", {120, 176, 112}},
    {"candyIcon", "wrapped sweet", {226, 70, 130}},
    {"ticketIcon", "ticket", {236, 190, 80}},
    // Level 23, the signs.
    {"plusIcon", "plus sign", kSignGold},
    {"triangleIcon", "triangle sign", kSignGold},
    {"starIcon", "star sign", kSignGold},
    {"circleIcon", "circle sign", kSignGold},
    {"hexagonIcon", "hexagon sign", kSignGold},
    {"dogIcon", "dog sign", kSignGold},
    {"seahorseIcon", "seahorse sign", kSignGold},
    {"plusPlaced", "plus sign", kSignStone},
    {"trianglePlaced", "triangle sign", kSignStone},
    {"starPlaced", "star sign", kSignStone},
};

// Searches in table order, so the first of two equal keys would win. The pointer leads into a
// constant table that lasts as long as the program, and null means the name has no drawing.
const Entry* entryOf(const std::string& name) {
    for (const Entry& e : kObjects)
        if (e.object == name) return &e;
    return nullptr;
}

const Drawing* drawingNamed(std::string_view name) {
    for (const Drawing& d : kDrawings)
        if (d.name == name) return &d;
    return nullptr;
}

}  // namespace

// Fits the named object's drawing into the box, centred, without stretching it beyond its range. A
// battery in a 100 by 100 box has its proportions limited to 0.6, so it is painted 60 by 100 and
// placed 20 pixels from the left. A key there is held at 2, giving 100 by 50 placed 25 pixels
// down.
bool drawObject(Canvas& canvas, const std::string& name, Box box) {
    const Entry* entry = entryOf(name);
    const Drawing* drawing = entry ? drawingNamed(entry->drawing) : nullptr;
    // An unknown name, a drawing missing from the table or a box under 2 pixels on either side
    // ends here, before anything is painted, so the caller's canvas is unchanged. It also keeps a
    // zero height out of the division that follows.
    if (!drawing || box.width < 2 || box.height < 2) return false;
    const float aspect = std::clamp(box.width / box.height, drawing->narrowest, drawing->widest);
    // The width is the largest that fits both ways: no more than the box's own, and no more than
    // its height allows at this aspect. The height derived from it therefore cannot exceed the
    // box's, apart from rounding.
    const float width = std::min(box.width, box.height * aspect), height = width / aspect;
    // The sides are rounded to whole pixels, and the minimum of 1 keeps the canvas from having an
    // empty side. A stick in a 2 by 2 box, held at 3.5, works out about 0.57 high and gets 1
    // pixel.
    Canvas own(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
    drawing->draw(own, {entry->colour});
    // Half of the unused space goes on each side. The drawing is laid onto what the canvas already
    // holds, so the order of calls to drawObject decides what lies on top.
    canvas.draw(own, int(std::lround(box.x + (box.width - width) / 2)),
                int(std::lround(box.y + (box.height - height) / 2)));
    return true;
}

// Gives the drawing's name for an object, or an empty string if the object is not in the table. It
// does not look the name up among the drawings, so a result here does not by itself mean that
// drawObject will succeed.
std::string drawingOf(const std::string& name) {
    const Entry* entry = entryOf(name);
    return entry ? std::string(entry->drawing) : std::string();
}

// Returns the object keys in table order, as strings of their own that the caller may keep or
// change. These are the names that drawObject and drawingOf look up.
std::vector<std::string> drawnObjectNames() {
    std::vector<std::string> names;
    for (const Entry& e : kObjects) names.emplace_back(e.object);
    return names;
}

}  // namespace contentgen
