// "continueFromLevel.txt" as start-up reads it: whatever it holds, the level is one of the
// chain (the first level to the finished chapter) or none, and the game's own writing of a level reads back as that
// level.
#include "fuzzSupport.hpp"
#include "game/state/savedState.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<int> level = game::parseLevelReached(fuzz::textOf(data, size));
    if (!level) return 0;
    fuzz::require(*level >= game::kFirstLevel && *level <= game::kFinishedLevel,
                  "a level read is a level of the chain");
    fuzz::require(game::parseLevelReached(std::to_string(*level)) == level, "the level written reads back");
    return 0;
}
