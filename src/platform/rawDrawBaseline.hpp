// The yardstick of the draw benchmark: the same quads drawn by a plain SDL loop on the
// platform's own renderer, doing per quad the plain work of a 2D renderer on SDL (colour and
// alpha mods, blend mode, SDL_RenderCopyF or, turned or mirrored, SDL_RenderCopyExF, from a
// texture of the picture's own), so that the ratio compares equal work done the naive way. Textures and settings are
// worked out when the baseline is made, so that drawFrame() times SDL alone. No timing happens here; the benchmark
// times drawFrame() against whole frames of the renderer.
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

    // A whole frame as the renderer draws one: clear, then the settings and one copy per
    // quad, in order, then SDL_RenderPresent.
    void drawFrame(engine::Color clear);
    size_t size() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
