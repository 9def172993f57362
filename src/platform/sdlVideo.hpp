// The drawing surface: a resizable high-DPI window with an accelerated, vsynced renderer
// (software when acceleration is not to be had), or, headless, an offscreen RGBA surface
// with SDL's software renderer, which needs no video driver at all.
#pragma once

#include <string>

#include "engine/geometry.hpp"
#include "engine/log.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

struct VideoDef {
    bool headless = false;
    int width = 1280;  // window: points; headless: pixels
    int height = 800;
    bool fullscreen = false;
    std::string title = "Wyldmere";
};

class SdlVideo {
public:
    SdlVideo(const VideoDef& def, engine::Log& log);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool isReady() const { return m_renderer != nullptr; }
    SDL_Renderer* renderer() const { return m_renderer; }
    SDL_Surface* offscreen() const { return m_offscreen; }  // headless only
    SDL_Window* window() const { return m_window; }         // null when headless

    // Window points (mouse positions) to renderer pixels; they differ on high-DPI screens.
    engine::Vec2 toPixels(float x, float y) const;
    engine::Vec2 outputSize() const;
    // The height of the display that shows the window, in device pixels.
    int displayHeightPixels() const;
    void toggleFullscreen();  // desktop fullscreen and back

private:
    bool openWindow(const VideoDef& def);
    bool openOffscreen(const VideoDef& def);

    engine::Log& m_log;
    bool m_videoStarted = false;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_offscreen = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    int m_headlessHeight = 0;
};

}  // namespace platform
