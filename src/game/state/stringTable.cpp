// Loading the language list and its tables, selecting a language, looking keys up.
#include "game/state/stringTable.hpp"

#include <optional>

namespace game {

namespace {

constexpr const char* kTableExtension = ".txt";

// The JSON a content file holds; null when the file is missing or is not JSON.
nlohmann::json readJson(engine::FileSystem& files, const std::string& relative) {
    std::optional<std::string> text = files.readFile(files.contentPath(relative));
    if (!text) return nullptr;
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

}  // namespace

StringTable::StringTable(engine::Log& log) : m_log(log) {}

void StringTable::loadAll(engine::FileSystem& files) {
    m_languages.clear();
    m_current = nullptr;
    m_currentName.clear();
    m_list = readJson(files, kLanguageListFile);
    if (!m_list.is_object()) {
        m_log.line(std::string("strings: error: the language list ") + kLanguageListFile
                   + " is missing or unreadable; every text reads \"" + kNoString + "\"");
        m_list = nullptr;
        m_current = &m_noTexts;
        return;
    }
    auto languages = m_list.find("languages");
    if (languages != m_list.end() && languages->is_array()) {
        for (const nlohmann::json& entry : *languages) {
            if (!entry.is_string()) continue;
            const std::string name = entry.get<std::string>();
            nlohmann::json table = readJson(files, name + kTableExtension);
            if (!table.is_object()) {
                m_log.line("strings: the table of " + name + " is missing or not a JSON object; skipped");
                continue;
            }
            m_languages[name] = std::move(table);
        }
    } else {
        m_log.line(std::string("strings: the language list ") + kLanguageListFile + " names no languages");
    }
    auto fallback = m_list.find("default");
    if (fallback == m_list.end()) {
        m_log.line(std::string("strings: the language list ") + kLanguageListFile + " has no default language");
    } else if (fallback->is_string()) {
        selectLanguage(fallback->get<std::string>());
    } else {
        m_log.line(std::string("strings: the default language of ") + kLanguageListFile + " is not a name");
    }
}

bool StringTable::selectLanguage(const std::string& name) {
    auto it = m_languages.find(name);
    if (it == m_languages.end()) {
        m_log.line("strings: no table of the language " + name + " was loaded; the language stays "
                   + (m_currentName.empty() ? std::string("unselected") : m_currentName));
        return false;
    }
    m_current = &it->second;
    m_currentName = name;
    return true;
}

std::string StringTable::lookUp(const std::string& key) const {
    if (!m_current) {
        m_log.line("strings: \"" + key + "\" asked for before a language was selected");
        return "";
    }
    auto it = m_current->find(key);
    if (it == m_current->end() || !it->is_string()) return kNoString;
    return it->get<std::string>();
}

}  // namespace game
