// What the room and close-up pictures of the adventure levels show, for the painters in
// rooms.cpp and for the checks that hold the pictures against the records: the spots a
// picture draws, each as the thing it stands for, and where, and the spots that a record
// shows by pictures of their own.
#pragma once

#include <string>
#include <vector>

#include "canvas.hpp"
#include "lettering.hpp"

namespace contentgen {

// What a spot stands for, and so how the picture draws it.
enum class SpotKind {
    door,
    way,   // a door standing open on the way through
    gate,  // an open garden gate
    window,
    shelf,
    pile,
    hole,
    gap,  // an opening in the wall, a way up for a ladder
    ceiling,
    mechanism,
    box,
    cupboard,
    frame,
    album,
    letter,
    table,  // a piece of furniture of no more telling kind
    pipe,
    lamp,
    stairs,
    vase,
    chair,
    toy,
    telescope,
    phone,
    television,
    saw,
    grave,
    openGrave,
    tree,
    bush,
    boat,
    animal,
    fishbowl,
    ice,
    sky,
    playground,
    stall,
    mark,
};

// One spot that a picture draws: an area touchable when a level that shows the picture starts,
// at its place in the picture's pixels.
struct PictureSpot {
    std::string key;  // the area's key in the records (never painted)
    SpotKind kind = SpotKind::table;
    Box box;
};

// A spot that its level's record shows by a picture of its own, kept in the level's "spots"
// folder: what the level takes away or swaps during play, and what one visit of a shared room
// has and the other not. No room picture draws it, so it goes when the game hides it.
struct OwnSpot {
    std::string path;
    PictureSpot spot;  // at its place in the room
    float hue = 0;     // its room's
};

// The kind of thing an area stands for, from the words of its key.
SpotKind spotKind(const std::string& key);
// The spots of the room picture at `path`, as the levels showing it start; empty for a path
// that is no room.
std::vector<PictureSpot> roomSpots(const std::string& path);
// The spots that lie on the close-up picture at `path`, in that picture's pixels.
std::vector<PictureSpot> closeUpSpots(const std::string& path);
// The spots that `level`'s record shows by pictures of their own.
std::vector<OwnSpot> ownSpots(int level);
// Draws each spot as its thing, large ones first, in the colours of `hue`.
void drawSpots(Canvas& canvas, std::vector<PictureSpot> spots, float hue);
// The room picture at `path`: its scenery and its spots, without a word on it.
Canvas roomPicture(const std::string& path);
// The close-up picture at `path`: a framed view with the spots that lie on it.
Canvas closeUpPicture(const std::string& path);
// The picture of a spot of its own: its thing alone, filling the picture.
Canvas ownSpotPicture(const OwnSpot& own);

}  // namespace contentgen
