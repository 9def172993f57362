// The few places where an adventure level bends the toolkit's common rules: what a locked
// door says, which placements are gated or end the level, where a use only hands the item
// over to the level's own script, and whether the popup shade closes a popup. Every other
// rule of drops and popups is the same in all levels; see dragDrop and openPopup. A level
// states its own in its descriptor (levels/levelDescriptor.hpp), and the frame hands them
// to the toolkit with the level.
#pragma once

#include <optional>
#include <string>

namespace game {

// A drop that is refused and sent back while its target still lies in the room.
struct RefusedDrop {
    std::string itemId;
    std::string targetId;
};

struct LevelRules {
    // A key dropped on a locked door shows "exploreMore" on the interaction caption.
    bool lockedDoorSaysExploreMore = false;
    // A placement is accepted only while the placed object's canBePlaced is set.
    bool placementNeedsCanBePlaced = false;
    // A placement sets doorUnlocked.
    bool placementUnlocksDoor = true;
    // A placement ends the level (the next level's number is saved and its road taken).
    bool placementEndsLevel = false;
    // A drop that misses its only target shows the item's captions.
    bool missedDropShowsInformation = false;
    // A use only takes the item out of the inventory; the level's script does the rest.
    bool useOnlyTakesItemOut = false;
    // A touch on the shade closes the open popup.
    bool shadeClosesPopup = true;
    std::optional<RefusedDrop> refusedWhileTargetInRoom;
};

}  // namespace game
