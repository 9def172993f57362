// The how-to-play page: a title and the instructions over a picture, and a button back to
// the main menu. Entering it counts as the achievement howToPlayIAP, on every visit.
// Named objects: background, howToTitle, howToText, the push button mainMenu, and the
// borders topBorder, downBorder, leftBorder, rightBorder.
#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/screens/borders.hpp"
#include "game/screens/menuParts.hpp"
#include "game/screens/menuScreens.hpp"

namespace game {

namespace {

constexpr float kTitleFontSize = 30;
constexpr float kTitleY = 50;  // of the title's centre, from the top edge
constexpr float kBodyWidth = 500;
constexpr float kBodyHeight = 500;
constexpr engine::Color kTextColor{0.22f, 0.14f, 0.07f, 1};  // dark brown, for the light page

class HowToPlay : public engine::Scene {
public:
    explicit HowToPlay(const ScreenParts& parts) : m_parts(parts) {}

    void create(const std::any&) override {
        engine::Engine& e = m_parts.engine;
        const GameState& state = m_parts.state;
        const float w = e.contentWidth();
        const float h = e.contentHeight();

        auto background = e.display().newImageRect(&view(), content::kHowToPlayBackground.path, w, h);
        background->name = "background";
        background->x = w / 2;
        background->y = h / 2;

        auto title = e.display().newText(&view(), {.text = m_parts.strings.lookUp("howToTitle"),
                                                   .font = state.font_2,
                                                   .fontSize = kTitleFontSize,
                                                   .align = engine::TextAlign::center,
                                                   .color = kTextColor,
                                                   .x = w / 2,
                                                   .y = kTitleY});
        title->name = "howToTitle";
        // The body's top lies one title height below the title's centre.
        auto body = e.display().newText(&view(), {.text = m_parts.strings.lookUp("howToText"),
                                                  .font = state.font_2,
                                                  .fontSize = state.fontSize,
                                                  .width = kBodyWidth,
                                                  .height = kBodyHeight,
                                                  .align = engine::TextAlign::left,
                                                  .color = kTextColor,
                                                  .x = w / 2,
                                                  .y = kTitleY + title->height + kBodyHeight / 2});
        body->name = "howToText";

        addBackToMenuButton(m_parts, view());
        addBorders(m_parts, view());
    }

    void enter() override { unlockAchievement(m_parts.gameNetwork, Achievement::howToPlayIAP); }

private:
    ScreenParts m_parts;
};

}  // namespace

std::unique_ptr<engine::Scene> makeHowToPlay(const ScreenParts& parts) { return std::make_unique<HowToPlay>(parts); }

}  // namespace game
