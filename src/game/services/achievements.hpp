// The twelve achievements and the game-network client that reports them. The game keeps no
// record of what is unlocked: every trigger sends one unlock request to the game network of
// the store the build targets, and the network keeps the state and shows its banner.
// Apple's identifier is the application's identifier, a point and the name; Google's comes
// from the configuration's table; other stores get nothing.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "game/state/config.hpp"
#include "game/state/stringTable.hpp"

namespace game {

enum class Achievement {
    paintingIAP,
    fireproofIAP,
    memoriesIAP,
    supermanIAP,
    finishedTheGameIAP,
    howToPlayIAP,
    screenCreditsIAP,
    startedLostLevelsIAP,
    rateappIAP,
    checkedoutthegameIAP,
    sharedOnFacebookIAP,
    sharedOnTwitterIAP,
};

inline constexpr std::array kAchievements = {
    Achievement::paintingIAP,          Achievement::fireproofIAP,         Achievement::memoriesIAP,
    Achievement::supermanIAP,          Achievement::finishedTheGameIAP,   Achievement::howToPlayIAP,
    Achievement::screenCreditsIAP,     Achievement::startedLostLevelsIAP, Achievement::rateappIAP,
    Achievement::checkedoutthegameIAP, Achievement::sharedOnFacebookIAP,  Achievement::sharedOnTwitterIAP,
};

// The achievement's name, which is also the last part of its Apple identifier.
const char* achievementName(Achievement achievement);
// The achievement of that name; nullopt for any other text.
std::optional<Achievement> achievementByName(std::string_view name);
// The identifier the store's game network knows the achievement by; "" for a store other
// than "apple" and "google", and when the configuration lacks what the store needs.
std::string achievementIdentifier(Achievement achievement, const std::string& store, const Config& config);
// The string keys of the title and the line that the game network shows for the achievement:
// "achievementTitle_paintingIAP", "achievementText_paintingIAP".
std::string achievementTitleKey(Achievement achievement);
std::string achievementTextKey(Achievement achievement);

// The game network as the game uses it: created once at start-up, initialised when the
// application starts and on every resume, asked to unlock and to show its view.
class GameNetworkClient {
public:
    GameNetworkClient(engine::Engine& engine, const Config& config, const StringTable& strings);

    // Google: initialises Google's service and asks for a sign-in once it has come up.
    // Apple: initialises Game Center. Other stores: nothing. Either network is told the
    // titles and lines of the achievements, in the selected language.
    void init();
    // Sends one unlock request, or nothing for a store without an identifier.
    void unlock(Achievement achievement);
    // Opens the network's own achievements view.
    void showAchievements();
    // Unlock requests sent so far for the achievement.
    int requestCount(Achievement achievement) const;

private:
    engine::Engine& m_engine;
    const Config& m_config;
    const StringTable& m_strings;
    std::map<Achievement, int> m_sent;
};

// The trigger every scene calls: one unlock request for the achievement.
void unlockAchievement(GameNetworkClient& network, Achievement achievement);
// Opens the game network's achievements view.
void showAchievements(GameNetworkClient& network);

}  // namespace game
