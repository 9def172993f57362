// What an atlas page's pixels cover, kept beside the page so that a quad can skip what it
// would fill for nothing: one bit per pixel for "seen" (alpha above 0) and one for "hides
// what lies under it" (alpha 255). A quad then fills only the part of its picture (or sheet
// frame) that has seen pixels, and a run of quads that hide all they cover can go unblended.
// Pure bookkeeping over pixels: no textures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class CoverageMask {
public:
    CoverageMask(int width, int height);

    // Notes the alpha of `w` × `h` ARGB8888 pixels (rows `pitch` bytes apart) placed at (x, y).
    void paint(int x, int y, int w, int h, const uint32_t* argb, int pitch);
    // The smallest rectangle holding every seen pixel of `area` (clipped to the mask);
    // nothing when none is seen.
    std::optional<SDL_Rect> seenBounds(const SDL_Rect& area) const;
    // Whether every pixel of `area` (clipped to the mask) hides what lies under it.
    bool hides(const SDL_Rect& area) const;
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    SDL_Rect clipped(const SDL_Rect& area) const;

    int m_width, m_height;
    int m_wordsPerRow;
    std::vector<uint64_t> m_seen;
    std::vector<uint64_t> m_hiding;
};

// The part of `src` a quad must still fill: the bounds of the seen pixels that filtering can
// reach from `src` (`seen`, taken over `src` grown by a pixel on every side), grown by a
// pixel so that filtering at the cut still blends in the same transparent pixels, and kept
// within `src`. An empty rectangle when nothing is seen.
SDL_Rect keptPart(const SDL_Rect& src, const std::optional<SDL_Rect>& seen);

// `area` grown by `by` pixels on every side.
inline SDL_Rect grown(const SDL_Rect& area, int by) {
    return {area.x - by, area.y - by, area.w + 2 * by, area.h + 2 * by};
}

}  // namespace platform
