// What the adventure levels show on their close-ups, for the text-fit check and the gallery.
// The records place an object that lies on a close-up relative to the close-up picture's
// top-left corner but do not say which close-up it is: the level scenes decide that. These
// tables say it for every such object, and give the pages of text that some close-ups carry.
#pragma once

namespace platformtest {

// One object on one close-up; `variant` picks the sheet or picture of an object that has
// several (1 to 4), 0 for the others.
struct CloseUpObject {
    int level;
    const char* closeUp;
    const char* key;
    int variant = 0;
};

inline constexpr CloseUpObject kCloseUpObjects[] = {
    {1, "popup1", "fener"},
    {1, "popup1", "bicak"},
    {1, "popup3", "levye"},
    {1, "popup4", "anahtar"},
    {2, "popup3", "key"},
    {5, "popup1", "tuzluk"},
    // The key lies in one of four places, each with its own sheet and close-up.
    {6, "popup1", "anahtar", 1},
    {6, "popup2", "anahtar", 2},
    {6, "popup3", "anahtar", 3},
    {6, "popup4", "anahtar", 4},
    {7, "popup1", "letter"},
    {7, "popup3", "key"},
    {12, "popup1", "anahtar"},
    {13, "popup2", "ruby"},
    // The closet is a spot on the boat; the bottle lies in the sedges or in the closet.
    {15, "popup1", "closetArea"},
    {15, "popup3", "bottle", 1},
    {15, "popup2", "bottle", 2},
    {20, "popup3", "key"},
};

// The pages of a popup area: its objPopupText, shown on a close-up in font_1 at 20 in a box
// as wide as the close-up less 50 and a share of its height high, centred across it with the
// box's centre 100 below the close-up's centre. (Level 19 sizes the old man's page by the
// child's close-up, which has the old man's size.)
struct PagedCloseUp {
    int level;
    const char* area;
    const char* closeUp;
    float heightShare;
};

inline constexpr PagedCloseUp kPagedCloseUps[] = {
    {13, "popupRobot", "popup2", 1.0f / 4}, {16, "oldmanArea", "popup4", 1.0f / 6},
    {16, "slideArea", "popup2", 1.0f / 6},  {19, "oldmanArea", "popup4", 1.0f / 6},
    {19, "slideArea", "popup2", 1.0f / 6},
};

inline constexpr float kPageFontSize = 20;
inline constexpr float kPageMargin = 50;
inline constexpr float kPageBelowCentre = 100;

// The hidden-object scenes' name slots: 140 by 100 text boxes in font_2 at 22, centred 30
// below the centre of the 116-high bottom bar, so that their lower part lies off the screen;
// the left one a slot width right of the hint button's right edge, the middle one at the
// centre, the right one a slot width left of the menu button's left edge.
inline constexpr float kSlotWidth = 140;
inline constexpr float kSlotHeight = 100;
inline constexpr float kSlotFontSize = 22;
inline constexpr float kHiddenBarHeight = 116;
inline constexpr float kSlotBelowBarCentre = 30;

}  // namespace platformtest
