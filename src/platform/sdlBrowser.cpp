// Addresses go to SDL_OpenURL, which hands them to the desktop's default browser.
#include "platform/sdlBrowser.hpp"

#include <SDL.h>

namespace platform {

SdlBrowser::SdlBrowser(engine::Log& log, bool openForReal) : m_log(log), m_openForReal(openForReal) {}

void SdlBrowser::openUrl(const std::string& url) {
    m_log.line("browser: opening " + url);
    if (m_openForReal && SDL_OpenURL(url.c_str()) != 0)
        m_log.line(std::string("browser: cannot open it: ") + SDL_GetError());
}

}  // namespace platform
