// The whole platform on SDL2 in one object: window (or offscreen surface), renderer, audio
// device, input events, clock, files and browser, handed to the engine as one
// engine::Platform. This header is free of SDL so that main.cpp and tests need no SDL path.
#pragma once

#include <memory>
#include <string>

#include "engine/log.hpp"
#include "engine/platform.hpp"

namespace platform {

class SdlRenderer;

struct PlatformDef {
    bool headless = false;   // no window, no audio device, offscreen rendering
    int windowWidth = 1280;  // window size in points (headless: the offscreen surface in pixels)
    int windowHeight = 800;
    bool fullscreen = false;
    std::string contentDir;    // read-only content folder
    std::string documentsDir;  // empty: the per-user data folder that SDL names for the game
    std::string title = "Wyldmere";
};

class SdlPlatform {
public:
    SdlPlatform(const PlatformDef& def, engine::Log& log);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool isReady() const;  // SDL and the window (or offscreen surface) and renderer came up
    bool isHeadless() const;
    // The interfaces the engine takes; only to be asked for when isReady() (throws otherwise).
    engine::Platform& platform();
    int screenHeightPixels() const;           // the display's height in device pixels (headless: window height)
    void toggleFullscreen();                  // also bound to F11 in the event source
    const std::string& documentsDir() const;  // as resolved, default included
    SdlRenderer& sdlRenderer();               // the renderer with its SDL handles, for the draw benchmark
    std::string rendererName() const;         // SDL's name of the renderer in use ("software", "opengl", ...)

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
