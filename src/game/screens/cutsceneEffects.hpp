// The particle effects of the story cutscenes, as the data the game hands to the particle
// library: the chimney smoke of the opening act, the snow of the flight over the winter
// wood, and the embers' smoke that rises at both lower corners of the ending.
#pragma once

#include "game/screens/cutsceneFrame.hpp"

namespace game {

// "screens.act1Intro": smoke that rises from one point and spreads as it fades.
EffectDef act1IntroSmoke();
// "screens.snowyFlying": additive snow from near the top edge, swirled by a vortex about the
// centre of the screen.
EffectDef snowyFlyingSnow();
// "screens.storyHell": two identical plumes of orange smoke, at the lower right and left.
EffectDef hellSmoke();

// The smoke of the fire, which the burning kitchen and the ending share: it leaves slowly,
// brakes to a hover and is lifted, growing and turning, in the colour of embers.
engine::ParticleTypeDef emberSmoke(const char* name);

}  // namespace game
