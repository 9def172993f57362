// SDL's input and window events as the engine's InputEvents, in renderer pixels. The left
// mouse button is touch 0; touch-screen fingers are touches 1, 2, ... (the lowest free
// number); Ctrl + wheel is a zoom about the pointer (see wheelPinch.hpp). Escape and the Android back key
// are "back", other keys their SDL name in lower case. F11 toggles fullscreen and is not
// passed on. Minimising or going to the background suspends, coming back resumes. A
// resize carries the new drawable size in pixels as its position; a window shown, restored
// or uncovered asks for its picture to be drawn again.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/platform.hpp"
#include "platform/sdlVideo.hpp"

union SDL_Event;

namespace platform {

class SdlEventSource final : public engine::EventSource {
public:
    explicit SdlEventSource(SdlVideo& video);
    std::vector<engine::InputEvent> poll() override;  // nothing when headless
    std::vector<engine::InputEvent> wait(double timeoutMs) override;

private:
    void translate(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void translateWindow(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void translateKey(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void translateFinger(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void system(engine::InputEvent::Type type, std::vector<engine::InputEvent>& out);
    int fingerTouchId(int64_t finger);

    SdlVideo& m_video;
    bool m_mouseDown = false;
    bool m_suspended = false;
    std::map<int64_t, int> m_fingers;  // SDL finger id to touch id
};

}  // namespace platform
