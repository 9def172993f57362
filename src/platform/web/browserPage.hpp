// What the web platform tells the page around it (src/platform/web/page.html and library.js):
// that the game runs, and that saved files changed and are to be written to the browser's
// storage. Web build only.
#pragma once

namespace platform::web {

void flushDocuments();  // after a completed save: the documents folder goes to IndexedDB
void gameRunning();     // the first frame is on the canvas: the page drops its loading screen

}  // namespace platform::web
