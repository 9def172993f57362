// Screenshot files: every pixel and its alpha come back as written, whatever the surface's
// format and row padding, and a file that cannot be made is a failure with nothing left.
#include "platform/pngFile.hpp"

#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

TEST(PngFile, PixelsAndAlphaReadBackFromAnOddSizedSurfaceOfAnotherFormat) {
    TempDir dir;
    // BGRA with an odd width: the writer must convert and must not assume tight rows.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 3, 32, SDL_PIXELFORMAT_BGRA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            const Uint32 pixel = SDL_MapRGBA(surface->format, Uint8(x * 30), Uint8(y * 80), 200, Uint8(40 + x * 20));
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] = pixel;
        }
    ASSERT_TRUE(platform::writePng(surface, dir.path("shot.png")));
    SDL_FreeSurface(surface);

    SDL_Surface* loaded = IMG_Load(dir.path("shot.png").c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->w, 7);
    ASSERT_EQ(rgba->h, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            EXPECT_EQ(int(p[0]), x * 30);
            EXPECT_EQ(int(p[1]), y * 80);
            EXPECT_EQ(int(p[2]), 200);
            EXPECT_EQ(int(p[3]), 40 + x * 20);
        }
    SDL_FreeSurface(rgba);
}

// A failed write says why in the system's words, and removes only a file of its own: a full
// device stays as it was.
TEST(PngFile, AFailedWriteTellsWhyAndLeavesWhatWasThere) {
    TempDir dir;
    const platform::RgbaPicture picture{64, 64, std::vector<uint8_t>(64 * 64 * 4, 0x5a)};
    struct Case {
        std::string path;
        platform::RgbaPicture picture;
        std::string reason;
    };
    const Case cases[] = {
        {dir.path("no such folder/shot.png"), picture, "No such file or directory"},
        {dir.path("a folder"), picture, "Is a directory"},
        {"/dev/full", picture, "No space left on device"},
        {dir.path("short.png"), {64, 64, std::vector<uint8_t>(100)}, "the picture is empty or its size is wrong"},
        {dir.path("empty.png"), {}, "the picture is empty or its size is wrong"},
    };
    std::filesystem::create_directories(dir.path("a folder"));
    for (const Case& c : cases) {
        EXPECT_EQ(platform::writePng(c.picture, c.path), c.reason) << c.path;
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("a folder")));
    EXPECT_FALSE(std::filesystem::exists(dir.path("short.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.path("empty.png")));
}

TEST(PngFile, AFileThatCannotBeMadeFailsAndLeavesNothing) {
    TempDir dir;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    EXPECT_FALSE(platform::writePng(surface, dir.path("no such folder/shot.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.path("no such folder")));
    EXPECT_FALSE(platform::writePng(nullptr, dir.path("shot.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.path("shot.png")));
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace platformtest
