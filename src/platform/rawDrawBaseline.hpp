// The yardstick of the draw benchmark: the same quads drawn with nothing but a plain
// SDL_RenderCopyF loop on the platform's own renderer (texture and rectangles only: no
// tint, blend mode or rotation). Textures are looked up when the baseline is made, so that
// draw() times SDL alone. No timing happens here; the benchmark times draw().
#pragma once

#include <memory>
#include <vector>

#include "engine/platform.hpp"

namespace platform {

class SdlPlatform;

class RawDrawBaseline {
public:
    // Quads whose texture the renderer does not know are left out.
    RawDrawBaseline(SdlPlatform& platform, const std::vector<engine::DrawQuad>& quads);
    ~RawDrawBaseline();
    RawDrawBaseline(const RawDrawBaseline&) = delete;
    RawDrawBaseline& operator=(const RawDrawBaseline&) = delete;

    void draw();  // one SDL_RenderCopyF per quad, in order, then SDL_RenderFlush
    size_t size() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// SDL_RenderFlush on the platform's renderer: lets the engine's draw path be timed up to
// the same point as RawDrawBaseline::draw().
void flushDrawing(SdlPlatform& platform);

}  // namespace platform
