// The content files that the game's own code names, as constants made from the table of
// contentFiles.def (each file once, with the size at which the game shows it), and the sizes
// of the bars and close-ups that the level records name. Scenes, loaders and the toolkit take
// a file's path and size from here; the content generator draws each file at that size.
#pragma once

namespace game::content {

// One picture, width by height.
struct Picture {
    const char* path;
    int width;
    int height;
};

// An image sheet of `frames` frames of frameWidth by frameHeight, laid in one row.
struct GridSheet {
    const char* path;
    int frameWidth;
    int frameHeight;
    int frames;
    constexpr int sheetWidth() const { return frameWidth * frames; }
};

// A short sound effect.
struct Sound {
    const char* path;
};

// A stream that the game loops (or, for a cutscene, plays once).
struct Music {
    const char* path;
};

// Every row of the table as a constant: kTopBorder, kHintButton, kLoadingSpheres[3], ...
#define CONTENT_FILE(Type, name, ...) inline constexpr Type name{__VA_ARGS__};
#define CONTENT_SERIES(Type, name, ...) inline constexpr Type name[] = {__VA_ARGS__};
#include "game/content/contentFiles.def"
#undef CONTENT_FILE
#undef CONTENT_SERIES

// ---- The bottom bars (their pictures are named by the common setup record), as the loaders
// show them on the 1280 by 800 area: full width, this high.
inline constexpr int kInventoryBarHeight = 170;
// Of the adventure bar only the lowest part is solid and holds touches; above it the room shows
// through and takes them. A room can be pushed up 80 units, so all of it can be brought out
// above the solid part.
inline constexpr int kInventoryBarSolidHeight = 80;
inline constexpr int kHiddenObjectBarHeight = 116;

// ---- Close-ups (popup pictures), which the level records name.
// The size at which the adventure loader shows a close-up whose record gives none (see
// popupPictureSize of contentPaths.hpp).
inline constexpr int kPopupPictureSize = 500;

struct Size {
    int width = 0;
    int height = 0;
};

}  // namespace game::content
