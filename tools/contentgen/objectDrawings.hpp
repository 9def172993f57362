// Drawings of what the adventure objects are: a key is drawn as a key, the stick as a stick,
// the hook as a hook on its rope, the cola box as a crate of bottles. One table gives every
// object key (and every frame name of level 1's shared sheet) its drawing and colour; things
// that are alike share a drawing (every key of the game is a key, in its own metal). The
// drawings are plain filled shapes with a dark rim, so that they still read at the size of an
// inventory slot. Objects that the table does not name keep their motif (drawings.hpp).
#pragma once

#include <string>
#include <vector>

#include "canvas.hpp"
#include "lettering.hpp"

namespace contentgen {

// Draws the object `name` as what it is, as large as it fits in the box; false (nothing
// drawn) when the table has no drawing for it.
bool drawObject(Canvas& canvas, const std::string& name, Box box);
// The name of the drawing that `name` is drawn with ("key", "stick"); empty when none.
std::string drawingOf(const std::string& name);
// Every object name of the table, in its order.
std::vector<std::string> drawnObjectNames();

}  // namespace contentgen
