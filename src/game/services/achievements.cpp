// The achievement table, the per-store identifiers and the game-network client.
#include "game/services/achievements.hpp"

#include "engine/services.hpp"

namespace game {

namespace {

// Gives each achievement its name, string keys and store identifier, and sends the unlock requests
// to the game network. The name from achievementName is the root of all the others: it ends the
// Apple identifier, keys the Google table and ends both string keys, so changing one name touches
// all of these. The client reads the device's store at each init and unlock, and m_sent counts
// requests only, so a repeated trigger sends again.
constexpr const char* kAppleStore = "apple";
constexpr const char* kGoogleStore = "google";
// The game network's names for the two services.
constexpr const char* kGameCenterProvider = "gamecenter";
constexpr const char* kGoogleProvider = "google";

}  // namespace

const char* achievementName(Achievement achievement) {
    switch (achievement) {
        case Achievement::paintingIAP: return "paintingIAP";
        case Achievement::fireproofIAP: return "fireproofIAP";
        case Achievement::memoriesIAP: return "memoriesIAP";
        case Achievement::supermanIAP: return "supermanIAP";
        case Achievement::finishedTheGameIAP: return "finishedTheGameIAP";
        case Achievement::howToPlayIAP: return "howToPlayIAP";
        case Achievement::screenCreditsIAP: return "screenCreditsIAP";
        case Achievement::startedLostLevelsIAP: return "startedLostLevelsIAP";
        case Achievement::rateappIAP: return "rateappIAP";
        case Achievement::checkedoutthegameIAP: return "checkedoutthegameIAP";
        case Achievement::sharedOnFacebookIAP: return "sharedOnFacebookIAP";
        case Achievement::sharedOnTwitterIAP: return "sharedOnTwitterIAP";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new enumerator lacks its case.
    return "";
}

std::optional<Achievement> achievementByName(std::string_view name) {
    // Searches kAchievements, not the enumeration itself: an enumerator left out of that array is
    // not found here, and init does not describe it either.
    for (Achievement a : kAchievements)
        if (name == achievementName(a)) return a;
    return std::nullopt;
}

std::string achievementIdentifier(Achievement achievement, const std::string& store, const Config& config) {
    const std::string name = achievementName(achievement);
    // An application identifier of "a.b" gives "a.b.paintingIAP". An empty one gives "" instead of
    // ".paintingIAP", so callers can test for empty.
    if (store == kAppleStore) return config.appleApplicationId.empty() ? "" : config.appleApplicationId + "." + name;
    if (store == kGoogleStore) {
        auto it = config.googleAchievementIds.find(name);
        return it == config.googleAchievementIds.end() ? "" : it->second;
    }
    return "";
}

std::string achievementTitleKey(Achievement achievement) {
    return std::string("achievementTitle_") + achievementName(achievement);
}

std::string achievementTextKey(Achievement achievement) {
    return std::string("achievementText_") + achievementName(achievement);
}

GameNetworkClient::GameNetworkClient(engine::Engine& engine, const Config& config, const StringTable& strings)
    : m_engine(engine), m_config(config), m_strings(strings) {}

void GameNetworkClient::init() {
    const std::string& store = m_engine.device().store;
    engine::GameNetwork& network = m_engine.services().gameNetwork();
    if (store == kAppleStore || store == kGoogleStore) {
        std::vector<engine::AchievementText> texts;
        // The texts are looked up anew at each init, so a language changed since the last call
        // reaches the network. An achievement without an identifier is left out of the list.
        for (Achievement a : kAchievements) {
            std::string identifier = achievementIdentifier(a, store, m_config);
            if (!identifier.empty())
                texts.push_back(
                    {identifier, m_strings.lookUp(achievementTitleKey(a)), m_strings.lookUp(achievementTextKey(a))});
        }
        network.describeAchievements(std::move(texts));
    }
    if (store == kAppleStore) {
        network.init(kGameCenterProvider, nullptr);
    } else if (store == kGoogleStore) {
        // The sign-in is asked for as if the player had chosen it; it would only fail on a
        // service that did not come up, so that waits for the next resume.
        engine::Engine& engine = m_engine;
        // The callback may run after init has returned. It captures the engine itself through the
        // reference, not this client, so the engine must outlive the callback.
        network.init(kGoogleProvider, [&engine](bool ok) {
            if (ok) engine.services().gameNetwork().login();
        });
    }
}

void GameNetworkClient::unlock(Achievement achievement) {
    const std::string& store = m_engine.device().store;
    // Tested before the identifier so that an unsupported store stays silent, while a supported
    // store that lacks an identifier leaves a line in the log.
    if (store != kAppleStore && store != kGoogleStore) return;
    const std::string identifier = achievementIdentifier(achievement, store, m_config);
    if (identifier.empty()) {
        m_engine.log().line(std::string("achievements: no ") + store + " identifier for " + achievementName(achievement)
                            + "; nothing sent");
        return;
    }
    m_engine.services().gameNetwork().unlockAchievement(identifier);
    // The first request creates the entry at 0 and raises it to 1. It counts calls made, not
    // unlocks the network confirmed.
    ++m_sent[achievement];
}

void GameNetworkClient::showAchievements() { m_engine.services().gameNetwork().showAchievements(); }

int GameNetworkClient::requestCount(Achievement achievement) const {
    // Uses find because operator[] would insert an entry and cannot be used in a const method.
    auto it = m_sent.find(achievement);
    return it == m_sent.end() ? 0 : it->second;
}

void unlockAchievement(GameNetworkClient& network, Achievement achievement) { network.unlock(achievement); }

void showAchievements(GameNetworkClient& network) { network.showAchievements(); }

}  // namespace game
