// The sprite sheets of the descriptors: every frame is drawn in its stored rectangle, so a
// trimmed frame keeps the transparent margins its descriptor gives it. The two-frame sheet of
// an animated object shows the object (frame 1) and its inventory icon (frame 2), both in the
// colours and motif of the object's key; an object sheet ("objeler") shows one little drawing
// per frame. The findable objects of the hidden-object and lost levels are drawn as
// hiddenThings.hpp says, with the name their slot shows the player; an adventure level's
// drawings are never labelled, since a key is no word for a player to read.
#include <algorithm>
#include <map>
#include <set>

#include "drawings.hpp"
#include "game/content/contentPaths.hpp"
#include "game/setup/levelSetup.hpp"
#include "game/sheets/sheetDescriptor.hpp"
#include "generators.hpp"
#include "hiddenThings.hpp"

namespace contentgen {

namespace {

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isIconName(const std::string& name) { return endsWith(name, "Icon") || endsWith(name, "icon"); }

// Descriptor name -> the key of the animated object drawn from it.
std::map<std::string, std::string> animatedKeys() {
    std::map<std::string, std::string> keys;
    for (int level : game::kAdventureLevels) {
        auto setup = game::adventureSetup(level);
        if (!setup) continue;
        for (const game::ObjectEntry& e : setup->objects) {
            if (!e.isAnimated) continue;
            if (e.id1.empty()) keys.emplace(game::content::animatedSheetName(level, e.key), e.key);
            for (const std::string* id : {&e.id1, &e.id2, &e.id3, &e.id4})
                if (!id->empty()) keys.emplace(game::content::animatedSheetName(level, *id), e.key);
        }
    }
    return keys;
}

Box boxOf(const engine::SheetFrame& f) { return {float(f.x), float(f.y), float(f.width), float(f.height)}; }

// Where an icon's card is drawn. Most icons are stored trimmed to their card, about 90 by 54
// of their 130 by 80; an icon stored whole (the products of combinations, a few others) gets
// a card of that size in the middle of its frame, so that every icon of the row shows alike
// and none touches the frame's edges.
constexpr float kIconCardWidth = 92;
constexpr float kIconCardHeight = 54;

Box iconBox(const engine::SheetFrame& f) {
    const Box whole = boxOf(f);
    if (f.isTrimmed() || whole.width < kIconCardWidth || whole.height < kIconCardHeight) return whole;
    return {whole.x + (whole.width - kIconCardWidth) / 2, whole.y + (whole.height - kIconCardHeight) / 2,
            kIconCardWidth, kIconCardHeight};
}

// The object sheets of the hidden-object and lost levels, by picture path.
std::set<std::string> findableSheetPaths() {
    std::set<std::string> paths;
    for (int level : game::kHiddenObjectLevels) paths.insert(game::content::objectSheetPath(level));
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost) paths.insert(game::content::lostObjectSheetPath(lost));
    return paths;
}

// Whether the descriptor `name` is of an adventure level's sheet ("images.levels.level12.kaset").
bool isAdventureSheet(const std::string& name) {
    return std::any_of(game::kAdventureLevels.begin(), game::kAdventureLevels.end(), [&](int level) {
        return name.starts_with("images.levels.level" + std::to_string(level) + ".");
    });
}

Canvas sheetPicture(const std::string& name, const game::SheetDescriptor& d, const std::string& objectKey,
                    bool isFindableSheet, const Lettering& lettering) {
    Canvas c(d.sheetContentWidth, d.sheetContentHeight);
    const bool isObjectSheet = endsWith(name, ".objeler");
    const bool labelled = !isAdventureSheet(name);
    auto label = [labelled](const std::string& text) { return labelled ? text : std::string(); };
    for (size_t i = 0; i < d.frames.size(); ++i) {
        const game::DescriptorFrame& f = d.frames[i];
        const Box box = boxOf(f.frame);
        if (isFindableSheet) {
            drawFindable(c, lettering, f.name, box);
        } else if (isObjectSheet) {
            if (isIconName(f.name))
                drawIcon(c, lettering, f.name, iconBox(f.frame), label(f.name));
            else
                drawThing(c, lettering, f.name, box, label(f.name));
        } else if (i == 1) {
            const engine::SheetFrame& object = d.frames[0].frame;
            drawIcon(c, lettering, objectKey, iconBox(f.frame), label(objectKey),
                     float(object.width) / float(std::max(object.height, 1)));
        } else {
            drawThing(c, lettering, objectKey, box, label(objectKey));
        }
    }
    return c;
}

}  // namespace

void addSheets(Jobs& jobs, const Lettering& lettering) {
    const std::map<std::string, std::string> keys = animatedKeys();
    const std::set<std::string> findableSheets = findableSheetPaths();
    for (const std::string& name : game::sheetDescriptorNames()) {
        auto descriptor = game::sheetDescriptor(name);
        if (!descriptor || descriptor->sheetContentWidth <= 0 || descriptor->sheetContentHeight <= 0) continue;
        auto key = keys.find(name);
        const std::string objectKey = key != keys.end() ? key->second : name.substr(name.find_last_of('.') + 1);
        const std::string path = game::imagePathOf(name);
        const bool isFindableSheet = findableSheets.count(path) > 0;
        jobs.add(path, [path, name, d = *descriptor, objectKey, isFindableSheet, &lettering](Output& out) {
            out.png(path, sheetPicture(name, d, objectKey, isFindableSheet, lettering));
        });
    }
}

}  // namespace contentgen
