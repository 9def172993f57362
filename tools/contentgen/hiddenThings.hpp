// The things of a hidden-object level's pictures: the findable objects of its object sheet,
// and the decoys strewn between them in its background so that finding them takes looking.
// A findable whose name is a plain shape (a star, a key, a bottle) is drawn as that shape and
// labelled with the name its slot shows. A decoy never carries a wanted object's name or a
// near form of it ("Crayons" when "Crayon" is wanted), and never has the shape of a wanted
// object (no decoy is ever key-shaped, and a level that wants a star gets no star decoys).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.hpp"
#include "game/setup/levelSetup.hpp"
#include "lettering.hpp"

namespace contentgen {

// The plain shapes of the things, each standing for the names of the things it looks like.
enum class Shape { circle, diamond, triangle, hexagon, box, ring, plus, star, heart, flower, bottle, bell, key };

// The plain shape that the thing named `name` (an id or a display name) is drawn as, if any:
// one whose word is one of the name's words ("SeaStar": a star).
std::optional<Shape> shapeOf(const std::string& name);
// Draws the findable object `id` filling the box: its plain shape or else its motif
// (drawings.hpp), labelled with its display name.
void drawFindable(Canvas& canvas, const Lettering& lettering, const std::string& id, Box box);

// Whether `word` is `name` or a near form of it, compared without case, spaces or marks: the
// same word, one the other's start ("Crayons", "Pencil" for "Pen"), or one letter apart.
bool isNearForm(std::string_view word, std::string_view name);
// Whether `word` is a near form of any word of any of `wanted` (names of several words are
// compared word by word and whole).
bool isNearAny(std::string_view word, const std::vector<std::string>& wanted);
// The names a level's pictures must not imitate: every findable object's id and the name its
// slot shows, the special item's included.
std::vector<std::string> wantedNames(const game::HiddenObjectSetup& setup);
// The words a decoy may carry when `wanted` are the names to find: the string table's names of
// the findables of the other levels, none a near form of a wanted name.
std::vector<std::string> decoyWords(const std::vector<std::string>& wanted);
// The shapes a decoy may take when `wanted` are the names to find.
std::vector<Shape> decoyShapes(const std::vector<std::string>& wanted);

struct Decoy {
    std::string word;  // its colour's name, and its label when `labelled`
    Shape shape;
    Box box;
    bool labelled = false;
};
// `count` decoys for a picture, placed by `seed` above y = bottom.
std::vector<Decoy> layOutDecoys(uint32_t seed, int count, float width, float bottom,
                                const std::vector<std::string>& wanted);
// Draws the decoys, and as many specks (pebbles, scratches, crumbs) before them.
void drawDecoys(Canvas& canvas, const Lettering& lettering, uint32_t seed, const std::vector<Decoy>& decoys,
                float bottom);

}  // namespace contentgen
