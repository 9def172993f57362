// The game's configuration, read from "config.json" in the content folder at start-up:
// the addresses and identifiers that tie the game to its stores, social pages and game
// network. None of it is logic; a missing or broken file leaves every value empty.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"

namespace game {

inline constexpr const char* kConfigFile = "config.json";
inline constexpr size_t kMaxConfigBytes = size_t(1) << 20;  // it holds a few addresses

struct Config {
    std::string walkthroughUrl;   // the main menu's walkthrough page
    std::string facebookPageUrl;  // the maker's page on each social network
    std::string twitterPageUrl;
    std::string storePageUrl;                                 // this game's store page: the link of every social post
    std::string creditsThanksUrl;                             // the credits' links: the page of those thanked ...
    std::string creditsMakerUrl;                              // ... and the maker's page
    engine::StoreIds thisGame;                                // the store popup of the rate control
    engine::StoreIds otherGame;                               // the store popup of the maker's other game
    std::string appleApplicationId;                           // reverse-domain; Apple achievement ids extend it
    std::map<std::string, std::string> googleAchievementIds;  // achievement name to Google's id
    std::string facebookAppId;                                // install reporting
};

// The configuration a JSON text holds, members that are absent or of the wrong kind left
// empty; nullopt when the text is not a JSON object or nests deeper than engine::kMaxJsonDepth.
std::optional<Config> parseConfig(const std::string& text);
// Reads "config.json" from the content folder; a missing, too large or broken file gives the
// empty configuration and one console line.
Config loadConfig(engine::FileSystem& files, engine::Log& log);

}  // namespace game
