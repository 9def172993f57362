// The chapter's hidden-object scene, "scripts.levels.hiddenObjectsLevel": miss marks that
// grow and fade in the room, the full-size hint circle, and the last find that moves the
// chapter on through the chain (the map pieces after levels 9, 10 and 11, level 25's loader
// after 24, the ending after 25, the adventure loader after 3, 18 and 21).
#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/hiddenObjectScene.hpp"
#include "game/levels/hiddenObjectScenes.hpp"
#include "game/loaders/buildHiddenObjectLevel.hpp"
#include "game/toolkit/completeLevel.hpp"

namespace game {

namespace {

constexpr float kChapterSlotWidth = 140;
// The cross is shown this size here, a little wider and lower than in the lost levels.
constexpr float kMissMarkWidth = 53;
constexpr float kMissMarkHeight = 46;
constexpr double kMissMarkMs = 2500;
constexpr float kMissMarkGrownScale = 1.5f;

class HiddenObjectsLevel final : public HiddenObjectScene {
public:
    explicit HiddenObjectsLevel(const LevelParts& parts)
        : HiddenObjectScene(parts, HiddenObjectKind::chapterLevel, kChapterSlotWidth) {}

private:
    // In the room, so that it zooms and pans with what was tapped.
    void showMissMark(engine::Vec2 contentPoint) override {
        auto mark = parts().engine.display().newImageRect(&roomLayer(), content::kMissMark.path, kMissMarkWidth,
                                                          kMissMarkHeight);
        mark->name = "missMark";
        const engine::Vec2 at = roomLayer().contentToLocal(contentPoint);
        mark->x = at.x;
        mark->y = at.y;
        engine::Ref<engine::DisplayObject> ref = mark;
        tween(ref, {.time = kMissMarkMs,
                    .xScale = kMissMarkGrownScale,
                    .yScale = kMissMarkGrownScale,
                    .alpha = 0.0f,
                    .onComplete = [ref] {
                        if (auto done = ref.lock()) done->removeSelf();
                    }});
    }

    engine::SheetRef hintCircleSheet() const override { return content::gridSheet(content::kHintCircle); }

    void finishLevel() override {
        const LevelParts& c = parts();
        const int solved = c.state.currentLevel;
        // The change of scene waits for the frame's end, so the next level is saved before the
        // finished play is forgotten; a level not left keeps its play.
        if (completeLevel(c, solved)) forgetProgress(c.textFiles, HiddenObjectKind::chapterLevel, solved);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeHiddenObjectsLevel(const LevelParts& parts) {
    return std::make_unique<HiddenObjectsLevel>(parts);
}

}  // namespace game
