// Recommending the game on the two social networks from the in-level menus: each button
// opens the platform's compose dialog filled with a message from the string tables, the
// game's picture (content::kSharePicture) and its store page, and the achievement follows
// only a post that was sent.
#pragma once

#include "engine/button.hpp"
#include "engine/display.hpp"

namespace game {

struct GameContext;

// Release handler of the "facebook" menu button; the event is ignored.
void showDialog_onRelease(GameContext& context, const engine::ButtonEvent& event);
// Release handler of the "twitter" menu button; the event is ignored.
void showTwitter_onRelease(GameContext& context, const engine::ButtonEvent& event);
// The menus' two share buttons, "twitter" in the bottom right corner of the menu background
// (70 by 70 times imageMultiplier, 55 in from its edges) and "facebook" beside it.
void addShareButtons(GameContext& context, engine::Group& parent);

}  // namespace game
