// Reading the configuration file.
#include "game/state/config.hpp"

#include <nlohmann/json.hpp>

#include "engine/boundedJson.hpp"

namespace game {

namespace {

// Leaves `out` as it was when the member is absent or is not a string, so the default of the
// Config member stands. Nothing is converted: a number such as 5 where a text belongs counts as
// absent, and no console line tells of it.
void readText(const nlohmann::json& object, const char* member, std::string& out) {
    auto it = object.find(member);
    if (it != object.end() && it->is_string()) out = it->get<std::string>();
}

// {"appleId": "...", "androidStores": ["google", ...]}: the stores are allowed, no
// application is named in them.
void readStoreIds(const nlohmann::json& object, const char* member, engine::StoreIds& out) {
    auto it = object.find(member);
    if (it == object.end() || !it->is_object()) return;
    // Read before the store list is looked at, so that an entry with a missing or malformed
    // "androidStores" still yields its Apple id.
    readText(*it, "appleId", out.appleId);
    auto stores = it->find("androidStores");
    if (stores == it->end() || !stores->is_array()) return;
    for (const nlohmann::json& store : *stores)
        if (store.is_string()) out.androidStores.push_back({store.get<std::string>(), ""});
}

}  // namespace

std::optional<Config> parseConfig(const std::string& text) {
    engine::BoundedJson parsed = engine::parseBoundedJson(text);
    // Both conditions come before the first member look-up: a text such as "[]" is sound JSON but
    // has no members to find, and gives nullopt like a broken one. Past this point a wrong member
    // costs only itself, never the whole configuration.
    if (!parsed.ok() || !parsed.value.is_object()) return std::nullopt;
    const nlohmann::json& json = parsed.value;
    Config config;
    readText(json, "walkthroughUrl", config.walkthroughUrl);
    readText(json, "facebookPageUrl", config.facebookPageUrl);
    readText(json, "twitterPageUrl", config.twitterPageUrl);
    readText(json, "storePageUrl", config.storePageUrl);
    readText(json, "creditsThanksUrl", config.creditsThanksUrl);
    readText(json, "creditsMakerUrl", config.creditsMakerUrl);
    readStoreIds(json, "thisGame", config.thisGame);
    readStoreIds(json, "otherGame", config.otherGame);
    readText(json, "appleApplicationId", config.appleApplicationId);
    readText(json, "facebookAppId", config.facebookAppId);
    auto ids = json.find("googleAchievementIds");
    // Each pair is judged alone, so one id that is not a text is left out while its neighbours are
    // kept.
    if (ids != json.end() && ids->is_object())
        for (const auto& [name, id] : ids->items())
            if (id.is_string()) config.googleAchievementIds[name] = id.get<std::string>();
    return config;
}

Config loadConfig(engine::FileSystem& files, engine::Log& log) {
    const std::string path = files.contentPath(kConfigFile);
    engine::FileRead read = files.read(path, kMaxConfigBytes);
    // An empty optional can come from a failed read or from a refused text. `read.ok()` is asked
    // again below to tell the two apart, so that the console line names the right reason.
    std::optional<Config> config = read.ok() ? parseConfig(read.text) : std::nullopt;
    if (config) return *config;
    const std::string problem = read.ok() ? "is not a JSON object nested at most "
                                                + std::to_string(engine::kMaxJsonDepth) + " levels"
                                          : engine::fileReadProblem(read, kMaxConfigBytes);
    log.line("config: " + path + " " + problem + "; every address and identifier is empty");
    return {};
}

}  // namespace game
