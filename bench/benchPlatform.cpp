// The drawing benchmarks' engine on SDL's software or accelerated renderer.
#include "benchPlatform.hpp"

#include <malloc.h>

#include <cstdlib>

#include "benchContent.hpp"

namespace bench {

DrawingEngine::DrawingEngine(Where where) {
    if (where == accelerated) {
        // A software GL driver's per-frame buffers would otherwise go back to the system
        // at every frame's end and fault in again at the next, a cost of the allocator's
        // state that swamps the drawing and lands on either side of a pair by chance.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        // SDL would otherwise draw on its display-less EGL driver, which presents nowhere.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            missing = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return;
        }
        // A present that waits for the display's refresh would time the refresh on both sides.
        setenv("SDL_RENDER_VSYNC", "0", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    sdl = std::make_unique<platform::SdlPlatform>(platform::PlatformDef{.headless = where == software,
                                                                        .contentDir = contentDir()},
                                                  log);
    if (!sdl->isReady()) {
        missing = "no window (" + lastLine + ")";
        return;
    }
    rendererName = sdl->rendererName();
    if (where == accelerated && rendererName == "software") {
        missing = "the window has no accelerated renderer";
        return;
    }
    engine = std::make_unique<engine::Engine>(sdl->platform(), engine::EngineDef{.headless = true}, log);
}

void DrawingEngine::drawFrame(std::vector<engine::DrawQuad>& quads) {
    engine::Renderer& renderer = engine->platform().renderer;
    quads.clear();
    engine->buildDrawList(quads);
    renderer.beginFrame({0, 0, 0, 1});
    renderer.draw(quads.data(), quads.size());
    renderer.endFrame();
}

}  // namespace bench
