// The pictures of the hidden-object levels: a room or shed crowded with furniture and a few
// hundred decoys, a part of them labelled with the names of other levels' findables, so that the listed objects
// (drawn by the game from the level's object sheet, each labelled with the name its slot
// shows) take looking to find. No decoy imitates a wanted object by its word or its shape
// (hiddenThings.hpp). The lost levels reuse adventure rooms, which rooms.cpp draws.
#include "drawings.hpp"
#include "game/chain/chapter.hpp"
#include "game/content/contentPaths.hpp"
#include "game/setup/levelSetup.hpp"
#include "generators.hpp"
#include "hiddenThings.hpp"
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

constexpr int kDecoyCount = 320;

Canvas hiddenObjectPicture(const std::string& path, const Theme& theme, const std::vector<std::string>& wanted,
                           const Lettering& lettering) {
    Canvas c(game::content::kRoomWidth, game::content::kRoomHeight);
    const uint32_t seed = stableHash(path);
    paintBackdrop(c, theme, seed);
    paintFurniture(c, theme, seed, theme.outdoor ? 3 : 9);
    const float bottom = float(c.height() - kBarHeight);
    drawDecoys(c, lettering, seed, layOutDecoys(seed, kDecoyCount, float(c.width()), bottom, wanted), bottom);
    vignette(c, 0.3f);
    return c;
}

void addLevel(Jobs& jobs, const Lettering& lettering, const game::HiddenObjectSetup& setup, const Theme& theme) {
    const std::vector<std::string> wanted = wantedNames(setup);
    const std::string path = setup.background;
    if (path.empty()) return;
    jobs.add(path, [path, theme, wanted, &lettering](Output& out) {
        out.picture(path, hiddenObjectPicture(path, theme, wanted, lettering));
    });
}

}  // namespace

void addHiddenObjectPictures(Jobs& jobs, const Lettering& lettering) {
    for (int level : game::kHiddenObjectLevels) {
        auto setup = game::hiddenObjectSetup(level);
        if (!setup) continue;
        Theme theme{"hidden objects", false, float(level) / float(game::kLevelCount)};
        for (const LevelTheme& t : kThemes)
            if (t.level == level) theme = t.theme;
        addLevel(jobs, lettering, *setup, theme);
    }
    // A lost level whose picture is no adventure room (rooms.cpp has claimed the others).
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost)
        if (auto setup = game::lostLevelSetup(lost))
            addLevel(jobs, lettering, *setup, {"lost level", false, float(lost) / 5.0f});
}

}  // namespace contentgen
