// The hall's areas, shared by levels 2 and 4, and the portrait's achievement.
#include "game/levels/hall.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/context/runParts.hpp"
#include "game/services/achievements.hpp"

namespace game {

namespace {

// Constant-initialised, since the levels build their tables from them before main.

// What the hall's furniture says when touched.
constexpr std::array<const char*, 6> kInformationAreas = {"toyhorseArea", "medicineboxArea", "upstairsDoorArea",
                                                          "balconyArea",  "stairwayArea",    "vaseArea"};

// Shown in the room without a handler: a touch on them pans the room like the background.
constexpr std::array<const char*, 2> kQuietAreas = {"booksArea", "chandelierArea"};

constexpr const char* kPortrait = "portraitArea";

}  // namespace

LevelTable inTheHall(LevelTable level) {
    std::vector<Placement> layout;
    for (const char* id : kQuietAreas) layout.push_back(inRoom(id));
    for (const char* id : kInformationAreas) layout.push_back(inRoom(id));
    layout.push_back(inRoom(kPortrait));
    layout.insert(layout.end(), std::make_move_iterator(level.layout.begin()),
                  std::make_move_iterator(level.layout.end()));
    level.layout = std::move(layout);
    for (const char* id : kInformationAreas) level.wiring.push_back({id, Handler::giveInformation});
    return level;
}

engine::TouchListener portraitListener(GameNetworkClient& gameNetwork, const Actions& actions,
                                       const LevelObjectRef& portrait) {
    return [&gameNetwork, actions, portrait](const engine::TouchEvent& event) {
        unlockAchievement(gameNetwork, Achievement::paintingIAP);
        return actions.giveInformation(event, portrait);
    };
}

}  // namespace game
