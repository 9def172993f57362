// Level 13, the robot's room. The robot guards a ruby in its close-up that it hands over only
// to whoever carries its maker's umbrella: until the umbrella is taken the ruby cannot be
// seen or touched. The robot's page under the close-up follows the story: its greeting, then
// (umbrella taken) where the ruby goes, then (ruby taken) its farewell. The ruby is a key
// that opens its own way: dropped on the telescope, it leads to level 14. A paper on the
// wall holds the clue.
//
// Named objects: the level's objects by their keys (telescopeArea, semsiye, popupHint,
// popupRobot, ruby, windowArea, booksArea, piggybankArea, fishArea, garbageArea,
// morebooksArea, sawArea), the close-ups popup1 (the paper) and popup2 (the robot), and the
// robot's page robotPage; besides them the frame's own (adventureLevel.hpp).
#include <memory>
#include <string>

#include "game/context/runParts.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 13;

// On the 960 by 640 area the ruby would sit low on the robot's chest: it moves up.
constexpr float kSmallAreaRubyRise = 12;

// The robot's page: under the robot, as wide as its close-up less a margin, a quarter as high.
constexpr float kPageMargin = 50;
constexpr float kPageBelowCentre = 100;
constexpr float kPageFontSize = 20;

// The page's texts, in the order the robot says them (popupRobot's objPopupText).
constexpr size_t kGreetingPage = 0;
constexpr size_t kUmbrellaPage = 1;
constexpr size_t kFarewellPage = 2;

// What the robot's room lays out and wires.
const LevelTable kTable = {
    .layout =
        {
            inRoom("telescopeArea"), inRoom("semsiye"), inRoom("popupHint"), inRoom("popupRobot"),
            inRoom("windowArea"), inRoom("booksArea"), inRoom("piggybankArea"), inRoom("fishArea"),
            inRoom("garbageArea"), inRoom("morebooksArea"), inRoom("sawArea"),
            closeUp("popup1"), closeUp("popup2"), onCloseUp("ruby", "popup2"),
        },
    .popups =
        {
            {"popupHint", "popup1", {}},
            // The robot's page joins the ruby on this close-up once the scene has made it.
            {"popupRobot", "popup2", {"ruby"}},
        },
    .wiring =
        {
            {"ruby", Handler::sendItemToInventory, {.target = "telescopeArea", .popupArea = "popupRobot"}},
            // The umbrella is only carried: dropped anywhere, it comes back.
            {"semsiye", Handler::sendItemToInventory},
            {"popupHint", Handler::openPopup},
            {"popupRobot", Handler::openPopup},
            {"telescopeArea", Handler::giveInformation},
            {"windowArea", Handler::giveInformation},
            {"piggybankArea", Handler::giveInformation},
            {"fishArea", Handler::giveInformation},
            {"garbageArea", Handler::giveInformation},
            {"sawArea", Handler::giveInformation},
        },
    .hintTargets = {"telescopeArea", "semsiye", "popupHint", "popupRobot"},
};

class Level13 final : public AdventureLevel {
public:
    explicit Level13(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildLevel() override {
        m_umbrella = object("semsiye");
        m_ruby = object("ruby");
        m_robot = object("popupRobot");
        m_ruby->view->alpha = 0;
        if (layout().isSmallArea()) m_ruby->view->y -= kSmallAreaRubyRise;
        buildPage();
    }

    void buildPage() {
        const engine::DisplayObject& popup = *popupPicture("popup2");
        const float width = popup.width * popup.xScale;
        const float height = popup.height * popup.yScale;
        m_pageText = parts().engine.display().newText(layers().popupLayer.get(),
                                                      {.text = pageText(kGreetingPage),
                                                       .font = parts().state.font_1,
                                                       .fontSize = layout().size(kPageFontSize),
                                                       .width = width - kPageMargin,
                                                       .height = height / 4,
                                                       .x = popup.x,
                                                       .y = popup.y + kPageBelowCentre});
        m_pageText->name = "robotPage";
        m_pageText->isVisible = false;
        m_page = std::make_shared<LevelObject>();
        m_page->id = "robotPage";
        m_page->view = m_pageText;
        m_robot->elements.push_back(m_page);
    }

    std::string pageText(size_t page) const {
        const auto& keys = m_robot->objPopupText;
        return page < keys.size() ? parts().strings.lookUp(keys[page]) : std::string();
    }

    void showPage(size_t page) { m_pageText->setText(pageText(page)); }

    void levelFrame() override {
        if (!m_isRubyRevealed && m_umbrella->isInventoryObject) {
            m_isRubyRevealed = true;
            m_ruby->view->alpha = 1;
        }
        if (m_umbrella->isInventoryObject && !m_ruby->isInventoryObject && !m_isPageMarked) {
            m_isPageMarked = true;
            showPage(kUmbrellaPage);
        } else if (m_ruby->isInventoryObject && m_isPageMarked) {
            m_isPageMarked = false;
            showPage(kFarewellPage);
        }
    }

    void resetLevel() override {
        m_isRubyRevealed = false;
        m_isPageMarked = false;
    }

    std::shared_ptr<LevelObject> m_umbrella;
    std::shared_ptr<LevelObject> m_ruby;
    std::shared_ptr<LevelObject> m_robot;
    std::shared_ptr<engine::Text> m_pageText;
    std::shared_ptr<LevelObject> m_page;  // the page as an element of popupRobot
    bool m_isRubyRevealed = false;
    bool m_isPageMarked = false;  // the page has moved on from the greeting
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level13>(parts); };
    },
}};

}  // namespace

}  // namespace game
