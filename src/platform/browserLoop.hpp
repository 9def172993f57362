// The run's loop where a browser drives it. In a browser the page must return to the browser
// between frames, so the run hands its frame function over instead of looping; on the desktop
// the same frame function runs in the program's own loop. Free of SDL and of the browser's
// headers, so that main.cpp needs neither.
#pragma once

#include <functional>
#include <string>

namespace platform {

// What one frame of the window did.
enum class FrameOutcome {
    drawn,    // logic steps ran and the frame was drawn
    waiting,  // no logic step was due yet: nothing drawn
    rested,   // nothing moved: steps passed or run, and no frame drawn
    ended,    // the run is over
};

#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;

struct BrowserRunDef {
    std::function<FrameOutcome()> frame;  // one frame of the window
    // What the page's hooks read between frames, for tests in a browser.
    std::function<std::string()> scene;  // the current scene's key
    std::function<std::string()> dump;   // the scenario runner's dump, as JSON
};

// Calls the frame function at every animation frame of the browser until it returns ended;
// never returns.
[[noreturn]] void runBrowserFrames(BrowserRunDef def);
#else
inline constexpr bool kInBrowser = false;
#endif

}  // namespace platform
