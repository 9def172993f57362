// The map-pieces interlude: one picture on black, a 3000 ms timer, then the next loader.
// Named objects: mapPicture, and the borders topBorder, downBorder, leftBorder, rightBorder.
#include "game/screens/mapPieces.hpp"

#include <algorithm>

#include "game/context/runParts.hpp"
#include "game/screens/cutsceneFrame.hpp"
#include "game/screens/cutscenes.hpp"

namespace game {

namespace {

constexpr double kShownMs = 3000;

class MapPieces : public CutsceneFrame {
public:
    explicit MapPieces(const SceneParts& parts) : CutsceneFrame(parts) {}

    void create(const std::any&) override {
        m_piece = &mapPieceFor(parts().state.currentLevel);
        const content::Picture& picture = m_piece->picture;
        layPictures({{"mapPicture", picture.path, float(picture.width), float(picture.height)}});
        layBorders();
    }

protected:
    void begin() override {
        after(kShownMs, [this] { goOnInChain(kMapPiecesScene); });
    }

private:
    const MapPiece* m_piece = nullptr;
};

}  // namespace

const MapPiece& mapPieceFor(int currentLevel) {
    auto it = std::find_if(kMapPieces.begin(), kMapPieces.end(),
                           [currentLevel](const MapPiece& piece) { return piece.currentLevel == currentLevel; });
    return it == kMapPieces.end() ? kMapPieces.back() : *it;
}

std::unique_ptr<engine::Scene> makeMapPieces(const SceneParts& parts) { return std::make_unique<MapPieces>(parts); }

}  // namespace game
