// The pictures of the hidden-object levels: a room or shed crowded with furniture and a few
// hundred small things, a part of them labelled with everyday words, so that the listed
// objects (drawn by the game from the level's object sheet, each labelled with its name) take
// looking to find. No clutter word is the name of one of the level's own objects. The lost
// levels reuse adventure rooms, which rooms.cpp draws with clutter of their own.
#include "drawings.hpp"
#include "game/content/contentPaths.hpp"
#include "game/setup/levelSetup.hpp"
#include "generators.hpp"
#include "scenery.hpp"

namespace contentgen {

namespace {

struct LevelTheme {
    int level;
    Theme theme;
};

const LevelTheme kThemes[] = {
    {3, {"storeroom", false, 0.07f}},  {9, {"attic", false, 0.62f}},           {10, {"keeper's room", false, 0.52f}},
    {11, {"toy room", false, 0.9f}},   {18, {"old man's room", false, 0.12f}}, {21, {"symbol wall", false, 0.75f}},
    {24, {"beach shed", true, 0.13f}}, {25, {"junk cellar", false, 0.3f}},
};

constexpr int kBarHeight = 116;  // the bottom bar hides the picture below this much

Canvas hiddenObjectPicture(const std::string& path, const Theme& theme, const std::set<std::string>& ids,
                           const std::string& caption, const Lettering& lettering) {
    Canvas c(game::content::kRoomWidth, game::content::kRoomHeight);
    const uint32_t seed = stableHash(path);
    paintBackdrop(c, theme, seed);
    paintFurniture(c, theme, seed, theme.outdoor ? 3 : 9);
    scatterClutter(c, lettering, seed, 320, c.height() - kBarHeight, ids);
    vignette(c, 0.3f);
    cornerCaption(c, lettering, caption);
    return c;
}

void addLevel(Jobs& jobs, const Lettering& lettering, const game::HiddenObjectSetup& setup, const Theme& theme,
              const std::string& caption) {
    std::set<std::string> ids;
    for (const game::HiddenObjectEntry& e : setup.objects) ids.insert(e.id);
    if (setup.specialItem) ids.insert(setup.specialItem->id);
    const std::string path = setup.background;
    if (path.empty()) return;
    jobs.add(path, [path, theme, ids, caption, &lettering](Output& out) {
        out.picture(path, hiddenObjectPicture(path, theme, ids, caption, lettering));
    });
}

}  // namespace

void addHiddenObjectPictures(Jobs& jobs, const Lettering& lettering) {
    for (int level : game::kHiddenObjectLevels) {
        auto setup = game::hiddenObjectSetup(level);
        if (!setup) continue;
        Theme theme{"hidden objects", false, float(level) / 25.0f};
        for (const LevelTheme& t : kThemes)
            if (t.level == level) theme = t.theme;
        addLevel(jobs, lettering, *setup, theme, theme.name + " \xc2\xb7 level " + std::to_string(level));
    }
    // A lost level whose picture is no adventure room (rooms.cpp has claimed the others).
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost)
        if (auto setup = game::lostLevelSetup(lost))
            addLevel(jobs, lettering, *setup, {"lost level", false, float(lost) / 5.0f},
                     "lost level " + std::to_string(lost));
}

}  // namespace contentgen
