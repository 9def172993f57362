// The preference store, the text-file store, the settings record and the level reached.
#include "game/state/savedState.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/boundedJson.hpp"
#include "game/state/gameState.hpp"

namespace game {

namespace {

// Keeps the game's saved data in the documents folder in two forms. PreferenceStore holds a JSON
// object in memory, filled by load and written out whole by each accepted set; the settings record
// is one value in it, an array whose slots are known by position. TextFileStore handles plain text
// files and keeps no copy of them. Damaged input never stops the game: the readers log it or
// return nothing, and the caller goes on with its defaults.
constexpr size_t kSettingsSlots = 4;

// Texts reach the files as valid UTF-8 whatever they hold: a stray byte becomes U+FFFD
// rather than an exception in the middle of a save.
std::string fileText(const nlohmann::json& value) {
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

PreferenceStore::PreferenceStore(engine::FileSystem& files, engine::Log& log, std::vector<std::string> ownedKeys,
                                 std::string fileName)
    : m_files(files), m_log(log), m_ownedKeys(std::move(ownedKeys)), m_path(files.documentsPath(fileName)) {}

bool PreferenceStore::owns(const std::string& key) const {
    return std::find(m_ownedKeys.begin(), m_ownedKeys.end(), key) != m_ownedKeys.end();
}

// Starts from an empty object, so after a missing or damaged file get finds nothing. A missing
// file is no problem and is not logged.
void PreferenceStore::load() {
    m_values = nlohmann::json::object();
    engine::FileRead read = m_files.read(m_path, kMaxSavedFileBytes);
    if (read.status == engine::FileRead::Status::missing) return;
    std::string problem = read.ok() ? "" : engine::fileReadProblem(read, kMaxSavedFileBytes);
    engine::BoundedJson parsed = read.ok() ? engine::parseBoundedJson(read.text) : engine::BoundedJson{};
    if (read.ok() && !parsed.ok()) problem = parsed.problem;
    // Checked only while no problem is known: after a failed read the parsed value is just a
    // default, and this message would hide the real cause.
    if (problem.empty() && !parsed.value.is_object()) problem = "is not a JSON object";
    if (!problem.empty()) {
        m_log.line("preferences: " + m_path + " " + problem + "; the defaults stand until the next save replaces it");
        return;
    }
    // Only owned keys are taken over. Since set writes m_values whole, any other key in the file
    // disappears with the next save.
    for (const std::string& key : m_ownedKeys) {
        auto it = parsed.value.find(key);
        if (it != parsed.value.end()) m_values[key] = std::move(*it);
    }
}

std::optional<nlohmann::json> PreferenceStore::get(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return *it;
}

// The value is changed in memory before the write is requested. If that fails, get still returns
// the new value, and the next successful set writes it along with its own.
bool PreferenceStore::set(const std::string& key, nlohmann::json value) {
    if (!owns(key)) {
        m_log.fault("preferences: \"" + key + "\" is no key of the game's; not stored");
        return false;
    }
    m_values[key] = std::move(value);
    if (m_files.writeFileAtomicLater(m_path, fileText(m_values))) return true;
    m_log.line("preferences: could not write " + m_path);
    return false;
}

TextFileStore::TextFileStore(engine::FileSystem& files, engine::Log& log) : m_files(files), m_log(log) {}

// Missing and unreadable files both come back as kEmptyFile, so callers have one value to test
// for; only the unreadable one is logged.
std::string TextFileStore::load(const std::string& name) {
    const std::string path = m_files.documentsPath(name);
    engine::FileRead read = m_files.read(path, kMaxSavedFileBytes);
    if (read.ok()) return std::move(read.text);
    if (read.status != engine::FileRead::Status::missing)
        m_log.line("saved files: " + path + " " + engine::fileReadProblem(read, kMaxSavedFileBytes)
                   + "; taken as absent");
    return kEmptyFile;
}

bool TextFileStore::save(const std::string& name, const std::string& text) {
    const std::string path = m_files.documentsPath(name);
    if (m_files.writeFileAtomicLater(path, text)) return true;
    m_log.line("saved files: could not write " + path);
    return false;
}

bool TextFileStore::remove(const std::string& name) { return m_files.removeFile(m_files.documentsPath(name)); }

// The order here is the file format. settingsFromJson reads the same positions, so a new or moved
// slot must change in both, and in kSettingsSlots.
nlohmann::json settingsJson(const SettingsRecord& r) {
    return nlohmann::json::array({r.isMusicOn, r.isSoundOn, r.shownLanguage, r.isGameFinished});
}

std::optional<SettingsRecord> settingsFromJson(const nlohmann::json& value) {
    // The size is checked before any slot is read. One slot of the wrong kind rejects the whole
    // record, so settings are never restored in part.
    if (!value.is_array() || value.size() != kSettingsSlots) return std::nullopt;
    if (!value[0].is_boolean() || !value[1].is_boolean() || !value[2].is_string() || !value[3].is_boolean())
        return std::nullopt;
    return SettingsRecord{value[0].get<bool>(), value[1].get<bool>(), value[2].get<std::string>(),
                          value[3].get<bool>()};
}

std::optional<SettingsRecord> loadSettings(const PreferenceStore& store, engine::Log& log) {
    std::optional<nlohmann::json> value = store.get(kSettingsKey);
    // No saved settings is an ordinary case and stays silent; only a value that is present but
    // malformed is logged.
    if (!value) return std::nullopt;
    std::optional<SettingsRecord> record = settingsFromJson(*value);
    if (!record) log.line("preferences: the saved settings are damaged; the defaults stand until the next save");
    return record;
}

void saveSettings(PreferenceStore& preferences, const GameState& s) {
    preferences.set(kSettingsKey, settingsJson({s.isMusicOn, s.isSoundOn, s.shownLanguage, s.isGameFinished}));
}

void saveLevelReached(TextFileStore& textFiles, int level) {
    textFiles.save(kContinueFromLevelFile, std::to_string(level));
}

// Accepts digits only, once the mark and outer white space are gone: "-3", "+3" and "1 2" give
// nullopt. The result lies between kFirstLevel and kFinishedLevel, both included.
std::optional<int> parseLevelReached(const std::string& text) {
    // Editors and other tools add a byte-order mark, a line end or spaces; the number stands.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    std::string_view digits = text;
    if (digits.starts_with(kByteOrderMark)) digits.remove_prefix(kByteOrderMark.size());
    const size_t first = digits.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    // The length runs from the first to the last character that is not white space: in " 12\r\n"
    // these are at 1 and 2, so 2 + 1 - 1 = 2 characters remain.
    digits = digits.substr(first, digits.find_last_not_of(kWhiteSpace) + 1 - first);
    int level = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        level = level * 10 + (c - '0');
        if (level > kFinishedLevel) return std::nullopt;  // also keeps a long run of digits from overflowing
    }
    if (level < kFirstLevel) return std::nullopt;
    return level;
}

}  // namespace game
