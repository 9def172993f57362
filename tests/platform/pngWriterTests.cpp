// The screenshot writer's threads: every picture queued is written by the time the writer is
// asked to wait or goes away, failures come back once each in the order they were queued,
// one file's writes end in order, and the pictures held at once stay few.
#include "platform/pngWriter.hpp"

#include <atomic>
#include <map>
#include <mutex>
#include <set>

#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

// A picture whose first pixel's red tells which it is.
platform::RgbaPicture numbered(int number, int side = 2) {
    platform::RgbaPicture picture{side, side, std::vector<uint8_t>(size_t(side) * side * 4, 0x80)};
    picture.pixels[0] = uint8_t(number);
    return picture;
}

int numberIn(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int number = static_cast<const uint8_t*>(rgba->pixels)[0];
    SDL_FreeSurface(rgba);
    return number;
}

TEST(PngWriter, EveryPictureIsWrittenByTheTimeTheWriterGoes) {
    TempDir dir;
    {
        platform::PngWriter writer({.threads = 3});
        for (int i = 0; i < 12; ++i) writer.write(numbered(i), dir.path("shot" + std::to_string(i) + ".png"));
        EXPECT_EQ(writer.threadCount(), 3);
    }
    for (int i = 0; i < 12; ++i) EXPECT_EQ(numberIn(dir.path("shot" + std::to_string(i) + ".png")), i) << i;
}

TEST(PngWriter, FailuresComeBackOnceEachInTheOrderQueued) {
    // Those whose name says so fail, with a reason of their own.
    platform::PngWriterDef def;
    def.threads = 4;
    def.write = [](const platform::RgbaPicture& picture, const std::string& path) -> std::optional<std::string> {
        if (path.find("bad") == std::string::npos) return std::nullopt;
        return "no room for " + std::to_string(picture.pixels[0]);
    };
    platform::PngWriter writer(def);
    const std::vector<std::string> paths = {"good1", "bad2", "good3", "bad4", "bad5", "good6"};
    std::map<std::string, uint64_t> tickets;
    for (size_t i = 0; i < paths.size(); ++i) tickets[paths[i]] = writer.write(numbered(int(i) + 1), paths[i]);
    const std::vector<engine::FrameWrite> failures = writer.takeFailures(true);
    ASSERT_EQ(failures.size(), 3u);
    const std::pair<std::string, std::string> expected[] = {{"bad2", "no room for 2"},
                                                            {"bad4", "no room for 4"},
                                                            {"bad5", "no room for 5"}};
    for (size_t i = 0; i < failures.size(); ++i) {
        EXPECT_EQ(failures[i].path, expected[i].first);
        EXPECT_EQ(failures[i].error, expected[i].second);
        EXPECT_EQ(failures[i].ticket, tickets[expected[i].first]);
    }
    EXPECT_TRUE(writer.takeFailures(true).empty());
    // Tickets are told apart and never 0.
    std::set<uint64_t> distinct;
    for (const auto& [path, ticket] : tickets) distinct.insert(ticket);
    EXPECT_EQ(distinct.size(), paths.size());
    EXPECT_FALSE(distinct.count(0));
}

TEST(PngWriter, AWriteThatThrowsIsAFailureNotTheEnd) {
    platform::PngWriterDef def;
    def.threads = 2;
    def.write = [](const platform::RgbaPicture&, const std::string&) -> std::optional<std::string> {
        throw std::bad_alloc();
    };
    platform::PngWriter writer(def);
    writer.write(numbered(1), "shot.png");
    const std::vector<engine::FrameWrite> failures = writer.takeFailures(true);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, "shot.png");
    EXPECT_FALSE(failures[0].error.empty());
}

// Many writes to one file, and a few to others between them: the writes to the file never
// overlap, they end in the order queued, and the file holds the last picture whole; a wait for
// the file returns once its last write has ended, and the file may then be read.
TEST(PngWriter, WritesToOneFileEndInOrder) {
    TempDir dir;
    const std::string shared = dir.path("shared.png");
    std::mutex mutex;
    std::vector<int> ended;
    int underWay = 0, mostUnderWay = 0;
    platform::PngWriterDef def;
    def.threads = 4;
    def.write = [&](const platform::RgbaPicture& picture, const std::string& path) {
        const bool isShared = picture.pixels[0] < 100;
        if (isShared) {
            std::lock_guard lock(mutex);
            mostUnderWay = std::max(mostUnderWay, ++underWay);
        }
        std::optional<std::string> error = platform::writePng(picture, path);
        if (isShared) {
            std::lock_guard lock(mutex);
            --underWay;
            ended.push_back(picture.pixels[0]);
        }
        return error;
    };
    platform::PngWriter writer(def);
    // Equivalent spellings of one file are one file.
    const std::string spellings[] = {shared, dir.path("./shared.png"), dir.path("other/../shared.png")};
    std::filesystem::create_directories(dir.path("other"));
    for (int i = 0; i < 30; ++i) {
        writer.write(numbered(i, 64), spellings[i % 3]);
        writer.write(numbered(100 + i, 64), dir.path("other/" + std::to_string(i) + ".png"));
    }
    writer.waitFor(dir.path("shared.png"));
    EXPECT_EQ(numberIn(shared), 29);
    std::lock_guard lock(mutex);
    EXPECT_EQ(mostUnderWay, 1);
    ASSERT_EQ(ended.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(ended[size_t(i)], i);
}

// The caller waits for room: however far it runs ahead of the workers, a picture that a worker
// starts on has few others queued after it. The count of those queued is taken after each
// write() returns, so it never runs ahead of what the writer holds; the other workers may
// have taken a picture each without having started on it yet.
TEST(PngWriter, FewPicturesWaitForAWorker) {
    TempDir dir;
    struct Room {
        size_t waiting;
        int threads;
    };
    for (const Room room : {Room{1, 1}, Room{2, 3}}) {
        std::atomic<int> queued = 0, started = 0, mostWaiting = 0;
        platform::PngWriterDef def;
        def.threads = room.threads;
        def.waiting = room.waiting;
        def.write = [&](const platform::RgbaPicture& picture, const std::string& path) {
            const int waiting = queued - ++started;
            for (int most = mostWaiting; waiting > most && !mostWaiting.compare_exchange_weak(most, waiting);) {
            }
            return platform::writePng(picture, path);
        };
        {
            platform::PngWriter writer(def);
            for (int i = 0; i < 20; ++i) {
                writer.write(numbered(i, 256), dir.path(std::to_string(i) + ".png"));
                ++queued;
            }
        }
        EXPECT_EQ(started, 20);
        EXPECT_LE(mostWaiting, int(room.waiting) + room.threads - 1) << room.threads << " threads";
    }
}

}  // namespace
}  // namespace platformtest
