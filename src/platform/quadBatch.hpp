// The engine's quads as triangles for SDL_RenderGeometry. A quad becomes four corners placed
// and textured as SDL_RenderCopyExF would draw it (turned clockwise about its centre,
// mirrored by swapping texture coordinates), its colour and opacity in the corners' colour.
// Quads that follow each other on one texture with one blend mode gather into a run that is
// drawn with one call: the way to draw many pictures of one atlas page cheaply.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/platform.hpp"
#include "platform/textureTable.hpp"

namespace platform {

// The texture pixels a quad shows: its source part rounded to whole pixels (both edges, so
// that neighbouring frames of a sheet stay apart) and moved into the region, or the whole
// region when the quad has no source part.
SDL_Rect sourcePixels(const engine::DrawQuad& quad, const TextureRegion& region);

// The four corners of `quad` showing `src` of its region's texture: top-left, top-right,
// bottom-right, bottom-left as the unturned, unmirrored quad has them.
void quadCorners(const engine::DrawQuad& quad, const SDL_Rect& src, const TextureRegion& region, SDL_Color colour,
                 SDL_Vertex corners[4]);

// Shrinks the corners of a quad showing `src` (as quadCorners() made them) to those of the
// same quad showing only `kept`, a part of `src`: each corner moves along the quad's own sides
// in proportion, so a turned or mirrored quad keeps its turn and mirror and every pixel left
// inside samples the texture where it did. Unchanged when `kept` is `src`.
void trimCorners(SDL_Vertex corners[4], const SDL_Rect& src, const SDL_Rect& kept, const TextureRegion& region,
                 bool flipX, bool flipY);

// The renderer fills quads that add light and are drawn at least at their
// picture's size at half the resolution, and those drawn at kQuarterPassMagnification times
// their size or more at a quarter: their detail is coarser than the frame's pixels there,
// so a quarter (or a sixteenth) of the pixels to fill loses next to nothing.
inline constexpr float kHalfPassMagnification = 1.0f;
inline constexpr float kQuarterPassMagnification = 2.0f;

// What a quad showing `src` is filled at, as the frame's pixels per
// pixel filled along each side: 2 or 4 for light magnified both ways (turned or not), else 1.
int reducedPassDivisor(const engine::DrawQuad& quad, const SDL_Rect& src, bool addsLight);

class QuadBatch {
public:
    // Adds a quad's corners to the run, drawing the run before it first when the texture or
    // the blend mode (an SDL_BlendMode) differs. `hides`: the quad's every pixel is opaque
    // and drawn at full opacity, so that blending would leave nothing of what lies under it.
    void add(SDL_Renderer* renderer, SDL_Texture* texture, int blendMode, const SDL_Vertex corners[4],
             bool hides = false);
    // Draws the pending run, if any, in one SDL_RenderGeometry call; a blended run whose
    // every quad hides what it covers draws unblended, the same pixels without reading the
    // frame's.
    void flush(SDL_Renderer* renderer);

private:
    SDL_Texture* m_texture = nullptr;
    int m_blendMode = 0;
    bool m_hides = true;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace platform
