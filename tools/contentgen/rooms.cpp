// The rooms and close-ups of the adventure levels, drawn from the setup records and the
// levels' tables. A room is its backdrop with every spot that is touchable when its level
// starts drawn as the thing it stands for (a door as a door, a shelf as a shelf), filling the
// spot's own area, so that a touch on the thing is a touch on the spot. Nothing is written on
// a room, and it holds no clutter. What starts hidden or waits to appear is not drawn: it would
// show a spot that is not there. Objects with a picture of their own are drawn by that picture
// alone, never into the room, so a taken object leaves nothing behind. A close-up is a framed
// view of its subject with the spots that lie on it. The lost-level selection shows each lost
// level's room small, under a banner; the room's job draws it from the room.
#include "rooms.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drawings.hpp"
#include "game/content/contentPaths.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"
#include "game/setup/levelSetup.hpp"
#include "generators.hpp"
#include "scenery.hpp"

namespace contentgen {

namespace {

using game::AdventureSetup;
using game::ObjectEntry;

// The room of each level that has one of its own, by the level whose record names it first.
const std::map<int, Theme> kRoomThemes = {
    {1, {"cellar", false, 0.58f}},
    {2, {"hall", false, 0.08f}},
    {5, {"back room", false, 0.33f}},
    {6, {"kitchen", false, 0.03f}},
    {7, {"backyard", true, 0.28f}},
    {8, {"study", false, 0.72f}},
    {12, {"television room", false, 0.12f}},
    {13, {"robot room", false, 0.5f}},
    {14, {"ruby socket", false, 0.9f}},
    {15, {"frozen lake", true, 0.55f}},
    {16, {"park", true, 0.22f}},
    {17, {"graveyard", true, 0.42f}},
    {20, {"mechanism room", false, 0.15f}},
    {23, {"symbol chamber", false, 0.78f}},
};

// A level that shows another level's room draws its own close-ups in a hue of its own.
const std::map<int, float> kCloseUpHues = {{19, 0.372f}};

// Words of area keys and what the area stands for, the first word found deciding.
const std::pair<const char*, SpotKind> kKindWords[] = {
    {"door", SpotKind::door},
    {"Door", SpotKind::door},
    {"backyard", SpotKind::door},
    {"crypt", SpotKind::door},
    {"window", SpotKind::window},
    {"balcony", SpotKind::window},
    {"purpleSky", SpotKind::sky},
    {"shelf", SpotKind::shelf},
    {"books", SpotKind::shelf},
    {"Pile", SpotKind::pile},
    {"garbage", SpotKind::pile},
    {"mess", SpotKind::pile},
    {"Crack", SpotKind::hole},
    {"dark", SpotKind::hole},
    {"ladder", SpotKind::gap},
    {"ceiling", SpotKind::ceiling},
    {"grave", SpotKind::grave},
    {"jewelry", SpotKind::box},
    {"chest", SpotKind::box},
    {"box", SpotKind::box},
    {"Box", SpotKind::box},
    {"piggybank", SpotKind::box},
    {"mechanism", SpotKind::mechanism},
    {"dolap", SpotKind::cupboard},
    {"cabinet", SpotKind::cupboard},
    {"wardrobe", SpotKind::cupboard},
    {"refrigerator", SpotKind::cupboard},
    {"drawer", SpotKind::cupboard},
    {"closet", SpotKind::cupboard},
    {"portrait", SpotKind::frame},
    {"poster", SpotKind::frame},
    {"photoalbum", SpotKind::frame},
    {"letter", SpotKind::frame},
    {"Hint", SpotKind::frame},
    {"Robot", SpotKind::frame},
    {"tree", SpotKind::tree},
    {"bush", SpotKind::bush},
    {"boat", SpotKind::boat},
    {"dog", SpotKind::animal},
    {"fish", SpotKind::fishbowl},
    {"oldman", SpotKind::animal},
    {"Lake", SpotKind::ice},
    {"slide", SpotKind::playground},
    {"seesaw", SpotKind::playground},
    {"candystore", SpotKind::stall},
    {"pipe", SpotKind::pipe},
    {"chandelier", SpotKind::lamp},
    {"stairway", SpotKind::stairs},
    {"vase", SpotKind::vase},
    {"jar", SpotKind::vase},
    {"chair", SpotKind::chair},
    {"toyhorse", SpotKind::animal},
    {"toy", SpotKind::toy},
    {"telescope", SpotKind::telescope},
    {"phone", SpotKind::phone},
    {"saw", SpotKind::saw},
    {"ruby", SpotKind::mark},
    {"plus", SpotKind::mark},
    {"triangle", SpotKind::mark},
    {"star", SpotKind::mark},
};

// Areas whose key does not tell what they stand for: the kitchen's way out is its window.
const std::map<std::pair<int, std::string>, SpotKind> kKindsByLevel = {
    {{6, "doorArea"}, SpotKind::window},
};

// The theme of the room that `level`'s record names first.
Theme roomTheme(int level) {
    // A level without a row gets a plain indoor theme whose hue is spread by its number: level 10
    // gives 10 / 25 = 0.4. Level 0, which the painters below pass when no visit shows the picture,
    // takes this way too and gets hue 0.
    auto it = kRoomThemes.find(level);
    return it != kRoomThemes.end() ? it->second : Theme{"room", false, float(level) / 25.0f};
}

// The hue for close-ups follows the level's room unless the level has an entry of its own. Level
// 19 has no row in the room themes, so without its entry it would get the fallback 19 / 25 = 0.76;
// the entry makes it 0.372.
float closeUpHue(int level) {
    auto own = kCloseUpHues.find(level);
    return own != kCloseUpHues.end() ? own->second : roomTheme(level).hue;
}

// A level showing a picture, with its record and table.
struct Visit {
    // The record is held by value, so pointers into it stay good while the visit lives and stays
    // in place.
    AdventureSetup setup;
    // Borrowed from the level's descriptor, not owned. visitsShowing makes a visit only when the
    // descriptor has a table, so the functions that take visits read it without a test.
    const game::LevelTable* table = nullptr;
};

// Finds the levels whose record lists `path` among its room backgrounds, or among its close-up
// backgrounds when `closeUps` is true. The visits come in the order of kAdventureLevels, and that
// order matters: the painters take theme and hue from the first visit, and spotsOfAll keeps the
// first of equal spots. A level that lacks a record, a descriptor or a table is passed over.
std::vector<Visit> visitsShowing(const std::string& path, bool closeUps) {
    std::vector<Visit> visits;
    for (int level : game::kAdventureLevels) {
        std::optional<AdventureSetup> setup = game::adventureSetup(level);
        const game::LevelDescriptor* scene = game::levelDescriptor(level);
        if (!setup || !scene || !scene->table) continue;
        const auto& pictures = closeUps ? setup->popupBackgrounds : setup->backgrounds;
        // A level that lists the path twice still gives one visit. `pictures` refers into the
        // record, so the search has to be over before the record is moved into the visit.
        if (std::any_of(pictures.begin(), pictures.end(), [&](const game::NamedPath& p) { return p.path == path; }))
            visits.push_back({std::move(*setup), scene->table});
    }
    return visits;
}

// The exceptions by level come before the words of the key. "doorArea" in level 6 is a window,
// while the same key in another level goes to spotKind, which finds "door" and answers a door.
SpotKind kindIn(int level, const std::string& key) {
    auto own = kKindsByLevel.find({level, key});
    return own != kKindsByLevel.end() ? own->second : spotKind(key);
}

// The area an entry covers, in level units, when it is an area at one place.
std::optional<Box> areaBox(const ObjectEntry& e) {
    // The four tests ask whether a value is present, not whether it differs from zero, so an area
    // centred at x = 0 still counts. An entry with another appearance rule, such as an object
    // shown by its own picture, gives no box and so never becomes a spot.
    if (game::appearanceRule(e) != game::Appearance::area || !e.width || !e.height || !e.x || !e.y) return {};
    // The record gives the centre of an area and Box wants its top left corner: centre (100, 80)
    // with size 40 by 20 becomes the box at (80, 70).
    return Box{*e.x - *e.width / 2, *e.y - *e.height / 2, *e.width, *e.height};
}

// The comparison is exact, with no tolerance. Two areas count as one place when their records give
// the very same numbers; a difference of half a unit keeps them apart.
bool sameBox(const Box& a, const Box& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The areas of one visit that start shown on the picture `closeUpId` ("" for the room).
std::vector<PictureSpot> shownAreas(const Visit& visit, const std::string& closeUpId) {
    // Walks the level's layout and turns each fitting placement into a spot, in layout order. The
    // table tells where an object is placed and the record tells its size, so a spot needs both: a
    // placement without an object, or with one the record does not know, is skipped.
    std::vector<PictureSpot> spots;
    for (const game::Placement& p : visit.table->layout) {
        if (p.object.empty()) continue;
        // An empty id chooses the room, where a placement must be on the room layer and start
        // shown. With an id, the placement must be on the popup layer and belong to that close-up,
        // so two close-ups of one level do not mix their spots.
        const bool onIt = closeUpId.empty() ? p.layer == game::Layer::room && p.start == game::Start::shown
                                            : p.layer == game::Layer::popup && p.closeUp == closeUpId;
        if (!onIt) continue;
        const ObjectEntry* e = visit.setup.object(p.object);
        if (!e) continue;
        if (std::optional<Box> box = areaBox(*e)) spots.push_back({e->key, kindIn(visit.setup.level, e->key), *box});
    }
    return spots;
}

// The spots of all visits, each once. A room two levels share keeps its furniture in both, so a
// spot of one visit stands as scenery in the other; what starts hidden in a visit is no part
// of it.
std::vector<PictureSpot> spotsOfAll(const std::vector<std::vector<PictureSpot>>& perVisit) {
    // Kind and box decide whether two spots are equal; the key does not. When two levels name the
    // same door differently, the first level's key stays, and with it the seed and colour that the
    // drawing takes from the key. Two kinds at the same box are both kept.
    std::vector<PictureSpot> all;
    for (const auto& visit : perVisit)
        for (const PictureSpot& s : visit)
            if (std::none_of(all.begin(), all.end(),
                             [&](const PictureSpot& o) { return o.kind == s.kind && sameBox(o.box, s.box); }))
                all.push_back(s);
    return all;
}

// ---- The things, each filling its box.

DistanceField unite(DistanceField a, DistanceField b) {
    // The distance to a union is the smaller of the two distances, so a point inside either shape
    // is inside the result. Both fields are moved into the new one, which therefore owns them;
    // that lets drawHole assign the union back to the variable it was built from.
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// Gives 0 on the rim, a negative value inside and a positive one outside, but measures true
// distance only along the shorter axis. For a box of 200 by 100 the centre gives -50, and a point
// 10 units past the right end gives (1.1 - 1) * 50 = 5, so an outline or inset comes out wider
// there. Width and height must not be zero, since both halves are divisors.
DistanceField ellipseShape(const Box& b) {
    const Point m = b.centre();
    const float rx = b.width / 2, ry = b.height / 2;
    return [m, rx, ry](float x, float y) {
        const float dx = (x - m.x) / rx, dy = (y - m.y) / ry;
        return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
    };
}

// The parts of one piece of furniture share this hue and differ in `value` alone, so frame, leaf
// and panel look like one wood in lighter and darker tones.
Rgba wood(float hue, float value) { return hsv(hue + 0.05f, 0.45f, value); }

// Painted from back to front: the dark frame fills the box, then come the leaf, its panels and the
// knob.
void drawDoor(Canvas& c, const Box& b, float hue) {
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height, 6), wood(hue, 0.16f));
    const float inset = std::max(6.0f, b.width * 0.07f);
    // The inset is taken once from the height but twice from the width, so the leaf has frame at
    // its top and sides and reaches the floor. A door 200 wide has an inset of 14 and a leaf 172
    // wide.
    const Box leaf{b.x + inset, b.y + inset, b.width - 2 * inset, b.height - inset};
    c.fillWith(roundedRectShape(leaf.x, leaf.y, leaf.width, leaf.height, 4),
               [&](int x, int) { return shade(wood(hue, 0.34f), (hashNoise(x / 3, 0, 41) - 0.5f) * 0.1f); });
    // The two panels cover 8 to 46 and 56 to 94 percent of the leaf's height. The knob at 52
    // percent sits in the strip between them; changing the panel height can put it on top of a
    // panel edge.
    for (int row = 0; row < 2; ++row) {
        const float py = leaf.y + leaf.height * (0.08f + 0.48f * float(row));
        c.fill(outlineOf(roundedRectShape(leaf.x + leaf.width * 0.14f, py, leaf.width * 0.72f, leaf.height * 0.38f, 4),
                         3),
               wood(hue, 0.22f));
    }
    const float knob = std::max(4.0f, b.width * 0.05f);
    c.fill(circleShape({leaf.x + leaf.width * 0.84f, leaf.y + leaf.height * 0.52f}, knob), {220, 185, 90});
}

void drawWindow(Canvas& c, const Box& b, float hue) {
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height, 5), wood(hue, 0.26f));
    const float inset = std::max(6.0f, std::min(b.width, b.height) * 0.08f);
    const Box glass{b.x + inset, b.y + inset, b.width - 2 * inset, b.height - 2 * inset};
    c.fillWith(roundedRectShape(glass.x, glass.y, glass.width, glass.height, 3), [&](int, int y) {
        return mix(hsv(0.6f, 0.45f, 0.55f), hsv(0.68f, 0.35f, 0.32f), (float(y) - glass.y) / glass.height);
    });
    // The bars have the frame's colour and so split the glass into four panes. The round ends of a
    // bar reach 0.35 of the inset past the glass, which stays within the frame. The pale glint is
    // drawn last to lie over the glass.
    const Point mid = glass.centre();
    c.fill(lineShape({mid.x, glass.y}, {mid.x, glass.y + glass.height}, inset * 0.7f), wood(hue, 0.26f));
    c.fill(lineShape({glass.x, mid.y}, {glass.x + glass.width, mid.y}, inset * 0.7f), wood(hue, 0.26f));
    c.fill(lineShape({glass.x + glass.width * 0.1f, glass.y + glass.height * 0.35f},
                     {glass.x + glass.width * 0.3f, glass.y + glass.height * 0.1f}, 3),
           {235, 240, 255, 110});
}

void drawShelf(Canvas& c, const Box& b, float hue, uint32_t seed) {
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height, 4), wood(hue, 0.18f));
    // One board for each full 70 units of height, and at least one, so that a low shelf still gets
    // books. A height of 200 gives 2 rows of 100 units, since the row height is stretched to fill
    // the box.
    const int rows = std::max(1, int(b.height / 70));
    const float rowHeight = b.height / float(rows);
    for (int r = 0; r < rows; ++r) {
        const float floor = b.y + rowHeight * float(r + 1) - 6;
        c.fillRect(int(b.x), int(floor), int(b.width), 6, wood(hue, 0.4f));
        float x = b.x + 5;
        // Books are set side by side with a gap of 2 until fewer than 12 units are left. The first
        // starts 5 units in, so a box 17 units wide or less gets its boards and no books. Width,
        // height and hue draw on different seeds or swapped arguments, so they vary apart from
        // each other.
        for (int i = 0; x < b.x + b.width - 12; ++i) {
            const float w = 7 + 10 * hashNoise(i, r, seed), h = rowHeight * (0.45f + 0.4f * hashNoise(r, i, seed + 1));
            c.fill(roundedRectShape(x, floor - h, w, h, 1.5f), hsv(hashNoise(i, r, seed + 2), 0.45f, 0.45f));
            x += w + 2;
        }
    }
}

void drawPile(Canvas& c, const Box& b, uint32_t seed) {
    for (int i = 0; i < 14; ++i) {
        // `t` runs from 0 for the first lump to 1 for the fourteenth and limits how high a lump
        // may lie. The first rests on the floor of the box and later ones may climb, which makes
        // the heap dense at the bottom. Positions are inset by the lump's radius so that the round
        // edge does not cross the box.
        const float t = float(i) / 13.0f, r = std::min(b.width, b.height) * (0.16f + 0.12f * hashNoise(i, 1, seed));
        const Point p{b.x + r + (b.width - 2 * r) * hashNoise(i, 2, seed),
                      b.y + b.height - r - (b.height - 2 * r) * t * hashNoise(i, 3, seed)};
        c.fill(circleShape(p, r),
               hsv(0.08f + 0.2f * hashNoise(i, 4, seed), 0.25f, 0.2f + 0.25f * hashNoise(i, 5, seed)));
    }
}

// A dark opening with a rough rim: a crack in the floor, a dark corner.
void drawHole(Canvas& c, const Box& b, uint32_t seed) {
    // The base ellipse takes the middle 70 percent of the height, and five circles joined to it
    // break up its smooth edge. Joining them first, instead of filling each, lets the rim and the
    // dark inside follow one common outline.
    DistanceField shape = ellipseShape({b.x, b.y + b.height * 0.15f, b.width, b.height * 0.7f});
    for (int i = 0; i < 5; ++i) {
        const float r = std::min(b.width, b.height) * (0.14f + 0.08f * hashNoise(i, 0, seed));
        const Point p{b.x + r + (b.width - 2 * r) * hashNoise(i, 1, seed),
                      b.y + r + (b.height - 2 * r) * hashNoise(i, 2, seed)};
        shape = unite(shape, circleShape(p, r));
    }
    c.fill(shape, {60, 50, 44});
    c.fillWith(grown(shape, -3), [&](int x, int y) {
        const Point m = b.centre();
        // The offsets are divided by the box's size, so `d` is 0 in the centre and 0.5 at the
        // middle of a side. The shade thus goes from -0.9 in the middle to -0.4 there, darkest
        // where the hole is deepest. The inside is 3 units smaller than the shape, which leaves
        // the brown rim showing.
        const float d = std::hypot((float(x) - m.x) / b.width, (float(y) - m.y) / b.height);
        return shade(Rgba{30, 26, 24}, -0.9f + d);
    });
}

void drawGap(Canvas& c, const Box& b, float hue) {
    c.fillWith(roundedRectShape(b.x, b.y, b.width, b.height, 4), [&](int, int y) {
        return mix(hsv(hue, 0.3f, 0.08f), hsv(hue, 0.3f, 0.18f), (float(y) - b.y) / b.height);
    });
    c.fillRect(int(b.x), int(b.y), int(b.width), 6, wood(hue, 0.4f));
    c.fill(outlineOf(roundedRectShape(b.x, b.y, b.width, b.height, 4), 3), wood(hue, 0.25f));
}

// Beams across the ceiling, with a hatch between them.
void drawCeiling(Canvas& c, const Box& b, float hue) {
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height, 4), wood(hue, 0.22f));
    for (int i = 0; i < 4; ++i)
        c.fillRect(int(b.x), int(b.y + b.height * (0.1f + 0.25f * float(i))), int(b.width), int(b.height * 0.08f),
                   wood(hue, 0.36f));
    // The hatch spans 30 to 70 percent of the height and so crosses the beams that begin at 35 and
    // 60 percent. It has to be drawn after them or they would run across it.
    const Box hatch{b.x + b.width * 0.42f, b.y + b.height * 0.3f, b.width * 0.16f, b.height * 0.4f};
    c.fill(roundedRectShape(hatch.x, hatch.y, hatch.width, hatch.height, 3), wood(hue, 0.12f));
    c.fill(outlineOf(roundedRectShape(hatch.x, hatch.y, hatch.width, hatch.height, 3), 3), wood(hue, 0.45f));
}

// A panel of cogwheels.
void drawMechanism(Canvas& c, const Box& b) {
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height, 6), {70, 66, 60});
    // The wheel radius is bound by the height and by an eighth of the width. A panel of 400 by 100
    // gets r = 40 and int(400 / 96) = 4 wheels, 100 apart and 80 across. The spacing is never
    // below 2.4 radii, so neighbours do not overlap, and the bound by the width yields three
    // wheels or more.
    const float r = std::min(b.height * 0.4f, b.width / 8);
    const int wheels = std::max(1, int(b.width / (2.4f * r)));
    for (int i = 0; i < wheels; ++i) {
        const Point m{b.x + b.width * (float(i) + 0.5f) / float(wheels), b.y + b.height / 2};
        c.fill(polygonShape(starPolygon(m, r, r * 0.78f, 10)), i % 2 ? Rgba{190, 150, 70} : Rgba{160, 160, 150});
        c.fill(circleShape(m, r * 0.3f), {50, 46, 40});
    }
}

void drawBox(Canvas& c, const Box& b, float hue) {
    // The body starts behind the lid, at 40 percent of the lid's height, so that the lid's rounded
    // lower corners show wood and not the wall. At a height of 100 the lid ends at 30 and the body
    // begins at 12. The clasp comes last because it lies across the seam.
    const float lid = b.height * 0.3f;
    c.fill(roundedRectShape(b.x, b.y + lid * 0.4f, b.width, b.height - lid * 0.4f, 5), wood(hue + 0.02f, 0.3f));
    c.fill(roundedRectShape(b.x, b.y, b.width, lid, 5), wood(hue + 0.02f, 0.4f));
    c.fillRect(int(b.x), int(b.y + lid), int(b.width), 3, wood(hue, 0.15f));
    const float clasp = std::max(5.0f, b.width * 0.08f);
    c.fill(roundedRectShape(b.x + b.width / 2 - clasp / 2, b.y + lid - clasp / 2, clasp, clasp * 1.3f, 2),
           {215, 180, 80});
}

void drawCupboard(Canvas& c, const Box& b, float hue) {
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height, 5), wood(hue, 0.2f));
    const float inset = std::max(4.0f, b.width * 0.04f);
    // A box wider than 0.6 of its height gets two doors, a narrower one a single door. The inset
    // is used before, between and after the doors: a box of 100 by 100 has an inset of 4 and two
    // doors of (100 - 12) / 2 = 44, at 4 and at 52.
    const bool twoDoors = b.width > b.height * 0.6f;
    const int doors = twoDoors ? 2 : 1;
    const float dw = (b.width - inset * float(doors + 1)) / float(doors);
    for (int d = 0; d < doors; ++d) {
        const float x = b.x + inset + float(d) * (dw + inset);
        c.fill(roundedRectShape(x, b.y + inset, dw, b.height - 2 * inset, 3), wood(hue, 0.33f));
        // With two doors the handles sit 8 units from the gap in the middle, facing each other; a
        // single door has its handle near the right edge.
        const float hx = twoDoors ? (d == 0 ? x + dw - 8 : x + 8) : x + dw - 8;
        c.fill(roundedRectShape(hx - 2.5f, b.y + b.height * 0.42f, 5, b.height * 0.16f, 2), {200, 170, 90});
    }
}

void drawFrame(Canvas& c, const Box& b, float hue, uint32_t seed) {
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height, 3), hsv(0.11f, 0.6f, 0.55f));
    const float inset = std::max(4.0f, std::min(b.width, b.height) * 0.1f);
    const Box in{b.x + inset, b.y + inset, b.width - 2 * inset, b.height - 2 * inset};
    // A blurred pattern stands for the picture, in hues far from that of the room so that it
    // stands out from the wall. The noise is scaled to a third of the picture's width, with the
    // width taken as 8 at least, so a tiny frame cannot bring the scale near zero.
    c.fillWith(roundedRectShape(in.x, in.y, in.width, in.height, 2), [&](int x, int y) {
        return mix(hsv(hue + 0.4f, 0.3f, 0.6f), hsv(hue + 0.5f, 0.4f, 0.35f),
                   smoothNoise(float(x), float(y), std::max(in.width, 8.0f) / 3, seed));
    });
}

void drawTable(Canvas& c, const Box& b, float hue) {
    // This is also the drawing for keys that no word of the table matches. The legs stand in from
    // the sides by 0.4 of their width, the right one by subtracting 1.4 widths, which makes the
    // two sides mirror each other. The front panel joins them under the top.
    const float top = std::max(8.0f, b.height * 0.14f), leg = std::max(6.0f, b.width * 0.08f);
    c.fill(roundedRectShape(b.x, b.y, b.width, top, 3), wood(hue, 0.38f));
    c.fill(roundedRectShape(b.x + leg * 0.4f, b.y + top, leg, b.height - top, 2), wood(hue, 0.24f));
    c.fill(roundedRectShape(b.x + b.width - leg * 1.4f, b.y + top, leg, b.height - top, 2), wood(hue, 0.24f));
    c.fill(roundedRectShape(b.x + leg, b.y + top, b.width - 2 * leg, b.height * 0.3f, 2), wood(hue, 0.3f));
}

// The pipes under a sink: the basin's underside, a trap and pipes into the wall.
void drawPipe(Canvas& c, const Box& b) {
    const Rgba metal{150, 156, 160}, dark{80, 84, 88};
    const float t = std::max(6.0f, b.width * 0.1f);
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height * 0.22f, 4), {190, 192, 188});
    // The ring's radius is half the distance between the two upright pipes, so it meets both at
    // their lower ends. The horizontal pipes stop half a thickness short of the box, as their
    // round ends add that much again.
    const float x1 = b.x + b.width * 0.35f, x2 = b.x + b.width * 0.65f;
    c.fill(lineShape({x1, b.y + b.height * 0.2f}, {x1, b.y + b.height * 0.75f}, t), metal);
    c.fill(ringShape({(x1 + x2) / 2, b.y + b.height * 0.75f}, (x2 - x1) / 2, t), metal);
    c.fill(lineShape({x2, b.y + b.height * 0.75f}, {x2, b.y + b.height * 0.45f}, t), metal);
    c.fill(lineShape({x2, b.y + b.height * 0.45f}, {b.x + b.width - t / 2, b.y + b.height * 0.45f}, t), metal);
    c.fill(lineShape({b.x + t / 2, b.y + b.height - t / 2}, {b.x + b.width - t / 2, b.y + b.height - t / 2}, t), dark);
}

void drawLamp(Canvas& c, const Box& b) {
    const Point m{b.x + b.width / 2, b.y};
    const Rgba brass{200, 165, 80};
    c.fill(lineShape(m, {m.x, b.y + b.height * 0.45f}, 4), brass);
    c.fill(polygonShape({{b.x + b.width * 0.05f, b.y + b.height * 0.55f},
                         {b.x + b.width * 0.95f, b.y + b.height * 0.55f},
                         {b.x + b.width * 0.6f, b.y + b.height * 0.75f},
                         {b.x + b.width * 0.4f, b.y + b.height * 0.75f}}),
           brass);
    // Five candles at 10, 30, 50, 70 and 90 percent of the width. Each runs from 35 to 55 percent
    // of the height, where the brass dish begins, so moving the dish means moving them as well.
    for (int i = 0; i < 5; ++i) {
        const float x = b.x + b.width * (0.1f + 0.2f * float(i));
        c.fill(roundedRectShape(x - 4, b.y + b.height * 0.35f, 8, b.height * 0.2f, 2), {240, 232, 210});
        c.fill(circleShape({x, b.y + b.height * 0.3f}, 4), {255, 210, 120});
    }
    c.fill(circleShape({m.x, b.y + b.height * 0.88f}, std::min(b.width, b.height) * 0.1f), brass);
}

void drawStairs(Canvas& c, const Box& b, float hue) {
    const int steps = 6;
    for (int i = 0; i < steps; ++i) {
        // The steps rise to the right, and each column stands on the floor of the box: the first
        // is a sixth of the height, the last the full height. The extra unit of width closes the
        // hairline gap that rounding could leave between neighbours.
        const float h = b.height * float(i + 1) / float(steps), w = b.width / float(steps);
        c.fill(roundedRectShape(b.x + w * float(i), b.y + b.height - h, w + 1, h, 1),
               wood(hue, 0.28f + 0.03f * float(i)));
        c.fillRect(int(b.x + w * float(i)), int(b.y + b.height - h), int(w), 3, wood(hue, 0.45f));
    }
}

void drawVase(Canvas& c, const Box& b, const std::string& key) {
    // The colour comes from the key, so vases with different keys can be told apart while one key
    // keeps its colour in each picture. Neck and lip are lighter tones of the same glaze, drawn
    // over the belly to hide the joints.
    const Rgba glaze = shade(nameColour(key), -0.25f);
    c.fill(ellipseShape({b.x, b.y + b.height * 0.3f, b.width, b.height * 0.7f}), glaze);
    c.fill(roundedRectShape(b.x + b.width * 0.28f, b.y, b.width * 0.44f, b.height * 0.4f, 3), shade(glaze, 0.1f));
    c.fill(roundedRectShape(b.x + b.width * 0.18f, b.y, b.width * 0.64f, b.height * 0.08f, 2), shade(glaze, 0.25f));
}

void drawChair(Canvas& c, const Box& b, float hue) {
    const Rgba w = wood(hue, 0.32f);
    const float t = std::max(5.0f, b.width * 0.12f);
    c.fill(roundedRectShape(b.x, b.y, t, b.height, 2), w);
    c.fill(roundedRectShape(b.x, b.y + b.height * 0.5f, b.width, t, 2), w);
    c.fill(roundedRectShape(b.x + b.width - t, b.y + b.height * 0.5f, t, b.height * 0.5f, 2), w);
    c.fill(roundedRectShape(b.x, b.y + b.height * 0.08f, b.width * 0.35f, t * 0.8f, 2), shade(w, 0.15f));
}

void drawToy(Canvas& c, const Box& b) {
    // The wheels have their centres on the lower edge of the body, which ends one radius above the
    // floor; their lowest points therefore touch the bottom of the box.
    const float r = b.height * 0.22f;
    c.fill(roundedRectShape(b.x, b.y, b.width * 0.4f, b.height - r, 3), {150, 60, 50});
    c.fill(roundedRectShape(b.x + b.width * 0.4f, b.y + b.height * 0.3f, b.width * 0.6f, b.height * 0.7f - r, 3),
           {170, 80, 60});
    for (float x : {0.15f, 0.5f, 0.85f}) c.fill(circleShape({b.x + b.width * x, b.y + b.height - r}, r), {40, 36, 34});
}

void drawTelescope(Canvas& c, const Box& b) {
    const float tube = b.height * 0.3f;  // the line's round ends reach half of it past its ends
    c.fill(lineShape({b.x + tube / 2 + 1, b.y + b.height * 0.75f},
                     {b.x + b.width - tube / 2 - 1, b.y + b.height * 0.2f}, tube),
           {60, 70, 110});
    c.fill(lineShape({b.x + b.width * 0.5f, b.y + b.height * 0.5f}, {b.x + b.width * 0.3f, b.y + b.height}, 4),
           {110, 90, 60});
    c.fill(lineShape({b.x + b.width * 0.5f, b.y + b.height * 0.5f}, {b.x + b.width * 0.7f, b.y + b.height}, 4),
           {110, 90, 60});
}

void drawPhone(Canvas& c, const Box& b) {
    c.fill(roundedRectShape(b.x, b.y + b.height * 0.35f, b.width, b.height * 0.65f, 6), {50, 46, 44});
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height * 0.28f, b.height * 0.12f), {30, 28, 26});
    c.fill(ringShape({b.x + b.width / 2, b.y + b.height * 0.67f}, std::min(b.width, b.height) * 0.2f, 4),
           {200, 196, 180});
}

void drawSaw(Canvas& c, const Box& b) {
    // The blade follows the longer side, with the handle on the first quarter; a square box counts
    // as lying. The blade narrows to 60 percent of its width or height at the far end.
    const bool upright = b.height > b.width;
    const Box handle = upright ? Box{b.x, b.y, b.width, b.height * 0.25f} : Box{b.x, b.y, b.width * 0.25f, b.height};
    c.fill(roundedRectShape(handle.x, handle.y, handle.width, handle.height, 4), {130, 80, 40});
    if (upright)
        c.fill(polygonShape({{b.x, b.y + b.height * 0.25f},
                             {b.x + b.width, b.y + b.height * 0.25f},
                             {b.x + b.width * 0.6f, b.y + b.height},
                             {b.x, b.y + b.height}}),
               {180, 186, 190});
    else
        c.fill(polygonShape({{b.x + b.width * 0.25f, b.y},
                             {b.x + b.width, b.y + b.height * 0.4f},
                             {b.x + b.width, b.y + b.height},
                             {b.x + b.width * 0.25f, b.y + b.height}}),
               {180, 186, 190});
}

void drawGrave(Canvas& c, const Box& b) {
    // The rounded top is a circle whose radius is limited to half the height. A stone of 80 by 120
    // has a circle of radius 40 with the slab starting at its middle; one of 200 by 100 has radius
    // 50 instead of 100, so that the slab keeps its lower half. The two are united and filled
    // once, which leaves no seam.
    const float r = b.width / 2;
    c.fill(unite(circleShape({b.x + r, b.y + std::min(r, b.height / 2)}, std::min(r, b.height / 2)),
                 roundedRectShape(b.x, b.y + std::min(r, b.height / 2), b.width, b.height - std::min(r, b.height / 2),
                                  3)),
           {120, 124, 130});
    const Point m{b.x + r, b.y + b.height * 0.45f};
    c.fill(lineShape({m.x, m.y - b.height * 0.2f}, {m.x, m.y + b.height * 0.2f}, std::max(3.0f, b.width * 0.06f)),
           {70, 72, 78});
    c.fill(lineShape({m.x - b.width * 0.18f, m.y - b.height * 0.08f}, {m.x + b.width * 0.18f, m.y - b.height * 0.08f},
                     std::max(3.0f, b.width * 0.06f)),
           {70, 72, 78});
}

void drawTree(Canvas& c, const Box& b, float hue) {
    const Point m = b.centre();
    c.fill(lineShape({m.x, b.y + b.height}, {m.x, b.y + b.height * 0.4f}, b.width * 0.16f), {70, 48, 30});
    const Rgba leaves = hsv(hue + 0.1f, 0.5f, 0.3f);
    // The three crowns come after the trunk and cover its upper end. Their radii depend on the
    // width alone, so a tall box gets a longer trunk and not a larger crown.
    c.fill(circleShape({m.x, b.y + b.width * 0.35f}, b.width * 0.35f), leaves);
    c.fill(circleShape({b.x + b.width * 0.3f, b.y + b.height * 0.38f}, b.width * 0.28f), leaves);
    c.fill(circleShape({b.x + b.width * 0.7f, b.y + b.height * 0.38f}, b.width * 0.28f), leaves);
}

void drawBush(Canvas& c, const Box& b, uint32_t seed) {
    for (int i = 0; i < 9; ++i) {
        const float r = std::min(b.width, b.height) * (0.25f + 0.1f * hashNoise(i, 0, seed));
        // The division i / 5 is a whole number on purpose: blobs 0 to 4 form a row along the
        // ground and 5 to 8 a row at the top, drawn over the first. Dividing the column by 4 sets
        // the fifth blob against the right edge, and subtracting the radius keeps blobs within the
        // box.
        const Point p{b.x + r + (b.width - 2 * r) * float(i % 5) / 4,
                      b.y + b.height - r - (b.height - 2 * r) * float(i / 5)};
        c.fill(circleShape(p, r), hsv(0.3f, 0.5f, 0.22f + 0.12f * hashNoise(i, 1, seed)));
    }
}

void drawBoat(Canvas& c, const Box& b) {
    c.fill(lineShape({b.x + b.width * 0.5f, b.y + b.height * 0.04f}, {b.x + b.width * 0.5f, b.y + b.height * 0.6f}, 5),
           {90, 64, 40});
    c.fill(polygonShape({{b.x + b.width * 0.53f, b.y + b.height * 0.08f},
                         {b.x + b.width * 0.85f, b.y + b.height * 0.55f},
                         {b.x + b.width * 0.53f, b.y + b.height * 0.55f}}),
           {220, 212, 190});
    // The hull is drawn after the mast and starts a little above the mast's foot, at 55 against 60
    // percent of the height, so the mast seems to stand inside the boat.
    c.fill(polygonShape({{b.x, b.y + b.height * 0.55f},
                         {b.x + b.width, b.y + b.height * 0.55f},
                         {b.x + b.width * 0.82f, b.y + b.height},
                         {b.x + b.width * 0.16f, b.y + b.height}}),
           {120, 70, 40});
    c.fillRect(int(b.x + b.width * 0.05f), int(b.y + b.height * 0.62f), int(b.width * 0.9f), 4, {180, 120, 70});
}

// A creature or a person seen from the side: a body along the box, a head at its front.
void drawAnimal(Canvas& c, const Box& b, const std::string& key) {
    const Rgba fur = shade(nameColour(key), -0.35f);
    c.fill(ellipseShape({b.x, b.y + b.height * 0.3f, b.width * 0.82f, b.height * 0.7f}), fur);
    // The head is sized by whichever side of the box is tighter and pushed into the upper right
    // corner. In a box of 100 by 100 its radius is 20 and it covers 60 to 100 across, while the
    // body ends at 82, so that the two overlap and read as one creature.
    const float headR = std::min(b.width * 0.2f, b.height * 0.3f);
    const Point head{b.x + b.width - headR, b.y + headR};
    c.fill(circleShape(head, headR), shade(fur, 0.12f));
    c.fill(circleShape({head.x + headR * 0.3f, head.y - headR * 0.2f}, headR * 0.16f), {20, 16, 12});
}

// A glass bowl of water with a fish in it, on a little stand.
void drawFishbowl(Canvas& c, const Box& b) {
    c.fill(roundedRectShape(b.x + b.width * 0.25f, b.y + b.height * 0.86f, b.width * 0.5f, b.height * 0.14f, 3),
           {90, 70, 50});
    // The bowl ends at 90 percent of the height and the stand begins at 86, which leaves no gap
    // between them. Glass and water are partly transparent and lie over the stand; the fish is
    // opaque and comes last so that the water does not tint it.
    const Box bowl{b.x, b.y, b.width, b.height * 0.9f};
    c.fill(ellipseShape(bowl), {190, 220, 235, 150});
    c.fill(ellipseShape({bowl.x + 4, bowl.y + bowl.height * 0.3f, bowl.width - 8, bowl.height * 0.66f}),
           {70, 130, 180, 200});
    const Point fish{bowl.x + bowl.width * 0.45f, bowl.y + bowl.height * 0.6f};
    const float r = std::min(bowl.width, bowl.height) * 0.14f;
    c.fill(ellipseShape({fish.x - r, fish.y - r * 0.6f, 2 * r, 1.2f * r}), {240, 140, 40});
    c.fill(polygonShape({{fish.x + r * 0.8f, fish.y},
                         {fish.x + r * 1.6f, fish.y - r * 0.6f},
                         {fish.x + r * 1.6f, fish.y + r * 0.6f}}),
           {240, 140, 40});
}

void drawIce(Canvas& c, const Box& b) {
    const Point m = b.centre();
    const float ry = b.height / 2;
    const DistanceField ellipse = ellipseShape(b);
    c.fillWith(ellipse, [&](int x, int y) {
        // The colour runs from pale at the far edge to a deeper blue at the near one. Dividing the
        // pixel position by 9 gives neighbouring pixels the same noise, which makes patches of 9
        // by 9 instead of fine grain.
        return mix(hsv(0.55f, 0.25f, 0.85f), hsv(0.58f, 0.35f, 0.6f),
                   (float(y) - b.y) / b.height + 0.1f * hashNoise(x / 9, y / 9, 5));
    });
    for (int i = 0; i < 3; ++i)
        c.fill(lineShape({b.x + b.width * (0.2f + 0.2f * float(i)), m.y - ry * 0.3f},
                         {b.x + b.width * (0.3f + 0.2f * float(i)), m.y + ry * 0.2f}, 2),
               {255, 255, 255, 140});
}

void drawSky(Canvas& c, const Box& b) {
    for (int i = 0; i < 4; ++i) {
        // Each band is shorter than the one above: the first runs from 8 to 95 percent of the
        // width, the last from 32 to 80. They are partly transparent, so the backdrop's own sky
        // stays visible between and through them.
        const float y = b.y + b.height * (0.2f + 0.2f * float(i));
        c.fill(lineShape({b.x + b.width * 0.08f * float(i + 1), y}, {b.x + b.width * (0.95f - 0.05f * float(i)), y},
                         b.height * 0.14f),
               hsv(0.8f, 0.45f, 0.7f, 110));
    }
}

void drawPlayground(Canvas& c, const Box& b, const std::string& key) {
    const Rgba metal{200, 90, 60}, dark{90, 60, 50};
    // The seesaw is the special case; a playground spot with another key is drawn as a slide. The
    // board is drawn after its support so that it rests on top.
    if (key.find("seesaw") != std::string::npos) {
        c.fill(polygonShape({{b.x + b.width * 0.5f, b.y + b.height * 0.45f},
                             {b.x + b.width * 0.62f, b.y + b.height},
                             {b.x + b.width * 0.38f, b.y + b.height}}),
               dark);
        c.fill(lineShape({b.x + 4, b.y + b.height * 0.2f}, {b.x + b.width - 4, b.y + b.height * 0.7f},
                         b.height * 0.12f),
               metal);
        return;
    }
    // The slide's silhouette: its ladder tower and the slope down to the ground.
    c.fill(polygonShape({{b.x + b.width * 0.06f, b.y + b.height},
                         {b.x + b.width * 0.06f, b.y + b.height * 0.04f},
                         {b.x + b.width * 0.34f, b.y + b.height * 0.04f},
                         {b.x + b.width, b.y + b.height * 0.92f},
                         {b.x + b.width, b.y + b.height}}),
           dark);
    // Rungs lie a seventh of the height apart, starting at 15 percent and stopping before 95,
    // which makes six. They have to follow the dark silhouette, since they are lighter marks on
    // its tower.
    for (float y = b.y + b.height * 0.15f; y < b.y + b.height * 0.95f; y += b.height / 7)
        c.fillRect(int(b.x + b.width * 0.1f), int(y), int(b.width * 0.2f), 4, shade(dark, 0.3f));
    c.fill(polygonShape({{b.x + b.width * 0.34f, b.y + b.height * 0.04f},
                         {b.x + b.width * 0.42f, b.y + b.height * 0.04f},
                         {b.x + b.width, b.y + b.height * 0.8f},
                         {b.x + b.width, b.y + b.height * 0.92f}}),
           metal);
}

// The awning reaches 34 percent of the height and the wall starts at 30, so the stripes hang over
// the wall's upper edge. The stripes alternate, starting with red at the left.
void drawStall(Canvas& c, const Box& b) {
    c.fill(roundedRectShape(b.x, b.y + b.height * 0.3f, b.width, b.height * 0.7f, 4), {150, 100, 70});
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        const float w = b.width / float(stripes);
        c.fill(polygonShape({{b.x + w * float(i), b.y},
                             {b.x + w * float(i + 1), b.y},
                             {b.x + w * float(i + 1), b.y + b.height * 0.34f},
                             {b.x + w * float(i), b.y + b.height * 0.34f}}),
               i % 2 ? Rgba{240, 230, 220} : Rgba{210, 70, 90});
    }
    c.fill(roundedRectShape(b.x + b.width * 0.15f, b.y + b.height * 0.45f, b.width * 0.7f, b.height * 0.3f, 3),
           {250, 220, 150});
}

// A carved mark: the outline of the symbol or gem whose piece belongs there.
void drawMark(Canvas& c, const Box& b, const std::string& key) {
    c.fill(roundedRectShape(b.x, b.y, b.width, b.height, 6), {58, 52, 64});
    const Point m = b.centre();
    const float r = std::min(b.width, b.height) * 0.42f;
    // The field is empty until one of the branches sets it, and filling needs a set one. The last
    // branch takes any key without one of the three words, so a new symbol must be added before
    // it. The field is then used twice, for the dark cut and for the bright line around it.
    DistanceField symbol;
    if (key.find("plus") != std::string::npos)
        symbol = unite(roundedRectShape(m.x - r, m.y - r * 0.3f, 2 * r, r * 0.6f, 3),
                       roundedRectShape(m.x - r * 0.3f, m.y - r, r * 0.6f, 2 * r, 3));
    else if (key.find("triangle") != std::string::npos)
        symbol = polygonShape(regularPolygon({m.x, m.y + r * 0.15f}, r * 1.1f, 3));
    else if (key.find("star") != std::string::npos)
        symbol = polygonShape(starPolygon({m.x, m.y + r * 0.08f}, r * 1.05f, r * 0.45f, 5));
    else  // the socket of a gem
        symbol = polygonShape({{m.x, m.y - r}, {m.x + r, m.y}, {m.x, m.y + r}, {m.x - r, m.y}});
    c.fill(symbol, {24, 20, 28});
    c.fill(outlineOf(symbol, 3), {150, 200, 230, 200});
}

void drawSpot(Canvas& c, const PictureSpot& s, float hue) {
    // The random details depend on the key alone and not on the place, so a shelf that two
    // pictures show under one key draws the same random numbers in both.
    const uint32_t seed = stableHash(s.key);
    // The switch has no default: a kind added to SpotKind draws nothing until it gets a case here.
    // Drawings that take no hue use fixed colours or a colour made from the key.
    switch (s.kind) {
        case SpotKind::door: drawDoor(c, s.box, hue); break;
        case SpotKind::window: drawWindow(c, s.box, hue); break;
        case SpotKind::shelf: drawShelf(c, s.box, hue, seed); break;
        case SpotKind::pile: drawPile(c, s.box, seed); break;
        case SpotKind::hole: drawHole(c, s.box, seed); break;
        case SpotKind::gap: drawGap(c, s.box, hue); break;
        case SpotKind::ceiling: drawCeiling(c, s.box, hue); break;
        case SpotKind::mechanism: drawMechanism(c, s.box); break;
        case SpotKind::box: drawBox(c, s.box, hue); break;
        case SpotKind::cupboard: drawCupboard(c, s.box, hue); break;
        case SpotKind::frame: drawFrame(c, s.box, hue, seed); break;
        case SpotKind::table: drawTable(c, s.box, hue); break;
        case SpotKind::pipe: drawPipe(c, s.box); break;
        case SpotKind::lamp: drawLamp(c, s.box); break;
        case SpotKind::stairs: drawStairs(c, s.box, hue); break;
        case SpotKind::vase: drawVase(c, s.box, s.key); break;
        case SpotKind::chair: drawChair(c, s.box, hue); break;
        case SpotKind::toy: drawToy(c, s.box); break;
        case SpotKind::telescope: drawTelescope(c, s.box); break;
        case SpotKind::phone: drawPhone(c, s.box); break;
        case SpotKind::saw: drawSaw(c, s.box); break;
        case SpotKind::grave: drawGrave(c, s.box); break;
        case SpotKind::tree: drawTree(c, s.box, hue); break;
        case SpotKind::bush: drawBush(c, s.box, seed); break;
        case SpotKind::boat: drawBoat(c, s.box); break;
        case SpotKind::animal: drawAnimal(c, s.box, s.key); break;
        case SpotKind::fishbowl: drawFishbowl(c, s.box); break;
        case SpotKind::ice: drawIce(c, s.box); break;
        case SpotKind::sky: drawSky(c, s.box); break;
        case SpotKind::playground: drawPlayground(c, s.box, s.key); break;
        case SpotKind::stall: drawStall(c, s.box); break;
        case SpotKind::mark: drawMark(c, s.box, s.key); break;
    }
}

}  // namespace

// Large things first, so that a small thing that stands on a large one stays seen.
void drawSpots(Canvas& c, std::vector<PictureSpot> spots, float hue) {
    // A shelf of 300 by 200 has an area of 60000 and is painted before a vase of 40 by 60 with
    // 2400. The sort is stable so that spots of equal area keep their given order, which keeps the
    // picture the same from build to build. The list is a copy, so the caller's order is
    // untouched.
    std::stable_sort(spots.begin(), spots.end(), [](const PictureSpot& a, const PictureSpot& b) {
        return a.box.width * a.box.height > b.box.width * b.box.height;
    });
    for (const PictureSpot& s : spots) drawSpot(c, s, hue);
}

namespace {

struct Rooms {
    // Each path once, in the order in which the levels first name it.
    std::vector<std::string> rooms;
    std::map<std::string, std::vector<int>> lostLevels;  // room -> the lost levels played in it
    std::map<std::string, int> popups;                   // path -> the first level that shows it
};

// Gathers what has to be painted before a job is made. Rooms and close-ups that several levels
// share are listed once, so one file is not written by two jobs.
Rooms collectRooms() {
    Rooms all;
    for (int level : game::kAdventureLevels) {
        const std::optional<AdventureSetup> setup = game::adventureSetup(level);
        if (!setup) continue;
        for (const game::NamedPath& background : setup->backgrounds)
            if (std::find(all.rooms.begin(), all.rooms.end(), background.path) == all.rooms.end())
                all.rooms.push_back(background.path);
        // emplace leaves an existing entry alone, so a path that a later level names again keeps
        // the number of the first.
        for (const game::NamedPath& popup : setup->popupBackgrounds) all.popups.emplace(popup.path, level);
    }
    // Lost levels count from 1 up to and including the last. This loop must come after the one
    // above: a lost level is attached to a room already in the list, and one whose background is
    // not there is left out.
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost) {
        const auto setup = game::lostLevelSetup(lost);
        if (setup && std::find(all.rooms.begin(), all.rooms.end(), setup->background) != all.rooms.end())
            all.lostLevels[setup->background].push_back(lost);
    }
    return all;
}

// What the spot that opens the close-up at `path` stands for; none when no spot of a room
// opens it (an object's own close-up, a splash).
std::optional<SpotKind> closeUpSubject(const std::vector<Visit>& visits, const std::string& path) {
    // The close-up id of each touch area is turned into a path by that level's own record, since
    // `path` is what the levels share. An area whose object is missing or is not a plain area does
    // not end the search; a later area or another level can still give the subject.
    for (const Visit& v : visits)
        for (const game::PopupArea& area : v.table->popups)
            if (!area.closeUp.empty() && v.setup.popupBackground(area.closeUp) == path) {
                const ObjectEntry* e = v.setup.object(area.area);
                if (e && game::appearanceRule(*e) == game::Appearance::area) return kindIn(v.setup.level, e->key);
            }
    return {};
}

const game::content::Picture& selectionPictureOf(int lostLevel) {
    // Lost levels are numbered from 1 and the table from 0, so level 1 reads entry 0. The number
    // must lie between 1 and the count of lost levels; there is no check here.
    return game::content::kLostLevelPictures[lostLevel - 1];
}

// The selection's picture of a lost level: its room, small, under a banner with its number
// in stars.
Canvas selectionPicture(const Canvas& room, int lostLevel) {
    const game::content::Picture& picture = selectionPictureOf(lostLevel);
    const float w = float(picture.width), h = float(picture.height);
    // The scaled copy is a canvas of its own, so one room picture can serve several lost levels
    // without their banners adding up.
    Canvas c = room.scaled(picture.width, picture.height);
    // The banner takes the lowest 28 percent: for a picture 200 high it begins at 144. The golden
    // border follows it so that the banner does not cover the border's lower edge.
    drawNumberMarks(c, lostLevel, {0, h * 0.72f, w, h * 0.28f});
    c.fill(outlineOf(roundedRectShape(2, 2, w - 4, h - 4, 8), 4), {230, 200, 120});
    return c;
}

}  // namespace

SpotKind spotKind(const std::string& key) {
    // The match is by part of the key and minds upper and lower case, and the first row found
    // wins. So the order of the table counts: "seesaw" must stand before "saw", and "toyhorse"
    // before "toy", or the shorter word would take them. A key with no known word becomes a table.
    for (const auto& [word, kind] : kKindWords)
        if (key.find(word) != std::string::npos) return kind;
    return SpotKind::table;
}

std::vector<PictureSpot> roomSpots(const std::string& path) {
    // The spots stay grouped by level until spotsOfAll merges them. Room positions are used as
    // they stand in the records, with no scaling.
    std::vector<std::vector<PictureSpot>> perVisit;
    for (const Visit& visit : visitsShowing(path, false)) perVisit.push_back(shownAreas(visit, ""));
    return spotsOfAll(perVisit);
}

std::vector<PictureSpot> closeUpSpots(const std::string& path) {
    // A picture 1000 wide gives a scale of 2, so a spot at 120 lands at 240. The one factor taken
    // from the width serves both directions.
    const game::content::Size size = game::content::popupPictureSize(path);
    // Positions on a close-up are in the 500 by 500 units of its picture at scale 1.
    const float scale = float(size.width) / 500.0f;
    std::vector<std::vector<PictureSpot>> perVisit;
    for (const Visit& visit : visitsShowing(path, true)) {
        // A level may list the same picture under more than one id, and the placements refer to
        // ids. The areas of each matching id are therefore collected as a group of their own.
        for (const game::NamedPath& popup : visit.setup.popupBackgrounds)
            if (popup.path == path) perVisit.push_back(shownAreas(visit, popup.id));
    }
    // Merging comes before scaling, so that the exact comparison of boxes works on the numbers of
    // the records.
    std::vector<PictureSpot> spots = spotsOfAll(perVisit);
    for (PictureSpot& s : spots) s.box = {s.box.x * scale, s.box.y * scale, s.box.width * scale, s.box.height * scale};
    return spots;
}

Canvas roomPicture(const std::string& path) {
    Canvas c(game::content::kRoomWidth, game::content::kRoomHeight);
    const std::vector<Visit> visits = visitsShowing(path, false);
    // The first level that shows the room sets its theme; later ones add their spots but not their
    // colours. roomTheme returns a copy, so the change to `window` below does not reach the table.
    Theme theme = roomTheme(visits.empty() ? 0 : visits.front().setup.level);
    // Windows of a room are drawn as spots, where a touch has an effect, so the backdrop is asked
    // for none of its own.
    theme.window = false;
    paintBackdrop(c, theme, stableHash(path));
    // The edges are darkened before the spots are drawn, which keeps a door or shelf near the
    // border as bright as one in the middle.
    vignette(c, 0.35f);
    drawSpots(c, roomSpots(path), theme.hue);
    return c;
}

Canvas closeUpPicture(const std::string& path) {
    const game::content::Size size = game::content::popupPictureSize(path);
    const float w = float(size.width), h = float(size.height);
    const uint32_t seed = stableHash(path);
    const std::vector<Visit> visits = visitsShowing(path, true);
    const int level = visits.empty() ? 0 : visits.front().setup.level;
    // The path adds 0 to 0.099 to the level's hue, so that close-ups of one level differ slightly
    // and still belong together. A seed ending in 57 adds 0.057.
    const float hue = closeUpHue(level) + float(seed % 100) / 1000.0f;
    Canvas c(size.width, size.height);
    c.paint([&](int x, int y) {
        const float dx = (float(x) - w / 2) / w, dy = (float(y) - h / 2) / h;
        // The light is 1 in the centre, 0.2 at the middle of a side, where the distance of 0.5
        // gives 1 - 0.8, and is held at 0 in the corners. The brightness thus falls from 0.55 to
        // 0.25.
        const float light = 1 - std::min(1.0f, std::sqrt(dx * dx + dy * dy) * 1.6f);
        return shade(hsv(hue, 0.3f, 0.25f + 0.3f * light), (hashNoise(x / 2, y / 2, seed) - 0.5f) * 0.06f);
    });
    // The close-up's subject, large and faint behind what lies on it: the thing of the spot
    // whose touch opens it.
    if (std::optional<SpotKind> subject = closeUpSubject(visits, path)) {
        // The subject gets a canvas of its own because it is made of shapes that cover each other.
        // Fading the finished drawing treats it as one picture; drawing each shape faintly would
        // let the hidden ones show through.
        Canvas motif(size.width, size.height);
        drawSpot(motif, {"", *subject, {w * 0.12f, h * 0.12f, w * 0.76f, h * 0.76f}}, hue);
        for (int y = 0; y < motif.height(); ++y)
            for (int x = 0; x < motif.width(); ++x) {
                Rgba p = motif.pixel(x, y);
                // The product is worked out as an int, so 255 * 2 does not overflow: full opacity
                // becomes 510 / 5 = 102. Pixels with an alpha of 0 stay at 0.
                p.a = uint8_t(p.a * 2 / 5);
                motif.setPixel(x, y, p);
            }
        c.draw(motif, 0, 0);
    }
    drawSpots(c, closeUpSpots(path), hue);
    // A fortieth of the width, but 6 at least: a picture 500 wide gets 12.5. The frame is drawn
    // after the spots, so it covers what reaches into the border, and the thin light line inside
    // it follows.
    const float frame = std::max(6.0f, w / 40);
    c.fill(outlineOf(roundedRectShape(frame / 2, frame / 2, w - frame, h - frame, frame), frame),
           hsv(hue + 0.05f, 0.45f, 0.2f));
    c.fill(outlineOf(roundedRectShape(frame * 1.2f, frame * 1.2f, w - frame * 2.4f, h - frame * 2.4f, frame), 2),
           hsv(hue + 0.08f, 0.3f, 0.7f, 160));
    return c;
}

void addRooms(Jobs& jobs, const Lettering&) {
    const Rooms all = collectRooms();
    for (const std::string& path : all.rooms) {
        const auto lost = all.lostLevels.find(path);
        const std::vector<int> lostLevels = lost != all.lostLevels.end() ? lost->second : std::vector<int>{};
        // The room and the selection pictures of its lost levels form one job, because the small
        // ones are made from the large one; the room is then painted once for all of them.
        std::vector<std::string> paths = {path};
        for (int level : lostLevels) paths.push_back(selectionPictureOf(level).path);
        // Path and numbers are captured by copy, as `all` ends with this function and a job may
        // outlive it.
        jobs.add(paths, [path, lostLevels](Output& out, const std::vector<std::string>& mine) {
            const Canvas picture = roomPicture(path);
            // What to write is decided by comparing each name with the room's path and with the
            // selection pictures, not by its position in the list.
            for (const std::string& file : mine) {
                if (file == path) out.picture(path, picture);
                for (int level : lostLevels)
                    if (file == selectionPictureOf(level).path) out.picture(file, selectionPicture(picture, level));
            }
        });
    }
    // The map is keyed by path, so a close-up shown by several levels gets one job. closeUpPicture
    // looks up the levels again from the path, which is why the job needs nothing else.
    for (const auto& [path, level] : all.popups)
        jobs.add(path, [path](Output& out) { out.picture(path, closeUpPicture(path)); });
}

}  // namespace contentgen
