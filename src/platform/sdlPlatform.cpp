// Start-up and shut-down of SDL and its libraries, and the assembly of the platform's parts.
// The members of Impl are declared in the order of their dependencies, so that they are
// torn down in reverse: texts and textures before the SDL renderer, fonts before SDL_ttf.
#include "platform/sdlPlatform.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <optional>
#include <stdexcept>

#include "platform/files.hpp"
#include "platform/sdlAudio.hpp"
#include "platform/sdlBrowser.hpp"
#include "platform/sdlClock.hpp"
#include "platform/sdlEvents.hpp"
#include "platform/sdlRenderer.hpp"
#include "platform/sdlVideo.hpp"
#include "platform/silentAudio.hpp"

namespace platform {

namespace {

// SDL_image and SDL_ttf for the lifetime of a platform.
class Libraries {
public:
    explicit Libraries(engine::Log& log) {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // Remembered so that the destructor quits SDL_ttf only if it started, and so that Impl can
        // stop before it makes a renderer that needs fonts.
        m_ttf = TTF_Init() == 0;
        if (!m_ttf) log.line(std::string("fonts: SDL_ttf did not start: ") + TTF_GetError());
    }
    ~Libraries() {
        if (m_ttf) TTF_Quit();
        IMG_Quit();
    }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
    bool isReady() const { return m_ttf; }

private:
    bool m_ttf = false;
};

std::string defaultDocumentsDir(engine::Log& log) {
    char* path = SDL_GetPrefPath("Wyldmere", "Wyldmere");
    if (!path) {
        log.line(std::string("files: cannot create the per-user data folder (") + SDL_GetError()
                 + "); saving into the current folder");
        return ".";
    }
    // The string SDL returns belongs to the caller, so it is copied and then freed with SDL's own
    // function.
    std::string dir = path;
    SDL_free(path);
    return dir;
}

VideoDef videoDef(const PlatformDef& def) {
    // The values are matched by position, so their order must follow VideoDef's.
    return {def.headless, def.windowWidth, def.windowHeight, def.fullscreen, def.title};
}

// Never returns null: a headless run or an output that fails to open gets the silent device, so a
// missing sound card doesn't keep the game from starting. The failed device is destroyed before
// the silent one is made.
std::unique_ptr<engine::AudioDevice> openAudio(const PlatformDef& def, engine::Log& log) {
    if (!def.headless) {
        auto device = std::make_unique<SdlAudioDevice>(def.contentDir, log);
        if (device->isOpen()) return device;
        log.line("audio: no sound device (" + device->openError() + "), playing silently");
    }
    return std::make_unique<SilentAudioDevice>(def.contentDir);
}

}  // namespace

struct SdlPlatform::Impl {
    Impl(const PlatformDef& def, engine::Log& log)
        : headless(def.headless),
          libraries(log),
          video(videoDef(def), log),
          events(video),
          documentsDir(def.documentsDir.empty() ? defaultDocumentsDir(log) : def.documentsDir),
          files(def.contentDir, documentsDir, log),
          browser(log, !def.headless) {
        // Leaving here keeps renderer, audio and bundle empty. The object still exists and can be
        // asked for its folder or screen height, but isReady() is false and platform() throws.
        if (!libraries.isReady() || !video.isReady()) return;
        renderer = std::make_unique<SdlRenderer>(video.renderer(), video.offscreen(), def.contentDir, log);
        audio = openAudio(def, log);
        // Filled last, since it is put together from all the other parts; its presence is what
        // isReady() reports.
        bundle.emplace(engine::Platform{clock, *renderer, *audio, events, files, browser});
    }

    bool headless;
    Libraries libraries;
    SdlVideo video;
    SdlClock clock;
    SdlEventSource events;
    // Must stay above `files`: members are initialised in the order of declaration, and `files` is
    // constructed from this resolved folder.
    std::string documentsDir;
    PosixFileSystem files;
    SdlBrowser browser;
    // This and the two below are made in the constructor's body, after the check that SDL came up,
    // so they need a type that can be empty.
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<engine::AudioDevice> audio;
    std::optional<engine::Platform> bundle;
};

SdlPlatform::SdlPlatform(const PlatformDef& def, engine::Log& log) : m_impl(std::make_unique<Impl>(def, log)) {}

// Defined here, where Impl is complete, because unique_ptr cannot delete a type that is only
// declared, as it is in the header.
SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::isReady() const { return m_impl->bundle.has_value(); }

bool SdlPlatform::isHeadless() const { return m_impl->headless; }

engine::Platform& SdlPlatform::platform() {
    if (!m_impl->bundle) throw std::logic_error("the SDL platform did not start");
    return *m_impl->bundle;
}

int SdlPlatform::screenHeightPixels() const { return m_impl->video.displayHeightPixels(); }

void SdlPlatform::toggleFullscreen() { m_impl->video.toggleFullscreen(); }

const std::string& SdlPlatform::documentsDir() const { return m_impl->documentsDir; }

SdlRenderer& SdlPlatform::sdlRenderer() {
    // Tests the renderer itself rather than the bundle; both are set in the same run of Impl's
    // constructor.
    if (!m_impl->renderer) throw std::logic_error("the SDL platform did not start");
    return *m_impl->renderer;
}

std::string SdlPlatform::rendererName() const {
    SDL_RendererInfo info;
    // "none" stands both for a renderer that was never made and for one SDL cannot describe, so
    // this may be called without asking isReady() first.
    if (!m_impl->video.renderer() || SDL_GetRendererInfo(m_impl->video.renderer(), &info) != 0) return "none";
    return info.name;
}

}  // namespace platform
