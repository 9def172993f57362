// A thread-local guard whose end, at the end of the thread, hands SDL's per-thread state back.
#include "platform/sdlThreadState.hpp"

#include <SDL.h>

namespace platform {

namespace {

struct SdlThreadState {
    ~SdlThreadState() { SDL_TLSCleanup(); }
};

}  // namespace

void releaseSdlStateAtThreadEnd() {
    thread_local SdlThreadState state;
    static_cast<void>(&state);
}

}  // namespace platform
