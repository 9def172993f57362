// Event translation. SDL also turns touches into mouse events (SDL_TOUCH_MOUSEID) and
// mouse clicks into touches on some systems; those copies are dropped so that each press
// arrives once.
#include "platform/sdlEvents.hpp"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "platform/wheelPinch.hpp"

namespace platform {

namespace {

using Type = engine::InputEvent::Type;

engine::InputEvent touch(Type type, int id, engine::Vec2 position) {
    engine::InputEvent e;
    e.type = type;
    e.touchId = id;
    e.position = position;
    return e;
}

// Empty for a key SDL has no name for, which translateKey() then drops. "Left Shift" becomes "left
// shift". The unsigned char matters because tolower() is undefined for negative values.
std::string keyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

}  // namespace

SdlEventSource::SdlEventSource(SdlVideo& video) : m_video(video) {}

std::vector<engine::InputEvent> SdlEventSource::poll() {
    std::vector<engine::InputEvent> out;
    if (!m_video.window()) return out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event, out);
    return out;
}

// Headless, this returns at once without waiting out the time. 2.3 ms waits 3, a negative time
// only looks at the queue, and a time too large for an int waits without limit instead of
// overflowing the cast. The result can be empty although an event came, when translate() drops it.
std::vector<engine::InputEvent> SdlEventSource::wait(double timeoutMs) {
    if (!m_video.window()) return {};
    SDL_Event event;
    // Whole milliseconds, rounded up: waking a little early would only wait again.
    const bool came = timeoutMs >= double(std::numeric_limits<int>::max())
                          ? SDL_WaitEvent(&event) != 0
                          : SDL_WaitEventTimeout(&event, int(std::ceil(std::max(0.0, timeoutMs)))) != 0;
    std::vector<engine::InputEvent> out;
    // The event that ended the wait goes first, then whatever else is queued, so the order of
    // arrival is kept.
    if (came) translate(event, out);
    while (SDL_PollEvent(&event)) translate(event, out);
    return out;
}

// Appends what one SDL event means to the engine: nothing, one event, or two for a window that
// comes back. Events not named here are dropped.
void SdlEventSource::translate(const SDL_Event& event, std::vector<engine::InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT: system(Type::exit, out); return;
        case SDL_APP_WILLENTERBACKGROUND: system(Type::suspend, out); return;
        case SDL_APP_DIDENTERFOREGROUND: system(Type::resume, out); return;
        case SDL_WINDOWEVENT: translateWindow(event, out); return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: translateKey(event, out); return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: translateFinger(event, out); return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            m_mouseDown = true;
            out.push_back(touch(Type::touchBegan, 0, m_video.toPixels(float(event.button.x), float(event.button.y))));
            return;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so a touchMoved for touch 0
            // always follows its touchBegan.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) return;
            out.push_back(touch(Type::touchMoved, 0, m_video.toPixels(float(event.motion.x), float(event.motion.y))));
            return;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was not seen here is dropped, so no touch ends that never
            // began.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_mouseDown)
                return;
            m_mouseDown = false;
            out.push_back(touch(Type::touchEnded, 0, m_video.toPixels(float(event.button.x), float(event.button.y))));
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID || !(SDL_GetModState() & KMOD_CTRL)) return;
            float notches = event.wheel.preciseY;
            // With the direction flipped ("natural" scrolling) SDL gives the opposite sign;
            // turning it back makes the same sign zoom the same way on every system.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            // A purely sideways scroll has no vertical part and is no zoom.
            if (notches == 0) return;
            out.push_back(wheelPinch(m_video.toPixels(float(event.wheel.mouseX), float(event.wheel.mouseY)), notches));
            return;
        }
        default: return;
    }
}

void SdlEventSource::translateWindow(const SDL_Event& event, std::vector<engine::InputEvent>& out) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: system(Type::suspend, out); return;
        case SDL_WINDOWEVENT_RESTORED:
            system(Type::resume, out);
            // Sent even when system() drops the resume, as after a maximised window returns to its
            // size: the picture still has to be drawn again.
            out.push_back({.type = Type::exposed});
            return;
#ifdef __EMSCRIPTEN__
        // A page whose tab is hidden is a suspended game.
        case SDL_WINDOWEVENT_HIDDEN: system(Type::suspend, out); return;
        case SDL_WINDOWEVENT_SHOWN:
            system(Type::resume, out);
            out.push_back({.type = Type::exposed});
            return;
#else
        // Outside the browser a shown window only needs drawing, so this shares the next case and
        // leaves the suspended state alone.
        case SDL_WINDOWEVENT_SHOWN:
#endif
        case SDL_WINDOWEVENT_EXPOSED: out.push_back({.type = Type::exposed}); return;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            engine::InputEvent e;
            e.type = Type::resize;
            // Asked of the video rather than read from the event, whose numbers are in window
            // units and can differ from pixels on dense displays.
            e.position = m_video.outputSize();
            out.push_back(e);
            return;
        }
        default: return;
    }
}

void SdlEventSource::translateKey(const SDL_Event& event, std::vector<engine::InputEvent>& out) {
    // A held key gives one keyDown, not a stream of them.
    if (event.key.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    if (event.key.keysym.sym == SDLK_F11) {
        if (down) m_video.toggleFullscreen();
        // The release is swallowed as well, or the game would get a keyUp without its keyDown.
        return;
    }
    engine::InputEvent e;
    e.type = down ? Type::keyDown : Type::keyUp;
    e.key = keyName(event.key.keysym.sym);
    if (!e.key.empty()) out.push_back(e);
}

void SdlEventSource::translateFinger(const SDL_Event& event, std::vector<engine::InputEvent>& out) {
    const engine::Vec2 size = m_video.outputSize();
    // SDL gives finger positions as fractions of the window: 0.5 across an output 1920 wide is
    // pixel 960.
    const engine::Vec2 at{event.tfinger.x * size.x, event.tfinger.y * size.y};
    const int64_t finger = event.tfinger.fingerId;
    if (event.type == SDL_FINGERDOWN) {
        out.push_back(touch(Type::touchBegan, fingerTouchId(finger), at));
        return;
    }
    auto known = m_fingers.find(finger);
    // A finger whose press was not seen has no touch number, so its movement and release are
    // dropped.
    if (known == m_fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        out.push_back(touch(Type::touchMoved, known->second, at));
    } else {
        out.push_back(touch(Type::touchEnded, known->second, at));
        // Frees the number for the next finger, after the touchEnded has used it.
        m_fingers.erase(known);
    }
}

// Suspend and resume are passed on only when they change something: a window is also
// "restored" after being maximised.
void SdlEventSource::system(Type type, std::vector<engine::InputEvent>& out) {
    if (type == Type::suspend) {
        // Minimising and going to the background can both report the same pause; only the first
        // gets through.
        if (m_suspended) return;
        m_suspended = true;
    } else if (type == Type::resume) {
        if (!m_suspended) return;
        m_suspended = false;
    }
    // Types other than suspend and resume, such as exit, reach this point unfiltered.
    engine::InputEvent e;
    e.type = type;
    out.push_back(e);
}

// Counting starts at 1 because 0 is the mouse. With touches 1 and 2 down, lifting the first lets
// the next finger be 1 again, while the second stays 2. A finger already known keeps its number.
int SdlEventSource::fingerTouchId(int64_t finger) {
    auto known = m_fingers.find(finger);
    if (known != m_fingers.end()) return known->second;
    int id = 1;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    m_fingers[finger] = id;
    return id;
}

}  // namespace platform
