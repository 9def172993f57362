// What the game keeps between runs, in the documents folder: the preference store (one
// JSON file holding the "settings" record), the text-file store of small whole files, the
// names of those files and the reading of the level reached. Every write replaces a whole
// file atomically, so a crash leaves the old content or the new, never a cut one; the file
// system may make it behind the game, so that no frame waits for the disk, and reading the
// file again waits for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "game/chain/chapter.hpp"

namespace game {

struct GameState;

inline constexpr const char* kPreferencesFile = "preferences.json";
inline constexpr const char* kSettingsKey = "settings";
inline constexpr const char* kContinueFromLevelFile = "continueFromLevel.txt";
inline constexpr const char* kIsDemoPassedFile = "isDemoPassed.txt";
inline constexpr const char* kProgressDataFile = "progressData.txt";
inline constexpr const char* kLostLevelProgressDataFile = "lostLevelProgressData.txt";
inline constexpr const char* kEmptyFile = "empty";  // what the text-file store reads for a missing file

// Saved files are a few hundred bytes; a larger one is damaged and is not read.
inline constexpr size_t kMaxSavedFileBytes = size_t(1) << 20;

// A key-value store kept as one JSON object in the documents folder. It keeps only the keys
// it owns: whatever else the file holds is neither kept nor written back, so that nothing a
// file brings in can grow or slow the game's saves.
class PreferenceStore {
public:
    PreferenceStore(engine::FileSystem& files, engine::Log& log, std::vector<std::string> ownedKeys = {kSettingsKey},
                    std::string fileName = kPreferencesFile);

    // Reads the file's owned keys; a missing file leaves the store empty, a damaged one too
    // (too large, nested too deep, not a JSON object: one console line), and the next save
    // replaces it.
    void load();
    // The value under the key; nullopt when it was never written.
    std::optional<nlohmann::json> get(const std::string& key) const;
    // Stores the value of an owned key and writes the whole file; false (and a console line)
    // when the file could not be written at once, the value being kept for the next save, or
    // when the key is not one the store owns. A write that fails later is told by the engine.
    bool set(const std::string& key, nlohmann::json value);

private:
    bool owns(const std::string& key) const;

    engine::FileSystem& m_files;
    engine::Log& m_log;
    std::vector<std::string> m_ownedKeys;
    std::string m_path;
    nlohmann::json m_values = nlohmann::json::object();
};

// Whole text files in the documents folder.
class TextFileStore {
public:
    TextFileStore(engine::FileSystem& files, engine::Log& log);

    // The file's whole content; kEmptyFile when it does not exist, and also when it cannot
    // be read (a folder in its place, larger than kMaxSavedFileBytes), then with one console line.
    std::string load(const std::string& name);
    // Replaces the whole file; false (and a console line) when it could not be written at
    // once. A write that fails later is told by the engine.
    bool save(const std::string& name, const std::string& text);
    // Deletes the file; true when it is gone afterwards.
    bool remove(const std::string& name);

private:
    engine::FileSystem& m_files;
    engine::Log& m_log;
};

// The four settings slots, always written whole.
struct SettingsRecord {
    bool isMusicOn = true;
    bool isSoundOn = true;
    std::string shownLanguage;
    bool isGameFinished = false;

    bool operator==(const SettingsRecord&) const = default;
};

// The record as the store keeps it: a four-value array.
nlohmann::json settingsJson(const SettingsRecord& record);
// The record a stored value holds; nullopt unless it is an array of a boolean, a boolean,
// a text and a boolean.
std::optional<SettingsRecord> settingsFromJson(const nlohmann::json& value);
// The record read from the store: nullopt when none was saved or the saved one is damaged
// (then with one console line).
std::optional<SettingsRecord> loadSettings(const PreferenceStore& store, engine::Log& log);

// Builds the record from the GameState and stores it under "settings".
void saveSettings(PreferenceStore& preferences, const GameState& state);
// Writes the level reached to "continueFromLevel.txt" (its decimal digits, no line end).
void saveLevelReached(TextFileStore& textFiles, int level);

// The level that a "continueFromLevel.txt" content names: the decimal digits of a number
// from the first level to the finished chapter (chapter.hpp), with nothing around them but white space and a leading
// byte-order mark; nullopt for anything else.
std::optional<int> parseLevelReached(const std::string& text);

}  // namespace game
