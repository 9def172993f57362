// The generator's small vocabulary of pictures: a stable hash and colours from names, little
// drawings of objects (an adventure object drawn as what it is, objectDrawings.hpp; any other
// name its own motif and colour, so that two objects never look alike), inventory icons, and
// the labelled placeholder for any picture that has no drawing of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "canvas.hpp"
#include "lettering.hpp"

namespace contentgen {

// FNV-1a: the same name gives the same number on every machine and every run.
uint32_t stableHash(std::string_view text);
// A colour from hue (0..1, wrapping), saturation and value (0..1).
Rgba hsv(float hue, float saturation, float value, uint8_t alpha = 255);
// A lively colour of its own for a name.
Rgba nameColour(std::string_view name);
// "images/levels/level1/fan.png" -> "fan".
std::string fileStem(const std::string& path);

// A little drawing of the object `name` filling the box: its own motif, colour and outline,
// and `label` written across it (no label when it is empty).
void drawThing(Canvas& canvas, const Lettering& lettering, const std::string& name, Box box, const std::string& label);
// An inventory icon: a small card with the object's drawing and its label (none when empty). `aspect` is the
// width over the height of the object's own picture, so that the icon shows the same motif.
void drawIcon(Canvas& canvas, const Lettering& lettering, const std::string& name, Box box, const std::string& label,
              float aspect = 1);
// The icon's card alone, and the box on it that is left for a drawing above the label.
Box drawCard(Canvas& canvas, const std::string& name, Box box);
// Draws only the drawing of `name` (no label) inside the box: what it is, or else its motif in
// `colour`.
void drawMotif(Canvas& canvas, const std::string& name, Box box, Rgba colour);

// A number without a word: a dark band across the box with `count` gold stars in a row.
void drawNumberMarks(Canvas& canvas, int count, Box box);

// A full picture that stands for a file: a framed gradient card with a title and a smaller
// second line, coloured by the title.
Canvas placeholderPicture(const Lettering& lettering, int width, int height, const std::string& title,
                          const std::string& subtitle);

}  // namespace contentgen
