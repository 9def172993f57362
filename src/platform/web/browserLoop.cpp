// The browser's animation frame drives the run: the frame function is called once per frame
// of the page, and the page stays when the run ends. The page calls in through the exported
// functions below: the browser's Back button as the device's back key, one frame at once when
// the page is hidden, and the test hooks (scene, dump, frames shown), which read the run
// between two frames.
#include "platform/browserLoop.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <utility>

#include "platform/web/browserPage.hpp"

namespace {

struct BrowserRun {
    platform::BrowserRunDef def;
    int framesShown = 0;
    std::string answer;  // the text last handed to the page
};

// The one run of the page, for the functions the page calls; set once, before the first frame.
BrowserRun* pageRun = nullptr;

const char* answer(std::function<std::string()> platform::BrowserRunDef::*question) {
    if (!pageRun || !(pageRun->def.*question)) return "";
    pageRun->answer = (pageRun->def.*question)();
    return pageRun->answer.c_str();
}

void browserFrame(void*) {
    const platform::FrameOutcome outcome = pageRun->def.frame();
    if (outcome == platform::FrameOutcome::drawn && ++pageRun->framesShown == 1) platform::web::gameRunning();
    if (outcome == platform::FrameOutcome::ended) emscripten_cancel_main_loop();
}

}  // namespace

extern "C" {
// The page's side (library.js).
void wyldmereWebFlushDocuments();
void wyldmereWebRunning();

EMSCRIPTEN_KEEPALIVE const char* wyldmereWebScene() { return answer(&platform::BrowserRunDef::scene); }
EMSCRIPTEN_KEEPALIVE const char* wyldmereWebDump() { return answer(&platform::BrowserRunDef::dump); }
EMSCRIPTEN_KEEPALIVE int wyldmereWebFrames() { return pageRun ? pageRun->framesShown : 0; }

// The page calls this when it is hidden, after which the browser stops its animation frames:
// the game hears of its suspension (and saves) while the page can still write its storage.
EMSCRIPTEN_KEEPALIVE void wyldmereWebFrameNow() {
    if (pageRun) browserFrame(nullptr);
}

// A press and release of the device's back key, as Android's Back button sends them.
EMSCRIPTEN_KEEPALIVE void wyldmereWebBack() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_AC_BACK;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&event);
    }
}
}

namespace platform {

namespace web {

void flushDocuments() { wyldmereWebFlushDocuments(); }

void gameRunning() { wyldmereWebRunning(); }

}  // namespace web

void runBrowserFrames(BrowserRunDef def) {
    // Lives as long as the page; main's own stack frame, which the run's objects are on, is
    // left behind by the browser's loop, never unwound.
    pageRun = new BrowserRun{std::move(def)};
    emscripten_set_main_loop_arg(browserFrame, nullptr, 0, true);
    __builtin_unreachable();
}

}  // namespace platform
