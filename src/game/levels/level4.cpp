// Level 4, the hall again after the spider's cellar. The ladder is carried in from the start;
// propped against the gap below the upstairs door it is climbed at the first touch, to level
// 5. The hall's areas tell what they told in level 2 (the jewellery box now only tells), and
// the portrait still asks for its achievement on every touch.
//
// Named objects: the level's objects by their keys (ladderIcon, ladder, ladderArea,
// jewelryArea and the hall's areas toyhorseArea, medicineboxArea, upstairsDoorArea,
// portraitArea, balconyArea, booksArea, chandelierArea, stairwayArea, vaseArea); besides
// them the frame's own (adventureLevel.hpp).
#include <memory>

#include "game/levels/adventureLevel.hpp"
#include "game/levels/hall.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 4;

// On the 960 by 640 area the ladder would stand off the opening: it moves a little right and down.
constexpr float kSmallAreaLadderShift = 5;

// What the hall lays out and wires in this visit.
const LevelTable kTable = inTheHall({
    .layout =
        {
            inRoom("jewelryArea"), inRoom("ladderArea"),
            // On top of the areas it stands over, so that every touch on it climbs.
            inRoom("ladder", Start::hidden), inLayer(Layer::interface, "ladderIcon"),
        },
    .wiring =
        {
            {"jewelryArea", Handler::giveInformation},
            {"ladderArea", Handler::giveInformation},
            {"ladder", Handler::openDoor},
        },
    .hintTargets = {"ladderArea"},
});

class Level4 final : public AdventureLevel {
public:
    explicit Level4(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildLevel() override {
        if (layout().isSmallArea()) {
            engine::DisplayObject& ladder = *object("ladder")->view;
            ladder.x += kSmallAreaLadderShift;
            ladder.y += kSmallAreaLadderShift;
        }
    }

    void buildExtras() override {
        actions().placeItemToInventory(object("ladderIcon"),
                                       {.target = object("ladderArea"), .placedObject = object("ladder")});
    }

    void wireLevel() override {
        auto portrait = object("portraitArea");
        portrait->view->addTouchListener(portraitListener(parts().gameNetwork, actions(), portrait));
    }
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .frame = {.mainMenuFadeMs = 2000},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level4>(parts); };
    },
}};

}  // namespace

}  // namespace game
