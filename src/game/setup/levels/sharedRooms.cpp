// The parts of the records that the hall, the park and the study give both of their visits.
// Centres are in the 1280 by 800 layout of the room.
#include "game/setup/levels/sharedRooms.hpp"

#include <utility>

namespace game::setup {

// `own` comes in by value, so it is filled in and handed back while `room` is only read. What is
// not touched below, such as the level number and the music, comes from `own` alone; a value for
// it in `room` is dropped.
AdventureSetup visitTo(const AdventureSetup& room, AdventureSetup own) {
    // This replaces rather than joins: backgrounds that a visit sets for itself are lost here.
    own.backgrounds = room.backgrounds;
    // The keys are written by hand and nothing renumbers them or looks for duplicates. The study
    // brings three close-ups, so a visit's first own one stands fourth in the joined list.
    own.popupBackgrounds.insert(own.popupBackgrounds.begin(), room.popupBackgrounds.begin(),
                                room.popupBackgrounds.end());
    // Entries are not matched by key, so an area listed by both the visit and the room ends up in
    // the record twice.
    own.objects.insert(own.objects.end(), room.objects.begin(), room.objects.end());
    return own;
}

// Overwrites the key, the kind and the place in `own` and keeps the rest, such as texts, sounds
// and rules. With kParkDogArea the area is 250 by 156 around (1031, 644), so it covers x from 906
// to 1156 and y from 566 to 722.
ObjectEntry areaAt(const AreaPlace& place, ObjectEntry own) {
    own.key = place.key;
    own.isArea = true;
    own.width = place.width;
    own.height = place.height;
    own.x = place.x;
    own.y = place.y;
    return own;
}

// Sets no level, music or close-ups, so the result is no full record until visitTo joins it with a
// visit's own.
AdventureSetup hall() {
    return {
        .backgrounds = {{"scene1", "images/levels/level2/background.jpg"}},
        .objects = {
            {.key = "toyhorseArea", .isArea = true, .width = 97, .height = 94, .x = 573, .y = 439,
             .objText = "toyhorseText_2", .objInteractionText = "toyhorseInteractionText_2"},
            {.key = "medicineboxArea", .isArea = true, .width = 64, .height = 64, .x = 131, .y = 39,
             .objText = "medicineText_2", .objInteractionText = "medicineInteractionText_2"},
            {.key = "upstairsDoorArea", .isArea = true, .width = 85, .height = 180, .x = 247, .y = 102,
             .objText = "upstairsDoorText_2", .objInteractionText = "upstairsDoorInteractionText_2"},
            {.key = "portraitArea", .isArea = true, .width = 120, .height = 140, .x = 1188, .y = 289,
             .objText = "portraitText_2", .objInteractionText = "portraitInteractionText_2"},
            {.key = "balconyArea", .isArea = true, .width = 105, .height = 183, .x = 456, .y = 329,
             .objText = "balconyText_2", .objInteractionText = "balconyInteractionText_2"},
            {.key = "booksArea", .isArea = true, .width = 253, .height = 160, .x = 788, .y = 320,
             .objText = "bookText_2", .objInteractionText = "bookInteractionText_2"},
            {.key = "chandelierArea", .isArea = true, .width = 262, .height = 159, .x = 822, .y = 116,
             .objText = "chandelierText_2", .objInteractionText = "chandelierInteractionText_2"},
            {.key = "stairwayArea", .isArea = true, .width = 207, .height = 137, .x = 114, .y = 385,
             .objText = "stairwayText_2", .objInteractionText = "stairwayInteractionText_2"},
            {.key = "vaseArea", .isArea = true, .width = 52, .height = 136, .x = 112, .y = 565,
             .objText = "vaseText_2", .objInteractionText = "vaseInteractionText_2"},
        },
    };
}

// Kept out of hall() so that a visit can choose its position among its own objects; adding it
// there as well would list it twice.
ObjectEntry hallJewelryArea() {
    return {.key = "jewelryArea",
            .isArea = true,
            .width = 43,
            .height = 46,
            .x = 790,
            .y = 525,
            .objText = "jewelryText_2",
            .objInteractionText = "jewelryInteractionText_2"};
}

// Lists no objects: the places are constants in the header, which a visit passes to areaAt with
// its own texts.
AdventureSetup park() {
    return {
        .backgrounds = {{"scene1", "images/levels/level16/background.jpg"}},
        .popupBackgrounds = {{"popup1", "images/levels/level16/popupBackgrounds/candysplash.jpg", 448, 322},
                             {"popup2", "images/levels/level16/popupBackgrounds/child19.jpg"},
                             {"popup3", "images/levels/level16/popupBackgrounds/dogsplash.jpg"},
                             {"popup4", "images/levels/level16/popupBackgrounds/man19.jpg"}},
    };
}

// `visit` is taken by value so that its two parts can be moved into the record, each exactly once.
// The mechanism goes through areaAt, which gives it its key and place, so the caller fills in only
// texts and rules; the sound goes straight into the chest's entry.
AdventureSetup study(StudyVisit visit) {
    return {
        .backgrounds = {{"scene1", "images/levels/level20/background.jpg"}},
        .popupBackgrounds = {{"popup1", "images/levels/level20/popupBackgrounds/ceiling24.jpg"},
                             {"popup2", "images/levels/level20/popupBackgrounds/clueletter24.jpg"},
                             {"popup3", "images/levels/level20/popupBackgrounds/mechanism24.jpg"}},
        .objects = {
            {.key = "ceilingArea", .isArea = true, .width = 1145, .height = 310, .x = 620, .y = 160,
             .objText = "ceilingSplash_20", .objInteractionText = "ceilingSplashText_20"},
            areaAt({"mechanismArea", 385, 130, 560, 600}, std::move(visit.mechanism)),
            {.key = "letterArea", .isArea = true, .width = 77, .height = 97, .x = 530, .y = 735,
             .objText = "letterSplash_20", .objInteractionText = "letterSplashText_20",
             .objSound = "soundFiles/05.mp3"},
            {.key = "chestArea", .isArea = true, .width = 285, .height = 192, .x = 1050, .y = 710,
             .objText = "chest_20", .objInteractionText = "chestText_20", .objSound = std::move(visit.chestSound)},
            {.key = "wardrobeArea", .isArea = true, .width = 218, .height = 340, .x = 115, .y = 540.5,
             .objText = "wardrobe_20", .objInteractionText = "wardrobeText_20"},
        },
    };
}

}  // namespace game::setup
