// Level 5, the upstairs room with the medicine cabinet: a short room. The cabinet's close-up
// shows the picture inside it; touching the picture swaps the close-up for the opened box,
// takes the cabinet and the shut door away and leaves the door behind them passable. Going
// through it leads on to the story before the fire and to level 6.
//
// Named objects: the level's objects by their keys (doorArea, doorActiveArea, dolapArea,
// tuzluk) and the close-ups popup1 (the medicine box) and popup2 (the box opened); besides
// them the frame's own (adventureLevel.hpp).
#include <memory>

#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 5;

// On the 960 by 640 area the picture would hang low in its box.
constexpr float kSmallAreaPictureLift = 8;

// What the cabinet room lays out and wires. The picture's own touch, which swaps the
// close-up and opens the way, is the level's rule (Level5::wireLevel).
const LevelTable kTable = {
    .layout =
        {
            inRoom("doorArea"),
            inRoom("doorActiveArea", Start::hidden),
            inRoom("dolapArea"),
            // popupLayer: the shade (laid by the frame), the box, its picture, the opened box.
            closeUp("popup1"),
            onCloseUp("tuzluk", "popup1"),
            closeUp("popup2"),
        },
    .popups = {{"dolapArea", "popup1", {"tuzluk"}}},
    .wiring =
        {
            {"doorArea", Handler::giveInformation},
            {"dolapArea", Handler::openPopup},
        },
    .hintTargets = {"doorActiveArea", "dolapArea"},
};

class Level5 final : public AdventureLevel {
public:
    explicit Level5(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildLevel() override {
        if (layout().isSmallArea()) object("tuzluk")->view->y -= kSmallAreaPictureLift;
        // The opened box is a picture, not an object: the swap shows it through a stand-in.
        m_openedBox = dropTargetFor(popupPicture("popup2"), "popup2");
    }

    void wireLevel() override {
        const Actions& a = actions();
        auto picture = object("tuzluk");
        picture->view->addTouchListener(
            [a, box = LevelObjectRef(m_openedBox), cabinet = LevelObjectRef(object("dolapArea")),
             door = LevelObjectRef(object("doorArea")), way = LevelObjectRef(object("doorActiveArea"))](
                const engine::TouchEvent& event) { return a.makeObjectAppearOnClick(event, box, cabinet, door, way); });
        // The passable door leaves as soon as a touch begins on it, and keeps that touch.
        object("doorActiveArea")
            ->view->addTouchListener(
                [a, door = LevelObjectRef(object("doorActiveArea"))](const engine::TouchEvent& event) {
                    a.openDoor(event, door);
                    return true;
                });
    }

    std::shared_ptr<LevelObject> m_openedBox;
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .frame = {.mainMenuFadeMs = 2000},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level5>(parts); };
    },
}};

}  // namespace

}  // namespace game
