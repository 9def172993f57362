// The engine on a real renderer for the drawing benchmarks: headless on SDL's software
// renderer (a 1280x800 offscreen surface), or in a 1280x800 window on the accelerated
// renderer when there is a display, set up so that a frame's present times the drawing and
// not the display's refresh nor the allocator.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "platform/sdlPlatform.hpp"

namespace bench {

enum Where { software = 0, accelerated = 1 };

struct DrawingEngine {
    std::string lastLine;
    engine::Log log{[this](const std::string& line) { lastLine = line; }};
    std::unique_ptr<platform::SdlPlatform> sdl;
    std::unique_ptr<engine::Engine> engine;  // null when `missing` says why
    std::string rendererName;
    std::string missing;

    explicit DrawingEngine(Where where);
    DrawingEngine(const DrawingEngine&) = delete;
    DrawingEngine& operator=(const DrawingEngine&) = delete;

    // One whole frame of the engine's draw path: the draw list, clear, the quads, present.
    void drawFrame(std::vector<engine::DrawQuad>& quads);
};

}  // namespace bench
