// The wait before a level's own ending.
#include "game/levels/delayedEnding.hpp"

#include "game/context/runParts.hpp"
#include "game/toolkit/completeLevel.hpp"

namespace game {

void DelayedEnding::start(const RunParts& run, engine::OwnerId owner, int level, double delayMs) {
    cancel(run);
    // `run` is captured by value, so its references are copied and the caller's struct may go;
    // `this` is only a pointer, so this object must still exist when the timer fires.
    m_timer = run.engine.runtime().performWithDelay(owner, delayMs, [this, run, level](const engine::TimerEvent&) {
        m_timer = {};
        completeLevel(run, level);
    });
}

void DelayedEnding::cancel(const SceneParts& scene) {
    scene.engine.runtime().cancel(m_timer);
    m_timer = {};
}

}  // namespace game
