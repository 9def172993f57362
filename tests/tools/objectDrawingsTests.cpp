// The adventure objects' drawings: every object that has a picture of its own is drawn as what
// it is (none falls back to a shape chosen by its name's hash), and at the size of an
// inventory slot every drawing fills its place and looks unlike every other drawing.
#include "objectDrawings.hpp"
#include "rooms.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "game/chain/chapter.hpp"
#include "game/setup/levelSetup.hpp"

namespace contentgen {
namespace {

TEST(ObjectDrawings, EveryAdventureObjectWithAPictureHasItsDrawing) {
    for (int level : game::kAdventureLevels) {
        auto setup = game::adventureSetup(level);
        ASSERT_TRUE(setup) << "level " << level;
        // Every entry but a touch area shows a picture: its own file, its animated sheet or its
        // frame of the level's shared sheet. A spot shown by a picture of its own is drawn by the
        // rooms' painter, as the thing its key names.
        std::set<std::string> spots;
        for (const OwnSpot& own : ownSpots(level)) spots.insert(own.spot.key);
        for (const game::ObjectEntry& e : setup->objects) {
            if (e.isArea || spots.count(e.key)) continue;
            EXPECT_FALSE(drawingOf(e.key).empty()) << "level " << level << ": " << e.key;
        }
    }
}

// The drawing of `name` as an inventory slot shows it, in the room a card leaves for it.
Canvas atSlotSize(const std::string& name) {
    Canvas c(80, 46);
    EXPECT_TRUE(drawObject(c, name, {0, 0, 80, 46})) << name;
    return c;
}

// The picture shrunk to a coarse grid of colours, each weighed by how much of it is covered.
std::vector<float> coarse(const Canvas& c) {
    const Canvas small = c.scaled(16, 10);
    std::vector<float> values;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const Rgba p = small.pixel(x, y);
            const float a = float(p.a) / 255;
            values.insert(values.end(), {float(p.r) * a, float(p.g) * a, float(p.b) * a, float(p.a)});
        }
    return values;
}

float meanDifference(const std::vector<float>& a, const std::vector<float>& b) {
    float sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / float(a.size());
}

TEST(ObjectDrawings, EachDrawingFillsItsSlotAndLooksUnlikeTheOthers) {
    std::map<std::string, std::string> firstNameOf;  // drawing -> the first object drawn with it
    for (const std::string& name : drawnObjectNames()) firstNameOf.emplace(drawingOf(name), name);
    ASSERT_GT(firstNameOf.size(), 1u);
    std::map<std::string, std::vector<float>> looks;
    for (const auto& [drawing, name] : firstNameOf) {
        const Canvas c = atSlotSize(name);
        int covered = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) covered += c.pixel(x, y).a > 128;
        EXPECT_GT(covered, c.width() * c.height() / 10) << drawing << " (" << name << ") is hardly there";
        looks[drawing] = coarse(c);
    }
    // Two drawings of one function, or one drawn over the other, differ by well under one step
    // of 255 on the mean; the two nearest of the table (the television before and after its
    // cable) differ by about four.
    for (auto a = looks.begin(); a != looks.end(); ++a)
        for (auto b = std::next(a); b != looks.end(); ++b)
            EXPECT_GT(meanDifference(a->second, b->second), 2.5f) << a->first << " looks like " << b->first;
}

}  // namespace
}  // namespace contentgen
