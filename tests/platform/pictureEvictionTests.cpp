// The picture cache's bound: large pictures that no frame drew for a while go, least recently
// drawn first, once they hold more than the budget; those drawn lately, those a loader made and
// no frame has shown yet, and small pictures stay; a dropped picture asked for again is read
// from its file again.
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/pictures.hpp"
#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

using platform::PictureCache;

constexpr int kSide = 1024;  // 4 MiB decoded: twelve fill the budget
constexpr size_t kBytes = size_t(kSide) * kSide * 4;
constexpr int kLarge = int(PictureCache::kLargePictureBudgetBytes / kBytes) + 2;

class PictureEvictionTest : public testing::Test {
protected:
    PictureEvictionTest() {
        for (int i = 0; i < kLarge; ++i)
            writePng(dir.path("content/" + large(i)), kSide, kSide, SDL_Color{9, 9, 9, 255});
        writePng(dir.path("content/images/spark.png"), 32, 32, SDL_Color{255, 255, 255, 255});
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        pictures.emplace(renderer, textures, nullptr, dir.path("content"), log);
    }
    ~PictureEvictionTest() override {
        pictures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    static std::string large(int i) { return "images/room" + std::to_string(i) + ".png"; }
    // Loads every large picture and the small one; the ids in order, the small one last.
    std::vector<engine::TextureId> loadAll() {
        std::vector<engine::TextureId> ids;
        for (int i = 0; i < kLarge; ++i) ids.push_back(pictures->texture(large(i)).id);
        ids.push_back(pictures->texture("images/spark.png").id);
        return ids;
    }
    bool isHeld(engine::TextureId id) const { return textures.find(id) != nullptr; }

    TempDir dir;
    engine::Log log;
    platform::TextureTable textures;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<PictureCache> pictures;
};

TEST_F(PictureEvictionTest, DropsTheLeastRecentlyDrawnIdlePicturesDownToTheBudget) {
    const std::vector<engine::TextureId> ids = loadAll();
    ASSERT_EQ(pictures->largePictureBytes(), kLarge * kBytes);
    for (int i = 0; i <= kLarge; ++i) textures.use(ids[size_t(i)], uint64_t(i + 1));  // room0 drawn first
    EXPECT_TRUE(pictures->evictIdle(kLarge + 1 + PictureCache::kMinIdleFrames));
    EXPECT_FALSE(pictures->evictIdle(kLarge + 2 + PictureCache::kMinIdleFrames));  // nothing more went
    EXPECT_LE(pictures->largePictureBytes(), PictureCache::kLargePictureBudgetBytes);
    EXPECT_FALSE(isHeld(ids[0]));
    EXPECT_FALSE(isHeld(ids[1]));
    for (size_t i = 2; i < ids.size(); ++i) EXPECT_TRUE(isHeld(ids[i])) << i;
    // Asked for again, a dropped picture is read again under a new id.
    const engine::TextureInfo again = pictures->texture(large(0));
    EXPECT_NE(again.id, ids[0]);
    EXPECT_TRUE(isHeld(again.id));
    EXPECT_EQ(again.width, kSide);
}

TEST_F(PictureEvictionTest, KeepsPicturesDrawnLatelyOrNotShownYetEvenOverTheBudget) {
    struct Case {
        const char* what;
        bool drawn;           // every picture drawn at frame 1000, or none drawn since made
        uint64_t sweepFrame;  // of the first sweep
    };
    const Case cases[] = {
        {"drawn within the idle time", true, 1000 + PictureCache::kMinIdleFrames - 1},
        {"made, never drawn", false, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pictures.emplace(renderer, textures, nullptr, dir.path("content"), log);
        const std::vector<engine::TextureId> ids = loadAll();
        if (c.drawn)
            for (engine::TextureId id : ids) textures.use(id, 1000);
        EXPECT_FALSE(pictures->evictIdle(c.sweepFrame));
        for (engine::TextureId id : ids) EXPECT_TRUE(isHeld(id));
        // Once idle long enough, they go as any other.
        pictures->evictIdle(std::max<uint64_t>(c.sweepFrame, 1000) + PictureCache::kMinIdleFrames);
        EXPECT_LE(pictures->largePictureBytes(), PictureCache::kLargePictureBudgetBytes);
        EXPECT_TRUE(isHeld(ids.back()));  // the small picture is never dropped
    }
}

}  // namespace
}  // namespace platformtest
