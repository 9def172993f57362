// What an adventure level lays out and wires, as data: which objects go into which layer and
// how they start, the close-ups in their order, the popup areas with what lies on each
// close-up, the touch handler and drop rule of every object, and the objects the hint may
// point at. The level frame reads a level's table when the level is created and entered;
// the level's own code is left with its puzzle's rules, animations and endings.
//
// Every name is an object key of the level's record, or (where said) a close-up's id
// ("popup1", ...). A name the bundle does not hold gets a hidden stand-in and a fault line.
#pragma once

#include <string>
#include <vector>

namespace game {

enum class Layer { room, popup, interface };

// How an object starts.
enum class Start {
    shown,
    hidden,
    unseen,  // shown at opacity 0: untouchable until a combination reveals it
};

// One step of the layout, in the order of insertion: an object into a layer, or a close-up
// picture (hidden, into popupLayer).
struct Placement {
    std::string object;   // "" for a close-up
    std::string closeUp;  // the close-up itself, or the one the object lies on: its setup
                          // position is relative to that picture's top left corner
    Layer layer = Layer::room;
    Start start = Start::shown;
};

// An object in a layer, as it starts.
inline Placement inLayer(Layer layer, std::string object, Start start = Start::shown) {
    return {.object = std::move(object), .layer = layer, .start = start};
}
inline Placement inRoom(std::string object, Start start = Start::shown) {
    return inLayer(Layer::room, std::move(object), start);
}
// A close-up picture, hidden in popupLayer.
inline Placement closeUp(std::string id) { return {.closeUp = std::move(id), .layer = Layer::popup}; }
// An object that lies on a close-up, hidden in popupLayer until the close-up opens.
inline Placement onCloseUp(std::string object, std::string id) {
    return {.object = std::move(object), .closeUp = std::move(id), .layer = Layer::popup, .start = Start::hidden};
}

// A popup area: the close-up its touch opens and the objects that lie on that picture.
struct PopupArea {
    std::string area;
    std::string closeUp;
    std::vector<std::string> elements;
};

enum class Handler {
    giveInformation,      // captions and sound
    sendItemToInventory,  // taken into the inventory, then dragged with the rule
    openPopup,            // opens the area's close-up (its PopupArea)
    openDoor,             // leaves the level, on any phase
    dragDrop,             // an item made in advance, dragged with the rule once it is in the inventory
};

// A drop rule by names; empty parts are absent.
struct RuleNames {
    std::string target;
    std::string product;
    std::string nextTarget;
    std::string popupArea;
    bool shade = false;           // the popupShade is a drop zone (drops that open a close-up) ...
    std::string popupBackground;  // ... and so is this close-up
    std::string placedObject;
};

struct Wiring {
    std::string object;
    Handler handler = Handler::giveInformation;
    RuleNames rule;  // sendItemToInventory and dragDrop
};

struct LevelTable {
    std::vector<Placement> layout;
    std::vector<PopupArea> popups;
    std::vector<Wiring> wiring;
    std::vector<std::string> hintTargets;  // in order

    // Every object key the table names, and every close-up it names, each once.
    std::vector<std::string> objectNames() const;
    std::vector<std::string> closeUpNames() const;
};

// The table of a level that lays out nothing by table.
inline const LevelTable kEmptyLevelTable{};

}  // namespace game
