// The lost-level selection, "screens.lostLevelSelection": the five lost levels' pictures over
// the darkened selection picture, and a back button. Every lost level can be chosen at any
// time; choosing one starts its loader, and the lost levels then follow one another to the
// fifth, after which the player comes back here.
//
// Named objects: background, shade, lostLevel1 .. lostLevel5, the push button mainMenu, and
// the borders topBorder, downBorder, leftBorder, rightBorder.
#include "engine/button.hpp"
#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/screens/borders.hpp"
#include "game/screens/menuScreens.hpp"
#include "game/services/achievements.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

constexpr float kShadeAlpha = 0.7f;
constexpr float kPictureSideGap = 10;
// A fraction of each picture's own scaled height, measured to its centre. At 0.75, a picture 100
// high has its centre 75 from the edge, which leaves 25 clear.
constexpr float kPictureHeightsFromEdge = 0.75f;
constexpr float kBackButtonWidth = 235;  // times imageMultiplier
constexpr float kBackButtonHeight = 83;
constexpr float kBackButtonFontSize = 30;
constexpr double kChoiceFadeMs = 2000;
constexpr double kBackFadeMs = 2000;

class LostLevelSelection final : public engine::Scene {
public:
    explicit LostLevelSelection(const ScreenParts& parts) : m_parts(parts) {}

    void create(const std::any&) override {
        engine::Engine& e = m_parts.engine;
        const Layout at(m_parts.state);
        const float w = e.contentWidth();
        const float h = e.contentHeight();

        auto background = e.display().newImageRect(&view(), content::kLostLevelSelectionBackground.path, w, h);
        background->name = "background";
        background->x = w / 2;
        background->y = h / 2;
        auto shade = e.display().newRect(
            &view(), {.x = w / 2, .y = h / 2, .width = w, .height = h, .fillColor = {0, 0, 0, 1}, .name = "shade"});
        shade->alpha = kShadeAlpha;

        // Used for both the size and the position: the button's y lies one scaled button height
        // above the bottom edge, so the gap grows with the button.
        const float buttonHeight = at.size(kBackButtonHeight);
        engine::newButton(e.display(), e.touch(), &view(),
                          {.id = "mainMenu",
                           .defaultFile = content::kInactiveButton.path,
                           .label = m_parts.strings.lookUp("back"),
                           .font = m_parts.state.font_1,
                           .fontSize = at.size(kBackButtonFontSize),
                           .width = at.size(kBackButtonWidth),
                           .height = buttonHeight,
                           .x = w / 2,
                           .y = h - buttonHeight,
                           .onRelease = [&e](const engine::ButtonEvent&) {
                               // The captured `e` refers to the engine object, not to anything
                               // local to create(), so the handler stays usable after create() has
                               // returned.
                               e.scenes().gotoScene(kMainMenuScene, {.fadeMs = kBackFadeMs});
                           }});

        for (int lost = 1; lost <= kLostLevelCount; ++lost) {
            // `lost` counts from 1 and the arrays from 0. The `places` table below has five
            // entries, so kLostLevelCount must not grow past five without more places.
            const content::Picture& file = content::kLostLevelPictures[lost - 1];
            auto picture = content::newPicture(e.display(), &view(), file, at.scale());
            picture->name = "lostLevel" + std::to_string(lost);
            const float pw = picture->width;
            const float ph = picture->height;
            const float left = pw / 2 + kPictureSideGap;
            const float right = w - pw / 2 - kPictureSideGap;
            const float top = kPictureHeightsFromEdge * ph;
            const float bottom = h - kPictureHeightsFromEdge * ph;
            // In order of level: top left, bottom left, centre, top right, bottom right. The
            // places are worked out for each picture because they depend on its own size. With w =
            // 800 and a picture 200 wide, left is 110 and right is 690.
            const engine::Vec2 places[] = {{left, top}, {left, bottom}, {w / 2, h / 2}, {right, top}, {right, bottom}};
            picture->x = places[lost - 1].x;
            picture->y = places[lost - 1].y;
            // `lost` is captured by value because the loop goes on changing its own copy. Only the
            // end of a touch chooses a level, but the listener returns true for the earlier phases
            // as well.
            picture->addTouchListener([this, lost](const engine::TouchEvent& event) {
                if (engine::ends(event)) choose(lost);
                return true;
            });
        }
        addBorders(m_parts, view());
    }

    void enter() override { unlockAchievement(m_parts.gameNetwork, Achievement::startedLostLevelsIAP); }

private:
    // The choice travels through the shared state, not through the scene call's arguments, so
    // currentLostLevel has to be set before the loader is requested.
    void choose(int lost) {
        m_parts.state.currentLostLevel = lost;
        m_parts.engine.scenes().gotoScene(kLoadLostLevelScene, {.fadeMs = kChoiceFadeMs});
    }

    ScreenParts m_parts;
};

}  // namespace

std::unique_ptr<engine::Scene> makeLostLevelSelection(const ScreenParts& parts) {
    return std::make_unique<LostLevelSelection>(parts);
}

}  // namespace game
