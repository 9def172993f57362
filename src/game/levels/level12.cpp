// Level 12, the television room. The old set is repaired step by step: the adaptor on the
// dead set brings its first picture (oldtvA), the cable on that the second (oldtvB), the
// cassette on that the third (oldtvC), and the set then plays its video, out of which the
// key is taken. The door takes the key only once the teddy bear is carried too; before
// that it asks the player to look around more and hands the key back. The door leads to
// level 13.
//
// Each repair is a placement that waits for its picture's canBePlaced (its rules, below):
// oldtvA is ready from the start, oldtvB from the first frame, oldtvC once oldtvB is shown.
//
// Named objects: the level's objects by their keys (adaptor, ayi, kablo, kaset, doorArea,
// messArea, posterArea, phoneArea, darkArea, tvArea, oldtvA, oldtvB, oldtvC, anahtar) and
// the video close-up popup1; besides them the frame's own (adventureLevel.hpp).
#include <memory>

#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 12;

// On the 960 by 640 area the key would sit low on the video: it moves up.
constexpr float kSmallAreaKeyRise = 15;

// What the television room lays out and wires.
const LevelTable kTable = {
    .layout =
        {
            inRoom("adaptor"), inRoom("ayi"), inRoom("kablo"), inRoom("kaset"), inRoom("doorArea"),
            inRoom("messArea"), inRoom("posterArea"), inRoom("phoneArea"), inRoom("darkArea"), inRoom("tvArea"),
            // The set's three repaired looks share its place and wait for their placements.
            inRoom("oldtvA", Start::hidden), inRoom("oldtvB", Start::hidden), inRoom("oldtvC", Start::hidden),
            closeUp("popup1"), onCloseUp("anahtar", "popup1"),
        },
    .popups = {{"oldtvC", "popup1", {"anahtar"}}},
    .wiring =
        {
            // The bear has nowhere to go: dropped anywhere, it comes back.
            {"ayi", Handler::sendItemToInventory},
            {"adaptor", Handler::sendItemToInventory, {.target = "tvArea", .placedObject = "oldtvA"}},
            {"kablo", Handler::sendItemToInventory, {.target = "oldtvA", .placedObject = "oldtvB"}},
            {"kaset", Handler::sendItemToInventory, {.target = "oldtvB", .placedObject = "oldtvC"}},
            {"anahtar", Handler::sendItemToInventory, {.target = "doorArea", .popupArea = "oldtvC"}},
            {"doorArea", Handler::giveInformation},
            {"tvArea", Handler::giveInformation},
            {"phoneArea", Handler::giveInformation},
            {"posterArea", Handler::giveInformation},
        },
    .hintTargets = {"adaptor", "ayi", "kablo", "kaset", "doorArea", "tvArea", "oldtvA", "oldtvB", "oldtvC"},
};

class Level12 final : public AdventureLevel {
public:
    explicit Level12(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildLevel() override {
        m_bear = object("ayi");
        m_key = object("anahtar");
        m_door = object("doorArea");
        m_tvArea = object("tvArea");
        m_tvA = object("oldtvA");
        m_tvB = object("oldtvB");
        m_tvC = object("oldtvC");
        m_door->isBearTaken = false;
        m_tvA->canBePlaced = true;
        if (layout().isSmallArea()) m_key->view->y -= kSmallAreaKeyRise;
    }

    void levelFrame() override {
        if (m_bear->isInventoryObject && m_key->isInventoryObject) m_door->isBearTaken = true;

        if (!m_tvC->canBePlaced) {
            if (!m_tvB->canBePlaced)
                m_tvB->canBePlaced = true;
            else if (m_tvB->view->isVisible)
                m_tvC->canBePlaced = true;
        }

        if (!m_isVideoWired && m_tvC->view->isVisible) {
            // The repaired set takes over from the dead one: a touch now plays its video.
            m_isVideoWired = true;
            m_tvArea->view->isVisible = false;
            m_tvArea->view->clearTouchListeners();
            m_tvC->view->addTouchListener(actions().openPopupListener(popupShade(), popupPicture("popup1"), m_tvC));
        }
    }

    void resetLevel() override { m_isVideoWired = false; }

    std::shared_ptr<LevelObject> m_bear;
    std::shared_ptr<LevelObject> m_key;
    std::shared_ptr<LevelObject> m_door;
    std::shared_ptr<LevelObject> m_tvArea;
    std::shared_ptr<LevelObject> m_tvA;
    std::shared_ptr<LevelObject> m_tvB;
    std::shared_ptr<LevelObject> m_tvC;
    bool m_isVideoWired = false;  // oldtvC has been shown once and opens the video
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    // The television is repaired in order, and the door waits for the teddy bear.
    .rules = {.lockedDoorSaysExploreMore = true, .placementNeedsCanBePlaced = true, .placementUnlocksDoor = false},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level12>(parts); };
    },
}};

}  // namespace

}  // namespace game
