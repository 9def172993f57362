// Particle effects through the engine's own frame and draw list: emission clock, life and
// fades, motion and fields, removal off screen, colours in both scales, blending, zoomed
// groups, auto-destroy, release with the tree or the owning scene, and seeded repeatability.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/particles.hpp"
#include "fakePlatform.hpp"

using namespace engine;
using enginetest::TestEngine;

namespace {

// The middle of the 1280 by 800 content, far enough from the edges that most effects here stay on
// screen.
constexpr float kX = 640;
constexpr float kY = 400;
// In milliseconds, more than eleven days, so no test outlasts it.
constexpr double kForever = 1e9;

// A 10 by 10 dot that lives long, keeps its look and stays where it is born.
ParticleTypeDef dot() {
    ParticleTypeDef t;
    t.name = "Dot";
    t.pictures = {"images/dot.png"};
    t.width = t.height = 10;
    t.lifeMs = kForever;
    return t;
}

// Exactly one particle, born in the first frame after start().
constexpr EmissionDef kOne{.rate = 1, .durationMs = 100};

struct Effects {
    TestEngine t;
    // Declared after the engine because its initializer uses it; swapping the two would use an
    // engine not yet built.
    std::shared_ptr<Group> layer = t.engine.display().newGroup(&t.engine.sceneRoot());

    explicit Effects(uint64_t seed = 1) : t(EngineDef{.seed = seed}) {}
    // Starting emits nothing by itself: the first particle comes with the next frame. Callers may
    // ignore the result, since the layer keeps the emitter alive.
    std::shared_ptr<ParticleEmitter> emitter(ParticleTypeDef type, EmissionDef emission,
                                             const EmitterDef& def = {.x = kX, .y = kY}) {
        auto e = t.engine.particles().newEmitter(layer.get(), kRunOwner, def);
        e->attach(std::move(type), emission);
        e->start();
        return e;
    }
    std::vector<DrawQuad> quads() {
        std::vector<DrawQuad> out;
        t.engine.buildDrawList(out);
        return out;
    }
    // Centre of the only particle, in window pixels (the same as content units here).
    Vec2 only() {
        // A fatal ASSERT cannot be used in a function that returns a value, so the count is
        // checked with EXPECT and an empty list returns early, before the first quad is read.
        auto q = quads();
        EXPECT_EQ(q.size(), 1u);
        if (q.empty()) return {};
        return {q[0].dst.x + q[0].dst.width / 2, q[0].dst.y + q[0].dst.height / 2};
    }
};

TEST(Particles, EmissionWaitsForItsDelayThenFollowsTheRate) {
    struct Case {
        const char* name;
        EmissionDef emission;
        int silentFrames;  // nothing is out after these
        int laterFrames;   // from then on
        double expected;   // particles out after silentFrames + laterFrames (within one)
    };
    // The expected count is the rate times the seconds run, plus the one that leaves at once: 5 a
    // second over 120 frames, or 2 s, is 10 and 1 more. The last case runs 3 s, but its births end
    // after the first.
    const Case cases[] = {
        {"at once, 16 a second", {.rate = 16}, 0, 60, 17},
        {"after a 5000 ms delay, 5 a second", {.rate = 5, .delayMs = 5000}, 300, 120, 11},
        {"for its 1000 ms duration only", {.rate = 10, .durationMs = 1000}, 0, 180, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Effects f;
        auto e = f.emitter(dot(), c.emission);
        f.t.frames(c.silentFrames);
        EXPECT_EQ(e->particleCount(), 0u);
        f.t.frames(1);
        EXPECT_EQ(e->particleCount(), 1u);  // the first one leaves as soon as emission begins
        // One frame less, as the single frame above is already part of laterFrames. The tolerance
        // of one allows for a birth that falls right at the end of the count.
        f.t.frames(c.laterFrames - 1);
        EXPECT_NEAR(double(e->particleCount()), c.expected, 1.0);
    }
}

TEST(Particles, ParticleGoesWhenItsLifeIsOver) {
    Effects f;
    ParticleTypeDef t = dot();
    t.lifeMs = 1000;
    auto e = f.emitter(t, kOne);
    f.t.frames(60);  // born in the first, 59 frames old
    EXPECT_EQ(e->particleCount(), 1u);
    // This frame brings its age to 60 frames, the full 1000 ms, and it goes in that same frame.
    f.t.frames(1);
    EXPECT_EQ(e->particleCount(), 0u);
}

TEST(Particles, FadeInThenOutAfterTheDelay) {
    // The flame's settings: from 0 up 3 a second, from 500 ms down 3 a second.
    ParticleTypeDef t = dot();
    t.alpha = 0;
    t.fadeInSpeed = 3;
    t.fadeOutSpeed = -3;
    t.fadeOutDelayMs = 500;
    t.lifeMs = 2000;
    struct Point {
        int age;                     // frames
        std::optional<float> alpha;  // none: gone
    };
    // At 60 frames a second, age 6 is 100 ms and gives 0.3, and age 24 would give 1.2 but is held
    // at 1. The fall starts at 500 ms, so age 36, 600 ms, gives 1 - 0.3. At 850 ms it has passed
    // zero, and the particle is gone with over a second of life left.
    const Point curve[] = {{6, 0.3f}, {15, 0.75f}, {24, 1.0f}, {36, 0.7f}, {48, 0.1f}, {51, std::nullopt}};
    Effects f;
    auto e = f.emitter(t, kOne);
    // The frame of the birth; ages count from here, so the particle is now at age 0.
    f.t.frames(1);
    int age = 0;
    for (const Point& p : curve) {
        SCOPED_TRACE(p.age);
        // The ages in the table are totals, so just the difference from the point before is run.
        f.t.frames(p.age - age);
        age = p.age;
        auto q = f.quads();
        if (!p.alpha) {
            EXPECT_EQ(e->particleCount(), 0u);  // faded out before its life is over
            continue;
        }
        ASSERT_EQ(q.size(), 1u);
        EXPECT_NEAR(q[0].tint.a, *p.alpha, 1e-3);
    }
}

TEST(Particles, SpeedVelocityChangeAndWeightMoveParticles) {
    struct Case {
        const char* name;
        float direction, velocity, velocityChange, weight;
        Vec2 moved;  // after one second
    };
    // Direction 0 is up and 90 is right. A velocity is in units a second, but its change and the
    // weight are added once a frame, before the move. Braking from 60 by 2 gives 58, 56 and so on
    // down to 0, a sum of 870, over 60 is 14.5. Weight 1 gives 1 + 2 + ... + 60 = 1830, over 60 is
    // 30.5.
    const Case cases[] = {
        {"along the aim at its speed", 90, 60, 0, 0, {60, 0}},
        {"a negative change brakes to a standstill, never back", 0, 60, -2, 0, {0, -14.5f}},
        {"weight pulls down", 0, 0, 0, 1, {0, 30.5f}},
        {"a negative weight lifts", 0, 0, 0, -0.1f, {0, -3.05f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Effects f;
        ParticleTypeDef t = dot();
        t.velocity = c.velocity;
        t.velocityChange = c.velocityChange;
        t.weight = c.weight;
        f.emitter(t, kOne, {.x = kX, .y = kY, .direction = c.direction});
        // One frame for the birth and 60 that move it, which makes the full second of the table.
        f.t.frames(61);
        Vec2 at = f.only();
        EXPECT_NEAR(at.x - kX, c.moved.x, 1e-2);
        EXPECT_NEAR(at.y - kY, c.moved.y, 1e-2);
    }
}

TEST(Particles, VortexPushesAlongTheTurnedLineFromItsCentre) {
    struct Case {
        float rotation;
        Vec2 moved;  // in the first frame, at a quarter of the radius from the centre
    };
    // 0.75 of the strength of 1 (a unit a second gained), for one frame.
    const float step = 0.75f / 60;
    // The particle is to the right of the centre, so with no rotation the push is to the right,
    // away from it. Turning by 90 makes it down, since y grows downwards, and 180 sends it back
    // towards the centre.
    const Case cases[] = {{0, {step, 0}}, {90, {0, step}}, {180, {-step, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        Effects f;
        // The centre is 100 away with a radius of 400, and the push weakens with distance: 1 - 100
        // / 400 leaves 0.75 of the strength.
        f.t.engine.particles().addField(
            kRunOwner, {.position = {kX - 100, kY}, .strength = 1, .radius = 400, .rotation = c.rotation});
        f.emitter(dot(), kOne);
        f.t.frames(2);
        Vec2 at = f.only();
        // The expected step is just 0.0125, and floats near 640 are about 0.00006 apart, so the
        // tolerance is close to the finest that can be asked.
        EXPECT_NEAR(at.x - kX, c.moved.x, 1e-4);
        EXPECT_NEAR(at.y - kY, c.moved.y, 1e-4);
    }
}

TEST(Particles, EmissionShapesPlaceBirthsAroundTheEmitter) {
    struct Case {
        const char* name;
        EmissionShape shape;
        bool facesEmitter;
        int frames;
        float nearest, farthest;  // distances from the emitter
    };
    // In the last case a second frame moves the particles by 60 / 60 = 1, from 50 to 51. Had they
    // followed the emitter's aim to the right instead, those born on the left would have come
    // nearer.
    const Case cases[] = {
        {"point", EmissionShape::point, false, 1, 0, 0},
        {"on the circle", EmissionShape::circle, false, 1, 50, 50},
        {"inside the disc", EmissionShape::disc, false, 1, 0, 50},
        {"facing the emitter: straight outward", EmissionShape::circle, true, 2, 51, 51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Effects f;
        ParticleTypeDef t = dot();
        t.shape = c.shape;
        t.emissionRadius = 50;
        t.facesEmitter = c.facesEmitter;
        t.velocity = c.facesEmitter ? 60 : 0;
        // Forty births in the first frame; the emitter aims to the right.
        f.emitter(t, {.rate = 40 * 60, .durationMs = 1000.0 / 60}, {.x = kX, .y = kY, .direction = 90});
        f.t.frames(c.frames);
        auto quads = f.quads();
        ASSERT_GE(quads.size(), 40u);
        float nearest = 1e9f, farthest = 0;
        for (auto& q : quads) {
            float d = std::hypot(q.dst.x + q.dst.width / 2 - kX, q.dst.y + q.dst.height / 2 - kY);
            nearest = std::min(nearest, d);
            farthest = std::max(farthest, d);
        }
        // Places in the disc are random, so its two distances get wide margins: some birth in the
        // inner half, and some within 10 of the rim. The check after these holds the rim itself as
        // a firm limit.
        EXPECT_NEAR(nearest, c.nearest, c.shape == EmissionShape::disc ? 25 : 1e-2);
        EXPECT_NEAR(farthest, c.farthest, c.shape == EmissionShape::disc ? 10 : 1e-2);
        EXPECT_LE(farthest, c.farthest + 1e-2);
    }
}

TEST(Particles, RemovedOnceWhollyOutsideTheScreenWhenAsked) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        Effects f;
        ParticleTypeDef t = dot();
        t.velocity = 600;  // straight up from near the top edge
        t.removedOutsideScreen = removed;
        auto e = f.emitter(t, kOne, {.x = kX, .y = 50});
        f.t.frames(5);  // 40 units up: still on screen
        EXPECT_EQ(e->particleCount(), 1u);
        // At 10 units a frame it is now far above the top. With removal off it must still be
        // counted, which shows that leaving the screen does not end a particle by itself.
        f.t.frames(60);
        EXPECT_EQ(e->particleCount(), removed ? 0u : 1u);
    }
}

TEST(Particles, ColoursInEitherScale) {
    struct Case {
        const char* name;
        Rgb color, change;
        Color expected;  // after one second
    };
    // The scale is settled for the colour and for its change separately: the third case starts in
    // 0..1 and changes in 0..255. In the last, 0.5 + 0.8 is held at 1 and 0.1 - 0.5 at 0.
    const Case cases[] = {
        {"start colour in 0..255", {255, 255, 150}, {0, 0, 0}, {1, 1, 150 / 255.0f, 1}},
        {"start colour in 0..1", {1, 1, 150 / 255.0f}, {0, 0, 0}, {1, 1, 150 / 255.0f, 1}},
        {"change in 0..255 a second",
         {1, 1, 1},
         {-20, -75, -75},
         {1 - 20 / 255.0f, 1 - 75 / 255.0f, 1 - 75 / 255.0f, 1}},
        {"change in 0..1 a second", {1, 0.5f, 0.1f}, {-0.02f, -0.01f, -0.01f}, {0.98f, 0.49f, 0.09f, 1}},
        {"kept within 0..1", {1, 0.5f, 0.1f}, {-0.5f, 0.8f, -0.5f}, {0.5f, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Effects f;
        ParticleTypeDef t = dot();
        t.color = c.color;
        t.colorChange = c.change;
        f.emitter(t, kOne);
        f.t.frames(61);
        auto q = f.quads();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_NEAR(q[0].tint.r, c.expected.r, 1e-3);
        EXPECT_NEAR(q[0].tint.g, c.expected.g, 1e-3);
        EXPECT_NEAR(q[0].tint.b, c.expected.b, 1e-3);
    }
}

TEST(Particles, BlendModeAndPicturesReachTheDrawList) {
    for (BlendMode blend : {BlendMode::normal, BlendMode::add, BlendMode::screen}) {
        Effects f;
        ParticleTypeDef t = dot();
        t.blend = blend;
        t.pictures = {"images/flame1.png", "images/flame2.png"};
        // Twenty births in one frame, enough for both pictures to turn up; the seed is fixed, so
        // the mix is the same on every run.
        f.emitter(t, {.rate = 60 * 20, .durationMs = 1000.0 / 60});
        f.t.frames(1);
        auto quads = f.quads();
        ASSERT_GE(quads.size(), 20u);
        // Asking the renderer for a picture by name gives the id that the quads carry.
        const TextureId one = f.t.fake.renderer.texture("images/flame1.png").id;
        const TextureId two = f.t.fake.renderer.texture("images/flame2.png").id;
        bool sawOne = false, sawTwo = false;
        for (auto& q : quads) {
            EXPECT_EQ(q.blend, blend);
            sawOne = sawOne || q.texture == one;
            sawTwo = sawTwo || q.texture == two;
        }
        EXPECT_TRUE(sawOne && sawTwo);
    }
}

TEST(Particles, PicturesOfAnAttachedTypeAreAskedForAheadBeforeAnyParticleShows) {
    Effects f;
    // Made by hand, since the helper would also start the emitter, and the point is that attaching
    // alone asks for the pictures.
    auto e = f.t.engine.particles().newEmitter(f.layer.get(), kRunOwner, {.x = kX, .y = kY});
    ParticleTypeDef t = dot();
    t.pictures = {"images/flame1.png", "images/flame2.png"};
    e->attach(t, kOne);
    EXPECT_EQ(f.t.fake.renderer.prefetched, (std::vector<std::string>{"images/flame1.png", "images/flame2.png"}));
    EXPECT_TRUE(f.t.fake.renderer.textures.empty());  // nothing decoded before it is drawn
}

TEST(Particles, ZoomedAndPannedGroupScalesAndMovesTheQuads) {
    Effects f;
    f.layer->xScale = f.layer->yScale = 2;
    f.layer->x = 100;
    f.layer->alpha = 0.5f;
    // A flame of 192 held at its foot (175 from its top), at half size.
    ParticleTypeDef t = dot();
    t.width = t.height = 192;
    t.referenceY = 175;
    t.scale = 0.5f;
    f.emitter(t, kOne, {.x = 200, .y = 100});
    f.t.frames(1);
    auto q = f.quads();
    ASSERT_EQ(q.size(), 1u);
    // 192 at the particle's scale of 0.5 and the group's of 2 is 192 again.
    EXPECT_FLOAT_EQ(q[0].dst.width, 192);
    EXPECT_FLOAT_EQ(q[0].dst.height, 192);
    EXPECT_FLOAT_EQ(q[0].dst.x + q[0].dst.width / 2, 100 + 200 * 2);
    // The particle is held 175 from its top, and its middle is at 96, so the middle lies 79 above
    // the emitter. Half size and the group's 2 cancel out: 200 - 79 = 121.
    EXPECT_FLOAT_EQ(q[0].dst.y + q[0].dst.height / 2, 100 * 2 - (175 - 96) * 0.5f * 2);
    EXPECT_FLOAT_EQ(q[0].tint.a, 0.5f);
}

TEST(Particles, AutoDestroyedOnceTheDurationIsOverAndTheLastParticleGone) {
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping);
        Effects f;
        ParticleTypeDef t = dot();
        t.lifeMs = 300;
        auto e = f.emitter(t, {.rate = 10, .durationMs = 500},
                           {.x = kX, .y = kY, .looping = looping, .autoDestroy = true});
        // The helper's pointer is dropped next, so nothing in the test keeps the emitter alive and
        // the weak pointer shows whether the engine has let go of it.
        std::weak_ptr<ParticleEmitter> watched = e;
        e.reset();
        // Emission ends at 500 ms, frame 30, and the last births live 300 ms, or 18 frames, more.
        // Frame 40 is inside that tail and frame 60 well after it.
        f.t.frames(40);  // emission over, particles still out
        EXPECT_EQ(f.layer->numChildren(), 1u);
        f.t.frames(20);
        EXPECT_EQ(f.layer->numChildren(), looping ? 1u : 0u);
        EXPECT_EQ(watched.expired(), !looping);
        EXPECT_EQ(f.t.engine.particles().emitterCount(), looping ? 1u : 0u);
    }
}

TEST(Particles, EmitterTakenOutOfTheTreeStopsAndLosesItsParticles) {
    Effects f;
    auto e = f.emitter(dot(), {.rate = 30});
    f.t.frames(30);
    EXPECT_GT(e->particleCount(), 10u);
    // The test's own pointer keeps the emitter alive, so it can still be asked for its state and
    // put back later.
    e->removeSelf();
    f.t.frames(1);
    EXPECT_EQ(e->particleCount(), 0u);
    EXPECT_FALSE(e->isRunning());
    f.layer->insert(e);  // back in the tree, but it stays stopped until started again
    f.t.frames(30);
    EXPECT_EQ(e->particleCount(), 0u);
}

// A cutscene-like scene with one emitter in its view and one in the overlay, both its own.
class SmokeScene : public Scene {
public:
    SmokeScene(Engine& engine, std::shared_ptr<ParticleEmitter>& held, std::weak_ptr<ParticleEmitter>& inView)
        : m_engine(engine), m_held(held), m_inView(inView) {}
    void create(const std::any&) override {
        // The view goes away with the scene, but the overlay belongs to the engine and stays. The
        // emitter there can be released just through its owner, which is why both are made with
        // the scene's owner and not kRunOwner.
        for (Group* parent : {&view(), &m_engine.overlay()}) {
            auto e = m_engine.particles().newEmitter(parent, owner(),
                                                     {.name = "E1", .x = kX, .y = kY, .looping = true});
            e->attach(dot(), {.rate = 30, .durationMs = 99999});
            e->start();
            // The one in the view is watched weakly, to see it freed; the other is held, to see
            // that it is emptied even while someone still has it.
            if (parent == &view())
                m_inView = e;
            else
                m_held = e;
        }
    }

private:
    // References into the test's own variables, so that the pointers can still be looked at once
    // the scene is gone.
    Engine& m_engine;
    std::shared_ptr<ParticleEmitter>& m_held;
    std::weak_ptr<ParticleEmitter>& m_inView;
};

TEST(Particles, LeavingTheSceneReleasesItsEmitters) {
    // These come before the engine so that they are destroyed after it and the scene that refers
    // to them.
    std::shared_ptr<ParticleEmitter> held;
    std::weak_ptr<ParticleEmitter> inView;
    TestEngine t;
    t.engine.scenes().registerScene("smoke", [&] { return std::make_unique<SmokeScene>(t.engine, held, inView); });
    t.engine.scenes().registerScene("quiet", [] { return std::make_unique<Scene>(); });
    t.engine.scenes().gotoScene("smoke");
    t.frames(30);
    ASSERT_TRUE(held);
    EXPECT_GT(held->particleCount(), 10u);
    EXPECT_EQ(t.engine.particles().emitterCount(), 2u);

    t.engine.scenes().gotoScene("quiet");
    // The change of scene is complete after this one frame.
    t.frames(1);
    EXPECT_TRUE(inView.expired());
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_EQ(held->particleCount(), 0u);
    EXPECT_EQ(t.engine.particles().emitterCount(), 0u);
    t.frames(30);
    EXPECT_EQ(held->particleCount(), 0u);  // never moved on again
    std::vector<DrawQuad> quads;
    t.engine.buildDrawList(quads);
    EXPECT_TRUE(quads.empty());
}

TEST(Particles, SameSeedSameEffect) {
    // Smoke with every random setting in use.
    ParticleTypeDef t = dot();
    t.pictures = {"a.png", "b.png", "c.png"};
    t.shape = EmissionShape::disc;
    t.emissionRadius = 300;
    t.velocity = 50;
    t.velocityVariation = 25;
    t.directionVariation = 45;
    t.alphaVariation = 0.5f;
    t.alpha = 0.25f;
    t.scaleVariation = 0.75f;
    t.rotationVariation = 360;
    t.rotationChange = 30;
    // A fresh engine for each call, so that no random draws are left over from the run before.
    auto run = [&](uint64_t seed) {
        Effects f(seed);
        f.emitter(t, {.rate = 20});
        f.t.frames(90);
        std::vector<float> seen;
        // Lists are compared exactly, so the number of particles, their order and each value taken
        // here must agree.
        for (auto& q : f.quads())
            seen.insert(seen.end(), {float(q.texture), q.dst.x, q.dst.y, q.dst.width, q.angleDeg, q.tint.a});
        return seen;
    };
    EXPECT_EQ(run(7), run(7));
    // Without this, an effect that ignored its seed would pass the line above.
    EXPECT_NE(run(7), run(8));
}

}  // namespace
