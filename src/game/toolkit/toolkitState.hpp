// The run-long state of the adventure toolkit: what `actions` keeps from one level to the
// next (the audio channels it last used, its own three sounds, the pinch module's state)
// and what it keeps for the level being played (the inventory, the tweens that clean-up
// cancels, the captions, the layers, the level's sounds and music). It is made and
// initialised the first time a scene asks for the toolkit and lives as long as the run
// (the slot of LevelParts).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "game/loaders/levelObject.hpp"
#include "game/toolkit/pinchm.hpp"

namespace game {

struct LevelParts;

// Where the hint button stands; the inventory row starts right of it.
struct HintButtonBox {
    float x = 0;
    float y = 0;  // recorded, not used
    float width = 0;
    float height = 0;  // recorded, not used
};

struct ToolkitState {
    // Per level, emptied by cleanUp.
    std::vector<LevelObjectRef> inventoryList;   // left to right
    std::vector<engine::TweenHandle> tweenList;  // cancelled by cleanUp
    bool doorUnlocked = false;
    bool objectSoundBusy = false;
    std::map<std::string, engine::SoundHandle> levelSounds;  // by object id
    engine::SoundHandle musicStream;
    std::string levelMusicFile;
    engine::Ref<engine::Text> textCaption;
    engine::Ref<engine::Text> interactionCaption;
    engine::Ref<engine::Sprite> hintCircle;
    std::vector<engine::ListenerHandle> hintCircleWork;  // per-frame turning of the level's circles
    HintButtonBox hintButton;

    // The layers of the level being played; the scene's view owns them.
    engine::Ref<engine::Group> roomGroup;
    engine::Ref<engine::Group> roomLayer;
    engine::Ref<engine::Group> hintLayer;
    engine::Ref<engine::Group> popupLayer;
    engine::Ref<engine::Group> interfaceLayer;
    engine::Ref<engine::DisplayObject> openCloseUp;  // the close-up openPopup showed last

    // Kept across levels. A channel variable holds 0 until something has played on it, and a
    // volume, pause or resume aimed at 0 reaches the whole audio output.
    int musicChannel = 0;
    int objSoundChannel = 0;
    int popupSoundChannel = 0;
    int inventorySoundChannel = 0;
    engine::SoundHandle inventorySound;
    engine::SoundHandle popupOpenSound;
    engine::SoundHandle popupCloseSound;
    float initialContentHeight = 0;
    // The first label height of every button setLabel has relabelled.
    std::vector<std::pair<std::weak_ptr<engine::Button>, float>> origLabelY;

    // The pinch module's run-long state (its listener refers to it, so the toolkit state
    // never moves once made).
    PinchState pinch;
};

// The toolkit state of the run, made and initialised on the first call: records the content
// height, loads the toolkit's three sounds and sets the four channel volumes by the sound
// switch (at that moment: the master volume).
ToolkitState& toolkitState(const LevelParts& parts);

// The inventory's ids, left to right, joined with commas ("" for an empty row), for the
// scenario runner; nullopt while no adventure level has loaded the toolkit.
std::optional<std::string> inventoryIds(const LevelParts& parts);

}  // namespace game
