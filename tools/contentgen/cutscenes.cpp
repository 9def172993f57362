// The story's pictures: cutscene backgrounds and panels, the loading pictures of the spheres,
// and the map-piece interludes. Each is a scene in the mood of its moment (night landscape,
// dim room, snow, fire) with a title that says what it shows; the spider flip-book's seven
// frames show the spider coming closer, and the map pictures show as many of the map's four
// pieces as the player has found. All are opaque, as JPG files must be.
#include <cmath>
#include <iterator>
#include <optional>

#include "drawings.hpp"
#include "generators.hpp"
#include "scenery.hpp"

namespace contentgen {

namespace {

using game::content::ContentFile;

// Where a picture's title stands, as a share of its height: at the top, or at the bottom for
// the pictures whose captions the scenes lay along the top edge.
constexpr float kTitleAtTop = 0.06f;
constexpr float kTitleAtBottom = 0.84f;

// What a scene shows besides its backdrop and title.
enum class Detail { none, flames, snow, lighthouse, lightBeam, comicFrame };

struct Scene {
    const game::content::Picture& picture;
    Theme theme;
    const char* title;
    float titleY = kTitleAtTop;
    Detail detail = Detail::none;
};

using namespace game::content;

const Scene kScenes[] = {
    {kComicPanel1, {"", true, 0.7f}, "the house on the hill", kTitleAtTop, Detail::comicFrame},
    {kComicPanel2, {"", false, 0.6f}, "the front door", kTitleAtTop, Detail::comicFrame},
    {kComicPanel3, {"", false, 0.1f}, "footsteps in the hall", kTitleAtTop, Detail::comicFrame},
    {kComicPanel4, {"", false, 0.58f}, "down into the cellar", kTitleAtTop, Detail::comicFrame},
    {kAct1Intro, {"", true, 0.75f}, "Act I"},
    {kKitchenClosed, {"", false, 0.04f}, "the closed kitchen", kTitleAtBottom, Detail::flames},
    {kKitchenLighter, {"", false, 0.02f}, "a lighter flares", kTitleAtBottom, Detail::flames},
    {kKitchenAfterFire, {"", false, 0.0f}, "after the fire", kTitleAtBottom, Detail::flames},
    {kSnowyFlying, {"", true, 0.6f}, "flying through the snow", kTitleAtTop, Detail::snow},
    {kSnowyLake, {"", true, 0.55f}, "the snowy lake", kTitleAtTop, Detail::snow},
    {kBeforePark, {"", true, 0.24f}, "on the way to the park"},
    {kAfterPark, {"", true, 0.2f}, "leaving the park"},
    {kAscension, {"", true, 0.13f}, "ascension", kTitleAtTop, Detail::lightBeam},
    {kLighthouseCorner, {"", true, 0.5f}, "the lighthouse", kTitleAtTop, Detail::lighthouse},
    {kLighthouse, {"", true, 0.5f}, "the mysterious island", kTitleAtTop, Detail::lighthouse},
    {kHell, {"", false, 0.99f}, "the fire below", kTitleAtBottom, Detail::flames},
    {kHellDoor, {"", false, 0.02f}, "the door in the flames", kTitleAtTop, Detail::flames},
};

void title(Canvas& c, const Lettering& l, const std::string& text, float y) {
    const float w = float(c.width()), h = float(c.height());
    drawLabel(c, l, text, {w * 0.08f, y * h, w * 0.84f, std::min(90.0f, h * 0.14f)},
              {.colour = {250, 240, 220, 235}, .halo = {0, 0, 0, 200}, .largest = 64});
}

void comicFrame(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(outlineOf(roundedRectShape(4, 4, w - 8, h - 8, 6), 8), {245, 240, 225});
    c.fill(outlineOf(roundedRectShape(8, 8, w - 16, h - 16, 4), 2), {30, 20, 10});
}

void flames(Canvas& c, uint32_t seed) {
    const float w = float(c.width()), h = float(c.height());
    for (int i = 0; i < 40; ++i) {  // along the bottom
        const float x = w * hashNoise(i, 1, seed), size = h * (0.08f + 0.14f * hashNoise(i, 2, seed));
        c.fill(polygonShape({{x - size * 0.4f, h}, {x, h - size * 2}, {x + size * 0.4f, h}}),
               hsv(0.02f + 0.08f * hashNoise(i, 3, seed), 0.9f, 0.95f, 200), x - size * 0.4f, h - size * 2, size * 0.8f,
               size * 2);
    }
}

void snow(Canvas& c, uint32_t seed) {
    const float w = float(c.width()), h = float(c.height());
    for (int i = 0; i < 400; ++i) {
        const Point p{w * hashNoise(i, 4, seed), h * hashNoise(i, 5, seed)};
        c.fill(circleShape(p, 1 + 2 * hashNoise(i, 6, seed)), {255, 255, 255, 200}, p.x - 4, p.y - 4, 8, 8);
    }
}

// A lighthouse and its beam.
void lighthouse(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    const float x = w * 0.6f, base = h * 0.62f;
    c.fill(polygonShape({{x - w * 0.03f, base},
                         {x - w * 0.018f, base - h * 0.35f},
                         {x + w * 0.018f, base - h * 0.35f},
                         {x + w * 0.03f, base}}),
           {230, 225, 215});
    c.fill(polygonShape({{x, base - h * 0.33f}, {0, base - h * 0.5f}, {0, base - h * 0.2f}}), {255, 250, 200, 70});
}

void lightBeam(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(polygonShape({{w * 0.44f, 0}, {w * 0.56f, 0}, {w * 0.7f, h}, {w * 0.3f, h}}), {255, 250, 220, 60});
}

Canvas scenePicture(const ContentFile& f, const Scene& scene, const Lettering& l) {
    Canvas c(f.width, f.height);
    const uint32_t seed = stableHash(f.path);
    paintBackdrop(c, scene.theme, seed);
    switch (scene.detail) {
        case Detail::flames: flames(c, seed); break;
        case Detail::snow: snow(c, seed); break;
        case Detail::lighthouse: lighthouse(c); break;
        case Detail::lightBeam: lightBeam(c); break;
        case Detail::none:
        case Detail::comicFrame: break;
    }
    vignette(c, 0.35f);
    if (scene.detail == Detail::comicFrame) comicFrame(c);
    title(c, l, scene.title, scene.titleY);
    return c;
}

void spider(Canvas& c, Point centre, float size) {
    const Rgba body{20, 16, 18};
    for (int side : {-1, 1})
        for (int k = 0; k < 4; ++k) {
            const float a = (-0.6f + 0.4f * float(k)) * float(side);
            const Point knee{centre.x + float(side) * size * 1.1f, centre.y + size * (a * 1.2f - 0.2f)};
            const Point foot{centre.x + float(side) * size * 1.8f, centre.y + size * (a * 1.8f + 0.6f)};
            c.fill(lineShape(centre, knee, size * 0.1f), body);
            c.fill(lineShape(knee, foot, size * 0.08f), body);
        }
    c.fill(circleShape({centre.x, centre.y + size * 0.5f}, size * 0.7f), body);
    c.fill(circleShape({centre.x, centre.y - size * 0.3f}, size * 0.42f), body);
    for (int side : {-1, 1})
        c.fill(circleShape({centre.x + float(side) * size * 0.16f, centre.y - size * 0.4f}, size * 0.08f),
               {220, 30, 30});
}

// The flip-book: frame n of its frames shows the spider a little larger and nearer; the last
// flashes red.
Canvas spiderFrame(const ContentFile& f, int n, const Lettering& l) {
    const int frames = int(std::size(kSpiderBiteFrames));
    Canvas c(f.width, f.height);
    paintBackdrop(c, {"", false, 0.62f}, 91);
    const float w = float(f.width), h = float(f.height), k = float(n) / float(frames);
    spider(c, {w * 0.5f, h * (0.35f + 0.1f * k)}, h * (0.06f + 0.22f * k * k));
    if (n == frames) c.fill(roundedRectShape(0, 0, w, h, 0), {220, 20, 20, 90});
    vignette(c, 0.5f);
    title(c, l, "the spider \xc2\xb7 " + std::to_string(n) + " of " + std::to_string(frames), 0.84f);
    return c;
}

// A loading picture: a sphere glowing in the dark, numbered, or broken (before level 12).
Canvas sphere(const ContentFile& f, std::optional<int> number, const Lettering& l) {
    const bool broken = !number;
    const float w = float(f.width), h = float(f.height), r = h * 0.22f;
    const Point c{w / 2, h * 0.42f};
    const float hue = broken ? 0.0f : 0.5f + 0.12f * float(*number - 1);
    Canvas pic(f.width, f.height);
    pic.paint([&](int x, int y) {
        const float d = std::hypot(float(x) - c.x, float(y) - c.y) / (h * 0.8f);
        return hsv(hue, 0.5f, std::max(0.04f, 0.35f - d * 0.4f));
    });
    pic.fillWith(circleShape(c, r), [&](int x, int y) {
        const float d = std::hypot(float(x) - c.x + r * 0.3f, float(y) - c.y + r * 0.3f) / (r * 1.6f);
        return hsv(hue, 0.4f + 0.4f * d, 1 - 0.6f * d);
    });
    if (broken)
        for (int i = 0; i < 6; ++i) {
            const float a = float(i) * 1.1f + 0.3f;
            pic.fill(lineShape(c, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, 3), {20, 10, 10});
        }
    vignette(pic, 0.4f);
    drawLabel(pic, l, broken ? "the broken sphere" : "sphere " + std::to_string(*number),
              {w * 0.3f, h * 0.08f, w * 0.4f, 50}, {.colour = {240, 236, 225, 200}, .largest = 40});
    return pic;
}

Canvas numberedSphere(const ContentFile& f, int number, const Lettering& l) { return sphere(f, number, l); }
Canvas brokenSphere(const ContentFile& f, const Lettering& l) { return sphere(f, std::nullopt, l); }

// The map: four pieces, of which `found` are assembled and the rest empty outlines.
Canvas mapPieces(const ContentFile& f, int found, const Lettering& l) {
    const float w = float(f.width), h = float(f.height);
    Canvas c(f.width, f.height, {36, 24, 14});
    const Box pieces[] = {{w * 0.1f, h * 0.14f, w * 0.4f, h * 0.36f},
                          {w * 0.5f, h * 0.14f, w * 0.4f, h * 0.36f},
                          {w * 0.1f, h * 0.5f, w * 0.4f, h * 0.36f},
                          {w * 0.5f, h * 0.5f, w * 0.4f, h * 0.36f}};
    for (int i = 0; i < 4; ++i) {
        const Box& b = pieces[i];
        if (i < found) {
            c.fillWith(roundedRectShape(b.x, b.y, b.width, b.height, 4), [&](int x, int y) {
                return shade({226, 200, 150}, (hashNoise(x / 3, y / 3, 101) - 0.5f) * 0.12f);
            });
            c.fill(lineShape({b.x + b.width * 0.2f, b.y + b.height * 0.7f},
                             {b.x + b.width * 0.8f, b.y + b.height * 0.3f}, 3),
                   {150, 60, 40, 200});
        } else {
            c.fill(outlineOf(roundedRectShape(b.x, b.y, b.width, b.height, 4), 2), {200, 180, 140, 140});
        }
    }
    if (found == 4) {  // the whole map shows where to go
        c.fill(lineShape({w * 0.62f, h * 0.6f}, {w * 0.7f, h * 0.7f}, 4), {170, 30, 30});
        c.fill(lineShape({w * 0.7f, h * 0.6f}, {w * 0.62f, h * 0.7f}, 4), {170, 30, 30});
    }
    drawLabel(c, l, "map pieces: " + std::to_string(found) + " of 4", {w * 0.1f, h * 0.02f, w * 0.8f, h * 0.1f},
              {.largest = 28});
    return c;
}

}  // namespace

Painters cutscenePainters() {
    Painters painters = eachOf(kSpiderBiteFrames, spiderFrame);
    const Painters spheres = eachOf(kLoadingSpheres, numberedSphere);
    painters.insert(painters.end(), spheres.begin(), spheres.end());
    painters.emplace_back(kLevel12Loading, brokenSphere);
    // mapSplashN: the map with N of its pieces found.
    for (const auto& [piece, found] : {std::pair{&kMapPiece2, 2}, {&kMapPiece3, 3}, {&kMapPiece4, 4}})
        painters.emplace_back(*piece,
                              [found](const ContentFile& f, const Lettering& l) { return mapPieces(f, found, l); });
    for (const Scene& scene : kScenes)
        painters.emplace_back(scene.picture,
                              [&scene](const ContentFile& f, const Lettering& l) { return scenePicture(f, scene, l); });
    return painters;
}

}  // namespace contentgen
