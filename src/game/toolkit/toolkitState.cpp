// Making the toolkit state once per run.
#include "game/toolkit/toolkitState.hpp"

#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"

namespace game {

ToolkitState& toolkitState(const LevelParts& parts) {
    if (parts.toolkit) return *parts.toolkit;
    auto state = std::make_shared<ToolkitState>();
    engine::Audio& audio = parts.engine.audio();
    state->initialContentHeight = parts.engine.contentHeight();
    state->inventorySound = audio.loadSound(content::kInventorySound.path);
    state->popupOpenSound = audio.loadSound(content::kPopupOpenSound.path);
    state->popupCloseSound = audio.loadSound(content::kPopupCloseSound.path);
    // No channel has been used yet, so this sets the master volume: with sound off, the
    // whole game stays silent until the sound switch is turned on again.
    const float volume = parts.state.isSoundOn ? engine::kFullVolume : engine::kSilence;
    for (int channel :
         {state->musicChannel, state->objSoundChannel, state->inventorySoundChannel, state->popupSoundChannel})
        audio.setVolume(volume, channel);
    parts.toolkit = std::move(state);
    return *parts.toolkit;
}

std::optional<std::string> inventoryIds(const LevelParts& parts) {
    if (!parts.toolkit) return std::nullopt;
    std::string ids;
    for (const LevelObjectRef& ref : parts.toolkit->inventoryList) {
        auto item = ref.lock();
        if (!item) continue;
        if (!ids.empty()) ids += ",";
        ids += item->id;
    }
    return ids;
}

}  // namespace game
