// Level 7, the backyard. The shovel digs up the dog's grave, whether it is dropped on the
// grave in the room or on the grave's open close-up; the close-up then shows the open grave
// with the key in it. The key unlocks the back door, and the open door leads to level 8 as
// soon as it is touched. A box holds a letter, which opens a close-up of its own over the
// box's.
//
// Named objects: the level's objects by their keys (kurek, key, letter, graveAreaClosed,
// graveAreaOpen, boxArea, doorArea, windowArea, cryptArea, doorOpen) and the close-ups popup1
// (the open box), popup2 (the closed grave), popup3 (the open grave) and popup4 (the letter);
// besides them the frame's own (adventureLevel.hpp).
#include <memory>

#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 7;

// On the 960 by 640 area the letter would hang below the box's opening.
constexpr float kSmallAreaLetterLift = 12;

// What the backyard lays out and wires.
const LevelTable kTable = {
    .layout =
        {
            inRoom("graveAreaClosed"), inRoom("graveAreaOpen", Start::hidden), inRoom("boxArea"), inRoom("doorArea"),
            inRoom("windowArea"), inRoom("cryptArea"), inRoom("doorOpen", Start::hidden), inRoom("kurek"),
            // popupLayer: the shade (laid by the frame), the four close-ups, then what lies on them.
            closeUp("popup1"), closeUp("popup2"), closeUp("popup3"), closeUp("popup4"), onCloseUp("letter", "popup1"),
            onCloseUp("key", "popup3"),
        },
    .popups =
        {
            {"boxArea", "popup1", {"letter"}},
            {"graveAreaClosed", "popup2", {}},
            {"graveAreaOpen", "popup3", {"key"}},
            {"letter", "popup4", {}},  // the letter's own close-up, over the box's
        },
    .wiring =
        {
            {"kurek", Handler::sendItemToInventory,
             {.target = "graveAreaClosed", .product = "graveAreaOpen", .shade = true, .popupBackground = "popup2"}},
            {"key", Handler::sendItemToInventory,
             {.target = "doorArea", .popupArea = "graveAreaOpen", .placedObject = "doorOpen"}},
            {"doorOpen", Handler::openDoor},
            {"boxArea", Handler::openPopup},
            {"graveAreaClosed", Handler::openPopup},
            {"graveAreaOpen", Handler::openPopup},
            {"letter", Handler::openPopup},
            {"doorArea", Handler::giveInformation},
            {"cryptArea", Handler::giveInformation},
            {"windowArea", Handler::giveInformation},
        },
    .hintTargets = {"kurek", "doorArea", "doorOpen", "graveAreaClosed", "graveAreaOpen", "boxArea"},
};

class Level7 final : public AdventureLevel {
public:
    explicit Level7(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildLevel() override {
        if (layout().isSmallArea()) object("letter")->view->y -= kSmallAreaLetterLift;
    }

    void levelFrame() override {
        engine::DisplayObject& key = *object("key")->view;
        if (key.isVisible) object("graveAreaClosed")->view->isVisible = false;

        // The shovel's drop opens the closed grave's picture with the open grave's key on it.
        // The open grave takes its place once, as that close-up opens: brought to the front on
        // every frame it would also cover the box's and the letter's close-ups.
        if (!m_isGraveOpen && object("graveAreaOpen")->view->isVisible) {
            m_isGraveOpen = true;
            popupPicture("popup2")->isVisible = false;
            engine::DisplayObject& openGrave = *popupPicture("popup3");
            openGrave.isVisible = true;
            openGrave.toFront();
            key.toFront();
        }
    }

    void resetLevel() override { m_isGraveOpen = false; }

    bool m_isGraveOpen = false;  // the shovel has dug the grave up
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level7>(parts); };
    },
}};

}  // namespace

}  // namespace game
