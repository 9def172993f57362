// Level 2, the hall. The key lies in Grandma's jewellery box and a piece of Grandpa's map on
// the floor; the photo album and the letter open close-ups that only tell their story. The
// door under the stairs stays shut ("exploreMore") until the map piece has been looked at:
// once its close-up is fully open, the piece leaves the room for good and any key opens the
// door, which leads to the spider story and the hidden-object level 3. The portrait asks for
// its achievement on every touch.
//
// Named objects: the level's objects by their keys (key, mapPiece, photoalbumArea,
// letterArea, jewelryArea, doorArea and the hall's areas toyhorseArea, medicineboxArea,
// upstairsDoorArea, portraitArea, balconyArea, booksArea, chandelierArea, stairwayArea,
// vaseArea), the close-ups popup1 (photo album), popup2 (letter), popup3 (jewellery box) and
// popup4 (map piece); besides them the frame's own (adventureLevel.hpp).
#include <memory>

#include "game/levels/adventureLevel.hpp"
#include "game/levels/hall.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 2;
constexpr const char* kMapSplash = "popup4";

// What the hall lays out and wires in this visit.
const LevelTable kTable = inTheHall({
    .layout =
        {
            inRoom("photoalbumArea"), inRoom("letterArea"), inRoom("jewelryArea"), inRoom("doorArea"),
            inRoom("mapPiece"),
            // popupLayer: the shade (laid by the frame), then each close-up below its objects.
            closeUp("popup1"), closeUp("popup2"), closeUp("popup3"), onCloseUp("key", "popup3"), closeUp(kMapSplash),
        },
    .popups =
        {
            {"photoalbumArea", "popup1", {}},
            {"letterArea", "popup2", {}},
            {"jewelryArea", "popup3", {"key"}},
            {"mapPiece", kMapSplash, {}},
        },
    .wiring =
        {
            {"key", Handler::sendItemToInventory, {.target = "doorArea", .popupArea = "jewelryArea"}},
            {"photoalbumArea", Handler::openPopup},
            {"letterArea", Handler::openPopup},
            {"jewelryArea", Handler::openPopup},
            {"mapPiece", Handler::openPopup},
            {"doorArea", Handler::giveInformation},
        },
    .hintTargets = {"doorArea", "letterArea", "jewelryArea", "mapPiece"},
});

class Level2 final : public AdventureLevel {
public:
    explicit Level2(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildLevel() override {
        m_mapPiece = object("mapPiece");
        m_door = object("doorArea");
        m_mapSplash = popupPicture(kMapSplash);
    }

    void wireLevel() override {
        auto portrait = object("portraitArea");
        portrait->view->addTouchListener(portraitListener(parts().gameNetwork, actions(), portrait));
    }

    void levelFrame() override {
        if (m_mapPiece->view->isVisible && m_mapSplash->isVisible && layers().popupLayer->alpha == 1) {
            m_mapPiece->view->isVisible = false;
            // Gone from the room, it is no longer a place the hint may circle.
            m_mapPiece->isPopup = false;
        }
        if (!m_mapPiece->view->isVisible) m_door->isBearTaken = true;
    }

    std::shared_ptr<LevelObject> m_mapPiece;
    std::shared_ptr<LevelObject> m_door;
    std::shared_ptr<engine::DisplayObject> m_mapSplash;
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .frame = {.scaledMenuFont = false, .mainMenuFadeMs = 2000},
    // The door stays shut until the map piece has been looked at, and says so.
    .rules = {.lockedDoorSaysExploreMore = true},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level2>(parts); };
    },
}};

}  // namespace

}  // namespace game
