// The credits: a column of role headings and names that scrolls up over an empty screen
// without end, with the menu music from 1000 ms after entry, until the player goes back to
// the main menu. Entering it counts as the achievement screenCreditsIAP, on every visit.
// Three entries open a web page: the first name under "thanksTo", the font collection
// maker's logo and "textFollowUsFacebook".
// Named objects: creditsColumn, holding one text per entry named by its string key (the
// maker's line is bySomeone), the pictures makerLogo and logo; the push button mainMenu;
// the borders topBorder, downBorder, leftBorder, rightBorder.

#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/screens/borders.hpp"
#include "game/screens/menuParts.hpp"
#include "game/screens/menuScreens.hpp"
#include "game/state/config.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

constexpr float kBaseSize = 30;  // times imageMultiplier: the size of a name
constexpr float kScrollPerFrame = 5;
constexpr double kMusicDelayMs = 1000;
constexpr float kLogoWidth = 180;  // smaller than at start-up
constexpr float kLogoHeight = 147;
constexpr engine::Color kHeadingColor{1, 0, 0, 1};
constexpr engine::Color kNameColor{1, 1, 1, 1};

enum class Kind { roleHeading, name, thanksHeading, thanks, makerLogo, byMaker, logo, closing };
enum class Link { none, thanksPage, makerPage, facebookPage };

struct Style {
    float sizeOffset;  // from the base size
    engine::Color color;
    bool closingFont;  // font_1; the others are in font_2
    float gap;         // from the entry above
};

Style styleOf(Kind kind) {
    switch (kind) {
        case Kind::roleHeading: return {-4, kHeadingColor, false, 15};
        case Kind::name: return {0, kNameColor, false, 10};
        case Kind::thanksHeading: return {-4, kHeadingColor, false, 25};
        case Kind::thanks: return {-2, kNameColor, false, 15};
        case Kind::makerLogo: return {0, kNameColor, false, 10};
        case Kind::byMaker: return {-4, kNameColor, false, 10};
        case Kind::logo: return {0, kNameColor, false, 50};
        case Kind::closing: return {0, kNameColor, true, 10};
    }
    return {};
}

struct Entry {
    Kind kind;
    const char* key;  // of the text; "" for a picture
    Link link = Link::none;
};

// Top to bottom.
constexpr Entry kEntries[] = {
    {Kind::roleHeading, "producer"},
    {Kind::name, "creditsNameProducer"},
    {Kind::roleHeading, "gameDesign"},
    {Kind::name, "creditsNameGameDesign"},
    {Kind::roleHeading, "graphics"},
    {Kind::name, "creditsNameGraphics"},
    {Kind::roleHeading, "programming"},
    {Kind::name, "creditsNameProgramming"},
    {Kind::roleHeading, "levelDesign"},
    {Kind::name, "creditsNameLevelDesign1"},
    {Kind::name, "creditsNameLevelDesign2"},
    {Kind::name, "creditsNameLevelDesign3"},
    {Kind::roleHeading, "musicComposer"},
    {Kind::name, "creditsNameMusicComposer"},
    {Kind::roleHeading, "voiceActing"},
    {Kind::name, "creditsNameVoiceActing"},
    {Kind::roleHeading, "testing"},
    {Kind::name, "creditsNameTesting1"},
    {Kind::name, "creditsNameTesting2"},
    {Kind::name, "creditsNameTesting3"},
    {Kind::thanksHeading, "thanksTo"},
    {Kind::thanks, "creditsThanks1", Link::thanksPage},
    {Kind::thanks, "creditsThanks2"},
    {Kind::thanks, "creditsThanks3"},
    {Kind::thanks, "creditsThanks4"},
    {Kind::thanks, "creditsCollection"},
    {Kind::makerLogo, "", Link::makerPage},
    {Kind::byMaker, "creditsCollectionMaker"},
    {Kind::thanks, "creditsSounds"},
    {Kind::thanks, "creditsThanks5"},
    {Kind::logo, ""},
    {Kind::closing, "copyright"},
    {Kind::closing, "textFollowUsFacebook", Link::facebookPage},
};

class Credits : public engine::Scene {
public:
    explicit Credits(const ScreenParts& parts) : m_parts(parts), m_music(parts.engine.audio()) {}

    void create(const std::any&) override {
        layColumn();
        addBorders(m_parts, view());
        addBackToMenuButton(m_parts, view());
    }

    void enter() override {
        engine::Runtime& runtime = m_parts.engine.runtime();
        m_scroll = runtime.addFrameListener(owner(), [this] { scroll(); });
        unlockAchievement(m_parts.gameNetwork, Achievement::screenCreditsIAP);
        m_musicTimer = runtime.performWithDelay(owner(), kMusicDelayMs, [this](const engine::TimerEvent&) {
            if (m_parts.state.isSoundOn) m_music.start(owner());
        });
    }

    void exit() override {
        engine::Runtime& runtime = m_parts.engine.runtime();
        runtime.removeListener(m_scroll);
        runtime.cancel(m_musicTimer);
        m_music.stop();
    }

private:
    void layColumn() {
        engine::Engine& e = m_parts.engine;
        const GameState& state = m_parts.state;
        const float base = Layout(state).size(kBaseSize);
        const float x = e.contentWidth() / 2;

        auto column = e.display().newGroup(&view());
        column->name = "creditsColumn";
        const float top = e.contentHeight();  // at rest the first entry lies just below the bottom edge
        float above = top;
        bool first = true;
        for (const Entry& entry : kEntries) {
            const Style style = styleOf(entry.kind);
            std::shared_ptr<engine::DisplayObject> object;
            if (entry.kind == Kind::makerLogo) {
                object = content::newPicture(e.display(), column.get(), content::kCollectionLogo);
                object->name = "makerLogo";
            } else if (entry.kind == Kind::logo) {
                object = e.display().newImageRect(column.get(), content::kLogo.path, kLogoWidth, kLogoHeight);
                object->name = "logo";
            } else {
                std::string text = m_parts.strings.lookUp(entry.key);
                if (entry.kind == Kind::byMaker) text = m_parts.strings.lookUp("bySomeone") + " " + text;
                object = e.display().newText(column.get(), {.text = text,
                                                            .font = style.closingFont ? state.font_1 : state.font_2,
                                                            .fontSize = base + style.sizeOffset,
                                                            .align = engine::TextAlign::center,
                                                            .color = style.color});
                object->name = entry.kind == Kind::byMaker ? "bySomeone" : entry.key;
            }
            object->x = x;
            object->y = above + (first ? 0 : style.gap) + object->height / 2;
            above = object->y + object->height / 2;
            first = false;
            if (entry.link != Link::none) addLink(*object, urlOf(entry.link));
        }
        m_columnHeight = above - top;
        m_column = column;
    }

    std::string urlOf(Link link) const {
        switch (link) {
            case Link::thanksPage: return m_parts.config.creditsThanksUrl;
            case Link::makerPage: return m_parts.config.creditsMakerUrl;
            case Link::facebookPage: return m_parts.config.facebookPageUrl;
            case Link::none: break;
        }
        return "";
    }

    void addLink(engine::DisplayObject& object, std::string url) {
        engine::Engine& e = m_parts.engine;
        object.addTouchListener([&e, url = std::move(url)](const engine::TouchEvent& event) {
            if (engine::ends(event)) e.services().openUrl(url);
            return true;
        });
    }

    // Once the column has left the top by more than a screen's height it starts again from
    // below the screen. Nothing moves once the back key has sent the player to the menu.
    void scroll() {
        if (m_parts.state.currentScene == kBackToMenuSignal) return;
        auto column = m_column.lock();
        if (!column) return;
        const float screenHeight = m_parts.engine.letterbox().visibleContentRect().height;
        if (column->y + m_columnHeight + screenHeight < 0)
            column->y = 0;
        else
            column->y -= kScrollPerFrame;
    }

    ScreenParts m_parts;
    MenuMusic m_music;
    engine::Ref<engine::Group> m_column;
    float m_columnHeight = 0;
    engine::ListenerHandle m_scroll;
    engine::TimerHandle m_musicTimer;
};

}  // namespace

std::unique_ptr<engine::Scene> makeCredits(const ScreenParts& parts) { return std::make_unique<Credits>(parts); }

}  // namespace game
