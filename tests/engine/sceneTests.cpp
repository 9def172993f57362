// Scene changes: the order of the four steps around the fade, typed parameters, the old
// scene's leftovers, and a change asked for while another one runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakePlatform.hpp"

using namespace engine;
using enginetest::TestEngine;

namespace {

// Travels to create() inside a std::any, so a cast finds it only when the caller passed exactly
// this type.
struct Bundle {
    int level = 0;
};

// A scene that writes each of its steps into a shared journal.
class JournalScene : public Scene {
public:
    // The journal and the engine are held by reference, so both must outlive the scene.
    JournalScene(std::string name, std::vector<std::string>& journal, Engine& engine)
        : m_name(std::move(name)), m_journal(journal), m_engine(engine) {}
    void create(const std::any& params) override {
        std::string extra;
        // The pointer form of any_cast gives null instead of throwing when params is empty or
        // holds another type. Bundle{7} makes "b create level 7", while a change without
        // parameters makes plain "b create".
        if (auto* b = std::any_cast<Bundle>(&params)) extra = " level " + std::to_string(b->level);
        m_journal.push_back(m_name + " create" + extra);
    }
    // The timer is registered under owner(), which ties it to this scene. Its callback captures
    // this, so it would write through a dead pointer if it fired after the scene was gone.
    void enter() override {
        m_journal.push_back(m_name + " enter");
        // Work that a careless scene never cancels: it must not outlive the scene.
        m_engine.runtime().performWithDelay(owner(), 5000,
                                            [this](const TimerEvent&) { m_journal.push_back(m_name + " timer"); });
    }
    void exit() override { m_journal.push_back(m_name + " exit"); }
    void destroy() override { m_journal.push_back(m_name + " destroy"); }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
    Engine& m_engine;
};

struct Fixture {
    std::vector<std::string> journal;  // outlives the engine, whose end still leaves a scene
    // Members are destroyed in reverse order, so the engine goes first and its last scene can
    // still write into the journal.
    TestEngine t;
    Fixture() {
        // The factories capture key by value; it points to a string literal, so it stays valid
        // after the loop. They also capture this, so a Fixture must stay where it was built.
        for (const char* key : {"a", "b", "c"})
            t.engine.scenes().registerScene(key, [this, key] {
                return std::make_unique<JournalScene>(key, journal, t.engine);
            });
    }
    SceneManager& scenes() { return t.engine.scenes(); }
};

TEST(Scenes, ChangeRunsExitCreateFadeDestroyEnter) {
    Fixture f;
    f.scenes().gotoScene("a");
    f.t.frames(1);
    // Drops the steps of a's own start, so the lists below begin with its exit.
    f.journal.clear();
    f.scenes().gotoScene("b", {1000, Bundle{7}});
    EXPECT_EQ(f.scenes().currentKey(), "b");
    // One frame is enough for exit and create; destroy and enter wait for the end of the fade.
    f.t.frames(1);
    EXPECT_EQ(f.journal, (std::vector<std::string>{"a exit", "b create level 7"}));
    EXPECT_TRUE(f.scenes().isChanging());
    f.t.frames(30);  // half way: black
    EXPECT_NEAR(f.scenes().fadeLevel(), 1.0, 0.05);
    // Makes 61 frames in all, just past the 1000 ms fade at 60 frames a second.
    f.t.frames(30);
    EXPECT_EQ(f.journal, (std::vector<std::string>{"a exit", "b create level 7", "a destroy", "b enter"}));
    EXPECT_FALSE(f.scenes().isChanging());
}

TEST(Scenes, OldSceneIsDiscardedWithWhatItStillOwned) {
    Fixture f;
    f.t.log.setRecording(true);
    f.scenes().gotoScene("a");
    f.t.frames(1);
    // Watches the view without keeping it alive, so expired() tells whether the scene manager
    // really let go of it.
    Ref<DisplayObject> oldView = f.scenes().current()->viewPtr();
    f.scenes().gotoScene("b");
    f.t.frames(400);  // past a's timer
    EXPECT_TRUE(oldView.expired());
    // Only a's timer is ruled out: 400 frames are about 6.7 s, long enough for b's own 5 s timer
    // to fire.
    for (auto& line : f.journal) EXPECT_NE(line, "a timer");
    ASSERT_FALSE(f.t.log.recorded().empty());
    EXPECT_EQ(f.t.log.recorded()[0], "leak: scene a left 1 timer behind; cancelled");
}

TEST(Scenes, UnknownKeyIsLoggedAndTheSceneStays) {
    Fixture f;
    f.t.log.setRecording(true);
    f.scenes().gotoScene("a");
    f.t.frames(1);
    f.scenes().gotoScene("scripts.levels.level99", {500});
    f.t.frames(60);
    EXPECT_EQ(f.scenes().currentKey(), "a");
    // The refused key is still kept as the last request, while currentKey() stays with the running
    // scene.
    EXPECT_EQ(f.scenes().lastRequested(), "scripts.levels.level99");
    EXPECT_EQ(f.t.log.recorded().back(),
              "scene: no scene is registered under \"scripts.levels.level99\"; staying where we are");
}

TEST(Scenes, ChangeAskedForDuringAFadeLeavesNoSceneHalfAlive) {
    Fixture f;
    f.scenes().gotoScene("a");
    f.t.frames(1);
    f.journal.clear();
    f.scenes().gotoScene("b", {1000});
    // Ten of about 60 frames, so b is created but not yet entered when c is asked for.
    f.t.frames(10);
    f.scenes().gotoScene("c", {1000});
    f.t.frames(200);
    // The second change waits for the first: b gets its enter before its exit, and a is destroyed
    // before c is created.
    EXPECT_EQ(f.journal, (std::vector<std::string>{"a exit", "b create", "a destroy", "b enter", "b exit", "c create",
                                                   "b destroy", "c enter"}));
    EXPECT_EQ(f.scenes().currentKey(), "c");
    EXPECT_EQ(f.t.engine.sceneRoot().numChildren(), 1u);
}

TEST(Scenes, TouchesWaitForTheChangeToEndButKeysDoNot) {
    Fixture f;
    f.scenes().gotoScene("a");
    f.t.frames(1);
    int touches = 0, keys = 0;
    f.scenes().gotoScene("b", {1000});
    f.t.frames(1);
    auto area = f.t.engine.display().newRect(&f.scenes().current()->view(), {640, 400, 1280, 800});
    // Counts the touch and returns true in one expression, since the count is above zero once
    // raised.
    area->addTouchListener([&](const TouchEvent&) { return ++touches > 0; });
    f.t.engine.runtime().addKeyListener(kRunOwner, [&](const KeyEvent&) { return ++keys > 0; });
    f.t.engine.deliverTouch(TouchEvent::Phase::began, 0, {640, 400});
    f.t.engine.deliverKey("back", false);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(keys, 1);
    f.t.frames(60);
    f.t.engine.deliverTouch(TouchEvent::Phase::began, 0, {640, 400});
    // A count of 1, not 2, also shows that the touch sent during the fade was dropped and not
    // delivered late.
    EXPECT_EQ(touches, 1);
}

}  // namespace
