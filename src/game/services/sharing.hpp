// Recommending the game on the two social networks from the in-level menus: each button
// opens the platform's compose dialog filled with a message from the string tables, the
// game's picture (content::kSharePicture) and its store page, and the achievement follows
// only a post that was sent.
#pragma once

#include "engine/button.hpp"
#include "engine/display.hpp"
#include "engine/engine.hpp"
#include "game/services/achievements.hpp"
#include "game/state/config.hpp"
#include "game/state/layout.hpp"
#include "game/state/stringTable.hpp"

namespace game {

// What sharing uses of the run: the engine's social panel, the message texts, the store
// page, the network that records a sent post and the layout of the buttons. All of it
// lives for the whole run.
struct SharingParts {
    engine::Engine& engine;
    const StringTable& strings;
    const Config& config;
    GameNetworkClient& gameNetwork;
    Layout layout;
};

// Release handler of the "facebook" menu button; the event is ignored.
void showDialog_onRelease(const SharingParts& parts, const engine::ButtonEvent& event);
// Release handler of the "twitter" menu button; the event is ignored.
void showTwitter_onRelease(const SharingParts& parts, const engine::ButtonEvent& event);
// The menus' two share buttons, "twitter" in the bottom right corner of the menu background
// (70 by 70 times imageMultiplier, 55 in from its edges) and "facebook" beside it.
void addShareButtons(const SharingParts& parts, engine::Group& parent);

}  // namespace game
