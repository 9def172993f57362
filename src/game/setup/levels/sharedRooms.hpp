// The rooms that two levels share: the hall of levels 2 and 4, the park of levels 16 and 19
// and the study of levels 20 and 22. What both visits of a room have alike (the room, the
// close-ups both show, the areas that are the same in both, the places of the areas whose
// texts or rules differ) is given here once, as a part of a record; each visit's record gives
// what is its own and is joined with its room's part. The room's picture shows what both
// visits have; what one visit has alone shows by a picture of its own in that visit's record.
#pragma once

#include <string>

#include "game/setup/levelSetup.hpp"

namespace game::setup {

// The record of a visit to a shared room: the room's picture, the room's close-ups before the
// visit's own, and the visit's objects before the room's.
AdventureSetup visitTo(const AdventureSetup& room, AdventureSetup own);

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

// ---- The hall: its room and its information areas, with their "_2" texts in both visits.
AdventureSetup hall();
// The jewellery box's area, the same in both visits, which each record lists among its own.
ObjectEntry hallJewelryArea();

// ---- The park: level 16's room and four of its close-ups ("popup1" to "popup4", so that a
// visit's own is "popup5"), and the places of the five areas that both visits give texts of
// their own.
AdventureSetup park();
inline constexpr AreaPlace kParkDogArea{"dogArea", 250, 156, 1031, 644};
inline constexpr AreaPlace kParkCandystoreArea{"candystoreArea", 191, 181, 750, 440};
inline constexpr AreaPlace kParkOldmanArea{"oldmanArea", 92, 91, 480, 470};
inline constexpr AreaPlace kParkSlideArea{"slideArea", 381, 328, 240, 320};
inline constexpr AreaPlace kParkSeesawArea{"seesawArea", 281, 140, 1000, 500};

// ---- The study: level 20's room, its three close-ups and its five areas (the ceiling, the
// mechanism, the letter, the chest, the wardrobe), of which the mechanism's texts or rules and
// the chest's sound are each visit's own.
struct StudyVisit {
    ObjectEntry mechanism;  // as for areaAt
    std::string chestSound;
};
AdventureSetup study(StudyVisit visit);

}  // namespace game::setup
