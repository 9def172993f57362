// Window and renderer creation. Batching is asked for explicitly because SDL turns it off
// whenever a render driver is named by a hint. SDL's software renderer draws into the
// window's surface, which SDL would otherwise show through a texture of a graphics
// renderer of its own: a second renderer, and a copy of every frame, for a picture that the
// system's own plain present shows as well.
#include "platform/sdlVideo.hpp"

#include <SDL.h>
#include <cmath>

namespace platform {

namespace {

// The window's surface goes to the screen without a graphics renderer in between. SDL reads
// this when it first makes a window's surface, so it is set before that.
void presentSoftwarePlainly() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

bool isSoftwareAskedFor() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && SDL_strcasecmp(driver, "software") == 0;
}

}  // namespace

SdlVideo::SdlVideo(const VideoDef& def, engine::Log& log) : m_log(log) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
#ifdef __EMSCRIPTEN__
    // A browser's touches come as touches and its mouse as the mouse, never one as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#endif
    bool ok = def.headless ? openOffscreen(def) : openWindow(def);
    if (!ok) m_log.line(std::string("video: ") + SDL_GetError());
}

SdlVideo::~SdlVideo() {
    // The renderer goes before the surface or window it draws into, and the video subsystem last.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_offscreen) SDL_FreeSurface(m_offscreen);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlVideo::openOffscreen(const VideoDef& def) {
    m_headlessHeight = def.height;
    m_offscreen = SDL_CreateRGBSurfaceWithFormat(0, def.width, def.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!m_offscreen) return false;
    m_renderer = SDL_CreateSoftwareRenderer(m_offscreen);
    return m_renderer != nullptr;
}

bool SdlVideo::openWindow(const VideoDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    m_videoStarted = true;
    if (isSoftwareAskedFor()) presentSoftwarePlainly();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                def.height, flags);
    if (!m_window) return false;
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_renderer) {
        m_log.line(std::string("video: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        presentSoftwarePlainly();
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    return m_renderer != nullptr;
}

engine::Vec2 SdlVideo::outputSize() const {
    int w = 0, h = 0;
    if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {float(w), float(h)};
}

engine::Vec2 SdlVideo::toPixels(float x, float y) const {
    if (!m_window) return {x, y};
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    engine::Vec2 out = outputSize();
    // Guards the divisions below; the point then comes back unscaled.
    if (w <= 0 || h <= 0) return {x, y};
    // With a window 1280 points wide and an output of 2560 pixels, x = 100 becomes 200.
    return {x * out.x / float(w), y * out.y / float(h)};
}

int SdlVideo::displayHeightPixels() const {
    if (!m_window) return m_headlessHeight;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(m_window);
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) return int(outputSize().y);
    // The display's mode is in points where the window has more pixels than points (a
    // browser's page at its device pixel ratio, a high-density screen).
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(m_window, &pointsWide, &pointsHigh);
    const float pixelsPerPoint = pointsHigh > 0 ? outputSize().y / float(pointsHigh) : 1;
    return pixelsPerPoint > 1 ? int(std::lround(float(mode.h) * pixelsPerPoint)) : mode.h;
}

void SdlVideo::toggleFullscreen() {
    if (!m_window) return;
    // This mask includes the SDL_WINDOW_FULLSCREEN bit, so either kind of fullscreen counts and
    // leads back to a window.
    bool isFullscreen = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(m_window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        m_log.line(std::string("video: cannot change to or from fullscreen: ") + SDL_GetError());
}

}  // namespace platform
