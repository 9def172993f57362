// The preference file as start-up reads it and the settings saves rewrite it: the store
// loads whatever the file holds, a save writes only what the game owns, and the next
// start reads back the record that was saved.
#include <nlohmann/json.hpp>

#include "fuzzSupport.hpp"
#include "game/state/savedState.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log log = fuzz::quietLog();
    fuzz::MemoryFiles files;
    files.files["documents/preferences.json"] = fuzz::textOf(data, size);
    game::PreferenceStore store(files, log);
    store.load();
    game::SettingsRecord record = game::loadSettings(store, log).value_or(game::SettingsRecord{});
    record.isSoundOn = !record.isSoundOn;
    store.set(game::kSettingsKey, game::settingsJson(record));

    game::PreferenceStore next(files, log);
    next.load();
    fuzz::require(game::loadSettings(next, log) == record, "the settings saved are read back");
    const nlohmann::json written = nlohmann::json::parse(files.files.at("documents/preferences.json"));
    fuzz::require(written.size() == 1 && written.contains(game::kSettingsKey), "a save writes only the settings");
    return 0;
}
