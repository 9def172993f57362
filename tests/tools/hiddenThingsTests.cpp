// The things of the hidden-object pictures against the names the player looks for: a findable
// named for a plain shape is drawn as it; no decoy carries a wanted name or a near form of it,
// and none takes the shape of a wanted thing.
#include "hiddenThings.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/chain/chapter.hpp"
#include "game/setup/levelSetup.hpp"

namespace contentgen {
namespace {

// Case and hyphens do not count, and a start counts whichever of the two is longer. One letter
// apart means one replaced in place, as in Belt and Bell: "Ox" is not near "Box", though only a
// letter in front parts them.
TEST(Decoys, NearFormsAreTheWordItsStartOrOneLetterApart) {
    struct Case {
        const char* word;
        const char* name;
        bool near;
    };
    const Case cases[] = {
        {"Crayons", "Crayon", true}, {"Crayon", "Crayons", true}, {"Pencil", "Pen", true}, {"Belt", "Bell", true},
        {"KEY", "key", true},        {"Yo-yo", "yoyo", true},     {"Keys", "Key", true},   {"Spoon", "Key", false},
        {"Coin", "Clock", false},    {"Sock", "Clock", false},    {"Ox", "Box", false},    {"Marble", "Hammer", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.near, isNearForm(c.word, c.name)) << c.word << " / " << c.name;
}

// Names split at spaces and at inner capitals, and one near pair of words is enough: "cups" of
// "Tin cups" begins with the "Cup" of "TeaCup".
TEST(Decoys, NamesOfSeveralWordsAreComparedWordByWord) {
    EXPECT_TRUE(isNearAny("Star", {"SeaStar"}));
    EXPECT_TRUE(isNearAny("Bags", {"Paper bag"}));
    EXPECT_TRUE(isNearAny("Tin cups", {"TeaCup"}));
    EXPECT_FALSE(isNearAny("Spoon", {"SeaStar", "Paper bag"}));
}

// Here a whole word has to match, unlike in the near forms: "SeaStar" holds the word Star, but
// "Keyboard" only begins with "Key" and gets no shape.
TEST(Decoys, FindablesNamedForAShapeTakeIt) {
    const std::pair<const char*, std::optional<Shape>> cases[] = {
        {"Star", Shape::star},
        {"SeaStar", Shape::star},
        {"Key", Shape::key},
        {"Circle", Shape::circle},
        {"Cross", Shape::plus},
        {"BlackBottle", Shape::bottle},
        {"Gingerbread man", std::nullopt},
        {"Keyboard", std::nullopt},
        {"Crayon", std::nullopt},
    };
    for (const auto& [name, shape] : cases) EXPECT_EQ(shapeOf(name), shape) << name;
}

// One wanted name can rule out more than its own shape: no Ring is asked for, yet the ring must go
// too, as it looks like a circle.
TEST(Decoys, ShapesOfWantedThingsAreLeftOut) {
    const std::vector<Shape> symbols = decoyShapes({"Star", "Circle", "Triangle", "Hexagon", "Cross", "Sun"});
    for (Shape taken : {Shape::star, Shape::circle, Shape::ring, Shape::triangle, Shape::hexagon, Shape::plus})
        EXPECT_EQ(std::count(symbols.begin(), symbols.end(), taken), 0) << int(taken);
    // An empty list would pass all the counts above.
    EXPECT_FALSE(symbols.empty());
}

// Every picture's decoys, as the generator lays them out, against its level's wanted names.
TEST(Decoys, NoDecoyOfAnyLevelImitatesAWantedName) {
    std::vector<std::pair<std::string, game::HiddenObjectSetup>> levels;
    for (int level : game::kHiddenObjectLevels)
        if (auto setup = game::hiddenObjectSetup(level)) levels.emplace_back("level " + std::to_string(level), *setup);
    // The loop skips a level without a setup; this count makes such a gap fail instead of going
    // unchecked.
    ASSERT_EQ(levels.size(), game::kHiddenObjectLevels.size());
    for (const auto& [label, setup] : levels) {
        const std::vector<std::string> wanted = wantedNames(setup);
        const std::vector<Decoy> decoys = layOutDecoys(7, 320, 1280, 684, wanted);
        ASSERT_FALSE(decoys.empty()) << label;
        const std::vector<Shape> shapes = decoyShapes(wanted);
        for (const Decoy& d : decoys) {
            EXPECT_FALSE(isNearAny(d.word, wanted)) << label << ": " << d.word;
            // Holds on every one of these levels, whether or not a key is wanted there.
            EXPECT_NE(d.shape, Shape::key) << label << ": " << d.word;
        }
        // Looks at the list of shapes allowed for these names, not at the decoys laid out above,
        // so the result does not hang on which shapes that one layout drew. Names without a plain
        // shape are passed over.
        for (const std::string& name : wanted)
            if (const std::optional<Shape> shape = shapeOf(name))
                EXPECT_EQ(std::count(shapes.begin(), shapes.end(), *shape), 0)
                    << label << ": decoys look like " << name;
    }
}

TEST(Decoys, TheCrayonAndTheKeyOfLevelNineHaveNoNearForms) {
    const std::vector<std::string> wanted = wantedNames(*game::hiddenObjectSetup(9));
    const std::vector<std::string> words = decoyWords(wanted);
    for (const char* word : {"Crayons", "Keys", "Bell"})
        EXPECT_EQ(std::count(words.begin(), words.end(), word), 0) << word;
}

}  // namespace
}  // namespace contentgen
