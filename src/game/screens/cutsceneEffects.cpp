// The cutscenes' particle data. Every emitter is aimed (0 up, 180 down), not drawn, looping,
// and sends out one particle type; values are in the particle library's units.
#include "game/screens/cutsceneEffects.hpp"

#include "game/content/contentFiles.hpp"

namespace game {

namespace {

using engine::BlendMode;
using engine::EmissionShape;

// Builds the cutscenes' effects as plain values; nothing is emitted here. CutsceneFrame::layEffect
// turns a returned EffectDef into live emitters and fields, and startEffect sets the emitters
// going later. Emitter positions are written unscaled, because layEffect multiplies them by
// imageMultiplier. The helpers hold what the effects share: this one varies only the rate, the
// next the name, place and direction.
constexpr engine::EmissionDef kSteadyEmission(float rate) { return {rate, 99999, 0}; }

// With an imageMultiplier of 2, an emitter given here at 900, 440 ends up at 1800, 880, so callers
// must not scale the position themselves.
engine::EmitterDef emitter(const char* name, float x, float y, float direction = 0) {
    return {.name = name, .x = x, .y = y, .direction = direction, .looping = true, .isDrawn = false};
}

}  // namespace

// Its colour change is taken per second: per frame it would turn the smoke black, and so
// invisible under the screen blend, within its first second.
engine::ParticleTypeDef emberSmoke(const char* name) {
    // The colour keeps its orange through the whole life: over 6000 ms red falls from 1 to 0.88,
    // green from 0.5 to 0.44 and blue from 0.1 to 0.04. A longer life or a faster change would
    // push blue to zero first.
    return {.name = name,
            .pictures = {content::kLevel6Smoke.path},
            .width = float(content::kLevel6Smoke.width),
            .height = float(content::kLevel6Smoke.height),
            .shape = EmissionShape::circle,
            .emissionRadius = 300,
            .velocity = 50,
            .velocityVariation = 25,
            .velocityChange = -0.5f,
            .followsEmitterDirection = false,
            .weight = -0.1f,
            .alpha = 0.25f,
            .fadeInSpeed = 0.5f,
            .fadeOutSpeed = -0.5f,
            .fadeOutDelayMs = 1500,
            .scale = 0.1f,
            .scaleVariation = 0.75f,
            .scaleInSpeed = 0.64f,
            .scaleOutSpeed = -0.01f,
            .scaleOutDelayMs = 3000,
            .rotationVariation = 360,
            .rotationChange = 30,
            .color = {1, 0.5f, 0.1f},
            .colorChange = {-0.02f, -0.01f, -0.01f},
            .lifeMs = 6000,
            .blend = BlendMode::screen};
}

EffectDef act1IntroSmoke() {
    // Particles start fully transparent, so the positive fade-in speed is what makes them visible
    // at all. The fade-out is delayed by 1400 ms, well inside the 4000 ms life, so the smoke thins
    // away before it is removed.
    engine::ParticleTypeDef smoke{.name = "Smoke",
                                  .pictures = {content::kCutsceneSmoke.path},
                                  .width = float(content::kCutsceneSmoke.width),
                                  .height = float(content::kCutsceneSmoke.height),
                                  .shape = EmissionShape::point,
                                  .emissionRadius = 300,
                                  .velocity = 150,
                                  .alpha = 0,
                                  .fadeInSpeed = 0.3f,
                                  .fadeOutSpeed = -1,
                                  .fadeOutDelayMs = 1400,
                                  .scale = 0.1f,
                                  .scaleVariation = 0.5f,
                                  .scaleInSpeed = 1.5f,
                                  .rotationVariation = 360,
                                  .rotationChange = 15,
                                  .lifeMs = 4000,
                                  .removedOutsideScreen = true,
                                  .blend = BlendMode::screen};
    return {{{emitter("E1", 900, 440), std::move(smoke), kSteadyEmission(5)}}, {}};
}

EffectDef snowyFlyingSnow() {
    // As followsEmitterDirection is off and the direction varies by 45, flakes scatter instead of
    // falling in one line. They also start at alpha 0 and depend on the fade-in to appear.
    engine::ParticleTypeDef snow{.name = "Snow",
                                 .pictures = {content::kLevel15Stars.path},
                                 .width = float(content::kLevel15Stars.width),
                                 .height = float(content::kLevel15Stars.height),
                                 .shape = EmissionShape::circle,
                                 .emissionRadius = 300,
                                 .velocity = 75,
                                 .velocityVariation = 100,
                                 .directionVariation = 45,
                                 .followsEmitterDirection = false,
                                 .weight = 0.02f,
                                 .alpha = 0,
                                 .fadeInSpeed = 0.5f,
                                 .fadeOutSpeed = -1.5f,
                                 .fadeOutDelayMs = 2000,
                                 .scale = 1,
                                 .scaleVariation = 0.5f,
                                 .scaleInSpeed = 0.25f,
                                 .rotationChange = 20,
                                 .lifeMs = 4000,
                                 .removedOutsideScreen = false,
                                 .blend = BlendMode::add};
    // No position is set here: the field goes into the effect's centredFields, and layEffect
    // places it at the middle of the content area, whatever its size.
    engine::FieldDef swirl{.kind = engine::FieldKind::vortex, .strength = 7, .radius = 400, .rotation = 125};
    return {{{emitter("E1", 600, 50, 180), std::move(snow), kSteadyEmission(10)}}, {swirl}};
}

EffectDef hellSmoke() {
    // Each emitter gets its own particle type from a separate emberSmoke call, differing only in
    // name. The closing true is scalesPictures: layEffect then multiplies the picture's width and
    // height by imageMultiplier as well, so the plumes keep their proportion to the scaled
    // positions.
    return {{
                {emitter("E1", 930, 750), emberSmoke("Smoke"), kSteadyEmission(5), true},
                {emitter("E2", 50, 750), emberSmoke("Smoke2"), kSteadyEmission(5), true},
            },
            {}};
}

}  // namespace game
