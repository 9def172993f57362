// The rooms that two levels share: the hall of levels 2 and 4, the park of levels 16 and 19
// and the study of levels 20 and 22. Each gives what both visits of the room have alike (the
// room, the close-ups both show, the areas that are the same in both, the places of the areas
// whose texts or rules differ), and both records build from it, adding what is their own.
#pragma once

#include <string>
#include <vector>

#include "game/setup/levelSetup.hpp"

namespace game::setup {

// The place of an area that both visits have, each with texts or rules of its own.
struct AreaPlace {
    const char* key;
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;
};

// The area at `place`, with what the visit gives it: `own` leaves key, kind and place unset.
ObjectEntry areaAt(const AreaPlace& place, ObjectEntry own);
// The area with the sound that this visit plays on it.
ObjectEntry withSound(ObjectEntry area, std::string objSound);

// The entries of `first`, then those of `then`.
template <class T>
std::vector<T> joined(std::vector<T> first, const std::vector<T>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The hall: the jewellery box's area and the information areas keep their "_2" texts in both
// visits.
struct Hall {
    NamedPath room;
    ObjectEntry jewelryArea;
    std::vector<ObjectEntry> informationAreas;
};
Hall hall();

// The park: level 16's room and four of its close-ups ("popup1" to "popup4"; "popup5" is each
// visit's own), with the five areas that both visits give texts of their own.
struct Park {
    NamedPath room;
    std::vector<NamedPath> closeUps;
    AreaPlace dogArea;
    AreaPlace candystoreArea;
    AreaPlace oldmanArea;
    AreaPlace slideArea;
    AreaPlace seesawArea;
};
Park park();

// The study: level 20's room and its three close-ups; the ceiling, the letter and the wardrobe
// are the same in both visits, the chest only its sound apart, the mechanism only its place.
struct Study {
    NamedPath room;
    std::vector<NamedPath> closeUps;
    ObjectEntry ceilingArea;
    AreaPlace mechanismArea;
    ObjectEntry letterArea;
    ObjectEntry chestArea;  // without its sound
    ObjectEntry wardrobeArea;
};
Study study();

}  // namespace game::setup
