// The table is read once, on first use, from the path the build names; the generator's jobs
// then share it read-only.
#include "displayNames.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/content/stringKeys.hpp"

namespace contentgen {

const std::map<std::string, std::string>& englishTable() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> texts;
        std::ifstream in(WYLDMERE_ENGLISH_TABLE);
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_object())
            for (const auto& [key, value] : json.items())
                if (value.is_string()) texts.emplace(key, value.get<std::string>());
        return texts;
    }();
    return table;
}

std::string displayName(const std::string& key) {
    const auto& table = englishTable();
    const auto found = table.find(key);
    return found != table.end() ? found->second : key;
}

std::string lostLevelName(int lostLevel) { return displayName(game::content::lostLevelNameKey(lostLevel)); }

}  // namespace contentgen
