// The table of keys that the code names, by the scene that asks for them, and the walk over
// the level records that lists the keys they give.
#include "game/content/stringKeys.hpp"

#include <set>

#include "game/setup/levelSetup.hpp"

namespace game::content {

namespace {

// One group of keys and the place that asks for them. Both hold plain pointers, which stay valid
// because the table is filled with string literals.
struct FixedKeys {
    const char* namedBy;
    std::vector<const char*> keys;
};

// A key that several scenes ask for is listed under the first of them.
const std::vector<FixedKeys>& fixedKeyTable() {
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<FixedKeys> table = {
        {"main menu",
         {"play", "howToPlay", "credits", "exit", "walkthrough", "newGame", "continue", "lostLevels", "textAreYouSure",
          "yes", "no"}},
        {"the screens' back button", {"back"}},
        {"how to play", {"howToTitle", "howToText"}},
        {"credits",
         {"producer",
          "creditsNameProducer",
          "gameDesign",
          "creditsNameGameDesign",
          "graphics",
          "creditsNameGraphics",
          "programming",
          "creditsNameProgramming",
          "levelDesign",
          "creditsNameLevelDesign1",
          "creditsNameLevelDesign2",
          "creditsNameLevelDesign3",
          "musicComposer",
          "creditsNameMusicComposer",
          "voiceActing",
          "creditsNameVoiceActing",
          "testing",
          "creditsNameTesting1",
          "creditsNameTesting2",
          "creditsNameTesting3",
          "thanksTo",
          "creditsThanks1",
          "creditsThanks2",
          "creditsThanks3",
          "creditsThanks4",
          "creditsCollection",
          "creditsCollectionMaker",
          "bySomeone",
          "creditsSounds",
          "creditsThanks5",
          "copyright",
          "textFollowUsFacebook"}},
        {"level menus", {"mainMenu", "soundOn", "soundOff", "retryLevel"}},
        {"inventory drops", {"exploreMore"}},
        {"sharing", {"textFacebook", "textTwitter"}},
        {"lost-level loader", {"loading"}},
        {"level 6 clock", {"anticlockwiseText", "anticlockwiseInteractionText"}},
    };
    return table;
}

// Collects keys, keeping the first place that names each one.
class KeyList {
public:
    void add(const std::string& key, const std::string& namedBy) {
        // The place is part of what is remembered, so an entry is dropped only if the same key
        // came from the same place before. A key named by objects "a" and "b" of level 2 gives two
        // entries, one for each.
        if (key.empty() || !m_seen.insert(key + '\n' + namedBy).second) return;
        m_keys.push_back({key, namedBy});
    }
    std::vector<NamedKey> take() { return std::move(m_keys); }

private:
    std::set<std::string> m_seen;
    std::vector<NamedKey> m_keys;
};

void addAdventureLevel(KeyList& list, int level, const AdventureSetup& setup) {
    // The object's key completes the place: an object "k" of level 6 is listed as "level 6 object
    // k", and its popup pages as "level 6 object k page". A key used both as text and as page
    // therefore appears under both places.
    const std::string where = "level " + std::to_string(level) + " object ";
    for (const ObjectEntry& e : setup.objects) {
        list.add(e.objText, where + e.key);
        list.add(e.objInteractionText, where + e.key);
        for (const std::string& page : e.objPopupText) list.add(page, where + e.key + " page");
    }
}

void addHiddenObjectLevel(KeyList& list, const std::string& where, const HiddenObjectSetup& setup) {
    // The entry's id is itself the string key. The objects of one level share one place, so an id
    // that occurs several times among them is listed once.
    for (const HiddenObjectEntry& e : setup.objects) list.add(e.id, where + " object");
    // The special item has a place of its own, so it is listed even if an object of the level has
    // the same id.
    if (setup.specialItem) list.add(setup.specialItem->id, where + " special item");
}

}  // namespace

std::vector<NamedKey> fixedStringKeys() {
    std::vector<NamedKey> keys;
    std::set<std::string> seen;
    // Here a key is remembered without its group, so one that stands in two groups stays with the
    // earlier group; the order of the table decides which.
    for (const FixedKeys& group : fixedKeyTable())
        for (const char* key : group.keys)
            if (seen.insert(key).second) keys.push_back({key, group.namedBy});
    return keys;
}

// The number is appended without padding: 7 gives "nameLevel7".
std::string levelNameKey(int level) { return "nameLevel" + std::to_string(level); }

std::string lostLevelNameKey(int lostLevel) { return "nameLostLevel" + std::to_string(lostLevel); }

std::vector<NamedKey> levelStringKeys() {
    KeyList list;
    // Runs over the chapter's own rows, 1 to 25; the finished chapter, 26, gets no name key.
    for (int level = kFirstLevel; level <= kLastLevel; ++level) list.add(levelNameKey(level), "level loaders");
    for (int lost = 1; lost <= kLostLevelCount; ++lost) list.add(lostLevelNameKey(lost), "lost-level selection");
    // The levels follow by kind, not by number: the adventure levels come first, so level 4's keys
    // stand before those of level 3, a hidden-object level.
    for (int level : kAdventureLevels)
        if (auto setup = adventureSetup(level)) addAdventureLevel(list, level, *setup);
    for (int level : kHiddenObjectLevels)
        if (auto setup = hiddenObjectSetup(level)) addHiddenObjectLevel(list, "level " + std::to_string(level), *setup);
    // The "lost level" prefix keeps these places apart from the chapter's levels of the same
    // number, so an id that both use is listed for each.
    for (int lost = 1; lost <= kLostLevelCount; ++lost)
        if (auto setup = lostLevelSetup(lost)) addHiddenObjectLevel(list, "lost level " + std::to_string(lost), *setup);
    return list.take();
}

}  // namespace game::content
