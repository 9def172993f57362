// The story's pictures: cutscene backgrounds and panels, the loading pictures of the spheres,
// and the map-piece interludes. Each cutscene picture shows what the caption over it tells
// (the table kScenes gives both side by side, and storyPictures.hpp hands it to the tests):
// the closed kitchen does not burn yet, the lighter's flame is the only fire before the fire,
// and after it only smoke is left. The spider flip-book's seven frames show the spider coming
// closer, a loading sphere shows its number as that many sparks, and the map pictures show as
// many of the map's four pieces as the player has found. No picture carries a word: what a
// player reads over them is the captions of the string tables. All are opaque, as JPG files
// must be.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "drawings.hpp"
#include "generators.hpp"
#include "scenery.hpp"
#include "storyPictures.hpp"

namespace contentgen {

namespace {

using game::content::ContentFile;

// What a scene shows besides its backdrop and title.
enum class Detail {
    none,
    house,         // a house on the moor, smoke rising from its chimney
    closedDoor,    // a shut kitchen door, a thin smell of smoke under it, no flame
    lighter,       // a lighter in a hand's light, its one small flame
    smoke,         // grey smoke hanging in a dark room, no flame
    flames,        // a fire burning along the bottom
    snow,          // snow falling over rooftops
    frozenLake,    // a frozen lake with an old boat among the sedges, snow falling
    parkLamps,     // the lamps of a park, lit along a path
    gate,          // a park gate, closed
    lightBeam,     // light pouring down through a broken roof
    lighthouse,    // a lighthouse on an island, its lamp's beam over the water
    doorInFlames,  // a door standing in flames
    houseOnHill,   // a house on top of a hill against the night sky
    frontDoor,     // a front door at the top of its steps, a lamp beside it
    footsteps,     // footprints leading away along a dark hall
    cellarStairs,  // stairs going down into the dark
};

struct Scene {
    const game::content::Picture& picture;
    Theme theme;
    const char* subject;     // what the picture shows, for whoever draws it (never painted)
    const char* captionKey;  // the caption the cutscene lays over it; "" for none
    Detail detail = Detail::none;
    bool panel = false;  // a panel of the opening comic, in its frame
    // The picture whose room this one shows too (the lighter fades in over the closed kitchen).
    const game::content::Picture* sameRoomAs = nullptr;
};

using namespace game::content;

// Picture subject beside caption, scene by scene.
const Scene kScenes[] = {
    {kComicPanel1, {"", true, 0.7f}, "the house on the hill", "", Detail::houseOnHill, true},
    {kComicPanel2, {"", false, 0.6f}, "the front door", "", Detail::frontDoor, true},
    {kComicPanel3, {"", false, 0.1f}, "footsteps in the hall", "", Detail::footsteps, true},
    {kComicPanel4, {"", false, 0.58f}, "down into the cellar", "", Detail::cellarStairs, true},
    {kAct1Intro, {"", true, 0.75f}, "the house on the moor", "act1Text", Detail::house},
    {kKitchenClosed, {"", false, 0.08f}, "the closed kitchen", "beforeFireText", Detail::closedDoor},
    {kKitchenLighter,
     {"", false, 0.08f},
     "a lighter flares",
     "beforeFireText",
     Detail::lighter,
     false,
     &kKitchenClosed},
    {kKitchenAfterFire, {"", false, 0.6f}, "smoke in the hall after the fire", "afterFireText", Detail::smoke},
    {kSnowyFlying, {"", true, 0.6f}, "snow over the rooftops", "snowyFlyingText", Detail::snow},
    {kSnowyLake, {"", true, 0.55f}, "the frozen lake and the old boat", "snowyLakeText", Detail::frozenLake},
    {kBeforePark, {"", true, 0.24f}, "the lamps of the old park", "beforeParkText", Detail::parkLamps},
    {kAfterPark, {"", true, 0.2f}, "the park gate shut", "afterParkText", Detail::gate},
    {kAscension, {"", true, 0.13f}, "light through the broken roof", "endingAscensionText", Detail::lightBeam},
    {kLighthouseCorner, {"", true, 0.5f}, "a lamp on the water", "mysteriousIslandText", Detail::lighthouse},
    {kLighthouse, {"", true, 0.5f}, "the uncharted island", "mysteriousIslandText", Detail::lighthouse},
    {kHell, {"", true, 0.99f}, "the fires of the moor far below", "endingHellText", Detail::flames},
    {kHellDoor, {"", false, 0.02f}, "the door in the flames", "endingHellText", Detail::doorInFlames},
};

// The pale band goes first and the thin dark line, set 4 pixels further in, is drawn after it; the
// other order could let the band cover the line.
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

// A lighthouse on an island, its lamp's beam over the water.
void lighthouse(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.fillRect(0, int(h * 0.66f), int(w), int(h * 0.34f) + 1, {18, 30, 52});
    for (int i = 0; i < 12; ++i)  // glints on the water
        c.fillRect(int(w * (0.08f * float(i) + 0.03f)), int(h * (0.72f + 0.02f * float(i % 4))), int(w * 0.04f), 2,
                   {120, 140, 170, 160});
    c.fill(circleShape({w * 0.6f, h * 0.9f}, w * 0.16f), {30, 36, 28}, w * 0.4f, h * 0.6f, w * 0.4f, h * 0.4f);
    const float x = w * 0.6f, base = h * 0.68f;
    c.fill(polygonShape({{x - w * 0.03f, base},
                         {x - w * 0.018f, base - h * 0.35f},
                         {x + w * 0.018f, base - h * 0.35f},
                         {x + w * 0.03f, base}}),
           {230, 225, 215});
    c.fill(circleShape({x, base - h * 0.37f}, w * 0.014f), {255, 245, 190});
    c.fill(polygonShape({{x, base - h * 0.37f}, {0, base - h * 0.5f}, {0, base - h * 0.24f}}), {255, 250, 200, 70});
}

void lightBeam(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    for (int i = 0; i < 5; ++i)  // the broken rafters
        c.fill(lineShape({w * (0.2f + 0.15f * float(i)), 0}, {w * (0.26f + 0.15f * float(i)), h * 0.12f}, 10),
               {20, 14, 10});
    c.fill(polygonShape({{w * 0.44f, 0}, {w * 0.56f, 0}, {w * 0.7f, h}, {w * 0.3f, h}}), {255, 250, 220, 60});
}

// A house against the sky, its base at (x, base), `hw` half its width: a light in a window and
// smoke from the chimney.
void house(Canvas& c, float x, float base, float hw) {
    const float h = float(c.height());
    const Rgba dark{16, 14, 20};
    c.fill(roundedRectShape(x - hw, base - h * 0.2f, hw * 2, h * 0.2f, 2), dark);
    c.fill(polygonShape({{x - hw * 1.1f, base - h * 0.2f}, {x, base - h * 0.36f}, {x + hw * 1.1f, base - h * 0.2f}}),
           dark);
    c.fill(roundedRectShape(x + hw * 0.45f, base - h * 0.36f, hw * 0.18f, h * 0.1f, 1), dark);
    c.fill(roundedRectShape(x - hw * 0.5f, base - h * 0.14f, hw * 0.22f, h * 0.06f, 1), {250, 210, 120});
    for (int i = 0; i < 4; ++i)
        c.fill(circleShape({x + hw * (0.55f + 0.2f * float(i)), base - h * (0.4f + 0.05f * float(i))}, h * 0.025f),
               {150, 150, 160, 70});
}

// The kitchen's door, shut; a grey wisp under it is all that tells of what is coming.
void closedDoor(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    const Box door{w * 0.38f, h * 0.16f, w * 0.24f, h * 0.62f};
    c.fill(roundedRectShape(door.x - 10, door.y - 10, door.width + 20, door.height + 10, 4), {46, 32, 22});
    c.fillWith(roundedRectShape(door.x, door.y, door.width, door.height, 3), [&](int x, int) {
        return shade({96, 66, 44}, (hashNoise(x / 4, 0, 7) - 0.5f) * 0.1f);
    });
    for (int i = 0; i < 2; ++i)
        c.fill(outlineOf(roundedRectShape(door.x + door.width * 0.15f,
                                          door.y + door.height * (0.08f + 0.48f * float(i)), door.width * 0.7f,
                                          door.height * 0.38f, 3),
                         3),
               {70, 48, 32});
    c.fill(circleShape({door.x + door.width * 0.86f, door.y + door.height * 0.52f}, 7), {200, 180, 110});
    for (int i = 0; i < 5; ++i)
        c.fill(circleShape({door.x + door.width * (0.2f + 0.15f * float(i)),
                            door.y + door.height + 4 - 6 * float(i % 2)},
                           10),
               {150, 150, 150, 40});
}

// A lighter held up in the dark, its small flame lighting the hand.
void lighter(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    const Point flame{w * 0.5f, h * 0.36f};
    c.fill(circleShape(flame, h * 0.3f), {255, 200, 120, 30});
    c.fill(circleShape(flame, h * 0.16f), {255, 210, 130, 40});
    c.fill(roundedRectShape(w * 0.4f, h * 0.5f, w * 0.2f, h * 0.24f, 18), {210, 170, 130});  // the hand
    c.fill(roundedRectShape(w * 0.465f, h * 0.4f, w * 0.07f, h * 0.2f, 6), {180, 30, 30});   // the lighter
    c.fill(roundedRectShape(w * 0.47f, h * 0.39f, w * 0.06f, h * 0.03f, 2), {190, 190, 200});
    c.fill(polygonShape({{flame.x - w * 0.016f, flame.y + h * 0.02f},
                         {flame.x, flame.y - h * 0.09f},
                         {flame.x + w * 0.016f, flame.y + h * 0.02f}}),
           {255, 170, 40});
    c.fill(polygonShape({{flame.x - w * 0.007f, flame.y + h * 0.015f},
                         {flame.x, flame.y - h * 0.045f},
                         {flame.x + w * 0.007f, flame.y + h * 0.015f}}),
           {255, 240, 190});
}

// Grey smoke hanging in the dark hall after the fire, a charred beam, no flame left.
void smoke(Canvas& c, uint32_t seed) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(lineShape({w * 0.1f, h * 0.3f}, {w * 0.55f, h * 0.42f}, 18), {18, 14, 12});
    for (int i = 0; i < 26; ++i) {
        const Point p{w * hashNoise(i, 11, seed), h * (0.15f + 0.55f * hashNoise(i, 12, seed))};
        const float r = h * (0.08f + 0.1f * hashNoise(i, 13, seed));
        c.fill(circleShape(p, r), {150, 150, 155, 36}, p.x - r, p.y - r, 2 * r, 2 * r);
    }
}

// Lamps along a path through the park, lit one after another.
void parkLamps(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(polygonShape({{w * 0.45f, h * 0.6f}, {w * 0.55f, h * 0.6f}, {w * 0.8f, h}, {w * 0.2f, h}}), {60, 56, 50});
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f, k = float(i / 2) / 2.0f;
        const float x = w * (0.5f + side * (0.1f + 0.2f * k)), base = h * (0.66f + 0.2f * k),
                    tall = h * (0.14f + 0.1f * k);
        c.fill(lineShape({x, base}, {x, base - tall}, 3 + 3 * k), {20, 20, 24});
        c.fill(circleShape({x, base - tall}, h * 0.05f), {255, 220, 140, 50});
        c.fill(circleShape({x, base - tall}, h * (0.008f + 0.006f * k)), {255, 235, 170});
    }
}

// The park's iron gate, shut.
void gate(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba iron{14, 14, 18};
    const float left = w * 0.3f, right = w * 0.7f, top = h * 0.28f, base = h * 0.72f;
    for (float x = left; x <= right; x += w * 0.025f) c.fill(lineShape({x, top}, {x, base}, 5), iron);
    c.fill(lineShape({left, top + h * 0.04f}, {right, top + h * 0.04f}, 6), iron);
    c.fill(lineShape({left, base - h * 0.06f}, {right, base - h * 0.06f}, 6), iron);
    for (const float x : {left - w * 0.02f, right + w * 0.02f})
        c.fill(roundedRectShape(x - w * 0.018f, top - h * 0.06f, w * 0.036f, base - top + h * 0.06f, 3), {40, 36, 34});
}

// The town's rooftops along the bottom, snow lying on them.
void rooftops(Canvas& c, uint32_t seed) {
    const float w = float(c.width()), h = float(c.height());
    for (int i = 0; i < 9; ++i) {
        const float x = w * (float(i) / 8.0f - 0.04f), width = w * (0.1f + 0.05f * hashNoise(i, 21, seed));
        const float eaves = h * (0.8f + 0.06f * hashNoise(i, 22, seed)), ridge = eaves - h * 0.1f;
        c.fill(roundedRectShape(x - width / 2, eaves, width, h - eaves, 0), {22, 20, 28});
        c.fill(polygonShape({{x - width * 0.6f, eaves}, {x, ridge}, {x + width * 0.6f, eaves}}), {30, 26, 34});
        c.fill(polygonShape({{x - width * 0.3f, eaves - h * 0.05f}, {x, ridge}, {x + width * 0.3f, eaves - h * 0.05f}}),
               {225, 230, 240});
        c.fill(roundedRectShape(x + width * 0.2f, ridge + h * 0.01f, width * 0.1f, h * 0.06f, 1), {30, 26, 34});
        c.fill(roundedRectShape(x - width * 0.25f, eaves + h * 0.04f, width * 0.12f, h * 0.04f, 1), {240, 200, 110});
    }
}

// A frozen lake with the old boat by the sedges.
void frozenLake(Canvas& c, uint32_t seed) {
    const float w = float(c.width()), h = float(c.height());
    const DistanceField lake = [&](float x, float y) {
        const float dx = (x - w * 0.5f) / (w * 0.42f), dy = (y - h * 0.8f) / (h * 0.14f);
        return (std::sqrt(dx * dx + dy * dy) - 1) * h * 0.14f;
    };
    c.fillWith(lake, [&](int x, int y) {
        return shade({170, 196, 214}, (hashNoise(x / 6, y / 2, seed) - 0.5f) * 0.12f);
    });
    c.fill(polygonShape(
               {{w * 0.66f, h * 0.74f}, {w * 0.82f, h * 0.74f}, {w * 0.79f, h * 0.79f}, {w * 0.69f, h * 0.79f}}),
           {70, 46, 30});
    for (int i = 0; i < 14; ++i) {
        const float x = w * (0.6f + 0.02f * float(i));
        c.fill(lineShape({x, h * 0.8f}, {x + w * 0.006f * float(i % 3 - 1), h * (0.7f - 0.01f * float(i % 4))}, 3),
               {60, 70, 40});
    }
}

// A door standing in the flames.
void doorInFlames(Canvas& c, uint32_t seed) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(roundedRectShape(w * 0.3f, h * 0.2f, w * 0.4f, h * 0.7f, 4), {30, 14, 10});
    c.fill(roundedRectShape(w * 0.34f, h * 0.24f, w * 0.32f, h * 0.66f, 3), {70, 30, 20});
    flames(c, seed);
}

// The house on top of its hill.
void houseOnHill(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(circleShape({w * 0.5f, h * 1.55f}, h * 0.95f), {14, 18, 16});
    house(c, w * 0.5f, h * 0.62f, w * 0.13f);
}

// A front door at the top of its steps: panels, a knocker, a fanlight lit from inside, a lamp.
void frontDoor(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    const Box door{w * 0.38f, h * 0.22f, w * 0.24f, h * 0.56f};
    for (int i = 0; i < 3; ++i)
        c.fill(roundedRectShape(door.x - w * (0.06f + 0.04f * float(i)), door.y + door.height + h * 0.06f * float(i),
                                door.width + w * (0.12f + 0.08f * float(i)), h * 0.06f, 2),
               shade({90, 86, 80}, -0.1f * float(i)));
    c.fill(roundedRectShape(door.x - 8, door.y - h * 0.1f, door.width + 16, door.height + h * 0.1f, 4), {40, 28, 20});
    const DistanceField arch = circleShape({door.x + door.width / 2, door.y}, door.width / 2);
    c.fill([&](float x, float y) { return std::max(arch(x, y), y - door.y); }, {250, 210, 120});  // the fanlight
    c.fill(roundedRectShape(door.x, door.y, door.width, door.height, 3), {110, 30, 30});
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            c.fill(outlineOf(roundedRectShape(door.x + door.width * (0.12f + 0.42f * float(j)),
                                              door.y + door.height * (0.08f + 0.46f * float(i)), door.width * 0.34f,
                                              door.height * 0.38f, 3),
                             3),
                   {80, 20, 20});
    c.fill(ringShape({door.x + door.width / 2, door.y + door.height * 0.5f}, door.width * 0.06f, 3), {220, 180, 90});
    c.fill(circleShape({door.x + door.width * 0.86f, door.y + door.height * 0.55f}, 5), {220, 180, 90});
    const Point lamp{door.x + door.width + w * 0.08f, door.y + door.height * 0.2f};
    c.fill(circleShape(lamp, h * 0.1f), {255, 220, 140, 40});
    c.fill(roundedRectShape(lamp.x - 8, lamp.y - 12, 16, 24, 4), {255, 226, 150});
}

// Footprints on the boards of a dark hall, leading away from the viewer.
void footsteps(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(polygonShape({{w * 0.42f, h * 0.45f}, {w * 0.58f, h * 0.45f}, {w, h}, {0, h}}), {70, 52, 38});
    for (int i = 1; i < 6; ++i) {  // the boards
        const float t = float(i) / 6;
        c.fill(lineShape({w * (0.42f + 0.16f * t), h * 0.45f}, {w * t, h}, 1.5f), {50, 36, 26});
    }
    for (int i = 0; i < 7; ++i) {
        const float t = float(i) / 7, y = h * (0.95f - 0.45f * t), size = h * 0.05f * (1 - t * 0.7f);
        const float x = w * 0.5f + (i % 2 ? 1.0f : -1.0f) * size * 1.1f;
        c.fill(roundedRectShape(x - size * 0.45f, y - size, size * 0.9f, size * 1.5f, size * 0.45f),
               {200, 190, 170, 200});
        c.fill(circleShape({x, y + size * 0.75f}, size * 0.4f), {200, 190, 170, 200});
    }
}

// Stairs seen from their top, going down into the dark: each step narrower and darker than
// the one above it, the cellar's black at the bottom.
void cellarStairs(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(polygonShape({{w * 0.16f, h * 0.1f}, {w * 0.84f, h * 0.1f}, {w * 0.6f, h}, {w * 0.4f, h}}), {6, 5, 5});
    for (int i = 0; i < 7; ++i) {
        const float t = float(i) / 7;
        const float y = h * (0.1f + 0.7f * t * (1.4f - 0.4f * t)), half = w * (0.34f - 0.24f * t),
                    step = h * 0.1f * (1 - t * 0.6f);
        c.fill(roundedRectShape(w * 0.5f - half, y, half * 2, step * 0.7f, 1), shade({150, 128, 104}, -0.75f * t));
        c.fill(roundedRectShape(w * 0.5f - half, y, half * 2, step * 0.15f, 1), shade({190, 170, 140}, -0.75f * t));
    }
    c.fill(lineShape({w * 0.86f, h * 0.12f}, {w * 0.64f, h * 0.86f}, 5), {60, 42, 26});  // the handrail
}

Canvas scenePicture(const ContentFile& f, const Scene& scene) {
    Canvas c(f.width, f.height);
    const uint32_t seed = stableHash(scene.sameRoomAs ? scene.sameRoomAs->path : f.path);
    paintBackdrop(c, scene.theme, seed);
    switch (scene.detail) {
        case Detail::house: house(c, c.width() * 0.58f, c.height() * 0.62f, c.width() * 0.16f); break;
        case Detail::houseOnHill: houseOnHill(c); break;
        case Detail::frontDoor: frontDoor(c); break;
        case Detail::footsteps: footsteps(c); break;
        case Detail::cellarStairs: cellarStairs(c); break;
        case Detail::closedDoor: closedDoor(c); break;
        case Detail::lighter:
            closedDoor(c);
            lighter(c);
            break;
        case Detail::smoke: smoke(c, seed); break;
        case Detail::flames: flames(c, seed); break;
        case Detail::snow:
            rooftops(c, seed);
            snow(c, seed);
            break;
        case Detail::frozenLake:
            frozenLake(c, seed);
            snow(c, seed);
            break;
        case Detail::parkLamps: parkLamps(c); break;
        case Detail::gate: gate(c); break;
        case Detail::lightBeam: lightBeam(c); break;
        case Detail::lighthouse: lighthouse(c); break;
        case Detail::doorInFlames: doorInFlames(c, seed); break;
        case Detail::none: break;
    }
    vignette(c, 0.35f);
    if (scene.panel) comicFrame(c);
    return c;
}

// All measures are multiples of size, with y growing downwards. The feet stand 1.8 sizes to either
// side, so the spider is about 3.6 sizes wide. Legs come first, then body and head over their
// inner ends, and the eyes last.
void spider(Canvas& c, Point centre, float size) {
    const Rgba body{20, 16, 18};
    for (int side : {-1, 1})
        for (int k = 0; k < 4; ++k) {
            // On the right a takes -0.6, -0.2, 0.2 and 0.6; on the left the same values in
            // reverse, so the two sides mirror each other. A foot lies 0.6a + 0.8 sizes below its
            // knee, which is at least 0.44, so the legs bend downwards.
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
Canvas spiderFrame(const ContentFile& f, int n, const Lettering&) {
    const int frames = int(std::size(kSpiderBiteFrames));
    Canvas c(f.width, f.height);
    paintBackdrop(c, {"", false, 0.62f}, 91);
    const float w = float(f.width), h = float(f.height), k = float(n) / float(frames);
    spider(c, {w * 0.5f, h * (0.35f + 0.1f * k)}, h * (0.06f + 0.22f * k * k));
    if (n == frames) c.fill(roundedRectShape(0, 0, w, h, 0), {220, 20, 20, 90});
    vignette(c, 0.5f);
    return c;
}

// A loading picture: a sphere glowing in the dark with as many sparks above it as its number,
// or broken (before level 12).
Canvas sphere(const ContentFile& f, std::optional<int> number) {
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
    for (int i = 0; i < number.value_or(0); ++i) {
        const float x = w / 2 + (float(i) - float(*number - 1) / 2) * r * 0.7f;
        pic.fill(circleShape({x, h * 0.1f}, r * 0.16f), hsv(hue, 0.3f, 1, 60));
        pic.fill(polygonShape(starPolygon({x, h * 0.1f}, r * 0.12f, r * 0.04f, 4)), hsv(hue, 0.15f, 1));
    }
    vignette(pic, 0.4f);
    return pic;
}

Canvas numberedSphere(const ContentFile& f, int number, const Lettering&) { return sphere(f, number); }
Canvas brokenSphere(const ContentFile& f, const Lettering&) { return sphere(f, std::nullopt); }

// The map: four pieces, of which `found` are assembled and the rest empty outlines.
Canvas mapPieces(const ContentFile& f, int found) {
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
    return c;
}

}  // namespace

std::vector<StoryPicture> storyPictures() {
    std::vector<StoryPicture> pictures;
    for (const Scene& scene : kScenes)
        pictures.push_back({scene.picture.path, scene.subject, scene.captionKey,
                            scene.detail == Detail::flames || scene.detail == Detail::doorInFlames});
    return pictures;
}

Painters cutscenePainters() {
    Painters painters = eachOf(kSpiderBiteFrames, spiderFrame);
    const Painters spheres = eachOf(kLoadingSpheres, numberedSphere);
    painters.insert(painters.end(), spheres.begin(), spheres.end());
    painters.emplace_back(kLevel12Loading, brokenSphere);
    // mapSplashN: the map with N of its pieces found.
    for (const auto& [piece, found] : {std::pair{&kMapPiece2, 2}, {&kMapPiece3, 3}, {&kMapPiece4, 4}})
        painters.emplace_back(*piece, [found](const ContentFile& f, const Lettering&) { return mapPieces(f, found); });
    for (const Scene& scene : kScenes)
        painters.emplace_back(scene.picture,
                              [&scene](const ContentFile& f, const Lettering&) { return scenePicture(f, scene); });
    return painters;
}

}  // namespace contentgen
