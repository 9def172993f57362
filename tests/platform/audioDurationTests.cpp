// Durations from file bytes: MP3 frame walking across MPEG versions, tags and junk, and
// WAV headers. Frames are built by hand from known header bytes and frame lengths.
#include "platform/audioDuration.hpp"

#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

// One layer III frame: its four header bytes, then zeros up to `length`.
std::string frame(std::string header, size_t length) {
    header.resize(length, '\0');
    return header;
}

std::string frames(const std::string& header, size_t length, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += frame(header, length);
    return out;
}

const std::string kMpeg1("\xff\xfb\x90\x00", 4);        // 128 kbit/s, 44.1 kHz: 417 bytes, 1152 samples
const std::string kMpeg1Padded("\xff\xfb\x92\x00", 4);  // the same with a padding byte: 418
const std::string kMpeg2("\xff\xf3\x80\x00", 4);        // 64 kbit/s, 22.05 kHz: 208 bytes, 576 samples
const std::string kMpeg25("\xff\xe3\x40\x00", 4);       // 32 kbit/s, 11.025 kHz: 208 bytes, 576 samples

TEST(Mp3Duration, CountsFramesOfEveryMpegVersion) {
    struct Case {
        const char* name;
        std::string bytes;
        double expectedMs;
    };
    const Case cases[] = {
        {"MPEG-1", frames(kMpeg1, 417, 100), 100 * 1152 * 1000.0 / 44100},
        {"MPEG-1 with padding", frames(kMpeg1, 417, 3) + frames(kMpeg1Padded, 418, 3) + frames(kMpeg1, 417, 3),
         9 * 1152 * 1000.0 / 44100},
        {"MPEG-2", frames(kMpeg2, 208, 50), 50 * 576 * 1000.0 / 22050},
        {"MPEG-2.5", frames(kMpeg25, 208, 20), 20 * 576 * 1000.0 / 11025},
        {"junk between frames", frames(kMpeg1, 417, 5) + "junk" + frames(kMpeg1, 417, 5), 10 * 1152 * 1000.0 / 44100},
        {"a cut last frame", frames(kMpeg1, 417, 4) + kMpeg1 + "abc", 5 * 1152 * 1000.0 / 44100},
    };
    for (const Case& c : cases) {
        auto ms = platform::mp3DurationMs(c.bytes);
        ASSERT_TRUE(ms.has_value()) << c.name;
        EXPECT_NEAR(*ms, c.expectedMs, 0.01) << c.name;
    }
}

TEST(Mp3Duration, SkipsId3TagsEvenWhenTheyHoldASyncWord) {
    // A tag of 500 bytes whose body holds a frame header exactly one frame before the audio:
    // read as a frame, it would be confirmed by the first real frame and counted.
    std::string body(500, '\0');
    body.replace(500 - 417, 4, kMpeg1);
    std::string tag = std::string("ID3\x03\x00\x00", 6) + std::string("\x00\x00\x03\x74", 4) + body;  // 500 synchsafe
    auto ms = platform::mp3DurationMs(tag + frames(kMpeg1, 417, 10));
    ASSERT_TRUE(ms.has_value());
    EXPECT_NEAR(*ms, 10 * 1152 * 1000.0 / 44100, 0.01);
}

TEST(Mp3Duration, LeavesOutTheEncodersInfoFrame) {
    std::string info = frame(kMpeg1, 417);
    info.replace(4 + 32, 4, "Info");  // after a stereo MPEG-1 frame's side information
    auto ms = platform::mp3DurationMs(info + frames(kMpeg1, 417, 10));
    ASSERT_TRUE(ms.has_value());
    EXPECT_NEAR(*ms, 10 * 1152 * 1000.0 / 44100, 0.01);
}

TEST(Mp3Duration, FindsNothingInOtherBytes) {
    EXPECT_FALSE(platform::mp3DurationMs(""));
    EXPECT_FALSE(platform::mp3DurationMs("plain text, no frames at all"));
    // A lone sync word that no second frame confirms.
    EXPECT_FALSE(platform::mp3DurationMs("xx" + kMpeg1 + std::string(600, 'x')));
    // Layer I and reserved fields are not layer III.
    EXPECT_FALSE(platform::mp3DurationMs(frames(std::string("\xff\xff\x90\x00", 4), 417, 5)));
    EXPECT_FALSE(platform::mp3DurationMs(frames(std::string("\xff\xfb\xf0\x00", 4), 417, 5)));
}

TEST(Mp3Duration, MatchesWhatTheEncoderWasGiven) {
    // LAME adds its Info frame and up to two frames of delay and padding.
    auto ms = platform::mp3DurationMs(mp3Bytes(1000));
    ASSERT_TRUE(ms.has_value());
    EXPECT_NEAR(*ms, 1000, 2 * 1152 * 1000.0 / 44100 + 1);
}

TEST(WavDuration, ReadsTheDataSizeOverTheByteRate) {
    struct Case {
        const char* name;
        std::string bytes;
        double expectedMs;
    };
    const Case cases[] = {
        {"16-bit stereo", wavBytes(44100, 2, 16, 44100 * 4), 1000},
        {"8-bit mono", wavBytes(8000, 1, 8, 4000), 500},
        {"a padded chunk before the data", wavBytes(8000, 1, 16, 1600, true), 100},
        {"cut short", wavBytes(8000, 1, 16, 1600).substr(0, 44 + 800), 50},
    };
    for (const Case& c : cases) {
        auto ms = platform::wavDurationMs(c.bytes);
        ASSERT_TRUE(ms.has_value()) << c.name;
        EXPECT_NEAR(*ms, c.expectedMs, 0.01) << c.name;
    }
    EXPECT_FALSE(platform::wavDurationMs("RIFF....WAVEdata"));
}

TEST(LongestPlaying, BoundsWhatADecoderCouldMakeOfTheBytes) {
    std::string lyingByteRate = wavBytes(8000, 1, 8, 8000);
    lyingByteRate.replace(28, 4, std::string("\xff\xff\xff\x7f", 4));  // claims 2 GB a second
    std::string oneHertz = wavBytes(1, 1, 8, 600);                     // ten minutes of samples
    std::string wideBlocks = wavBytes(8000, 1, 8, 8000);
    wideBlocks.replace(32, 2, std::string("\xff\x00", 2));  // claims 255 bytes a frame
    std::string tagged = "ID3" + std::string("\x04\x00\x00\x00\x00\x00\x0a", 7) + std::string(10, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        double expectedMs;
    };
    const Case cases[] = {
        {"16-bit stereo WAV", wavBytes(44100, 2, 16, 44100 * 4), 1000},
        {"WAV by its sample rate, not its byte rate", lyingByteRate, 1000},
        {"WAV at one sample a second", oneHertz, 600000},
        {"WAV by its sample size, not its block alignment", wideBlocks, 1000},
        {"MP3 frames", frames(kMpeg1, 417, 10), 10 * 1152 * 1000.0 / 44100},
        {"MP3 after an ID3 tag", tagged + frames(kMpeg1, 417, 10), 10 * 1152 * 1000.0 / 44100},
        // Bytes outside frames might be the smallest frames a decoder takes: 72 ms for 13 bytes.
        {"MP3 with junk after its frames", frames(kMpeg1, 417, 2) + std::string(1300, 'x'),
         2 * 1152 * 1000.0 / 44100 + 100 * 72},
    };
    for (const Case& c : cases) {
        auto ms = platform::longestPlayingMs(c.bytes);
        ASSERT_TRUE(ms.has_value()) << c.name;
        EXPECT_NEAR(*ms, c.expectedMs, 0.01) << c.name;
    }
    std::string adpcm = wavBytes(8000, 1, 4, 800);
    adpcm[20] = 2;
    EXPECT_FALSE(platform::longestPlayingMs(adpcm)) << "a compressed WAV";
    EXPECT_FALSE(platform::longestPlayingMs("OggS and so on")) << "another format";
    EXPECT_FALSE(platform::longestPlayingMs("junk first" + frames(kMpeg1, 417, 10))) << "MP3 not starting with a frame";
    EXPECT_FALSE(platform::longestPlayingMs("")) << "empty";
}

TEST(SoundDuration, FallsBackForFilesOfNoKnownKind) {
    EXPECT_NEAR(platform::soundDurationMs(wavBytes(8000, 1, 8, 800), 1000), 100, 0.01);
    EXPECT_NEAR(platform::soundDurationMs(frames(kMpeg1, 417, 10), 1000), 10 * 1152 * 1000.0 / 44100, 0.01);
    EXPECT_EQ(platform::soundDurationMs("OggS and so on", 1000), 1000);
}

}  // namespace
}  // namespace platformtest
