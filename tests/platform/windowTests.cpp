// The windowed platform on SDL's dummy video and audio drivers: saving the presented frame,
// and the translation of SDL's events into the engine's input.
#include "platform/sdlEvents.hpp"

#include "platform/sdlPlatform.hpp"
#include "platform/wheelPinch.hpp"
#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

using Type = engine::InputEvent::Type;

// An event as the tests write it: type, touch id, position (rounded) and key.
struct Seen {
    // The tests fill this by position in brace lists, so the order of the members matters. The
    // defaults let an event without touch or key be written as its type alone, as in
    // {Type::exposed}.
    Type type;
    int id = 0;
    int x = 0, y = 0;
    std::string key = "";
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Seen.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << "{type " << int(s.type) << ", id " << s.id << ", " << s.x << "," << s.y << ", '" << s.key << "'}";
}

// Keeps the order of the events, so comparing two lists also checks which came first. The zoom
// factor is not carried over; the zoom tests read it from the engine's events.
std::vector<Seen> seen(const std::vector<engine::InputEvent>& events) {
    std::vector<Seen> out;
    for (const auto& e : events)
        out.push_back({e.type, e.touchId, int(std::lround(e.position.x)), int(std::lround(e.position.y)), e.key});
    return out;
}

// The platform is declared after the folder and the log, so it is destroyed first, while both
// still exist. Each test asserts isReady() itself, because a fatal assertion cannot be used in a
// constructor.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        platform::PlatformDef def;
        // Finger positions are fractions of this size: 0.75 across and 0.5 down come out as 480,
        // 200.
        def.windowWidth = 640;
        def.windowHeight = 400;
        def.contentDir = dir.path("content");
        def.documentsDir = dir.path("documents");
        sdl = std::make_unique<platform::SdlPlatform>(def, log);
        // Empties the queue, so that the lists the tests expect hold only what they pushed
        // themselves.
        if (sdl->isReady()) sdl->platform().events.poll();  // what the window said on opening
    }

    // Queues the whole batch before a single poll, so the events are translated together and in
    // order. The loop copies each event because SDL_PushEvent takes a non-const pointer and the
    // list's elements are const.
    std::vector<Seen> after(std::initializer_list<SDL_Event> events) {
        for (SDL_Event e : events) SDL_PushEvent(&e);
        return seen(sdl->platform().events.poll());
    }

    // `which` tells a real mouse (0 here) from the copies SDL makes of finger events, which carry
    // SDL_TOUCH_MOUSEID.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // x and y run from 0 to 1 across the window, not in pixels. The id is SDL's own and may be any
    // number; it is not the touch id that the engine sees.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A `repeat` other than 0 marks a press that the keyboard repeats while the key is held.
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    // Window events share one SDL type; what happened is in the second field, so both must be set.
    static SDL_Event window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    static SDL_Event plain(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }

    TempDir dir;
    engine::Log log{[](const std::string&) {}};
    std::unique_ptr<platform::SdlPlatform> sdl;
};

TEST_F(WindowTest, OpensAWindowWithAudio) {
    ASSERT_TRUE(sdl->isReady());
    EXPECT_FALSE(sdl->isHeadless());
    EXPECT_EQ(sdl->platform().renderer.outputSize().x, 640);
    EXPECT_GT(sdl->screenHeightPixels(), 0);
}

TEST_F(WindowTest, SaveFrameWritesTheFrameThatWasPresentedLast) {
    ASSERT_TRUE(sdl->isReady());
    engine::Renderer& r = sdl->platform().renderer;
    engine::DrawQuad green;
    green.texture = r.whiteTexture();
    // Covers 100 to 150 both ways: the pixel at 125,125 lies in its middle, while 320,200 lies
    // outside it and shows the clear colour.
    green.dst = {100, 100, 50, 50};
    green.tint = {0, 1, 0, 1};
    // Two frames of different colours go to the same file. If saving lagged a frame behind, the
    // second pass would find red where it expects blue.
    for (engine::Color clear : {engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 1}}) {
        r.beginFrame(clear);
        r.draw(&green, 1);
        r.endFrame();
        ASSERT_TRUE(r.saveFrame(dir.path("shot.png")));
        PictureReader shot(dir.path("shot.png"));
        ASSERT_TRUE(shot.isLoaded());
        EXPECT_EQ(shot.width(), 640);
        EXPECT_EQ(shot.at(320, 200), clear.r == 1 ? "255,0,0" : "0,0,255");
        EXPECT_EQ(shot.at(125, 125), "0,255,0");
    }
}

// Six events give three. Motion before the press and after the release is dropped, and the right
// button neither starts a second touch nor ends the one in progress.
TEST_F(WindowTest, MouseIsTouchZeroWhileTheLeftButtonIsDown) {
    ASSERT_TRUE(sdl->isReady());
    EXPECT_EQ(after({mouseMotion(5, 5), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(30, 40),
                     mouseButton(SDL_MOUSEBUTTONDOWN, 30, 40, 0, SDL_BUTTON_RIGHT),
                     mouseButton(SDL_MOUSEBUTTONUP, 50, 60), mouseMotion(70, 80)}),
              (std::vector<Seen>{{Type::touchBegan, 0, 10, 20},
                                 {Type::touchMoved, 0, 30, 40},
                                 {Type::touchEnded, 0, 50, 60}}));
}

// Finger 77 takes id 1 and 99 takes 2; when 77 lifts, 1 is free again and 55 gets it, not 3. Id 0
// stays with the mouse. Motion of a finger that never went down, 12345, gives nothing.
TEST_F(WindowTest, FingersGetTheLowestFreeIdsAndTheirMouseCopiesAreDropped) {
    ASSERT_TRUE(sdl->isReady());
    EXPECT_EQ(after({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f),
                     mouseButton(SDL_MOUSEBUTTONDOWN, 320, 200, SDL_TOUCH_MOUSEID),
                     finger(SDL_FINGERDOWN, 99, 0.25f, 0.25f), finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f),
                     finger(SDL_FINGERUP, 77, 0.75f, 0.5f), finger(SDL_FINGERDOWN, 55, 0, 0),
                     finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f)}),
              (std::vector<Seen>{{Type::touchBegan, 1, 320, 200},
                                 {Type::touchBegan, 2, 160, 100},
                                 {Type::touchMoved, 1, 480, 200},
                                 {Type::touchEnded, 1, 480, 200},
                                 {Type::touchBegan, 1, 0, 0}}));
}

// The second press of "a" is a repeat and gives no event, so six events become five. Escape and
// the Back key of Android share one name.
TEST_F(WindowTest, KeysAreNamedAndEscapeIsBack) {
    ASSERT_TRUE(sdl->isReady());
    EXPECT_EQ(after({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_AC_BACK),
                     key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_a, 1), key(SDL_KEYDOWN, SDLK_RETURN)}),
              (std::vector<Seen>{{Type::keyDown, 0, 0, 0, "back"},
                                 {Type::keyUp, 0, 0, 0, "back"},
                                 {Type::keyDown, 0, 0, 0, "back"},
                                 {Type::keyDown, 0, 0, 0, "a"},
                                 {Type::keyDown, 0, 0, 0, "return"}}));
}

TEST_F(WindowTest, SuspendAndResumeArePassedOnOnlyWhenTheyChangeSomething) {
    ASSERT_TRUE(sdl->isReady());
    // A restored window is drawn again either way.
    EXPECT_EQ(after({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MINIMIZED),
                     plain(SDL_APP_WILLENTERBACKGROUND), window(SDL_WINDOWEVENT_RESTORED),
                     plain(SDL_APP_DIDENTERFOREGROUND), plain(SDL_QUIT)}),
              (std::vector<Seen>{{Type::exposed}, {Type::suspend}, {Type::resume}, {Type::exposed}, {Type::exit}}));
}

// A window at rest draws nothing until told that its picture was lost.
TEST_F(WindowTest, AWindowShownOrUncoveredAsksToBeDrawnAgain) {
    ASSERT_TRUE(sdl->isReady());
    // Each event gives its own request; two in one poll are not merged.
    EXPECT_EQ(after({window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_EXPOSED)}),
              (std::vector<Seen>{{Type::exposed}, {Type::exposed}}));
}

// Waiting hands on what came at once, the event it woke for first; with nothing to come it
// returns nothing once the time is up.
TEST_F(WindowTest, WaitingHandsOnWhatCameAsPollingDoes) {
    ASSERT_TRUE(sdl->isReady());
    for (SDL_Event e : {key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a)}) SDL_PushEvent(&e);
    EXPECT_EQ(seen(sdl->platform().events.wait(20)),
              (std::vector<Seen>{{Type::keyDown, 0, 0, 0, "a"}, {Type::keyUp, 0, 0, 0, "a"}}));
    // Also shows that the first wait took both events and left none in the queue.
    EXPECT_TRUE(sdl->platform().events.wait(1).empty());
}

TEST_F(WindowTest, CtrlWheelIsAZoomAboutThePointerAndNoTouch) {
    ASSERT_TRUE(sdl->isReady());
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1;
    wheel.wheel.mouseX = 300;
    wheel.wheel.mouseY = 200;
    EXPECT_TRUE(after({wheel}).empty());  // without Ctrl the wheel does nothing
    // The modifier state is global to SDL. Ctrl is held over both the push and the poll, and let
    // go before any check that could leave the test early.
    SDL_SetModState(KMOD_LCTRL);
    SDL_PushEvent(&wheel);
    const std::vector<engine::InputEvent> events = sdl->platform().events.poll();
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(seen(events), (std::vector<Seen>{{Type::zoom, 0, 300, 200}}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].zoomFactor, 1.1, 1e-6);
}

TEST(WheelPinch, NotchesUpGrowAndNotchesDownShrink) {
    // The factor is 1.1 to the power of the notches: 1.1 * 1.1 = 1.21 for two, the square root of
    // 1.1 for half a notch. One notch down therefore undoes one notch up.
    const std::pair<float, double> cases[] = {{1, 1.1}, {2, 1.21}, {-1, 1 / 1.1}, {0.5, 1.0488088}};
    for (const auto& [notches, factor] : cases) {
        const engine::InputEvent zoom = platform::wheelPinch({40, 50}, notches);
        EXPECT_EQ(zoom.type, Type::zoom) << notches;
        EXPECT_EQ(seen({zoom}), (std::vector<Seen>{{Type::zoom, 0, 40, 50}})) << notches;
        EXPECT_NEAR(zoom.zoomFactor, factor, 1e-5) << notches;
    }
}

}  // namespace
}  // namespace platformtest
