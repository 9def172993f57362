// The wait before a level's own ending.
#include "game/levels/delayedEnding.hpp"

#include "game/context/gameContext.hpp"
#include "game/toolkit/completeLevel.hpp"

namespace game {

void DelayedEnding::start(GameContext& context, engine::OwnerId owner, int level, double delayMs) {
    cancel(context);
    m_timer = context.engine.runtime().performWithDelay(owner, delayMs,
                                                        [this, &context, level](const engine::TimerEvent&) {
                                                            m_timer = {};
                                                            completeLevel(context, level);
                                                        });
}

void DelayedEnding::cancel(GameContext& context) {
    context.engine.runtime().cancel(m_timer);
    m_timer = {};
}

}  // namespace game
