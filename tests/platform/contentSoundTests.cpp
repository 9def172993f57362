// The generated sounds last as long as their use asks: every music track that the game
// loops runs a minute or more, so its repeat is not heard every few seconds; the opening
// comic's one-shot cue outlasts the comic's 15 seconds; effects end within a second, but for
// level 6's fire, which loops while the kitchen burns and lasts 4 s or more, so that its repeat
// is not heard as a beat. And
// the windowed device's bound on what a sound may decode to leaves every one of them in.
#include <fstream>
#include <sstream>

#include "game/content/contentFiles.hpp"
#include "game/content/contentPaths.hpp"
#include "platform/audioDuration.hpp"
#include "platform/sdlAudio.hpp"
#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(std::string(WYLDMERE_CONTENT_BUILD) + "/" + path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(GeneratedSounds, LastAsLongAsTheirUse) {
    constexpr double kLoopMs = 60000;
    constexpr double kComicMs = 15000;
    constexpr double kEffectMs = 1000;
    constexpr double kFireMs = 4000;
    int music = 0;
    for (const game::content::ContentFile& file : game::content::allContentFiles()) {
        const bool isMusic = file.kind == game::content::FileKind::music;
        if (!isMusic && file.kind != game::content::FileKind::sound) continue;
        SCOPED_TRACE(file.path);
        const std::string bytes = bytesOf(file.path);
        const std::optional<double> ms = platform::mp3DurationMs(bytes);
        ASSERT_TRUE(ms);
        const std::optional<double> longest = platform::longestPlayingMs(bytes);
        ASSERT_TRUE(longest);
        EXPECT_GE(*longest, *ms);
        EXPECT_LE(*longest, platform::SdlAudioDevice::kMaxSoundMs);
        EXPECT_LE(bytes.size(), platform::SdlAudioDevice::kMaxSoundBytes);
        if (!isMusic) {
            if (file.path == game::content::kLevel6FireSound.path)
                EXPECT_GE(*ms, kFireMs);
            else
                EXPECT_LT(*ms, kEffectMs);
            continue;
        }
        ++music;
        EXPECT_GE(*ms, file.path == game::content::kIntroMusic.path ? kComicMs : kLoopMs);
    }
    EXPECT_GT(music, 0);
}

}  // namespace
}  // namespace platformtest
