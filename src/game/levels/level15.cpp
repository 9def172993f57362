// Level 15, the frozen lake: thirty-five seconds to find a message in a bottle. The loader
// has hidden the bottle either among the sedges or in the closet on the boat (its variant);
// opening the bottle's close-up reads the letter, which wakes the dog's active area on top
// of the dog, and touching the dog then follows it out of the level. Before the letter the
// dog only answers with its captions and its sound. The hint points at the dog or at the
// place that holds the bottle. The frozen lake and the sky are spots that react to nothing.
//
// Named objects: the level's objects by their keys (dogArea, bushArea, boatArea,
// frozenLakeArea, purpleSkyArea, closetArea, bottle, dogAreaActive), the close-ups popup1
// (the boat), popup2 (the boat's closet), popup3 (the sedges) and popup4 (the letter);
// besides them the frame's own (adventureLevel.hpp), clock and clockHand included.
#include <algorithm>
#include <array>
#include <memory>

#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 15;

// On the 960 by 640 area the bottle would sit low on its close-up: it moves up a little.
constexpr float kSmallAreaBottleLift = 10;

// What the lake lays out and wires; the bottle, whose place the loader draws, is laid out
// by its hiding place below.
const LevelTable kTable = {
    .layout =
        {
            inRoom("dogArea"), inRoom("bushArea"), inRoom("boatArea"), inRoom("frozenLakeArea"),
            inRoom("purpleSkyArea"),
            // The dog's way out waits above the dog for the letter.
            inRoom("dogAreaActive", Start::hidden),
            closeUp("popup1"), onCloseUp("closetArea", "popup1"), closeUp("popup2"), closeUp("popup3"),
            closeUp("popup4"),
        },
    .popups =
        {
            {"boatArea", "popup1", {"closetArea"}},
            {"closetArea", "popup2", {}},
            {"bushArea", "popup3", {}},
            {"bottle", "popup4", {}},
            // Spots of the room that open nothing and answer no touch.
            {"frozenLakeArea", "", {}},
            {"purpleSkyArea", "", {}},
        },
    .wiring =
        {
            {"boatArea", Handler::openPopup},
            {"closetArea", Handler::openPopup},
            {"bushArea", Handler::openPopup},
            {"bottle", Handler::openPopup},
            {"dogAreaActive", Handler::openDoor},
            {"dogArea", Handler::giveInformation},
        },
    .hintTargets = {"dogArea"},
};

// Where the bottle lies, by the variant the loader drew: the popup area whose close-up
// shows it, that close-up, and what the hint points at for it.
struct HidingPlace {
    int popupID;
    const char* holder;
    const char* closeUp;
    const char* hintTarget;
};

constexpr std::array<HidingPlace, 2> kHidingPlaces = {{
    {1, "bushArea", "popup3", "bushArea"},
    {2, "closetArea", "popup2", "boatArea"},
}};

const HidingPlace& hidingPlaceOf(const LevelObject& bottle) {
    auto place = std::find_if(kHidingPlaces.begin(), kHidingPlaces.end(),
                              [&](const HidingPlace& p) { return bottle.popupID == p.popupID; });
    return place == kHidingPlaces.end() ? kHidingPlaces.front() : *place;
}

class Level15 final : public AdventureLevel {
public:
    explicit Level15(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildLevel() override {
        auto bottle = object("bottle");
        const HidingPlace& place = hidingPlaceOf(*bottle);
        placeOnPopup(*bottle, *popupPicture(place.closeUp));
        if (layout().isSmallArea()) bottle->view->y -= kSmallAreaBottleLift;
        put(bottle, *layers().popupLayer, false);
        markPopupArea(*object(place.holder), {bottle});
        bottle->toBePlaced = object("dogAreaActive");
        addHintTarget(object(place.hintTarget));
    }
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .frame = {.switchesMultitouchOn = false, .countdown = CountdownDef{.timeMs = 35000}},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level15>(parts); };
    },
}};

}  // namespace

}  // namespace game
