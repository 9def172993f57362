// The room and close-up pictures held against the level records and tables: a room picture
// draws only what is touchable when every level showing it starts and stays until the level
// ends; what one visit of a shared room has alone, or what a level takes away or swaps, is a
// picture of its own; and every door, lock and target is drawn on the very area that takes the
// touch or the drop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/chain/chapter.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"
#include "game/setup/levelSetup.hpp"
#include "rooms.hpp"

namespace {

using contentgen::PictureSpot;
using contentgen::SpotKind;

struct Visit {
    game::AdventureSetup setup;
    const game::LevelTable& table;
};

Visit visitOf(int level) {
    const game::LevelDescriptor* scene = game::levelDescriptor(level);
    return {*game::adventureSetup(level), *scene->table};
}

std::string roomOf(int level) { return game::adventureSetup(level)->backgrounds.front().path; }

std::optional<game::Start> startInRoom(const Visit& v, const std::string& key) {
    for (const game::Placement& p : v.table.layout)
        if (p.object == key && p.layer == game::Layer::room) return p.start;
    return {};
}

bool sameBox(const contentgen::Box& a, const game::ObjectEntry& e) {
    return e.x && e.y && e.width && e.height && a.x == *e.x - *e.width / 2 && a.y == *e.y - *e.height / 2
           && a.width == *e.width && a.height == *e.height;
}

const PictureSpot* spotAt(const std::vector<PictureSpot>& spots, const game::ObjectEntry& e) {
    auto it = std::find_if(spots.begin(), spots.end(), [&](const PictureSpot& s) { return sameBox(s.box, e); });
    return it != spots.end() ? &*it : nullptr;
}

// A room that two levels share draws what both show at the start; what one of them has alone
// is that visit's own picture, or the other visit would show a spot it cannot touch.
TEST(RoomPictures, drawOnlyAreasThatEveryVisitShowsWhenItStarts) {
    for (int level : game::kAdventureLevels) {
        const std::string room = roomOf(level);
        const Visit v = visitOf(level);
        for (const PictureSpot& s : contentgen::roomSpots(room)) {
            const game::ObjectEntry* e = v.setup.object(s.key);
            EXPECT_TRUE(e && e->isArea && sameBox(s.box, *e) && startInRoom(v, s.key) == game::Start::shown)
                << room << " draws " << s.key << ", which level " << level << " does not show at its start";
        }
    }
}

// What the levels' own code takes out of their rooms, besides the drops of their tables: the
// targets of the items they place (the ladder's opening, the ruby's socket, the symbols'
// marks), the set whose video has played, and the cabinet and plain door that level 5's picture
// puts out of the way.
struct Taken {
    int level;
    const char* key;
};
constexpr Taken kTakenByCode[] = {
    {4, "ladderArea"}, {5, "dolapArea"}, {5, "doorArea"},      {12, "tvArea"},
    {14, "rubyArea"},  {23, "plusArea"}, {23, "triangleArea"}, {23, "starArea"},
};

// What a drop of the table takes out of the room: the target that a placed item makes way
// for, a target turned into its product or used up. A key leaves its door standing, and so does
// a drop whose product is a close-up, unless the target is to be removed.
std::set<std::string> takenByDrops(int level, const Visit& v) {
    std::set<std::string> taken;
    const bool useTakesOnlyTheItem = game::levelDescriptor(level)->rules.useOnlyTakesItemOut;
    for (const game::Wiring& w : v.table.wiring) {
        const game::ObjectEntry* item = v.setup.object(w.object);
        const game::ObjectEntry* target = v.setup.object(w.rule.target);
        if (!item || !target || item->isKey) continue;
        const bool productIsCloseUp = std::any_of(v.table.popups.begin(), v.table.popups.end(),
                                                  [&](const game::PopupArea& p) { return p.area == w.rule.product; });
        const bool used = w.rule.product.empty() ? !useTakesOnlyTheItem : !productIsCloseUp || target->willBeRemoved;
        if (item->willBePlaced || used) taken.insert(target->key);
    }
    return taken;
}

std::set<std::string> takenAway(int level, const Visit& v) {
    std::set<std::string> taken = takenByDrops(level, v);
    for (const Taken& t : kTakenByCode)
        if (t.level == level) taken.insert(t.key);
    return taken;
}

std::optional<contentgen::OwnSpot> ownSpot(int level, const std::string& key) {
    for (const contentgen::OwnSpot& own : contentgen::ownSpots(level))
        if (own.spot.key == key) return own;
    return {};
}

// A thing that the game hides during play must go from the screen with it: drawn into the room
// it would stay in sight, a cabinet that is gone or a shut door already open.
TEST(RoomPictures, leaveWhatALevelTakesAwayToAPictureOfItsOwn) {
    for (int level : game::kAdventureLevels) {
        const Visit v = visitOf(level);
        for (const std::string& key : takenAway(level, v)) {
            if (startInRoom(v, key) != game::Start::shown) continue;
            for (const PictureSpot& s : contentgen::roomSpots(roomOf(level)))
                EXPECT_NE(s.key, key) << "level " << level << " takes " << key << " away, and its room draws it";
            EXPECT_FALSE(v.setup.object(key)->isArea)
                << "level " << level << ": " << key << " is a bare area, with no picture of its own";
        }
    }
}

// What takes the place of a thing taken away (an area at the same spot that starts hidden) is
// shown by a picture too: as a bare area, level 5's open door would be a blank wall.
TEST(RoomPictures, showWhatTakesTheTakenThingsPlace) {
    for (int level : game::kAdventureLevels) {
        const Visit v = visitOf(level);
        for (const std::string& key : takenAway(level, v)) {
            const game::ObjectEntry* taken = v.setup.object(key);
            if (!taken) continue;
            for (const game::Placement& p : v.table.layout) {
                const game::ObjectEntry* e = v.setup.object(p.object);
                if (!e || p.layer != game::Layer::room || p.start == game::Start::shown || e->key == key) continue;
                const bool samePlace = e->x == taken->x && e->y == taken->y && e->width == taken->width
                                       && e->height == taken->height;
                EXPECT_FALSE(samePlace && e->isArea)
                    << "level " << level << ": " << e->key << " takes the place of " << key << " unseen";
            }
        }
    }
}

TEST(RoomPictures, drawNothingThatStartsHiddenOrAppearsLater) {
    struct Ghost {
        int level;
        const char* key;
    };
    for (const Ghost& g :
         {Ghost{1, "popupCrackLighted"}, Ghost{5, "doorActiveArea"}, Ghost{7, "graveAreaOpen"},
          Ghost{15, "dogAreaActive"}, Ghost{16, "backyardArea"}, Ghost{19, "backyardArea"}, Ghost{23, "dummyArea"}}) {
        for (const PictureSpot& s : contentgen::roomSpots(roomOf(g.level)))
            EXPECT_NE(s.key, g.key) << "level " << g.level;
    }
}

// What a level's player drops things on or walks through: every rule's target, every door and
// every place the hint points at.
std::set<std::string> doorsLocksAndTargets(const game::LevelTable& table) {
    std::set<std::string> names(table.hintTargets.begin(), table.hintTargets.end());
    for (const game::Wiring& w : table.wiring) {
        if (!w.rule.target.empty()) names.insert(w.rule.target);
        if (!w.rule.nextTarget.empty()) names.insert(w.rule.nextTarget);
        if (w.handler == game::Handler::openDoor || w.handler == game::Handler::openPopup) names.insert(w.object);
    }
    return names;
}

// The thing drawn alone: where its pixels lie.
struct Footprint {
    contentgen::Box bounds;
    float filled = 0;  // the share of the area's pixels it covers
};

Footprint footprintOf(const PictureSpot& s) {
    contentgen::Canvas c(1280, 800);
    contentgen::drawSpots(c, {s}, 0.3f);
    int left = c.width(), right = -1, top = c.height(), bottom = -1, count = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y).a > 0) {
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
                ++count;
            }
    if (right < 0) return {};
    return {{float(left), float(top), float(right - left + 1), float(bottom - top + 1)},
            float(count) / (s.box.width * s.box.height)};
}

// The spot drawn where `e` lies: on the room picture, or as a picture of its own.
std::optional<PictureSpot> drawnSpot(int level, const game::ObjectEntry& e) {
    const std::vector<PictureSpot> spots = contentgen::roomSpots(roomOf(level));
    if (const PictureSpot* spot = spotAt(spots, e)) return *spot;
    if (std::optional<contentgen::OwnSpot> own = ownSpot(level, e.key)) return own->spot;
    return {};
}

TEST(RoomPictures, drawEveryDoorLockAndTargetOnTheAreaThatTakesIt) {
    for (int level : game::kAdventureLevels) {
        const Visit v = visitOf(level);
        for (const std::string& name : doorsLocksAndTargets(v.table)) {
            const game::ObjectEntry* e = v.setup.object(name);
            if (!e || startInRoom(v, name) != game::Start::shown) continue;
            if (!e->isArea && !ownSpot(level, name)) continue;
            const std::optional<PictureSpot> spot = drawnSpot(level, *e);
            ASSERT_TRUE(spot) << "level " << level << ": nothing drawn where " << name << " lies";
            const Footprint f = footprintOf(*spot);
            const contentgen::Box& b = spot->box;
            EXPECT_GE(f.bounds.x, b.x - 2) << "level " << level << " " << name;
            EXPECT_GE(f.bounds.y, b.y - 2) << "level " << level << " " << name;
            EXPECT_LE(f.bounds.x + f.bounds.width, b.x + b.width + 2) << "level " << level << " " << name;
            EXPECT_LE(f.bounds.y + f.bounds.height, b.y + b.height + 2) << "level " << level << " " << name;
            EXPECT_GE(f.bounds.width, b.width * 0.8f) << "level " << level << " " << name;
            EXPECT_GE(f.bounds.height, b.height * 0.8f) << "level " << level << " " << name;
            EXPECT_GE(f.filled, 0.3f) << "level " << level << " " << name;
        }
    }
}

TEST(RoomPictures, drawEachSpotAsTheThingItStandsFor) {
    struct Case {
        int level;
        const char* key;
        SpotKind kind;
    };
    const Case cases[] = {
        {1, "doorArea", SpotKind::door},      {1, "shelfArea", SpotKind::shelf},
        {1, "popupPile", SpotKind::pile},     {1, "popupCrack", SpotKind::hole},
        {2, "doorArea", SpotKind::door},      {2, "portraitArea", SpotKind::frame},
        {4, "ladderArea", SpotKind::gap},     {5, "dolapArea", SpotKind::cupboard},
        {6, "doorArea", SpotKind::window},    {7, "graveAreaClosed", SpotKind::grave},
        {5, "doorActiveArea", SpotKind::way}, {7, "graveAreaOpen", SpotKind::openGrave},
        {16, "backyardArea", SpotKind::gate}, {2, "photoalbumArea", SpotKind::album},
        {2, "letterArea", SpotKind::letter},  {20, "letterArea", SpotKind::letter},
        {15, "boatArea", SpotKind::boat},     {17, "graveAreaClosed", SpotKind::grave},
        {20, "chestArea", SpotKind::box},     {20, "mechanismArea", SpotKind::mechanism},
        {23, "plusArea", SpotKind::mark},     {14, "rubyArea", SpotKind::mark},
        {6, "pipeArea", SpotKind::pipe},      {12, "tvArea", SpotKind::television},
    };
    for (const Case& c : cases) {
        const game::AdventureSetup setup = *game::adventureSetup(c.level);
        const game::ObjectEntry* e = setup.object(c.key);
        ASSERT_NE(e, nullptr) << c.key;
        const std::optional<PictureSpot> spot = drawnSpot(c.level, *e);
        ASSERT_TRUE(spot) << "level " << c.level << " " << c.key;
        EXPECT_EQ(spot->kind, c.kind) << "level " << c.level << " " << c.key;
    }
}

TEST(CloseUpPictures, drawTheSpotsThatLieOnThem) {
    const game::AdventureSetup level15 = *game::adventureSetup(15);
    const std::vector<PictureSpot> spots = contentgen::closeUpSpots(level15.popupBackground("popup1"));
    std::vector<std::string> keys;
    for (const PictureSpot& s : spots) keys.push_back(s.key);
    EXPECT_THAT(keys, testing::ElementsAre("closetArea"));
}

}  // namespace
