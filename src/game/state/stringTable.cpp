// Loading the language list and its tables, selecting a language, looking keys up.
#include "game/state/stringTable.hpp"

#include <algorithm>
#include <utility>

#include "engine/boundedJson.hpp"

namespace game {

namespace {

constexpr const char* kTableExtension = ".txt";
// Each listed language is a file to read: a damaged list naming thousands must not make
// start-up read them all.
constexpr size_t kMaxLanguages = 64;
constexpr uint64_t kToldUnselected = 5;
constexpr size_t kToldKeyLength = 80;

bool isPowerOfTen(uint64_t n) {
    while (n >= 10 && n % 10 == 0) n /= 10;
    return n == 1;
}

// The JSON object a content file holds; a discarded value and the reason ("does not
// exist", "nests deeper than 64 levels", "is not a JSON object") for anything else.
engine::BoundedJson readJsonObject(engine::FileSystem& files, const std::string& relative) {
    engine::FileRead read = files.read(files.contentPath(relative), kMaxContentTextBytes);
    if (!read.ok())
        return {nlohmann::json(nlohmann::json::value_t::discarded),
                engine::fileReadProblem(read, kMaxContentTextBytes)};
    engine::BoundedJson parsed = engine::parseBoundedJson(read.text);
    // Callers look up members in the value directly, which needs an object; a file holding an
    // array parses well and so gets its reason here.
    if (parsed.ok() && !parsed.value.is_object()) parsed.problem = "is not a JSON object";
    return parsed;
}

}  // namespace

StringTable::StringTable(engine::Log& log) : m_log(log) {}

void StringTable::loadAll(engine::FileSystem& files) {
    m_languages.clear();
    m_current = nullptr;
    m_currentName.clear();
    m_askedUnselected = 0;
    engine::BoundedJson list = readJsonObject(files, kLanguageListFile);
    if (!list.ok()) {
        m_log.line(std::string("strings: error: the language list ") + kLanguageListFile + " " + list.problem
                   + "; every text reads \"" + kNoString + "\"");
        m_list = nullptr;
        m_current = &m_noTexts;
        return;
    }
    m_list = std::move(list.value);
    auto languages = m_list.find("languages");
    if (languages != m_list.end() && languages->is_array()) {
        if (languages->size() > kMaxLanguages)
            m_log.line(std::string("strings: the language list ") + kLanguageListFile + " names "
                       + std::to_string(languages->size()) + " languages; only the first "
                       + std::to_string(kMaxLanguages) + " are read");
        for (size_t i = 0; i < std::min(languages->size(), kMaxLanguages); ++i) {
            const nlohmann::json& entry = (*languages)[i];
            if (!entry.is_string()) continue;
            const std::string name = entry.get<std::string>();
            engine::BoundedJson table = readJsonObject(files, name + kTableExtension);
            if (!table.ok()) {
                m_log.line("strings: the table of " + name + " " + table.problem + "; skipped");
                continue;
            }
            m_languages[name] = std::move(table.value);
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

// An unknown name changes nothing: the earlier table and its name stay in use, and the caller
// learns of it from the false result.
bool StringTable::selectLanguage(const std::string& name) {
    auto it = m_languages.find(name);
    if (it == m_languages.end()) {
        m_log.line("strings: no table of the language " + name + " was loaded; the language stays "
                   + (m_currentName.empty() ? std::string("unselected") : m_currentName));
        return false;
    }
    // Refers to the loaded table without copying it, so it holds only until loadAll clears the
    // languages.
    m_current = &it->second;
    m_currentName = name;
    return true;
}

std::string StringTable::lookUp(const std::string& key) const {
    if (!m_current) {
        // A damaged list leaves every text of the run unselected: the first few are told by
        // key, and after them the count at each power of ten.
        const uint64_t asked = ++m_askedUnselected;
        if (asked <= kToldUnselected)
            m_log.line("strings: \"" + key.substr(0, kToldKeyLength) + "\" asked for before a language was selected");
        else if (isPowerOfTen(asked))
            m_log.line("strings: " + std::to_string(asked) + " texts asked for before a language was selected");
        return "";
    }
    auto it = m_current->find(key);
    if (it == m_current->end() || !it->is_string()) return kNoString;
    return it->get<std::string>();
}

}  // namespace game
