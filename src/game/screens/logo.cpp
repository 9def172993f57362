// The logo screen, shown first at start-up; it leads to the main menu after 1500 ms.
// Named objects: logo, and the borders topBorder, downBorder, leftBorder, rightBorder.
#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/screens/borders.hpp"
#include "game/screens/menuScreens.hpp"

namespace game {

namespace {

constexpr float kAppleLogoWidth = 175;  // iPhone and iPad; elsewhere the picture's own size
constexpr float kAppleLogoHeight = 143;
constexpr double kShownMs = 1500;
constexpr double kToMenuFadeMs = 2500;

class Logo : public engine::Scene {
public:
    explicit Logo(const SceneParts& parts) : m_parts(parts) {}

    void create(const std::any&) override {
        engine::Engine& e = m_parts.engine;
        const bool apple = m_parts.state.isiPhone || m_parts.state.isiPad;
        const content::Picture& picture = content::kLogo;
        auto logo = e.display().newImageRect(&view(), picture.path, apple ? kAppleLogoWidth : float(picture.width),
                                             apple ? kAppleLogoHeight : float(picture.height));
        logo->name = "logo";
        logo->x = e.contentWidth() / 2;
        logo->y = e.contentHeight() / 2;
        addBorders(m_parts, view());
    }

    void enter() override {
        engine::Engine& e = m_parts.engine;
        m_timer = e.runtime().performWithDelay(owner(), kShownMs, [&e](const engine::TimerEvent&) {
            e.scenes().gotoScene(kMainMenuScene, {kToMenuFadeMs, {}});
        });
    }

    void exit() override { m_parts.engine.runtime().cancel(m_timer); }

private:
    SceneParts m_parts;
    engine::TimerHandle m_timer;
};

}  // namespace

std::unique_ptr<engine::Scene> makeLogo(const SceneParts& parts) { return std::make_unique<Logo>(parts); }

}  // namespace game
