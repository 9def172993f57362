// The lost-level scene, "scripts.levels.lostLevel": miss marks on the interface that go after
// half a second, the hint circle sized by the device's screen, and the lost chain 1 to 5, back
// to the selection after the fifth. The chapter's level, its saved file and isGameFinished
// are never touched here. Also the registration of both hidden-object scenes.
#include <deque>

#include "game/chain/chapter.hpp"
#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/hiddenObjectScene.hpp"
#include "game/levels/hiddenObjectScenes.hpp"
#include "game/loaders/buildHiddenObjectLevel.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

constexpr float kLostSlotWidth = 150;
constexpr float kMissMarkWidth = 48;  // times imageMultiplier
constexpr float kMissMarkHeight = 50;
constexpr double kMissMarkMs = 500;
constexpr size_t kMostPendingMarks = 9;
constexpr int kSmallCircleFrame = 132;  // the hint circle's frames on small screens
constexpr int kLargeScreenHeightPx = 480;
constexpr double kSelectionFadeMs = 4000;
constexpr double kNextLostLevelFadeMs = 2000;

class LostLevel final : public HiddenObjectScene {
public:
    explicit LostLevel(const LevelParts& parts)
        : HiddenObjectScene(parts, HiddenObjectKind::lostLevel, kLostSlotWidth) {}

private:
    // On the interface, where it neither zooms nor pans; a timer takes it away.
    void showMissMark(engine::Vec2 contentPoint) override {
        engine::Engine& e = parts().engine;
        const Layout at(parts().state);
        auto mark = e.display().newImageRect(&interfaceLayer(), content::kMissMark.path, at.size(kMissMarkWidth),
                                             at.size(kMissMarkHeight));
        mark->name = "missMark";
        mark->x = contentPoint.x;
        mark->y = contentPoint.y;
        engine::Ref<engine::DisplayObject> ref = mark;
        m_markTimers.push_back(e.runtime().performWithDelay(owner(), kMissMarkMs, [ref](const engine::TimerEvent&) {
            if (auto done = ref.lock()) done->removeSelf();
        }));
        // The oldest has almost always fired by now; if not, its mark stays until the scene goes.
        if (m_markTimers.size() > kMostPendingMarks) {
            e.runtime().cancel(m_markTimers.front());
            m_markTimers.pop_front();
        }
    }

    engine::SheetRef hintCircleSheet() const override {
        const engine::DeviceInfo& device = parts().engine.device();
        const content::GridSheet& grid = content::kHintCircle;
        const bool isLargeScreen = device.model.starts_with("iPad")
                                   || (device.model.starts_with("iP") && device.screenHeightPx > kLargeScreenHeightPx);
        const int side = isLargeScreen ? grid.frameWidth : kSmallCircleFrame;
        // The one sheet holds the large frames: measured as if its frames were `side` wide,
        // each frame is shown whole at that size.
        return engine::ImageSheet::grid(grid.path, side, side, grid.frames, grid.sheetWidth() * side / grid.frameWidth);
    }

    void finishLevel() override {
        const LevelParts& c = parts();
        forgetProgress(c.textFiles, HiddenObjectKind::lostLevel, c.state.currentLostLevel);
        c.state.currentLostLevel += 1;
        if (c.state.currentLostLevel > kLostLevelCount)
            c.engine.scenes().gotoScene(kLostLevelSelectionScene, {.fadeMs = kSelectionFadeMs});
        else
            c.engine.scenes().gotoScene(kLoadLostLevelScene, {.fadeMs = kNextLostLevelFadeMs});
    }

    void leaveLevel() override {
        for (engine::TimerHandle timer : m_markTimers) parts().engine.runtime().cancel(timer);
        m_markTimers.clear();
    }

    std::deque<engine::TimerHandle> m_markTimers;
};

}  // namespace

std::unique_ptr<engine::Scene> makeLostLevel(const LevelParts& parts) { return std::make_unique<LostLevel>(parts); }

void registerHiddenObjectScenes(const LevelParts& parts) {
    engine::SceneManager& scenes = parts.engine.scenes();
    scenes.registerScene(kHiddenObjectsLevelScene, [parts] { return makeHiddenObjectsLevel(parts); });
    scenes.registerScene(kLostLevelScene, [parts] { return makeLostLevel(parts); });
}

}  // namespace game
