// Every looping sound of the generated content, decoded as the game decodes it (SDL_mixer's
// chunk loader, which reads MP3 through the decoder Debian builds it with), has no gap at its
// loop point: the silence at its end and at its start together last at most 15 ms.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/content/contentFiles.hpp"
#include "game/content/contentPaths.hpp"

namespace {

constexpr int kRate = 44100;
constexpr int kSilent = 33;  // about 0.1 % of full scale

struct Decoded {
    std::vector<int16_t> left;  // the first channel; the sounds are mono
    std::string error;
};

class LoopGap : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
    static Decoded decode(const std::string& path) {
        Decoded d;
        Mix_Chunk* chunk = Mix_LoadWAV((std::string(WYLDMERE_CONTENT_BUILD) + "/" + path).c_str());
        if (!chunk) {
            d.error = Mix_GetError();
            return d;
        }
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        for (size_t i = 0; i + 1 < chunk->alen / sizeof(int16_t); i += 2) d.left.push_back(samples[i]);
        Mix_FreeChunk(chunk);
        return d;
    }
};

double silentMs(const std::vector<int16_t>& s, bool fromEnd) {
    size_t n = 0;
    while (n < s.size() && std::abs(s[fromEnd ? s.size() - 1 - n : n]) < kSilent) ++n;
    return 1000.0 * double(n) / kRate;
}

std::vector<std::string> loopingSounds() {
    std::vector<std::string> paths;
    for (const game::content::ContentFile& file : game::content::allContentFiles())
        if (file.kind == game::content::FileKind::music && file.path != game::content::kIntroMusic.path)
            paths.push_back(file.path);
    paths.push_back(game::content::kLevel6FireSound.path);
    return paths;
}

TEST_F(LoopGap, EveryLoopRepeatsWithoutAGap) {
    const std::vector<std::string> paths = loopingSounds();
    ASSERT_GT(paths.size(), 2u);
    for (const std::string& path : paths) {
        const Decoded d = decode(path);
        ASSERT_TRUE(d.error.empty()) << path << ": " << d.error;
        ASSERT_FALSE(d.left.empty()) << path;
        const double head = silentMs(d.left, false), tail = silentMs(d.left, true);
        EXPECT_LE(head + tail, 15.0) << path << ": " << head << " ms of silence at the start, " << tail
                                     << " ms at the end";
    }
}

}  // namespace
