// The map-pieces interlude "screens.sceneMapPieces": after each of the hidden-object levels
// 9, 10 and 11 it shows the map piece just won for three seconds, then loads the next level.
// It takes no input; the back key leaves it for the main menu like every other screen.
#pragma once

#include <array>
#include <memory>

#include "engine/scene.hpp"
#include "game/chain/chain.hpp"
#include "game/content/contentFiles.hpp"

namespace game {

struct SceneParts;

struct MapPiece {
    int currentLevel;          // on entry: the level after the one just finished
    content::Picture picture;  // at its size times imageMultiplier, centred
};

inline constexpr std::array<MapPiece, 3> kMapPieces = {{
    {10, content::kMapPiece2},
    {11, content::kMapPiece3},
    {12, content::kMapPiece4},
}};

// The row for currentLevel; any level the table does not hold gets the last row. What
// follows the screen is the chain's answer: the loader of that level.
const MapPiece& mapPieceFor(int currentLevel);

// The scene, made fresh on every entry.
std::unique_ptr<engine::Scene> makeMapPieces(const SceneParts& parts);

}  // namespace game
