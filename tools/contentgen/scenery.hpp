// Backdrops shared by the rooms and the hidden-object pictures: a calm room or a night-time
// landscape in one hue, furniture in outline and a vignette (the hidden-object pictures' own
// things to search among are hiddenThings.hpp's).
#pragma once

#include <string>

#include "canvas.hpp"
#include "lettering.hpp"

namespace contentgen {

struct Theme {
    std::string name;  // what the backdrop is, for whoever reads the tables: "cellar", "backyard"
    bool outdoor = false;
    float hue = 0.1f;  // 0..1
    // Indoors, a window of the backdrop's own; a room leaves it out, since a window there
    // would look like a spot to touch.
    bool window = true;
};

// The room (walls, floor, a window, baseboards) or the landscape (sky, hills, trees) of a theme,
// its details placed by `seed`.
void paintBackdrop(Canvas& canvas, const Theme& theme, uint32_t seed);
// A few pieces of furniture in outline: shelves, a table, frames; hidden-object pictures get
// more of them.
void paintFurniture(Canvas& canvas, const Theme& theme, uint32_t seed, int pieces);
// Darkens the picture towards its edges.
void vignette(Canvas& canvas, float strength);

}  // namespace contentgen
