// The single pictures of adventure objects (`src`, `src1`, `src2` of the records), at the
// width and height that the record shows them. Inventory icons are cards; a few objects whose
// look is part of a puzzle get a drawing of what they are: the ladder, the open door, the
// letter, the globe, the television in its three states of repair, the gems and bottles, and
// the symbols of level 23, so that the right symbol can be matched to its mark, and the map's
// torn corner. Every other object is its key's little drawing. No picture carries a word: a key
// is no word for a player to read.
#include <algorithm>
#include <cmath>

#include "drawings.hpp"
#include "game/setup/levelSetup.hpp"
#include "generators.hpp"

namespace contentgen {

namespace {

struct Picture {
    std::string path;
    std::string key;
    int width = 0;
    int height = 0;
};

bool contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

void ladder(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba wood{150, 98, 52}, dark{70, 42, 20};
    for (float x : {w * 0.18f, w * 0.82f}) {
        c.fill(lineShape({x, 2}, {x, h - 2}, w * 0.14f + 2), dark);
        c.fill(lineShape({x, 3}, {x, h - 3}, w * 0.14f), wood);
    }
    for (float y = h * 0.08f; y < h - 4; y += h / 8) c.fill(lineShape({w * 0.18f, y}, {w * 0.82f, y}, 6), wood);
}

void openDoor(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(roundedRectShape(0, 0, w, h, 4), {60, 38, 24});
    c.fillWith(
        roundedRectShape(6, 6, w - 12, h - 6, 3),
        [&](int, int y) {
            return mix({250, 236, 170}, {200, 150, 70}, float(y) / h);
        },
        0, 0, w, h);
    c.fill(polygonShape({{6, 6}, {w * 0.42f, h * 0.1f}, {w * 0.42f, h * 0.96f}, {6, h}}), {120, 76, 40});
    c.fill(circleShape({w * 0.34f, h * 0.55f}, 3), {240, 200, 80});
}

void envelope(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(roundedRectShape(1, 1, w - 2, h - 2, 3), {120, 96, 70});
    c.fill(roundedRectShape(3, 3, w - 6, h - 6, 2), {240, 228, 200});
    c.fill(lineShape({4, 4}, {w / 2, h * 0.6f}, 2), {150, 120, 90});
    c.fill(lineShape({w - 4, 4}, {w / 2, h * 0.6f}, 2), {150, 120, 90});
    c.fill(circleShape({w / 2, h * 0.6f}, std::min(w, h) * 0.12f), {170, 40, 40});
}

void globe(Canvas& c) {
    const float w = float(c.width()), h = float(c.height()), r = w * 0.46f;
    const Point centre{w / 2, r + 2};
    c.fill(lineShape({w / 2, centre.y + r}, {w / 2, h - 8}, 6), {110, 80, 40});
    c.fill(roundedRectShape(w * 0.2f, h - 10, w * 0.6f, 9, 3), {110, 80, 40});
    c.fill(circleShape(centre, r), {30, 60, 120});
    c.fillWith(
        circleShape(centre, r - 2),
        [&](int x, int y) {
            return hashNoise(x / 6, y / 6, 77) > 0.55f ? Rgba{90, 160, 80} : Rgba{60, 120, 200};
        },
        0, 0, w, h);
    c.fill(ringShape(centre, r + 2, 2.5f), {210, 170, 70});
}

// A torn corner of a parchment map: a dotted way, a cross, the torn edge.
void mapCorner(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(polygonShape(
               {{1, 1}, {w - 1, 1}, {w * 0.82f, h * 0.35f}, {w * 0.9f, h * 0.6f}, {w * 0.55f, h - 1}, {1, h - 1}}),
           {226, 204, 150});
    for (float t = 0.1f; t < 0.7f; t += 0.12f)
        c.fill(circleShape({w * t, h * (0.75f - t * 0.6f)}, 1.6f), {120, 60, 30});
    const Point x{w * 0.68f, h * 0.28f};
    c.fill(lineShape({x.x - 5, x.y - 5}, {x.x + 5, x.y + 5}, 2.5f), {170, 30, 30});
    c.fill(lineShape({x.x + 5, x.y - 5}, {x.x - 5, x.y + 5}, 2.5f), {170, 30, 30});
}

// The television as the repair leaves it: 'a' with the adaptor, 'b' with the cable too, 'c'
// playing its cassette.
void television(Canvas& c, char stage) {
    const float w = float(c.width()), h = float(c.height());
    c.fill(lineShape({w * 0.3f, h * 0.3f}, {w * 0.12f, 2}, 3), {40, 40, 40});
    c.fill(lineShape({w * 0.7f, h * 0.3f}, {w * 0.88f, 2}, 3), {40, 40, 40});
    c.fill(roundedRectShape(2, h * 0.28f, w - 4, h * 0.5f, 10), {90, 60, 35});
    const Box screen{w * 0.1f, h * 0.33f, w * 0.62f, h * 0.4f};
    const bool playing = stage == 'c';
    c.fillWith(
        roundedRectShape(screen.x, screen.y, screen.width, screen.height, 8),
        [&](int x, int y) {
            if (!playing) return Rgba{30, 34, 36};
            return mix({170, 230, 255}, {80, 140, 220}, hashNoise(x / 2, y / 2, 5) * 0.5f);
        },
        0, 0, w, h);
    for (int i = 0; i < 3; ++i) c.fill(circleShape({w * 0.84f, h * (0.4f + 0.1f * float(i))}, 5), {200, 180, 120});
    c.fill(roundedRectShape(w * 0.15f, h * 0.78f, 10, h * 0.2f, 3), {70, 45, 25});
    c.fill(roundedRectShape(w * 0.85f - 10, h * 0.78f, 10, h * 0.2f, 3), {70, 45, 25});
    if (stage >= 'a') c.fill(roundedRectShape(w * 0.02f, h * 0.86f, 28, 18, 3), {50, 50, 60});            // the adaptor
    if (stage >= 'b') c.fill(lineShape({w * 0.12f, h * 0.95f}, {w * 0.5f, h * 0.99f}, 4), {20, 20, 20});  // cable
    if (stage >= 'c') c.fill(roundedRectShape(w * 0.55f, h * 0.82f, 44, 24, 3), {30, 30, 30});            // cassette
}

// The symbols of level 23's puzzle, as icons (cards) or as the carved pieces placed on the wall.
DistanceField symbolShape(const std::string& kind, Box b) {
    const Point c = b.centre();
    const float r = std::min(b.width, b.height) * 0.45f;
    if (kind == "plus")
        return [h = roundedRectShape(c.x - r, c.y - r * 0.3f, 2 * r, r * 0.6f, 3),
                v = roundedRectShape(c.x - r * 0.3f, c.y - r, r * 0.6f, 2 * r, 3)](float x, float y) {
            return std::min(h(x, y), v(x, y));
        };
    if (kind == "triangle") return polygonShape(regularPolygon({c.x, c.y + r * 0.15f}, r * 1.1f, 3));
    if (kind == "star") return polygonShape(starPolygon({c.x, c.y + r * 0.08f}, r * 1.05f, r * 0.45f, 5));
    if (kind == "hexagon") return polygonShape(regularPolygon(c, r, 6, 0.5236f));
    return circleShape(c, r);
}

std::string symbolOf(const std::string& path) {
    for (auto [part, kind] : {std::pair{"plussign", "plus"},
                              {"arti", "plus"},
                              {"triangle", "triangle"},
                              {"ucgen", "triangle"},
                              {"star", "star"},
                              {"yildiz", "star"},
                              {"circle", "circle"},
                              {"hexagon", "hexagon"},
                              {"dogsign", "dog"},
                              {"seahorse", "seahorse"}})
        if (contains(path, std::string("level23/") + part)) return kind;
    return "";
}

Canvas objectPicture(const Picture& p, const Lettering& lettering) {
    const int w = p.width > 0 ? p.width : 128, h = p.height > 0 ? p.height : 128;
    Canvas c(w, h);
    const Box whole{0, 0, float(w), float(h)};
    const bool isJpg = p.path.size() > 4 && p.path.compare(p.path.size() - 4, 4, ".jpg") == 0;
    const bool isIcon = contains(p.path, "con.png") || contains(p.key, "Icon");
    if (isJpg) c.paint([](int x, int y) { return mix({226, 214, 188}, {196, 180, 150}, hashNoise(x / 4, y / 4, 3)); });
    const std::string symbol = symbolOf(p.path);
    if (!symbol.empty() && symbol != "dog" && symbol != "seahorse") {
        const Box inner = isIcon ? drawCard(c, p.key, whole) : Box{4, 4, w - 8.0f, h - 8.0f};
        c.fill(grown(symbolShape(symbol, inner), 2), {40, 30, 20});
        c.fill(symbolShape(symbol, inner), isIcon ? Rgba{210, 170, 60} : Rgba{150, 200, 230});
        return c;
    }
    if (contains(p.path, "merdiven.png"))
        ladder(c);
    else if (contains(p.path, "merdivenIcon")) {  // the ladder, on its card
        const Box inner = drawCard(c, p.key, whole);
        const float side = std::min(inner.width, inner.height);
        Canvas drawing(int(side * 0.6f), int(side));
        ladder(drawing);
        c.draw(drawing, int(inner.x + (inner.width - float(drawing.width())) / 2), int(inner.y + 4));
    } else if (contains(p.path, "doorOpen"))
        openDoor(c);
    else if (contains(p.path, "level7/letter"))
        envelope(c);
    else if (contains(p.path, "level8/kure"))
        globe(c);
    else if (contains(p.path, "oldtv12"))
        television(c, p.path[p.path.size() - 5]);
    else if (contains(p.path, "mapPiece"))
        mapCorner(c);
    else if (isIcon)
        drawIcon(c, lettering, p.key, whole, "");
    else
        drawThing(c, lettering, p.key, isJpg ? Box{w * 0.15f, h * 0.15f, w * 0.7f, h * 0.7f} : whole, "");
    return c;
}

}  // namespace

void addObjectPictures(Jobs& jobs, const Lettering& lettering) {
    auto size = [](const std::optional<float>& v) { return v ? int(std::lround(*v)) : 0; };
    for (int level : game::kAdventureLevels) {
        auto setup = game::adventureSetup(level);
        if (!setup) continue;
        for (const game::ObjectEntry& e : setup->objects) {
            std::vector<Picture> pictures;
            if (!e.src.empty()) pictures.push_back({e.src, e.key, size(e.width), size(e.height)});
            if (!e.src1.empty()) pictures.push_back({e.src1, e.key, size(e.width1), size(e.height1)});
            if (!e.src2.empty()) pictures.push_back({e.src2, e.key, size(e.width2), size(e.height2)});
            for (const Picture& p : pictures)
                jobs.add(p.path, [p, &lettering](Output& out) { out.picture(p.path, objectPicture(p, lettering)); });
        }
    }
}

}  // namespace contentgen
