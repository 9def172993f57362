// Decoding ahead: the worker decodes in the order asked, once a file; a file taken back
// before its turn is never decoded, one in hand is waited for, and nothing decoded is lost
// or freed twice when the decoder goes. Then the picture cache decoding ahead gives the
// same textures and the same console lines as without, for good, @2x, missing and broken
// pictures, whether the texture is asked for at once, while the worker is busy with another,
// or after the frame made it; and afterwards nothing is left on its way.
#include "platform/pictureDecoder.hpp"

#include <atomic>
#include <chrono>
#include <future>
#include <set>

#include "platform/pictures.hpp"
#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

using platform::DecodedPicture;
using platform::PictureDecoder;

// Stand-in surfaces: the decoder only hands pointers around.
SDL_Surface gSurfaces[8];

// Decodes "0".."7" to the matching stand-in; "slow" waits until it is let go. Every decode
// and every free is recorded, so that nothing runs twice.
struct FakeDecoding {
    std::mutex mutex;
    std::vector<std::string> decoded;
    std::multiset<SDL_Surface*> freed;
    std::promise<void> slowStarted;
    std::promise<void> letSlowGo;
    std::shared_future<void> slowMayEnd = letSlowGo.get_future().share();

    PictureDecoder::Decode decode() {
        return [this](const std::string& file) {
            if (file == "slow") {
                slowStarted.set_value();
                slowMayEnd.wait();
                return DecodedPicture{&gSurfaces[7], {}};
            }
            std::lock_guard lock(mutex);
            decoded.push_back(file);
            if (file == "bad") return DecodedPicture{nullptr, "not a picture"};
            return DecodedPicture{&gSurfaces[std::stoi(file)], {}};
        };
    }
    PictureDecoder::Free free() {
        return [this](SDL_Surface* s) {
            std::lock_guard lock(mutex);
            freed.insert(s);
        };
    }
};

// The first `count` decodes to finish, oldest first, as they come.
std::vector<std::string> finishedFiles(PictureDecoder& decoder, size_t count) {
    std::vector<std::string> files;
    while (files.size() < count) {
        if (auto next = decoder.takeFinished())
            files.push_back(next->first);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return files;
}

TEST(PictureDecoder, DecodesOnItsThreadInTheOrderAskedAndOnceAFile) {
    FakeDecoding fake;
    PictureDecoder decoder(fake.decode(), fake.free());
    for (const char* file : {"1", "2", "1", "3", "bad"}) decoder.request(file);
    EXPECT_EQ(finishedFiles(decoder, 3), (std::vector<std::string>{"1", "2", "3"}));
    std::optional<DecodedPicture> bad = decoder.take("bad");  // finished or in hand by now: waited for
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->surface, nullptr);
    EXPECT_EQ(bad->why, "not a picture");
    decoder.request("2");  // taken already: asked again, decoded again
    EXPECT_EQ(finishedFiles(decoder, 1), std::vector<std::string>{"2"});
    EXPECT_EQ(fake.decoded, (std::vector<std::string>{"1", "2", "3", "bad", "2"}));
    EXPECT_FALSE(decoder.take("9"));  // never asked for
}

TEST(PictureDecoder, TakesBackWhatHasNotStartedAndWaitsForWhatIsInHand) {
    FakeDecoding fake;
    PictureDecoder decoder(fake.decode(), fake.free());
    decoder.request("slow");
    fake.slowStarted.get_future().wait();
    decoder.request("4");
    decoder.request("5");
    EXPECT_FALSE(decoder.take("4"));  // the caller decodes it now
    std::future<std::optional<DecodedPicture>> slow = std::async(std::launch::async,
                                                                 [&] { return decoder.take("slow"); });
    EXPECT_EQ(slow.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    fake.letSlowGo.set_value();
    EXPECT_EQ(slow.get()->surface, &gSurfaces[7]);
    EXPECT_EQ(decoder.take("5")->surface, &gSurfaces[5]);
    EXPECT_EQ(fake.decoded, (std::vector<std::string>{"5"}));
    EXPECT_TRUE(fake.freed.empty());  // what is taken is the taker's to free
}

TEST(PictureDecoder, FreesWhatWasNeverTakenWhenItGoes) {
    FakeDecoding fake;
    std::thread release;
    {
        PictureDecoder decoder(fake.decode(), fake.free());
        decoder.request("slow");
        fake.slowStarted.get_future().wait();
        decoder.request("1");
        decoder.request("2");
        // Let go about when the decoder is on its way out, with two files queued.
        release = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            fake.letSlowGo.set_value();
        });
    }
    release.join();
    // Whether the queued files were started before the end or not, each decode is freed once.
    std::multiset<SDL_Surface*> made{&gSurfaces[7]};
    for (const std::string& file : fake.decoded) made.insert(&gSurfaces[std::stoi(file)]);
    EXPECT_EQ(fake.freed, made);
}

// The picture cache on SDL's software renderer, with and without decoding ahead.
class PictureCacheAheadTest : public testing::Test {
protected:
    PictureCacheAheadTest() {
        writePng(dir.path("content/images/wide.png"), 20, 10, SDL_Color{255, 0, 0, 255});
        writePng(dir.path("content/images/sharp.png"), 4, 4, SDL_Color{255, 0, 0, 255});
        writePng(dir.path("content/images/sharp@2x.png"), 8, 8, SDL_Color{0, 255, 0, 255});
        writeBytes(dir.path("content/images/broken.png"), "these bytes are no picture");
        // Long enough to decode that what is asked for after it has not started when it is drawn.
        writePng(dir.path("content/images/large.png"), 2048, 2048, SDL_Color{0, 0, 255, 255});
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
    }
    ~PictureCacheAheadTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    TempDir dir;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(PictureCacheAheadTest, GivesTheSameTexturesAndLinesAsDecodingOnFirstDraw) {
    struct Case {
        const char* path;
        bool preferDouble;
        int width;  // the placeholder is 64 wide
        const char* line;
    };
    const Case cases[] = {
        {"images/wide.png", false, 20, nullptr},
        {"images/sharp.png", true, 8, nullptr},
        {"images/sharp.png", false, 4, nullptr},
        {"images/gone.png", false, 64, "renderer: missing picture: images/gone.png"},
        {"images/broken.png", false, 64, "renderer: cannot decode picture"},
    };
    // Prepared: as a loader readies a picture, which without decoding ahead makes it at once
    // and with it leaves the work to the decoder's thread and the frames.
    enum class Ask { atFirstDraw, aheadAtOnce, aheadBehindAnother, aheadAfterAFrame, preparedNow, preparedAhead };
    for (Ask ask : {Ask::atFirstDraw, Ask::aheadAtOnce, Ask::aheadBehindAnother, Ask::aheadAfterAFrame,
                    Ask::preparedNow, Ask::preparedAhead}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.path) + (c.preferDouble ? " @2x" : "") + " ask " + std::to_string(int(ask)));
            engine::Log log;
            log.setRecording(true);
            platform::TextureTable textures;
            platform::PictureCache pictures(renderer, textures, nullptr, dir.path("content"), log,
                                            ask != Ask::atFirstDraw && ask != Ask::preparedNow);
            pictures.setPreferDouble(c.preferDouble);
            if (ask == Ask::aheadBehindAnother) pictures.prefetch("images/large.png");
            if (ask == Ask::preparedNow || ask == Ask::preparedAhead) {
                pictures.prepare(c.path);
                // Made now, a fault told now; ahead, nothing is made nor told before the frames.
                EXPECT_EQ(log.recorded().size(), ask == Ask::preparedNow && c.line ? 1u : 0u);
                if (ask == Ask::preparedNow) {
                    EXPECT_FALSE(pictures.isDecodingAhead());
                }
            } else {
                pictures.prefetch(c.path);
                pictures.prefetch(c.path);
            }
            if (ask == Ask::aheadAfterAFrame || ask == Ask::preparedAhead) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                pictures.makeDecoded(1000);
            }
            engine::TextureInfo info = pictures.texture(c.path);
            EXPECT_NE(info.id, 0u);
            EXPECT_EQ(info.width, c.width);
            EXPECT_EQ(pictures.texture(c.path).id, info.id);
            // The large picture is made by the frames once decoded; then nothing is on its way.
            for (int frame = 0; frame < 30000 && pictures.isDecodingAhead(); ++frame) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                pictures.makeDecoded(1000);
            }
            EXPECT_FALSE(pictures.isDecodingAhead());
            if (c.line) {
                ASSERT_EQ(log.recorded().size(), 1u);
                EXPECT_EQ(log.recorded()[0].rfind(c.line, 0), 0u) << log.recorded()[0];
            } else {
                EXPECT_TRUE(log.recorded().empty());
            }
        }
    }
}

TEST_F(PictureCacheAheadTest, PicturesHoldNoMoreDecodedPixelsTogetherThanTheirBound) {
    for (const char* name : {"a", "b", "d"})
        writePng(dir.path("content/images/" + std::string(name) + ".png"), 8, 8, {});
    writePng(dir.path("content/images/c.png"), 4, 4, SDL_Color{0, 0, 255, 255});
    const std::string whole = readBytes(dir.path("content/images/d.png"));
    writeBytes(dir.path("content/images/cut.png"), whole.substr(0, whole.size() - 20));
    // 140 pixels: a (64) fits; a picture that fails to decode gives its pixels back, so b
    // (64) fits beside a; then c (16) would make 144.
    struct Step {
        const char* path;
        int width;  // the placeholder is 64 wide
        const char* line;
    };
    const Step steps[] = {
        {"images/a.png", 8, nullptr},
        {"images/cut.png", 64, "renderer: cannot decode picture"},
        {"images/b.png", 8, nullptr},
        {"images/c.png", 64,
         "renderer: cannot decode picture (its 16 pixels would take the pictures past the 140 decoded pixels they "
         "may hold together): images/c.png"},
    };
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "decoded ahead" : "decoded at first draw");
        engine::Log log;
        log.setRecording(true);
        platform::TextureTable textures;
        platform::PictureCache pictures(renderer, textures, nullptr, dir.path("content"), log, ahead, 140);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.path);
            const size_t linesBefore = log.recorded().size();
            pictures.prefetch(step.path);
            EXPECT_EQ(pictures.texture(step.path).width, step.width);
            ASSERT_EQ(log.recorded().size(), linesBefore + (step.line ? 1 : 0));
            if (step.line) {
                EXPECT_EQ(log.recorded().back().rfind(step.line, 0), 0u) << log.recorded().back();
            }
        }
    }
}

}  // namespace
}  // namespace platformtest
