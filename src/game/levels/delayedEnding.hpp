// The own ending of a level that solves itself: once its last puzzle is done it waits a
// moment (the player sees the room answer) and then ends the level by the chain's road.
// Levels 8, 19 and 23 end so; the wait is cancelled when the level is left another way
// first (main menu, back key, retry).
#pragma once

#include "engine/runtime.hpp"

namespace game {

struct RunParts;
struct SceneParts;

class DelayedEnding {
public:
    // Ends `level` (completeLevel) after `delayMs`, on a timer of `owner`; a pending end is
    // replaced.
    void start(const RunParts& run, engine::OwnerId owner, int level, double delayMs);
    // Cancels the pending end, if any.
    void cancel(const SceneParts& scene);

private:
    engine::TimerHandle m_timer;
};

}  // namespace game
