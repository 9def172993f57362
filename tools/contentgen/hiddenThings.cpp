// Decoys draw their own few shapes rather than the object motifs of drawings.cpp, so that
// which shapes appear is known here and can be kept apart from the wanted objects. Their words
// are the names of other levels' findables, as the string table gives them: a decoy's label is
// a word a player reads elsewhere in the game, never one made up here. The key is
// a findable's shape only: no decoy takes it.
#include "hiddenThings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "displayNames.hpp"
#include "drawings.hpp"

namespace contentgen {

namespace {

// A row ties one shape to the names it may stand for. The rows are read in two directions: shapeOf
// goes from a findable's name to the shape it is drawn as, and decoyShapes goes from the wanted
// names to the shapes that must stay out of the background. A name added to a row therefore
// changes both at once, which keeps the two pictures consistent.
struct ShapeLooks {
    Shape shape;
    std::vector<std::string> looksLike;
};

// Order matters where a name stands in two rows: shapeOf takes the first, so "Circle" is drawn as
// a circle and "Triangle" as a triangle, not as a ring or a bell. decoyShapes heeds every row, so
// a wanted "Circle" rules out ring decoys as well. shapeOf needs an equal word, which is why
// "Books" is listed beside "Book".
const ShapeLooks kShapes[] = {
    {Shape::circle, {"Circle", "Ball", "Sun", "Smiley", "Coin", "Clock", "Globe", "Record", "LP", "Planet"}},
    {Shape::diamond, {"Diamond", "Kite"}},
    {Shape::triangle, {"Triangle", "Pyramid", "Tent"}},
    {Shape::hexagon, {"Hexagon", "Nut"}},
    {Shape::box, {"Box", "Cube", "Book", "Books", "Notebook", "Matchbox", "Wallet", "Calculator", "Card"}},
    {Shape::ring, {"Ring", "Circle", "Tape", "Donut", "Wheel"}},
    {Shape::plus, {"Cross", "Plus"}},
    {Shape::star, {"Star", "SeaStar", "Starfish"}},
    {Shape::heart, {"Heart"}},
    {Shape::flower, {"Flower", "Rose", "Basil", "Cactus"}},
    {Shape::bottle, {"Bottle", "Wine", "Perfume", "Jug", "Flask", "Vase"}},
    {Shape::bell, {"Bell", "Lamp", "Gaslight", "Triangle", "Pyramid"}},
};
// Kept out of kShapes because decoyShapes walks that table alone; a row for the key there would
// let decoys take its shape.
const ShapeLooks kKey{Shape::key, {"Key"}};

// Lower-case letters only: "Yo-yo" -> "yoyo".
std::string letters(std::string_view text) {
    // The cast is needed because std::isalpha is undefined for a negative char. Text without a
    // letter gives an empty string, which isNearForm rejects.
    std::string out;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The name whole and each of its words ("Paper bag": "paperbag", "paper", "bag"; "SeaStar":
// "seastar", "sea", "star").
std::vector<std::string> partsOf(std::string_view name) {
    // The whole name comes first, so a one-word name appears twice, which does no harm to the
    // searches made here.
    std::vector<std::string> parts{letters(name)};
    std::string word;
    auto end = [&] {
        if (!word.empty()) parts.push_back(letters(word));
        word.clear();
    };
    for (char c : name) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            end();
            continue;
        }
        // Each capital starts a new word, so "LP" yields "lp", "l" and "p"; only the whole form
        // matches the table's "LP".
        if (std::isupper(static_cast<unsigned char>(c)) && !word.empty()) end();
        word += c;
    }
    end();
    return parts;
}

// True when one letter replaced or one inserted turns a into b: "bell" and "ball", or "bel" and
// "bell". The strings must differ: for equal ones i stops at the end and compare would throw for a
// start at i + 1. isNearForm keeps to this by testing for a common start first.
bool oneEditApart(const std::string& a, const std::string& b) {
    if (a.size() > b.size()) return oneEditApart(b, a);
    if (b.size() - a.size() > 1) return false;
    size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    // Equal lengths: skip the differing letter in both and require the same rest. Below, only the
    // longer string skips a letter.
    if (a.size() == b.size()) return a.compare(i + 1, std::string::npos, b, i + 1, std::string::npos) == 0;
    return a.compare(i, std::string::npos, b, i + 1, std::string::npos) == 0;
}

// The same seed and n give the same value, so a picture comes out alike on each run. Callers give
// each property its own range of n; the closest ranges start 500 apart, so more than 500 decoys
// would make some properties share values.
float pick(uint32_t seed, int n, float lo, float hi) { return lo + (hi - lo) * hashNoise(n, 7919, seed); }

// Most shapes are fitted into the largest centred square, of side s with its corner at (x, y), so
// they keep their proportions: a 40 by 30 box at the origin gives s = 30 and the corner (5, 0).
// The box and the key use the full width and height. Parts are joined by taking the smallest of
// their distances, and the returned functions hold their parts by value because they outlive this
// call.
DistanceField shapeField(Shape shape, Box b) {
    const float s = std::min(b.width, b.height), r = s / 2;
    const Point c = b.centre();
    const float x = c.x - r, y = c.y - r;
    switch (shape) {
        case Shape::circle: return circleShape(c, r);
        case Shape::diamond: return polygonShape({{c.x, y}, {x + s, c.y}, {c.x, y + s}, {x, c.y}});
        case Shape::triangle: return polygonShape({{c.x, y}, {x + s, y + s * 0.9f}, {x, y + s * 0.9f}});
        case Shape::hexagon: return polygonShape(regularPolygon(c, r, 6, 0.5236f));
        case Shape::box: return roundedRectShape(b.x, b.y, b.width, b.height, s * 0.15f);
        case Shape::ring: return ringShape(c, r * 0.72f, r * 0.5f);
        case Shape::plus: {
            const DistanceField across = roundedRectShape(x, y + s * 0.33f, s, s * 0.34f, s * 0.08f);
            const DistanceField down = roundedRectShape(x + s * 0.33f, y, s * 0.34f, s, s * 0.08f);
            return [across, down](float px, float py) { return std::min(across(px, py), down(px, py)); };
        }
        case Shape::star: return polygonShape(starPolygon(c, r, r * 0.45f, 5));
        case Shape::heart: {
            const DistanceField left = circleShape({c.x - r * 0.45f, y + r * 0.6f}, r * 0.52f);
            const DistanceField right = circleShape({c.x + r * 0.45f, y + r * 0.6f}, r * 0.52f);
            const DistanceField point = polygonShape(
                {{x + s * 0.04f, y + r * 0.8f}, {x + s * 0.96f, y + r * 0.8f}, {c.x, y + s}});
            return [left, right, point](float px, float py) {
                return std::min({left(px, py), right(px, py), point(px, py)});
            };
        }
        case Shape::flower: {
            // The first circle is the flower's centre, so the list is never empty and petals[0]
            // can start the minimum.
            std::vector<DistanceField> petals{circleShape(c, r * 0.3f)};
            for (const Point& p : regularPolygon(c, r * 0.62f, 5)) petals.push_back(circleShape(p, r * 0.36f));
            return [petals](float px, float py) {
                float d = petals[0](px, py);
                for (const DistanceField& f : petals) d = std::min(d, f(px, py));
                return d;
            };
        }
        case Shape::bottle: {
            const DistanceField body = roundedRectShape(x + s * 0.22f, y + s * 0.34f, s * 0.56f, s * 0.66f, s * 0.14f);
            const DistanceField neck = roundedRectShape(x + s * 0.4f, y, s * 0.2f, s * 0.42f, s * 0.05f);
            return [body, neck](float px, float py) { return std::min(body(px, py), neck(px, py)); };
        }
        case Shape::key: {  // a bow with a hole, a shaft and two teeth, lying across
            // In a 100 by 50 box at the origin, t is 8 and ringR is min(18, 22) = 18. The bow's
            // centre is then at x = 19 and the shaft runs from 35.2 to 99, one pixel short of the
            // edge. The teeth start on the centre line and hang down 15 and 11 pixels. The width
            // limit on ringR leaves room for the shaft in a narrow box.
            const float t = b.height * 0.16f, ringR = std::min(b.height * 0.36f, b.width * 0.22f);
            const Point bow{b.x + ringR + 1, c.y};
            const DistanceField ring = ringShape(bow, ringR * 0.72f, ringR * 0.5f);
            const DistanceField shaft = roundedRectShape(bow.x + ringR * 0.9f, c.y - t / 2,
                                                         b.x + b.width - bow.x - ringR * 0.9f - 1, t, t / 3);
            const float tooth = (b.width - 2 * ringR) * 0.14f;
            const DistanceField first = roundedRectShape(b.x + b.width - tooth * 3, c.y, tooth, b.height * 0.3f, 1);
            const DistanceField second = roundedRectShape(b.x + b.width - tooth * 1.4f, c.y, tooth, b.height * 0.22f,
                                                          1);
            return [ring, shaft, first, second](float px, float py) {
                return std::min({ring(px, py), shaft(px, py), first(px, py), second(px, py)});
            };
        }
        case Shape::bell:
            return polygonShape({{c.x - r * 0.35f, y + s * 0.12f},
                                 {c.x + r * 0.35f, y + s * 0.12f},
                                 {x + s, y + s * 0.88f},
                                 {x, y + s * 0.88f}});
    }
    // Every enumerator returns inside the switch, so this serves only a value outside the
    // enumeration.
    return circleShape(c, r);
}

void fillShape(Canvas& canvas, Shape shape, Box box, Rgba colour) {
    const DistanceField field = shapeField(shape, box);
    // The dark, grown shape goes first; the fill then covers all but a rim of 1.5 pixels. The area
    // is widened by 2 on each side so that the rim is not cut off at the box.
    canvas.fill(grown(field, 1.5f), shade(colour, -0.65f), box.x - 2, box.y - 2, box.width + 4, box.height + 4);
    canvas.fillWith(
        field,
        [&](int x, int y) {
            // Runs from 0 at the box's top left corner to 1 at its bottom right, so the shading
            // falls diagonally whatever the box's proportions.
            const float t = ((float(x) - box.x) / box.width + (float(y) - box.y) / box.height) / 2;
            return mix(shade(colour, 0.35f), shade(colour, -0.3f), t);
        },
        box.x, box.y, box.width, box.height);
}

void drawWord(Canvas& canvas, const Lettering& lettering, const std::string& word, Box box) {
    // The label's height is 42% of the box, at most 30 and at least 9, but never more than the box
    // itself: a height of 50 gives 21, 100 gives 30, 15 gives 9 and 8 gives 8.
    const float band = std::max(std::min(box.height * 0.42f, 30.0f), std::min(box.height, 9.0f));
    drawLabel(canvas, lettering, word, {box.x + 1, box.y + (box.height - band) / 2, box.width - 2, band},
              {.largest = 22, .smallest = 6});
}

// A findable's name written whole: upwards in a tall box, else across, on two lines when one
// would not fit the box's width.
void drawName(Canvas& canvas, const Lettering& lettering, const std::string& name, Box box) {
    const LabelStyle style{.largest = 22, .smallest = 6};
    if (box.height > box.width * 1.6f) {
        const float width = std::min(box.width, 30.0f);
        drawLabel(canvas, lettering, name, {box.x + (box.width - width) / 2, box.y + 1, width, box.height - 2}, style);
        return;
    }
    const float band = std::max(std::min(box.height * 0.42f, 30.0f), std::min(box.height, 9.0f));
    const Box line{box.x + 1, box.y + (box.height - band) / 2, box.width - 2, band};
    // Splits at the first space from the middle on, else at the last one before it: "Old paper
    // bag" becomes "Old paper" and "bag", while "Old teddy" falls back to its only space. A name
    // without a space stays on one line even when it is too wide.
    const size_t space = name.find(' ', name.size() / 2) != std::string::npos ? name.find(' ', name.size() / 2)
                                                                              : name.rfind(' ');
    if (space == std::string::npos || labelExtent(lettering, name, line, style).width <= line.width) {
        drawLabel(canvas, lettering, name, line, style);
        return;
    }
    // The two lines meet at the middle of the box, and each is limited to half its height less one
    // pixel so that neither leaves the box. With a height of 50, both are 21 high and cover 4 to
    // 46.
    const float half = std::min(band, box.height / 2 - 1);
    drawLabel(canvas, lettering, name.substr(0, space), {line.x, box.y + box.height / 2 - half, line.width, half},
              style);
    drawLabel(canvas, lettering, name.substr(space + 1), {line.x, box.y + box.height / 2, line.width, half}, style);
}

}  // namespace

// Words must be equal once reduced to letters; near forms do not count here. The key is tried
// before the table, so a "Key ring" is a key.
std::optional<Shape> shapeOf(const std::string& name) {
    const std::vector<std::string> words = partsOf(name);
    auto named = [&](const ShapeLooks& s) {
        return std::any_of(s.looksLike.begin(), s.looksLike.end(), [&](const std::string& look) {
            return std::find(words.begin(), words.end(), letters(look)) != words.end();
        });
    };
    if (named(kKey)) return Shape::key;
    for (const ShapeLooks& s : kShapes)
        if (named(s)) return s.shape;
    return std::nullopt;
}

// The id decides the shape first and the display name only when the id gives none. The colour
// comes from the id alone, so a changed translation leaves it as it was.
void drawFindable(Canvas& canvas, const Lettering& lettering, const std::string& id, Box box) {
    const std::string name = displayName(id);
    const std::optional<Shape> shape = shapeOf(id) ? shapeOf(id) : shapeOf(name);
    if (shape)
        fillShape(canvas, *shape, box, nameColour(id));
    else
        drawMotif(canvas, id, box, nameColour(id));
    drawName(canvas, lettering, name, box);
}

// Both the id and the display name are listed because drawFindable may take the shape from either,
// and decoyShapes has to rule out both.
std::vector<std::string> wantedNames(const game::HiddenObjectSetup& setup) {
    std::vector<std::string> names;
    auto add = [&](const std::string& id) {
        names.push_back(id);
        names.push_back(displayName(id));
    };
    for (const game::HiddenObjectEntry& e : setup.objects) add(e.id);
    if (setup.specialItem) add(setup.specialItem->id);
    return names;
}

// The order of the arguments does not matter. The shorter word needs three letters; otherwise a
// single letter split off a name by partsOf would match every word that starts with it.
bool isNearForm(std::string_view word, std::string_view name) {
    const std::string a = letters(word), b = letters(name);
    if (a.empty() || b.empty()) return false;
    const std::string& shorter = a.size() <= b.size() ? a : b;
    const std::string& longer = a.size() <= b.size() ? b : a;
    if (shorter.size() >= 3 && longer.compare(0, shorter.size(), shorter) == 0) return true;
    return shorter.size() >= 3 && oneEditApart(a, b);
}

// One matching pair of parts is enough, so a wanted "Paper bag" also rules out "Paper clip" and
// "Bag". An empty wanted list rules out nothing.
bool isNearAny(std::string_view word, const std::vector<std::string>& wanted) {
    for (const std::string& name : wanted)
        for (const std::string& part : partsOf(name))
            for (const std::string& mine : partsOf(word))
                if (isNearForm(mine, part)) return true;
    return false;
}

// The name that the string table gives each findable object of every hidden-object and lost
// level, each once.
const std::vector<std::string>& findableNames() {
    // Built on the first call and kept. Picture jobs may reach this from several threads at once;
    // the initialisation of a local static runs once while the others wait.
    static const std::vector<std::string> names = [] {
        // The set drops duplicates and sorts the names, which fixes each word's index and so the
        // words that a seed picks. An id that the string table lacks adds no name.
        std::set<std::string> all;
        auto addAll = [&](const game::HiddenObjectSetup& setup) {
            for (const game::HiddenObjectEntry& e : setup.objects)
                if (const auto found = englishTable().find(e.id); found != englishTable().end())
                    all.insert(found->second);
        };
        for (int level : game::kHiddenObjectLevels)
            if (auto setup = game::hiddenObjectSetup(level)) addAll(*setup);
        for (int lost = 1; lost <= game::kLostLevelCount; ++lost)
            if (auto setup = game::lostLevelSetup(lost)) addAll(*setup);
        return std::vector<std::string>(all.begin(), all.end());
    }();
    return names;
}

// The source list covers every level, including the one being drawn, so this filter alone holds
// back the level's own names.
std::vector<std::string> decoyWords(const std::vector<std::string>& wanted) {
    std::vector<std::string> words;
    for (const std::string& word : findableNames())
        if (!isNearAny(word, wanted)) words.push_back(word);
    return words;
}

// One near name is enough to drop a shape. A wanted "Bell" drops the bell and also the circle,
// whose row has "Ball", one letter away. The result may be empty.
std::vector<Shape> decoyShapes(const std::vector<std::string>& wanted) {
    std::vector<Shape> shapes;
    for (const ShapeLooks& s : kShapes)
        if (std::none_of(s.looksLike.begin(), s.looksLike.end(),
                         [&](const std::string& look) { return isNearAny(look, wanted); }))
            shapes.push_back(s.shape);
    return shapes;
}

// Depends only on its arguments and the findables' names, and draws nothing; the order of the
// result is the order in which drawDecoys paints.
std::vector<Decoy> layOutDecoys(uint32_t seed, int count, float width, float bottom,
                                const std::vector<std::string>& wanted) {
    const std::vector<std::string> words = decoyWords(wanted);
    const std::vector<Shape> shapes = decoyShapes(wanted);
    std::vector<Decoy> decoys;
    // Without a word or a shape there is nothing to index below. The picture then gets no specks
    // either, as drawDecoys draws one for each decoy.
    if (words.empty() || shapes.empty()) return decoys;
    for (int i = 0; i < count; ++i) {
        // Widths run from 18 to 60 and heights from 0.7 to 1.3 times the width. Size is settled
        // before place because the limits below depend on it: a decoy may overhang the left, right
        // and top edges by up to 10 pixels, but its box ends at or above bottom.
        const float w = pick(seed, 7000 + i, 18, 60), h = w * pick(seed, 8000 + i, 0.7f, 1.3f);
        // Taking 0.01 off the upper limit keeps the index in range even if the noise reaches 1:
        // with 10 words the largest value is 9.99, which truncates to 9.
        decoys.push_back({words[size_t(pick(seed, 6000 + i, 0, float(words.size()) - 0.01f))],
                          shapes[size_t(pick(seed, 6500 + i, 0, float(shapes.size()) - 0.01f))],
                          {pick(seed, 9000 + i, -10, width - w + 10), pick(seed, 10000 + i, -10, bottom - h), w, h},
                          i % 2 == 1});
    }
    return decoys;
}

// All specks are painted before the first decoy, so they lie beneath. Later decoys cover earlier
// ones and may hide part of their labels.
void drawDecoys(Canvas& canvas, const Lettering& lettering, uint32_t seed, const std::vector<Decoy>& decoys,
                float bottom) {
    const float width = float(canvas.width());
    for (size_t n = 0; n < decoys.size(); ++n) {
        const int i = int(n);
        const Point p{pick(seed, 1000 + i, 0, width), pick(seed, 2000 + i, 0, bottom)};
        const Rgba tone = hsv(pick(seed, 3000 + i, 0, 1), 0.25f, pick(seed, 3500 + i, 0.2f, 0.7f), 150);
        // Odd specks are dots and even ones short strokes. A dot's radius is at most 5, so an area
        // reaching 6 pixels each way holds it; a stroke's area is the span of its ends plus 2 on
        // every side.
        if (i % 2)
            canvas.fill(circleShape(p, pick(seed, 4000 + i, 1.5f, 5)), tone, p.x - 6, p.y - 6, 12, 12);
        else {
            const Point q{p.x + pick(seed, 4500 + i, -18, 18), p.y + pick(seed, 5000 + i, -8, 8)};
            canvas.fill(lineShape(p, q, 2), tone, std::min(p.x, q.x) - 2, std::min(p.y, q.y) - 2,
                        std::fabs(q.x - p.x) + 4, std::fabs(q.y - p.y) + 4);
        }
    }
    for (const Decoy& d : decoys) {
        // The shape's number is part of the colour's name, so one word on two shapes is looked up
        // under two names, such as "Star7" and "Star0". Reordering the Shape enumeration would
        // therefore recolour the decoys.
        fillShape(canvas, d.shape, d.box, nameColour(d.word + std::to_string(int(d.shape))));
        if (d.labelled) drawWord(canvas, lettering, d.word, d.box);
    }
}

}  // namespace contentgen
