// Level 19, the park of level 16 once more, for a chain of trades. The player arrives with
// the old man's glasses in the inventory; the old man gives a banknote for them, the candy
// seller candy for the banknote, the child a ticket for the candy, and the ticket goes back
// to the old man. Each item is handed over by dropping it on its person's close-up; the drop
// only takes it out of the inventory (its rules, below), and this level's per-frame work sees the
// spent item and brings in the next one, fading it into the inventory. The old man's and the
// child's close-ups carry a line of text each that moves on with the trades; the ticket's own
// close-up opens by itself when the child hands it over. Three seconds after the last trade
// the level ends by itself.
//
// Named objects: the level's objects by their keys (gozlukIcon, coinIcon, candyIcon,
// ticketIcon, dogArea, candystoreArea, oldmanArea, slideArea, seesawArea), the close-ups
// popup1 (candy seller), popup2 (child), popup3 (dog), popup4 (old man) and popup5 (ticket),
// and the texts oldmanText and childText; besides them the frame's own (adventureLevel.hpp).
#include <array>
#include <map>
#include <memory>
#include <string>

#include "game/context/runParts.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/levels/delayedEnding.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 19;

constexpr double kIconFadeInMs = 1000;
constexpr double kEndDelayMs = 3000;

// The close-up texts: a box as wide as the child's close-up less this margin and a sixth of
// its height high, this far below its centre.
constexpr float kTextMargin = 50;
constexpr float kTextHeightShare = 1.0f / 6;
constexpr float kTextBelowCentre = 100;
constexpr float kTextFontSize = 20;

// The park: every spot in the room is an area; the four icons wait in the interface,
// hidden, until their trade brings them in (the glasses go into the inventory at once).
const LevelTable kTable = {
    .layout =
        {
            inRoom("dogArea"),
            inRoom("candystoreArea"),
            inRoom("oldmanArea"),
            inRoom("slideArea"),
            inRoom("seesawArea"),
            closeUp("popup1"),
            closeUp("popup2"),
            closeUp("popup3"),
            closeUp("popup4"),
            closeUp("popup5"),
            inLayer(Layer::interface, "ticketIcon", Start::hidden),
            inLayer(Layer::interface, "candyIcon", Start::hidden),
            inLayer(Layer::interface, "coinIcon", Start::hidden),
            inLayer(Layer::interface, "gozlukIcon"),
        },
    .popups =
        {
            {"dogArea", "popup3", {}},
            {"candystoreArea", "popup1", {}},
            {"oldmanArea", "popup4", {}},  // with the old man's text (buildLevel)
            {"slideArea", "popup2", {}},   // with the child's text (buildLevel)
        },
    .wiring =
        {
            {"dogArea", Handler::openPopup},
            {"candystoreArea", Handler::openPopup},
            {"oldmanArea", Handler::openPopup},
            {"slideArea", Handler::openPopup},
            {"seesawArea", Handler::giveInformation},
        },
    .hintTargets = {"candystoreArea", "oldmanArea", "slideArea"},
};

// The trades, in order: the item given, the close-up it is given to, and what comes back.
enum Icon { glasses, banknote, candy, ticket, kIconCount };
constexpr std::array<const char*, kIconCount> kIconKeys = {"gozlukIcon", "coinIcon", "candyIcon", "ticketIcon"};

class Level19 final : public AdventureLevel {
public:
    explicit Level19(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildLevel() override {
        for (size_t i = 0; i < kIconCount; ++i) m_icons[i] = object(kIconKeys[i]);
        for (Icon i : {banknote, candy, ticket}) m_icons[i]->view->alpha = 0;
        // The seesaw opens nothing, but it is a spot of the park like the others.
        markPopupArea(*object("seesawArea"), {});

        // A person's close-up is where an item is given: a drop target of its own.
        for (const char* id : {"popup1", "popup2", "popup4"}) m_people[id] = dropTargetFor(popupPicture(id), id);

        m_oldman = object("oldmanArea");
        m_child = object("slideArea");
        m_oldmanText = pageText("oldmanText", *m_oldman);
        m_childText = pageText("childText", *m_child);
        markPopupArea(*m_oldman, {m_oldmanText});
        markPopupArea(*m_child, {m_childText});
    }

    // A line of text on the child's close-up, hidden until its area's close-up opens, showing
    // the area's first page.
    std::shared_ptr<LevelObject> pageText(const std::string& name, const LevelObject& area) {
        const engine::DisplayObject& picture = *popupPicture("popup2");
        auto text = std::make_shared<LevelObject>();
        text->id = name;
        text->view = parts().engine.display().newText(layers().popupLayer.get(),
                                                      {.text = pageOf(area, 0),
                                                       .font = parts().state.font_1,
                                                       .fontSize = layout().size(kTextFontSize),
                                                       .width = picture.width - kTextMargin,
                                                       .height = picture.height * kTextHeightShare,
                                                       .align = engine::TextAlign::center,
                                                       .x = picture.x,
                                                       .y = picture.y + kTextBelowCentre});
        text->view->name = name;
        text->view->isVisible = false;
        return text;
    }

    std::string pageOf(const LevelObject& area, size_t page) const {
        return page < area.objPopupText.size() ? parts().strings.lookUp(area.objPopupText[page]) : std::string();
    }
    void turnPage(const std::shared_ptr<LevelObject>& text, const LevelObject& area, size_t page) {
        static_cast<engine::Text&>(*text->view).setText(pageOf(area, page));
    }

    void buildExtras() override { actions().placeItemToInventory(m_icons[glasses], {.target = m_people.at("popup4")}); }

    void levelFrame() override {
        const auto spent = [this](Icon i) {
            const LevelObject& icon = *m_icons[i];
            return m_isSet[i] && !icon.isInventoryObject && icon.view->alpha == 0;
        };
        const auto waiting = [this](Icon i) { return !m_icons[i]->view->isVisible; };

        if (m_icons[glasses]->view->alpha == 0 && waiting(banknote)) {
            turnPage(m_oldmanText, *m_oldman, 1);
            bringIn(banknote, "popup1");
        }
        if (spent(banknote) && waiting(candy)) {
            turnPage(m_childText, *m_child, 1);
            bringIn(candy, "popup2");
        }
        if (spent(candy) && waiting(ticket)) {
            turnPage(m_oldmanText, *m_oldman, 2);
            turnPage(m_childText, *m_child, 2);
            actions().closePopup(popupPicture("popup2"), m_child);
            // The child holds the ticket up: its close-up opens with the dog's captions, and
            // the shade closes it like any other.
            actions().openPopup({.phase = engine::TouchEvent::Phase::ended}, popupShade(), popupPicture("popup5"),
                                object("dogArea"));
            bringIn(ticket, "popup4");
        }
        if (spent(ticket)) {
            m_isSet[ticket] = false;
            m_ending.start(parts(), owner(), kLevel, kEndDelayMs);
        }
    }

    // The next item of the chain fades into the inventory, aimed at the close-up it is given
    // to. Touches are held back until it is in its place: an item grabbed while it still
    // fades in would be spent before the chain had counted it in, and the chain would stop.
    void bringIn(Icon i, const std::string& givenTo) {
        const std::shared_ptr<LevelObject>& icon = m_icons[i];
        icon->view->isVisible = true;
        actions().placeItemToInventory(icon, {.target = m_people.at(givenTo)});
        engine::Ref<engine::DisplayObject> blocker = actions().touchBlocker();
        m_fades[i] = parts().engine.runtime().tweenTo(
            owner(), icon->view, {.time = kIconFadeInMs, .alpha = 1.0f, .onComplete = [this, i, blocker] {
                                      actions().sortInventory(blocker);
                                      m_isSet[i] = true;
                                  }});
    }

    void stopLevel() override {
        engine::Runtime& runtime = parts().engine.runtime();
        for (engine::TweenHandle fade : m_fades) runtime.cancel(fade);
        m_ending.cancel(parts());
    }

    void resetLevel() override { m_isSet = {}; }

    std::array<std::shared_ptr<LevelObject>, kIconCount> m_icons;
    std::array<bool, kIconCount> m_isSet{};  // the item has faded in and been laid out
    std::array<engine::TweenHandle, kIconCount> m_fades{};
    std::map<std::string, std::shared_ptr<LevelObject>> m_people;  // the close-ups items are given to, by id
    std::shared_ptr<LevelObject> m_oldman;
    std::shared_ptr<LevelObject> m_child;
    std::shared_ptr<LevelObject> m_oldmanText;
    std::shared_ptr<LevelObject> m_childText;
    DelayedEnding m_ending;
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    // Items are given to people in close-ups; the scene trades them.
    .rules = {.useOnlyTakesItemOut = true},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level19>(parts); };
    },
}};

}  // namespace

}  // namespace game
