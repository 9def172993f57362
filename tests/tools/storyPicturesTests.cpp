// The cutscene pictures against their captions: every caption the generator's table sets a
// picture under is one the game lays over a cutscene, and every caption of the game has its
// pictures; the generated pictures burn exactly where the story says a fire burns (before
// the fire the kitchen is shut and only a lighter flares; after it the flames are out).
#include "storyPictures.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/screens/cutscenes.hpp"

namespace contentgen {
namespace {

TEST(StoryPictures, CaptionsAreTheGamesCutsceneCaptions) {
    std::set<std::string> gameKeys;
    for (const game::content::NamedKey& k : game::cutsceneStringKeys()) gameKeys.insert(k.key);
    std::set<std::string> pictured;
    for (const StoryPicture& p : storyPictures()) {
        if (p.captionKey.empty()) continue;
        EXPECT_TRUE(gameKeys.count(p.captionKey)) << p.path << ": " << p.captionKey << " is no cutscene's caption";
        pictured.insert(p.captionKey);
    }
    for (const std::string& key : gameKeys)
        if (key != "textTBC") EXPECT_TRUE(pictured.count(key)) << key << " stands over no picture of the table";
}

// The share of a picture's pixels in the colours of fire: bright, red to yellow, not grey.
double fireShare(const std::string& path) {
    SDL_Surface* loaded = IMG_Load((std::string(WYLDMERE_CONTENT_BUILD) + "/" + path).c_str());
    if (!loaded) return -1;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return -1;
    size_t fiery = 0;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgb->pixels) + size_t(y) * size_t(rgb->pitch);
        for (int x = 0; x < rgb->w; ++x) {
            const int r = row[3 * x], g = row[3 * x + 1], b = row[3 * x + 2];
            if (r > 190 && b < 110 && r - b > 120 && g > 40) ++fiery;
        }
    }
    const double share = double(fiery) / double(rgb->w * rgb->h);
    SDL_FreeSurface(rgb);
    return share;
}

TEST(StoryPictures, FireBurnsWhereTheStorySaysAndNowhereElse) {
    const std::vector<StoryPicture> pictures = storyPictures();
    ASSERT_TRUE(std::any_of(pictures.begin(), pictures.end(), [](const StoryPicture& p) { return p.burns; }));
    for (const StoryPicture& p : pictures) {
        const double share = fireShare(p.path);
        ASSERT_GE(share, 0) << p.path << ": " << IMG_GetError();
        if (p.burns)
            EXPECT_GT(share, 0.03) << p.path << " (" << p.subject << ") should burn";
        else
            EXPECT_LT(share, 0.005) << p.path << " (" << p.subject << ") should not burn";
    }
}

}  // namespace
}  // namespace contentgen
