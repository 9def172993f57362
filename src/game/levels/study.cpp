// The study's wall clock and the scene of a visit, shared by levels 20 and 22.
#include "game/levels/study.hpp"

#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

constexpr const char* kClockSequence = "backwards";
constexpr double kClockTurnMs = 750;  // all eight frames
constexpr float kClockX = 330;
constexpr float kClockY = 470;

}  // namespace

std::shared_ptr<LevelObject> hangWallClock(const SceneParts& parts, engine::Group& room) {
    // On the 960 by 640 area the room is drawn 0.8 high, and the clock with it.
    const Layout at(parts.state);
    const content::GridSheet& grid = content::kLevel20WallClock;

    auto sprite = parts.engine.display().newSprite(
        &room, content::gridSheet(grid),
        {{.name = kClockSequence, .start = 1, .count = grid.frames, .time = kClockTurnMs, .loopCount = 0}});
    sprite->name = "wallClock";
    sprite->setSequence(kClockSequence);
    sprite->x = at.x(kClockX);
    sprite->y = at.y(kClockY);
    sprite->xScale = at.scale();
    sprite->yScale = at.heightScale();
    sprite->play();

    auto clock = std::make_shared<LevelObject>();
    clock->id = "wallClock";
    clock->view = sprite;
    clock->objText = parts.strings.lookUp("anticlockwiseText");
    clock->objInteractionText = parts.strings.lookUp("anticlockwiseInteractionText");
    return clock;
}

void StudyLevel::buildLevel() { m_clock = hangWallClock(parts(), *layers().roomLayer); }

void StudyLevel::wireLevel() { m_clock->view->addTouchListener(actions().giveInformationListener(m_clock)); }

void StudyLevel::stopLevel() { static_cast<engine::Sprite&>(*m_clock->view).pause(); }

}  // namespace game
