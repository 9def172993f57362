// The hall of the house, which levels 2 and 4 both play in: the areas of the room that only
// tell about themselves (with their "_2" texts in both visits), the books and the chandelier
// that are seen but not touched, and the portrait that asks the game network for its
// achievement whenever it is touched.
#pragma once

#include "engine/display.hpp"
#include "game/levels/levelTable.hpp"
#include "game/loaders/levelObject.hpp"
#include "game/toolkit/actions.hpp"

namespace game {

class GameNetworkClient;

// The level's own table with the hall's areas laid out under its objects (so that the
// level's objects take the touches where they overlap) and the information areas wired.
// The portrait is laid out but wired by portraitListener.
LevelTable inTheHall(LevelTable level);

// The portrait: every touch event on it (began, moved and ended alike) sends one unlock
// request for paintingIAP; then it gives its information.
engine::TouchListener portraitListener(GameNetworkClient& gameNetwork, const Actions& actions,
                                       const LevelObjectRef& portrait);

}  // namespace game
