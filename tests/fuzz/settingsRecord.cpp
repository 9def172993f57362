// The settings record inside the preference file: any JSON value within the nesting bound
// is a record or none, and a record is stored as exactly the value it was read from.
#include "engine/boundedJson.hpp"
#include "fuzzSupport.hpp"
#include "game/state/savedState.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::BoundedJson parsed = engine::parseBoundedJson(fuzz::textOf(data, size));
    if (!parsed.ok()) return 0;
    std::optional<game::SettingsRecord> record = game::settingsFromJson(parsed.value);
    if (!record) return 0;
    fuzz::require(game::settingsJson(*record) == parsed.value, "a record is stored as the value it was read from");
    return 0;
}
