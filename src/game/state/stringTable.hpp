// The string tables: every text the player reads is named by a key and looked up here in
// the selected language. The language list "language.txt" in the content folder names
// the languages to load; a language's name is also the path of its table, relative to the
// content folder, without ".txt". Each table is a JSON object from keys to texts.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/platform.hpp"

namespace game {

inline constexpr const char* kLanguageListFile = "language.txt";
inline constexpr const char* kEnglish = "translations/english";
inline constexpr const char* kNoString = "NO STRING";  // a key that the current table lacks
// The tables are tens of kilobytes; a file past this bound is no table of the game's.
inline constexpr size_t kMaxContentTextBytes = size_t(4) << 20;

class StringTable {
public:
    explicit StringTable(engine::Log& log);
    StringTable(const StringTable&) = delete;  // the current language points into this object
    StringTable& operator=(const StringTable&) = delete;

    // Reads the language list and every table it names, skipping (with a console line) a
    // table that is missing, too large, nested too deep or not a JSON object; then selects the list's default language
    // when it names a loaded one. A missing or unreadable list leaves no tables, writes an
    // error, and makes an empty table current, so that every key reads "NO STRING".
    void loadAll(engine::FileSystem& files);
    // Makes a loaded language current; for any other name nothing changes but a console line.
    bool selectLanguage(const std::string& name);
    // The current language's text for the key; "NO STRING" when it has none; "" while no
    // language is selected, told by key for the first five such lookups and then counted.
    std::string lookUp(const std::string& key) const;

    bool hasLanguage(const std::string& name) const { return m_languages.count(name) > 0; }
    bool hasCurrentLanguage() const { return m_current != nullptr; }
    // The name under which the current language was selected; "" while there is none.
    const std::string& currentLanguageName() const { return m_currentName; }
    // The parsed language list; null when it could not be read.
    const nlohmann::json& list() const { return m_list; }

private:
    engine::Log& m_log;
    nlohmann::json m_list;
    std::map<std::string, nlohmann::json> m_languages;
    nlohmann::json m_noTexts = nlohmann::json::object();  // current when the list is unreadable
    const nlohmann::json* m_current = nullptr;
    std::string m_currentName;
    mutable uint64_t m_askedUnselected = 0;  // lookups while no language was selected, for the console
};

}  // namespace game
