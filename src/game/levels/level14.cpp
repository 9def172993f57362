// Level 14, the ruby socket: one move against a ten-second clock. The ruby brought from the
// last room waits in the inventory; set into its socket it shows in place and the story
// flies on over the snow (the toolkit's rules for this level make that placement the end,
// and make a miss say why before the ruby returns). There is nothing to hint at: the hint
// button stays ready and does nothing. The clock comes with the room, so it is already
// sliding in while the room fades in.
//
// Named objects: rubyIcon, rubyPlaced, rubyArea; besides them the frame's own
// (adventureLevel.hpp), clock and clockHand included.
#include <memory>

#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 14;

// What the ruby's room lays out. The icon's drop rule comes with its place in the row.
const LevelTable kTable = {
    .layout =
        {
            inLayer(Layer::interface, "rubyIcon"),
            inRoom("rubyPlaced", Start::hidden),
            // The socket only takes the drop; touching it says nothing.
            inRoom("rubyArea"),
        },
};

class Level14 final : public AdventureLevel {
public:
    explicit Level14(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildExtras() override {
        m_rubyPlaced = object("rubyPlaced");
        actions().placeItemToInventory(object("rubyIcon"),
                                       {.target = object("rubyArea"), .placedObject = m_rubyPlaced});
    }

    // The ruby in its socket wins, though the flight only starts when the row has closed up:
    // the clock stops on the frame it goes in.
    bool isSolved() const override { return m_rubyPlaced->view->isVisible; }

    std::shared_ptr<LevelObject> m_rubyPlaced;
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .frame = {.switchesMultitouchOn = false,
              .countdown = CountdownDef{.timeMs = 10000, .slideMs = 1000, .buildOnCreate = true}},
    // One drop against the clock: setting the ruby ends the level, a miss says why.
    .rules = {.placementEndsLevel = true, .missedDropShowsInformation = true},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level14>(parts); };
    },
}};

}  // namespace

}  // namespace game
