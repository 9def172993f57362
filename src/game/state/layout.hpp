// The conversion of authored coordinates and sizes to the content area. Level data, menus
// and cutscenes are laid out for the 1280 by 800 area; on the 960 by 640 one x coordinates
// and sizes take imageMultiplier (0.75), y coordinates, and the heights of adventure
// objects stretched over their room, 0.8. Every loader and scene converts through here so
// that the two factors are applied the same way everywhere.
#pragma once

#include "game/state/gameState.hpp"

namespace game {

inline constexpr float kSmallAreaHeightFactor = 0.8f;

class Layout {
public:
    explicit Layout(const GameState& state)
        : m_imageMultiplier(state.imageMultiplier),
          m_heightFactor(state.imageMultiplier < 1 ? kSmallAreaHeightFactor : 1) {}

    // An authored x coordinate on the content area.
    float x(float authored) const { return authored * m_imageMultiplier; }
    // An authored y coordinate on the content area.
    float y(float authored) const { return authored * m_heightFactor; }
    // An authored width, or the size of something that keeps its shape (a picture's side, a
    // font size, a gap), on the content area.
    float size(float authored) const { return authored * m_imageMultiplier; }
    // An authored height of an adventure object, which stretches with its room.
    float height(float authored) const { return authored * m_heightFactor; }
    // The scale of a picture drawn at its own size times imageMultiplier.
    float scale() const { return m_imageMultiplier; }
    // The vertical scale of a picture that stretches with its room.
    float heightScale() const { return m_heightFactor; }
    // Whether this is the 960 by 640 area.
    bool isSmallArea() const { return m_imageMultiplier < 1; }

private:
    float m_imageMultiplier;
    float m_heightFactor;
};

// The exit button is shown only where there is room for it (not on the 960 by 640 area) and
// where there is a program to end (not in a browser's page).
inline bool showsExitButton(const GameState& state, bool deviceCanEnd) {
    return !Layout(state).isSmallArea() && deviceCanEnd;
}

}  // namespace game
