// Level 16, the park. The player carries a teddy bear; the slide's close-up leads on to the
// child's, where the bear is given. The child and the old man each say a page of text, and
// both pages change once the bear has been given; the old man's close-up, opened after
// that, shows the way into the backyard, which leads to level 17. The candy seller, the dog
// and the seesaw only tell about themselves.
//
// Named objects: the level's objects by their keys (bearIcon, dogArea, candystoreArea,
// oldmanArea, slideArea, seesawArea, backyardArea), the close-ups popup1 (candy seller),
// popup2 (child), popup3 (dog), popup4 (old man) and popup5 (slide), and the pages
// childPage and oldmanPage; besides them the frame's own (adventureLevel.hpp).
#include <memory>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 16;

// The pages lie on the lower part of their close-ups.
constexpr float kPageFontSize = 20;           // times imageMultiplier
constexpr float kPageMargin = 50;             // the page is this much narrower than its close-up
constexpr float kPageHeightShare = 1.0f / 6;  // ... and this share of its height high
constexpr float kPageBelowCentre = 100;

// What the park lays out and wires.
const LevelTable kTable = {
    .layout =
        {
            inLayer(Layer::interface, "bearIcon"),
            inRoom("dogArea"),
            inRoom("candystoreArea"),
            inRoom("oldmanArea"),
            inRoom("slideArea"),
            inRoom("seesawArea"),
            inRoom("backyardArea", Start::hidden),  // until the old man has shown the way
            closeUp("popup1"),
            closeUp("popup2"),
            closeUp("popup3"),
            closeUp("popup4"),
            closeUp("popup5"),
        },
    .popups =
        {
            {"dogArea", "popup3", {}},
            {"candystoreArea", "popup1", {}},
            {"oldmanArea", "popup4", {}},  // its page is made by the scene
            {"slideArea", "popup5", {}},
            {"seesawArea", "", {}},  // marked as one, though a touch only tells about it
        },
    .wiring =
        {
            {"dogArea", Handler::openPopup},
            {"candystoreArea", Handler::openPopup},
            {"oldmanArea", Handler::openPopup},
            {"slideArea", Handler::openPopup},
            {"backyardArea", Handler::openDoor},
            {"seesawArea", Handler::giveInformation},
        },
    .hintTargets = {"candystoreArea", "oldmanArea", "slideArea"},
};

// A page of text on a close-up: what it says before the bear has been given, then after.
struct Page {
    std::shared_ptr<engine::Text> text;
    std::shared_ptr<LevelObject> element;  // the page as an object that its close-up shows
    std::string laterKey;
    bool isTurned = false;  // the page mark
};

class Level16 final : public AdventureLevel {
public:
    explicit Level16(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildLevel() override {
        m_bear = object("bearIcon");
        m_backyard = object("backyardArea");
        m_child = popupPicture("popup2");
        m_oldman = popupPicture("popup4");
        m_slide = popupPicture("popup5");

        m_childPage = makePage("childPage", *object("slideArea"), *m_child);
        m_oldmanPage = makePage("oldmanPage", *object("oldmanArea"), *m_oldman);
        markPopupArea(*object("oldmanArea"), {m_oldmanPage.element});
        // The slide picture is itself a popup area: touched, it opens the child's close-up.
        m_slideArea = dropTargetFor(m_slide, "popup5");
        markPopupArea(*m_slideArea, {m_childPage.element});
        // The bear is handed to the child's picture, so only while that close-up is open.
        m_childTarget = dropTargetFor(m_child, "popup2");
    }

    void buildExtras() override { actions().placeItemToInventory(m_bear, {.target = m_childTarget}); }

    void wireLevel() override {
        // Ahead of the frame's listener that holds every touch on a close-up.
        m_slide->addTouchListener(actions().openPopupListener(popupShade(), m_child, m_slideArea));
    }

    void levelFrame() override {
        const bool isBearGiven = m_bear->view->alpha == 0;
        if (isBearGiven && !m_childPage.isTurned) turn(m_childPage);
        if (m_child->isVisible) m_slide->isVisible = false;
        if (m_oldmanPage.isTurned && m_oldman->isVisible) m_backyard->view->isVisible = true;
        if (isBearGiven && !m_oldmanPage.isTurned) {
            turn(m_oldmanPage);
            addHintTarget(m_backyard);
        }
    }

    void resetLevel() override {
        m_childPage.isTurned = false;
        m_oldmanPage.isTurned = false;
    }

    // A hidden page in popupLayer with the area's first text, across the close-up's lower part.
    Page makePage(const std::string& name, const LevelObject& area, const engine::DisplayObject& closeUp) {
        const std::vector<std::string>& keys = area.objPopupText;
        const float width = closeUp.width * closeUp.xScale;
        const float height = closeUp.height * closeUp.yScale;
        const std::string first = keys.empty() ? "" : parts().strings.lookUp(keys.front());
        Page page;
        page.text = parts().engine.display().newText(layers().popupLayer.get(),
                                                     {.text = first,
                                                      .font = parts().state.font_1,
                                                      .fontSize = layout().size(kPageFontSize),
                                                      .width = width - kPageMargin,
                                                      .height = height * kPageHeightShare,
                                                      .align = engine::TextAlign::center,
                                                      .x = closeUp.x,
                                                      .y = closeUp.y + kPageBelowCentre});
        page.text->name = name;
        page.text->isVisible = false;
        page.element = dropTargetFor(page.text, name);
        if (keys.size() > 1) page.laterKey = keys[1];
        return page;
    }

    void turn(Page& page) const {
        page.isTurned = true;
        page.text->setText(parts().strings.lookUp(page.laterKey));
    }

    std::shared_ptr<LevelObject> m_bear;
    std::shared_ptr<LevelObject> m_backyard;
    std::shared_ptr<engine::DisplayObject> m_child;
    std::shared_ptr<engine::DisplayObject> m_oldman;
    std::shared_ptr<engine::DisplayObject> m_slide;
    std::shared_ptr<LevelObject> m_slideArea;    // the slide picture as the child's popup area
    std::shared_ptr<LevelObject> m_childTarget;  // the child's picture as the bear's target
    Page m_childPage;
    Page m_oldmanPage;
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    // Items are given to people in close-ups; the scene trades them.
    .rules = {.useOnlyTakesItemOut = true},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level16>(parts); };
    },
}};

}  // namespace

}  // namespace game
