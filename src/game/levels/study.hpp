// Grandfather's study, which levels 20 and 22 both play in: the wall clock that runs
// backwards, hung in the room the same way on both visits, and the scene of a visit.
#pragma once

#include <memory>

#include "engine/display.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"
#include "game/loaders/levelObject.hpp"

namespace game {

struct LevelParts;
struct SceneParts;

// Hangs the wall clock ("wallClock") in the room, turning from the start, and gives back the
// level object that carries its captions; the level wires its touch and pauses it on leaving.
std::shared_ptr<LevelObject> hangWallClock(const SceneParts& parts, engine::Group& room);

// A visit of the study: the level's table, and the wall clock that tells about itself when
// touched and stops with the level. Everything else of a visit is its table.
class StudyLevel final : public AdventureLevel {
public:
    StudyLevel(const LevelParts& parts, int level, const LevelTable& table)
        : AdventureLevel(parts, *levelFrameDef(level), table) {}

private:
    void buildLevel() override;
    void wireLevel() override;
    void stopLevel() override;

    std::shared_ptr<LevelObject> m_clock;
};

}  // namespace game
