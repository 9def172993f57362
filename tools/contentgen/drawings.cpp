// Motifs are signed distance fields inside the box; each object's motif and hue come from the
// hash of its name, with the motif chosen among the long ones for long boxes (a paddle, a
// crayon) and among the round ones otherwise. An adventure object that objectDrawings.hpp
// draws as what it is gets that drawing in place of a motif.
#include "drawings.hpp"

#include <algorithm>
#include <cmath>

#include "objectDrawings.hpp"

namespace contentgen {

namespace {

// The smaller distance wins, so a point is inside the result when it is inside either shape. The
// operands are moved into the closure, which therefore owns them and can outlive the call that
// built it.
DistanceField unite(DistanceField a, DistanceField b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// Negating b swaps its inside and outside, so the larger value is negative only where a point is
// inside a and outside b. The order of the arguments matters, unlike in unite.
DistanceField cut(DistanceField a, DistanceField b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// Round motifs, drawn in a square of side s with its top left corner at (x, y).
DistanceField roundMotif(uint32_t kind, float x, float y, float s) {
    const Point c{x + s / 2, y + s / 2};
    const float r = s / 2;
    // Remainder 13 falls to the default. Changing the number of cases reassigns motifs to names
    // throughout, since the same hash then leaves another remainder.
    switch (kind % 14) {
        case 0: return circleShape(c, r);
        case 1: return polygonShape({{c.x, y}, {x + s, c.y}, {c.x, y + s}, {x, c.y}});
        case 2: return polygonShape(starPolygon({c.x, c.y + r * 0.08f}, r * 1.02f, r * 0.45f, 5));
        case 3: return polygonShape(regularPolygon(c, r, 6, 0.5236f));
        case 4: return polygonShape({{c.x, y}, {x + s, y + s * 0.92f}, {x, y + s * 0.92f}});
        case 5: return roundedRectShape(x, y + s * 0.12f, s, s * 0.76f, s * 0.16f);
        case 6:
            return unite(roundedRectShape(x, y + s * 0.33f, s, s * 0.34f, s * 0.08f),
                         roundedRectShape(x + s * 0.33f, y, s * 0.34f, s, s * 0.08f));
        case 7:  // a key: a ring, a shaft and two teeth
            // Both teeth start on the shaft's centre line, so they overlap its lower half and join
            // without a gap.
            return unite(unite(ringShape({x + s * 0.24f, c.y}, s * 0.18f, s * 0.12f),
                               roundedRectShape(x + s * 0.4f, c.y - s * 0.06f, s * 0.6f, s * 0.12f, s * 0.03f)),
                         unite(roundedRectShape(x + s * 0.72f, c.y, s * 0.09f, s * 0.22f, s * 0.02f),
                               roundedRectShape(x + s * 0.88f, c.y, s * 0.09f, s * 0.16f, s * 0.02f)));
        case 8:  // a bottle
            // The body starts at 0.34 of the side and the neck runs down to 0.42, so the two
            // overlap behind the body's rounded top.
            return unite(roundedRectShape(x + s * 0.22f, y + s * 0.34f, s * 0.56f, s * 0.66f, s * 0.14f),
                         roundedRectShape(x + s * 0.4f, y, s * 0.2f, s * 0.42f, s * 0.05f));
        case 9: {  // a flower of five petals
            DistanceField f = circleShape(c, r * 0.3f);
            // Each pass wraps the field built so far in another union. A petal spans 0.26r to
            // 0.98r from the centre, so it overlaps the 0.3r middle and stays within the square.
            for (const Point& p : regularPolygon(c, r * 0.62f, 5)) f = unite(f, circleShape(p, r * 0.36f));
            return f;
        }
        // The bite's centre lies about 0.49r up and to the right, so its 0.78r radius runs past
        // the disc's edge there. On the opposite side it ends about 0.29r from the centre, which
        // leaves a crescent.
        case 10: return cut(circleShape(c, r), circleShape({c.x + r * 0.45f, c.y - r * 0.2f}, r * 0.78f));
        case 11:  // a heart
            return unite(unite(circleShape({c.x - r * 0.45f, y + r * 0.6f}, r * 0.52f),
                               circleShape({c.x + r * 0.45f, y + r * 0.6f}, r * 0.52f)),
                         polygonShape({{x + s * 0.04f, y + r * 0.8f}, {x + s * 0.96f, y + r * 0.8f}, {c.x, y + s}}));
        case 12:  // a bell
            // The clapper spans 0.83 to 0.97 of the side, so it overlaps the body, which ends at
            // 0.86, and shows below it.
            return unite(polygonShape({{c.x - r * 0.35f, y + s * 0.18f},
                                       {c.x + r * 0.35f, y + s * 0.18f},
                                       {x + s, y + s * 0.86f},
                                       {x, y + s * 0.86f}}),
                         circleShape({c.x, y + s * 0.9f}, r * 0.14f));
        default: return ringShape(c, r * 0.72f, r * 0.5f);
    }
}

// Long motifs, drawn along the box's longer side.
DistanceField longMotif(uint32_t kind, Box b) {
    // The motifs are written once in terms of length and thickness, and the helper below maps them
    // onto either direction. A square box counts as lying across.
    const bool across = b.width >= b.height;
    const float len = across ? b.width : b.height, thick = across ? b.height : b.width;
    // Points along the long axis at t (0..1) and offset u (-0.5..0.5 of the thickness).
    auto at = [&](float t, float u) {
        return across ? Point{b.x + t * len, b.y + thick / 2 + u * thick}
                      : Point{b.x + thick / 2 + u * thick, b.y + t * len};
    };
    switch (kind % 6) {
        case 0: return lineShape(at(0, 0), at(1, 0), thick * 0.9f);  // a capsule (ends rounded in)
        case 1:                                                      // a handle with a head
            // The head needs a corner and a size rather than points, so it is spelled out for both
            // directions. It starts at 0.68 of the length, before the handle ends at 0.72, so that
            // they join.
            return unite(lineShape(at(0.08f, 0), at(0.72f, 0), thick * 0.38f),
                         roundedRectShape(across ? b.x + len * 0.68f : b.x, across ? b.y : b.y + len * 0.68f,
                                          across ? len * 0.32f : thick, across ? thick : len * 0.32f, thick * 0.18f));
        case 2:  // an arrow
            return unite(lineShape(at(0.04f, 0), at(0.7f, 0), thick * 0.34f),
                         polygonShape({at(0.62f, -0.5f), at(1, 0), at(0.62f, 0.5f)}));
        case 3:  // a dumbbell
            return unite(lineShape(at(0.15f, 0), at(0.85f, 0), thick * 0.3f),
                         unite(circleShape(at(0.13f, 0), thick * 0.48f), circleShape(at(0.87f, 0), thick * 0.48f)));
        case 4:  // a blade
            return polygonShape({at(0, -0.45f), at(0.85f, -0.45f), at(1, 0.1f), at(0, 0.45f)});
        default: {  // beads on a string
            DistanceField f = lineShape(at(0.05f, 0), at(0.95f, 0), thick * 0.16f);
            // The beads sit at 0.12, 0.31, 0.50, 0.69 and 0.88; the next step, 1.07, ends the
            // loop, so there are five.
            for (float t = 0.12f; t < 0.95f; t += 0.19f) f = unite(f, circleShape(at(t, 0), thick * 0.44f));
            return f;
        }
    }
}

// The box's proportions pick the family and the hash picks the motif within it, so one name can
// get different motifs in boxes of different shape. A 100 by 40 box (2.5) gets a long motif; a 60
// by 40 box (1.5) gets a round one in a 40-pixel square, 10 pixels in from the left. The two
// limits are nearly reciprocal, so turning a box on its side seldom changes the family.
DistanceField motifShape(const std::string& name, Box b) {
    const uint32_t h = stableHash(name);
    const float aspect = b.width / std::max(b.height, 1.0f);
    if (aspect > 1.9f || aspect < 0.53f) return longMotif(h, b);
    const float s = std::min(b.width, b.height);
    return roundMotif(h, b.x + (b.width - s) / 2, b.y + (b.height - s) / 2, s);
}

}  // namespace

uint32_t stableHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char ch : text) {
        // Plain char may be signed. The cast keeps bytes above 127 from being sign-extended, which
        // would make the hash depend on the platform.
        h ^= uint8_t(ch);
        // The product is meant to overflow: unsigned arithmetic wraps modulo 2^32, which is well
        // defined.
        h *= 16777619u;
    }
    return h;
}

Rgba hsv(float hue, float saturation, float value, uint8_t alpha) {
    // Only the fractional part stays, so 1.25 becomes 0.25 and -0.25 becomes 0.75.
    hue -= std::floor(hue);
    const float h6 = hue * 6, f = h6 - std::floor(h6);
    const float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    float r = value, g = t, b = p;
    // The channels start out set for sector 0, which the default leaves alone. A tiny negative hue
    // can round up to exactly 1 and give sector 6; the remainder brings it back to 0. Hue 0.5 at
    // full saturation and value is sector 3 with f = 0, which gives 0, 255, 255.
    switch (int(h6) % 6) {
        case 1: r = q, g = value, b = p; break;
        case 2: r = p, g = value, b = t; break;
        case 3: r = p, g = q, b = value; break;
        case 4: r = t, g = p, b = value; break;
        case 5: r = value, g = p, b = q; break;
        default: break;
    }
    return {uint8_t(r * 255), uint8_t(g * 255), uint8_t(b * 255), alpha};
}

Rgba nameColour(std::string_view name) {
    const uint32_t h = stableHash(name);
    // Separate bits of the hash drive each part: 16 bits for the hue, which stays below 1, four
    // for a saturation of 0.55 to 0.85 and four for a value of 0.7 to 0.95. The lower limits keep
    // colours from turning grey or dark.
    return hsv(float(h >> 8 & 0xffff) / 65536.0f, 0.55f + 0.3f * float(h >> 4 & 15) / 15.0f,
               0.7f + 0.25f * float(h & 15) / 15.0f);
}

std::string fileStem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The dot is looked for after the folders are cut off, so a dot in a folder's name does not
    // count. Only the last extension goes: "a.b.png" gives "a.b".
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void drawMotif(Canvas& canvas, const std::string& name, Box box, Rgba colour) {
    // The margin leaves room for the outline, which grows the shape by 0.8 of it. It is 2 pixels
    // at most and shrinks for small boxes: an 8 by 8 box gets 1.
    const float inset = std::min(2.0f, std::min(box.width, box.height) / 8);
    Box inner{box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset};
    // A name that has its own drawing ends here, and `colour` plays no part in it.
    if (drawObject(canvas, name, inner)) return;
    DistanceField shape = motifShape(name, inner);
    const Rgba light = shade(colour, 0.35f), dark = shade(colour, -0.3f);
    // The dark, grown shape goes first; the gradient then covers all but its rim, which remains as
    // the outline.
    canvas.fill(grown(shape, inset * 0.8f), shade(colour, -0.65f), box.x, box.y, box.width, box.height);
    canvas.fillWith(
        shape,
        [&](int x, int y) {
            // The average of both directions runs from 0 at the top left corner to 1 at the bottom
            // right, so the light falls diagonally.
            const float t = ((float(x) - box.x) / box.width + (float(y) - box.y) / box.height) / 2;
            return mix(light, dark, t);
        },
        box.x, box.y, box.width, box.height);
}

void drawThing(Canvas& canvas, const Lettering& lettering, const std::string& name, Box box, const std::string& label) {
    drawMotif(canvas, name, box, nameColour(name));
    if (label.empty()) return;
    // The band is 42% of the height, held between 9 and 30 pixels, but never taller than the box:
    // heights of 100, 15 and 6 give 30, 9 and 6.
    const float bandHeight = std::max(std::min(box.height * 0.42f, 30.0f), std::min(box.height, 9.0f));
    const bool upwards = box.height > box.width * 1.6f;
    Box labelBox = upwards ? Box{box.x + (box.width - std::min(box.width, 30.0f)) / 2, box.y + 1,
                                 std::min(box.width, 30.0f), box.height - 2}
                           : Box{box.x + 1, box.y + (box.height - bandHeight) / 2, box.width - 2, bandHeight};
    drawLabel(canvas, lettering, label, labelBox, {.largest = 22, .smallest = 6});
}

Box drawCard(Canvas& canvas, const std::string& name, Box box) {
    const Rgba colour = nameColour(name);
    const float r = std::min(box.width, box.height) * 0.18f;
    canvas.fill(roundedRectShape(box.x, box.y, box.width, box.height, r), shade(colour, -0.55f), box.x, box.y,
                box.width, box.height);
    // The inset of 2 pixels leaves the darker card showing as a rim, and the radius shrinks by the
    // same amount to keep the rim even round the corners.
    canvas.fillWith(
        roundedRectShape(box.x + 2, box.y + 2, box.width - 4, box.height - 4, r - 2),
        [&](int, int y) {
            return mix({250, 240, 215}, {222, 205, 170}, (float(y) - box.y) / box.height);
        },
        box.x, box.y, box.width, box.height);
    // A 100 by 100 card keeps 22 pixels for the label and returns an 88 by 72 box. drawIcon finds
    // the label's place from the bottom of that box, so the two must change together.
    const float labelHeight = std::min(22.0f, box.height * 0.3f);
    return {box.x + 6, box.y + 4, box.width - 12, box.height - labelHeight - 6};
}

void drawIcon(Canvas& canvas, const Lettering& lettering, const std::string& name, Box box, const std::string& label,
              float aspect) {
    Box room = drawCard(canvas, name, box);
    if (label.empty()) room.height = box.height - 8;  // no label: the drawing takes its place too
    // A drawing of what the object is fits itself to the card; a motif takes the object's own
    // proportions, as large as they fit above the label.
    if (!drawObject(canvas, name, room)) {
        // `aspect` must be above zero, as it divides here. In an 88 by 72 room, 2 gives 88 by 44
        // and 0.5 gives 36 by 72.
        const float width = std::min(room.width, room.height * aspect), height = width / aspect;
        drawMotif(canvas, name, {room.x + (room.width - width) / 2, room.y + (room.height - height) / 2, width, height},
                  nameColour(name));
    }
    if (label.empty()) return;
    const float labelTop = room.y + room.height + 1;
    drawLabel(canvas, lettering, label, {box.x + 4, labelTop, box.width - 8, box.y + box.height - labelTop - 2},
              {.colour = {60, 36, 20, 255}, .halo = {255, 250, 235, 180}, .largest = 18});
}

void drawNumberMarks(Canvas& canvas, int count, Box box) {
    canvas.fill(roundedRectShape(box.x, box.y, box.width, box.height, 0), {0, 0, 0, 150}, box.x, box.y, box.width,
                box.height);
    // The radius is limited by the band's height and by its width shared among the stars. A count
    // of 0 still divides by 2 and draws the band alone.
    const float r = std::min(box.height * 0.32f, box.width / float(2 * count + 2));
    for (int i = 0; i < count; ++i) {
        // Offsets are counted from the middle of the row: three stars sit at -1, 0 and 1 steps,
        // two at -0.5 and 0.5.
        const Point c{box.x + box.width / 2 + (float(i) - float(count - 1) / 2) * r * 2.3f, box.y + box.height / 2};
        const DistanceField star = polygonShape(starPolygon({c.x, c.y + r * 0.08f}, r, r * 0.45f, 5));
        canvas.fill(grown(star, 1.5f), {60, 40, 10});
        canvas.fill(star, {240, 200, 90});
    }
}

Canvas placeholderPicture(const Lettering& lettering, int width, int height, const std::string& title,
                          const std::string& subtitle) {
    Canvas c(width, height);
    const Rgba base = nameColour(title);
    const Rgba top = shade(base, -0.45f), bottom = shade(base, -0.75f);
    // Colour and grain both come from the title, so the frames of a grid sheet, which share one,
    // differ only in their subtitle.
    const uint32_t seed = stableHash(title);
    c.paint([&](int x, int y) {
        // The lower limit of 1 avoids dividing by zero in a picture one pixel high.
        Rgba p = mix(top, bottom, float(y) / float(std::max(height - 1, 1)));
        if ((x + y) / 24 % 2) p = shade(p, 0.04f);
        return shade(p, (hashNoise(x / 3, y / 3, seed) - 0.5f) * 0.06f);
    });
    const float frame = std::max(2.0f, float(std::min(width, height)) / 40);
    c.fill(outlineOf(roundedRectShape(frame, frame, float(width) - 2 * frame, float(height) - 2 * frame, frame * 2),
                     frame),
           shade(base, 0.2f));
    const float w = float(width), h = float(height);
    // The box that comes back places the subtitle: 4 pixels below the title's end or below half
    // the height, whichever is lower, so a title set small does not pull it upwards.
    const Box drawn = drawLabel(c, lettering, title, {w * 0.08f, h * 0.3f, w * 0.84f, h * 0.26f},
                                {.largest = 72, .smallest = 6});
    if (!subtitle.empty())
        drawLabel(c, lettering, subtitle,
                  {w * 0.1f, std::max(drawn.y + drawn.height, h * 0.5f) + 4, w * 0.8f, h * 0.12f},
                  {.colour = {235, 228, 210, 230}, .largest = 28, .smallest = 6});
    return c;
}

}  // namespace contentgen
