// The menus' art: the logo, the main menu (a dusk landscape, the wooden signpost and its
// arrow boards, the round badges of the corner buttons, the sound switch with its on and off
// frames, the rate star), the in-level menu's parchment and its text button, the how-to-play
// page, the credits' small collection logo, the picture that goes with social posts, and the
// lost-level selection's background (rooms.cpp draws its five pictures from the rooms). Buttons
// that carry a label from the string tables are left blank in the middle for it; the round
// badges carry marks, not words. The only words painted are the game's name and the selection's
// title from the string table.
#include <cmath>

#include "displayNames.hpp"
#include "drawings.hpp"
#include "generators.hpp"
#include "scenery.hpp"

namespace contentgen {

namespace {

using game::content::ContentFile;

// Paints the menu pictures from a few shared parts: woodAt for the boards and the post, parchment
// for the pages, badge for the round buttons and house for the landscapes. A painter reads its
// size from the ContentFile, builds its canvas from back to front and returns it; menuPainters
// pairs the painters with their content entries. Textures depend only on pixel position and a
// fixed seed, so a picture comes out the same on each run. Shapes are functions of x and y that
// are negative inside, which lets std::max cut one shape by another.
Rgba woodAt(int x, int y, uint32_t seed, Rgba base) {
    const float grain = 0.5f + 0.5f * std::sin(float(x) * 0.06f + std::sin(float(y) * 0.03f) * 4);
    return shade(base, -0.12f + 0.18f * grain + 0.08f * (hashNoise(x / 2, y / 2, seed) - 0.5f));
}

Canvas parchment(int w, int h, uint32_t seed, float frame) {
    Canvas c(w, h);
    const float fw = float(w), fh = float(h);
    // The whole sheet is filled dark first; the paper, inset by `frame`, leaves this showing as
    // the border. Outside the rounded corners the canvas stays as it was created.
    c.fill(roundedRectShape(0, 0, fw, fh, frame * 1.5f), {70, 44, 22});
    c.fillWith(
        roundedRectShape(frame, frame, fw - 2 * frame, fh - 2 * frame, frame),
        [&](int x, int y) {
            const float dx = float(x) / fw - 0.5f, dy = float(y) / fh - 0.5f;
            // Distance from the centre as a share of the sheet, so the darkening follows its
            // proportions: 0.75 at the middle of a side, and capped at 1 in the corners, where it
            // would be 1.06.
            const float edge = std::min(1.0f, std::sqrt(dx * dx + dy * dy) * 1.5f);
            return shade(mix({246, 232, 196}, {214, 186, 136}, edge), (hashNoise(x / 3, y / 3, seed) - 0.5f) * 0.08f);
        },
        0, 0, fw, fh);
    // A thin ruled line inside the border. Its inset is taken off both sides, hence 3.2 times the
    // frame: with a frame of 22 it runs about 35 pixels in from the edge.
    c.fill(outlineOf(roundedRectShape(frame * 1.6f, frame * 1.6f, fw - 3.2f * frame, fh - 3.2f * frame, frame), 2),
           {150, 110, 60, 180});
    return c;
}

Canvas menuBackground(const ContentFile& f, const Lettering&) { return parchment(f.width, f.height, 31, 22); }

Canvas textButton(const ContentFile& f, const Lettering&) {
    const float w = float(f.width), h = float(f.height), r = h * 0.3f;
    Canvas c(f.width, f.height);
    // Three layers give the button its depth: a shadow ending 1 pixel above the bottom, a dark
    // edge ending at 5 and the wooden face ending at 9. The face is inset by 4 from the edge, and
    // its radius is smaller by the same 4 so that the corners run parallel.
    c.fill(roundedRectShape(2, 4, w - 4, h - 5, r), {0, 0, 0, 80});
    c.fill(roundedRectShape(2, 1, w - 4, h - 6, r), {88, 52, 22});
    c.fillWith(roundedRectShape(6, 5, w - 12, h - 14, r - 4), [&](int x, int y) {
        return woodAt(x, y, 32, mix({236, 190, 110}, {196, 136, 60}, float(y) / h));
    });
    // A pale translucent strip near the top reads as gloss, and must come after the wood to show.
    c.fill(roundedRectShape(18, 9, w - 36, h * 0.16f, h * 0.08f), {255, 255, 255, 60});
    return c;
}

// A signpost board: an arrow of planks pointing right, blank in the middle for its label.
Canvas arrowBoard(const ContentFile& f, uint32_t seed, Rgba wood) {
    const float w = float(f.width), h = float(f.height);
    Canvas c(f.width, f.height);
    const float top = h * 0.14f, bottom = h * 0.86f, tip = w * 0.82f;
    // The board keeps 4 pixels free at the left and at the point, which the dark outline, grown by
    // 4, fills up to the picture's edge.
    auto board = polygonShape({{4, top}, {tip, top}, {w - 4, h / 2}, {tip, bottom}, {4, bottom}});
    c.fill(grown(board, 4), {50, 30, 14});
    c.fillWith(board, [&](int x, int y) {
        Rgba p = woodAt(x, y, seed, wood);
        // True where a step of two rows crosses into the next plank, so the two rows above each
        // boundary are darkened. With h = 100 the planks start at 14 and are 24 high: rows 36 and
        // 37 are a seam, row 38 is not.
        if (int((float(y) - top) / ((bottom - top) / 3)) != int((float(y) - top + 2) / ((bottom - top) / 3)))
            p = shade(p, -0.35f);  // seams between the three planks
        return p;
    });
    // A nail near each corner of the straight part; the right pair is measured from where the
    // point begins, so it moves with the board's width.
    for (Point nail :
         {Point{18, top + 12}, Point{18, bottom - 12}, Point{tip - 14, top + 12}, Point{tip - 14, bottom - 12}})
        c.fill(circleShape(nail, 4), {60, 60, 64});
    return c;
}

// The four boards differ in wood colour and seed. The seed changes only the fine speckle; the
// broad bands of grain fall in the same places on boards of equal size.
Canvas playBoard(const ContentFile& f, const Lettering&) { return arrowBoard(f, 41, {196, 132, 64}); }
Canvas howToPlayBoard(const ContentFile& f, const Lettering&) { return arrowBoard(f, 42, {176, 120, 70}); }
Canvas creditsBoard(const ContentFile& f, const Lettering&) { return arrowBoard(f, 43, {160, 110, 64}); }
Canvas exitBoard(const ContentFile& f, const Lettering&) { return arrowBoard(f, 44, {150, 84, 56}); }

Canvas pole(const ContentFile& f, const Lettering&) {
    const float w = float(f.width), h = float(f.height);
    Canvas c(f.width, f.height);
    const float left = w * 0.3f, right = w * 0.7f;
    // The top comes to a point at y = 2, and its shoulders sit at 0.3 of the width rather than of
    // the height, so a taller pole keeps the same tip.
    auto post = polygonShape({{left, w * 0.3f}, {w / 2, 2}, {right, w * 0.3f}, {right, h}, {left, h}});
    c.fill(grown(post, 3), {44, 26, 12});
    // The coordinates are swapped and x is stretched by 8, which makes the pattern change fast
    // across the post and slowly along it, so the grain runs upwards.
    c.fillWith(post, [&](int x, int y) { return woodAt(y, x * 8, 45, {128, 84, 46}); });
    return c;
}

// A round badge, its middle left for a mark.
Canvas badge(const ContentFile& f, Rgba colour) {
    const float w = float(f.width), h = float(f.height), r = std::min(w, h) * 0.46f;
    const Point c{w / 2, h / 2};
    Canvas pic(f.width, f.height);
    // The shadow lies 2 pixels lower than the disc and shows as a thin crescent beneath it. The
    // dark disc then keeps a rim of 4 pixels around the shaded face.
    pic.fill(circleShape({c.x, c.y + 2}, r), {0, 0, 0, 90});
    pic.fill(circleShape(c, r), shade(colour, -0.5f));
    pic.fillWith(circleShape(c, r - 4),
                 [&](int, int y) { return mix(shade(colour, 0.25f), shade(colour, -0.15f), float(y) / h); });
    return pic;
}

constexpr Rgba kMark{255, 255, 255};

// The social network's lower-case f, in strokes.
Canvas facebook(const ContentFile& f, const Lettering&) {
    Canvas c = badge(f, {59, 89, 152});
    const float w = float(f.width), h = float(f.height), t = w * 0.1f;
    c.fill(lineShape({w * 0.52f, h * 0.36f}, {w * 0.52f, h * 0.76f}, t), kMark);
    // The hook is a ring cut by two limits: only the part above its centre, and nothing further
    // left than half a stroke beyond the stem's middle. The ring's centre is 0.12 of the width
    // right of the stem and its radius is the same, so its left side meets the stem's top.
    c.fill([&, ring = ringShape({w * 0.64f, h * 0.36f}, w * 0.12f, t)](
               float x, float y) { return std::max(ring(x, y), std::max(y - h * 0.36f, w * 0.52f - x - t / 2)); },
           kMark);
    c.fill(lineShape({w * 0.4f, h * 0.48f}, {w * 0.66f, h * 0.48f}, t * 0.8f), kMark);
    return c;
}

// A little bird: body, head, beak, wing and tail.
Canvas twitter(const ContentFile& f, const Lettering&) {
    Canvas c = badge(f, {64, 170, 230});
    const float w = float(f.width), h = float(f.height);
    // Body and head have to overlap to read as one bird: on a square badge their centres are about
    // 0.21 of the width apart, less than the radii's sum of 0.25.
    c.fill(circleShape({w * 0.48f, h * 0.56f}, w * 0.16f), kMark);
    c.fill(circleShape({w * 0.62f, h * 0.4f}, w * 0.09f), kMark);
    c.fill(polygonShape({{w * 0.68f, h * 0.36f}, {w * 0.8f, h * 0.38f}, {w * 0.69f, h * 0.44f}}), kMark);
    c.fill(polygonShape({{w * 0.36f, h * 0.5f}, {w * 0.22f, h * 0.36f}, {w * 0.3f, h * 0.6f}}), kMark);
    c.fill(polygonShape({{w * 0.36f, h * 0.66f}, {w * 0.22f, h * 0.72f}, {w * 0.38f, h * 0.58f}}), kMark);
    return c;
}

// Three dots: more to see.
Canvas otherGame(const ContentFile& f, const Lettering&) {
    Canvas c = badge(f, {150, 70, 160});
    const float w = float(f.width), h = float(f.height);
    // With a radius of 0.07 and a spacing of 0.2, a gap of 0.06 of the width is left between dots.
    for (float x : {0.3f, 0.5f, 0.7f}) c.fill(circleShape({w * x, h * 0.5f}, w * 0.07f), kMark);
    return c;
}

// The mark is a trophy cup: a bowl that narrows downwards, a stem and a foot. The stem starts at
// 0.48 of the height, slightly inside the bowl that ends at 0.5, so no gap shows between them.
Canvas achievements(const ContentFile& f, const Lettering&) {
    Canvas c = badge(f, {60, 140, 80});
    const float w = float(f.width), h = float(f.height);
    c.fill(polygonShape({{w * 0.32f, h * 0.28f}, {w * 0.68f, h * 0.28f}, {w * 0.6f, h * 0.5f}, {w * 0.4f, h * 0.5f}}),
           {250, 210, 80});
    c.fill(roundedRectShape(w * 0.46f, h * 0.48f, w * 0.08f, h * 0.14f, 2), {250, 210, 80});
    c.fill(roundedRectShape(w * 0.36f, h * 0.62f, w * 0.28f, h * 0.08f, 3), {250, 210, 80});
    return c;
}

// The sound switch: a speaker with sound waves (frame 1, on) or with a cross (frame 2, off).
Canvas soundSwitch(const ContentFile& f, const Lettering&) {
    Canvas sheet(f.width * f.frames, f.height);
    for (int i = 0; i < f.frames; ++i) {
        // Each frame is painted on a canvas of its own and then placed in the sheet, so the
        // coordinates below need no frame offset. Any frame after the first is painted as off.
        Canvas frame = badge(f, i == 0 ? Rgba{200, 140, 60} : Rgba{120, 110, 100});
        const float w = float(f.width), h = float(f.height);
        frame.fill(polygonShape({{w * 0.24f, h * 0.4f},
                                 {w * 0.36f, h * 0.4f},
                                 {w * 0.52f, h * 0.26f},
                                 {w * 0.52f, h * 0.74f},
                                 {w * 0.36f, h * 0.6f},
                                 {w * 0.24f, h * 0.6f}}),
                   {255, 250, 235});
        if (i == 0) {
            for (float r : {w * 0.12f, w * 0.22f}) {
                const Point c{w * 0.52f, h / 2};
                auto ring = ringShape(c, r, 5);
                // The rings are centred on the speaker's front edge, and the cut keeps only what
                // lies at least 4 pixels right of it, turning them into waves that leave the
                // speaker.
                frame.fill([=](float x, float y) { return std::max(ring(x, y), c.x + 4 - x); }, {255, 250, 235});
            }
        } else {
            frame.fill(lineShape({w * 0.6f, h * 0.38f}, {w * 0.76f, h * 0.62f}, 6), {230, 60, 50});
            frame.fill(lineShape({w * 0.76f, h * 0.38f}, {w * 0.6f, h * 0.62f}, 6), {230, 60, 50});
        }
        sheet.place(frame, i * f.width, 0);
    }
    return sheet;
}

Canvas rateStar(const ContentFile& f, const Lettering&) {
    Canvas sheet(f.width * f.frames, f.height);
    for (int i = 0; i < f.frames; ++i) {
        // The frames share one star and differ only in the badge, which is darker after the first.
        Canvas frame = badge(f, i == 0 ? Rgba{70, 100, 180} : Rgba{50, 70, 130});
        const float w = float(f.width), h = float(f.height);
        frame.fill(polygonShape(starPolygon({w / 2, h * 0.52f}, w * 0.32f, w * 0.14f, 5)), {255, 215, 70});
        sheet.place(frame, i * f.width, 0);
    }
    return sheet;
}

// x is the middle of the house, base its floor line and size the width of its walls. The roof
// overhangs them by 0.12 of the size on each side and peaks at 1.15, so a size of 220 stands 253
// pixels high.
void house(Canvas& c, float x, float base, float size) {
    const Rgba dark{24, 18, 30};
    c.fill(roundedRectShape(x - size * 0.5f, base - size * 0.7f, size, size * 0.7f, 2), dark);
    c.fill(polygonShape({{x - size * 0.62f, base - size * 0.68f},
                         {x, base - size * 1.15f},
                         {x + size * 0.62f, base - size * 0.68f}}),
           dark);
    // The chimney's foot ends below the slope of the roof, so it joins without a gap, and its top
    // stays just under the peak.
    c.fill(roundedRectShape(x + size * 0.2f, base - size * 1.12f, size * 0.12f, size * 0.3f, 1), dark);
    for (float wx : {x - size * 0.3f, x + size * 0.12f})
        c.fill(roundedRectShape(wx, base - size * 0.52f, size * 0.16f, size * 0.16f, 1), {250, 200, 90});
}

Canvas mainMenuBackground(const ContentFile& f, const Lettering& l) {
    Canvas c(f.width, f.height);
    paintBackdrop(c, {"", true, 0.78f}, 51);
    // Painted before the vignette, so the house is darkened along with the landscape, while the
    // name painted afterwards keeps its full colour.
    house(c, float(f.width) * 0.68f, float(f.height) * 0.5f, 220);
    vignette(c, 0.35f);
    // On the hill between the signpost and the walkthrough board, clear of every button, the
    // moon and the house.
    const float w = float(f.width), h = float(f.height);
    // The box's height limits the lettering before `largest` does: 0.8 of 110 gives 88 as the
    // first size tried, and a name too wide for the box goes smaller from there.
    drawLabel(c, l, kGameName, {w * 0.28f, h * 0.7f, w * 0.42f, 110},
              {.colour = {250, 236, 200, 235}, .halo = {20, 10, 30, 200}, .largest = 96});
    return c;
}

Canvas logo(const ContentFile& f, const Lettering& l) {
    const float w = float(f.width), h = float(f.height);
    Canvas c(f.width, f.height);
    auto shield = roundedRectShape(4, 4, w - 8, h - 8, h * 0.2f);
    c.fill(grown(shield, 3), {30, 20, 40});
    c.fillWith(shield, [&](int, int y) { return mix({70, 60, 120}, {30, 26, 60}, float(y) / h); });
    c.fill(circleShape({w * 0.74f, h * 0.28f}, h * 0.1f), {250, 240, 200});
    // Painted over the pale disc, up and to the right of its centre, in a colour near the
    // background's, which leaves a crescent moon.
    c.fill(circleShape({w * 0.78f, h * 0.25f}, h * 0.09f), {50, 44, 90});
    house(c, w * 0.3f, h * 0.48f, h * 0.26f);
    // The name's box starts at 0.52 of the height, below the house, whose base is at 0.48.
    drawLabel(c, l, kGameName, {w * 0.08f, h * 0.52f, w * 0.84f, h * 0.3f},
              {.colour = {250, 232, 190, 255}, .halo = {0, 0, 0, 160}, .largest = 48});
    return c;
}

Canvas howToPlay(const ContentFile& f, const Lettering&) {
    // The brown ground fills the corners that the rounded parchment leaves bare. The parchment is
    // drawn over it as a finished canvas.
    Canvas c(f.width, f.height, {40, 26, 14});
    c.draw(parchment(f.width, f.height, 61, 18), 0, 0);
    const float w = float(f.width), h = float(f.height);
    // Faint sketches in the margins: a tapping finger, a magnifier, the inventory, a door.
    const Rgba ink{120, 84, 46, 90};
    c.fill(outlineOf(circleShape({w * 0.12f, h * 0.3f}, 50), 6), ink);
    // The magnifier's handle starts 35 pixels right and down of the lens's centre, about 49.5
    // along the diagonal, which is just at the rim of radius 50.
    c.fill(lineShape({w * 0.12f + 35, h * 0.3f + 35}, {w * 0.12f + 90, h * 0.3f + 90}, 14), ink);
    c.fill(outlineOf(roundedRectShape(w * 0.04f, h * 0.7f, 240, 60, 8), 5), ink);
    // Three slots of 60 pixels, 75 apart, inside the inventory frame of 240: they start at 20, 95
    // and 170, and the last ends at 230.
    for (int i = 0; i < 3; ++i) c.fill(roundedRectShape(w * 0.04f + 20 + float(i) * 75, h * 0.7f + 12, 60, 36, 6), ink);
    c.fill(outlineOf(roundedRectShape(w * 0.84f, h * 0.25f, 120, 220, 6), 6), ink);
    c.fill(circleShape({w * 0.84f + 98, h * 0.25f + 115}, 8), ink);
    c.fill(polygonShape(starPolygon({w * 0.88f, h * 0.78f}, 50, 20, 5)), ink);
    return c;
}

Canvas collectionLogo(const ContentFile& f, const Lettering&) {
    const float w = float(f.width), h = float(f.height);
    Canvas c(f.width, f.height);
    c.fill(roundedRectShape(1, 1, w - 2, h - 2, 8), {30, 40, 60});
    // The radius follows the shorter side, so the hexagon spans at most 0.72 of it and stays
    // inside the panel whatever the proportions.
    c.fill(polygonShape(regularPolygon({w / 2, h / 2}, std::min(w, h) * 0.36f, 6, 0.5236f)), {120, 190, 230});
    return c;
}

Canvas sharePicture(const ContentFile& f, const Lettering& l) {
    Canvas c(f.width, f.height);
    // The same settings as the main menu's backdrop with another seed.
    paintBackdrop(c, {"", true, 0.78f}, 71);
    house(c, float(f.width) * 0.2f, float(f.height) * 0.62f, 110);
    // The name starts at 0.36 of the width to leave the house at 0.2 uncovered. No halo is given,
    // so LabelStyle's default dark rim applies. The box's 80 pixels make 64 the first size tried.
    drawLabel(c, l, kGameName, {float(f.width) * 0.36f, float(f.height) * 0.2f, float(f.width) * 0.58f, 80},
              {.colour = {250, 236, 200, 255}, .largest = 72});
    return c;
}

Canvas selectionBackground(const ContentFile& f, const Lettering& l) {
    Canvas c(f.width, f.height);
    paintBackdrop(c, {"", true, 0.45f}, 81);
    // Darkens the backdrop before the title is drawn, so that the title itself is not dimmed.
    vignette(c, 0.5f);
    // The title comes from displayName, so its length may change with the table; drawLabel shrinks
    // it to 0.4 of the width, starting from 72, which is 0.8 of the box's height.
    drawLabel(c, l, displayName("lostLevels"),
              {float(f.width) * 0.3f, float(f.height) * 0.42f, float(f.width) * 0.4f, 90},
              {.colour = {240, 230, 210, 200}, .largest = 80});
    return c;
}

// A lost level whose picture is no adventure room (rooms.cpp draws the others small): a dusk
// backdrop under a banner with the level's name.
Canvas selectionPicture(const ContentFile& f, int lostLevel, const Lettering& l) {
    Canvas c(f.width, f.height);
    // The level's number shifts both the backdrop's setting and its seed, so these pictures
    // differ: number 2 gives 0.65 and seed 87.
    paintBackdrop(c, {"", true, 0.45f + 0.1f * float(lostLevel)}, 85 + uint32_t(lostLevel));
    const float w = float(f.width), h = float(f.height);
    c.fill(roundedRectShape(0, h * 0.72f, w, h * 0.28f, 0), {0, 0, 0, 150});
    // The name's box, from 0.74 to 0.98 of the height, lies within the banner that starts at 0.72,
    // with 8 pixels free at either side.
    drawLabel(c, l, lostLevelName(lostLevel), {8, h * 0.74f, w - 16, h * 0.24f}, {.largest = 40});
    return c;
}

}  // namespace

Painters menuPainters() {
    using namespace game::content;
    // Each entry ties a content file to the function that paints it. A new menu picture needs its
    // line here to be painted by this list.
    Painters painters = {
        {kMenuBackground, menuBackground},
        {kInactiveButton, textButton},
        {kHowToPlayBackground, howToPlay},
        {kLogo, logo},
        {kMainMenuBackground, mainMenuBackground},
        {kMainMenuPole, pole},
        {kPlayButton, playBoard},
        {kHowToPlayButton, howToPlayBoard},
        {kCreditsButton, creditsBoard},
        {kExitButton, exitBoard},
        {kFacebookButton, facebook},
        {kTwitterButton, twitter},
        {kQuessaButton, otherGame},
        {kGameCenterButton, achievements},
        {kSoundSwitch, soundSwitch},
        {kRateSwitch, rateStar},
        {kCollectionLogo, collectionLogo},
        {kSharePicture, sharePicture},
        {kLostLevelSelectionBackground, selectionBackground},
    };
    // eachOf makes one painter for each lost-level picture, handing selectionPicture its number;
    // they are appended because the table above holds only single files.
    for (Painter& p : eachOf(kLostLevelPictures, selectionPicture)) painters.push_back(std::move(p));
    return painters;
}

}  // namespace contentgen
