// Screenshots written as PNG files on a few worker threads, so that the game plays on while
// they are compressed (compressing a 1280x800 frame takes longer than drawing it). The queue
// of pictures waiting for a worker is short, so that a burst of screenshots holds a few
// frames in memory rather than all of them: the caller waits for room. Two writes to one
// file end in the order they were asked for, the later one last.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform.hpp"
#include "platform/pngFile.hpp"

namespace platform {

struct PngWriterDef {
    // Compresses and writes one picture: nothing when written, else why not. Tests put a
    // writer of their own here.
    std::function<std::optional<std::string>(const RgbaPicture&, const std::string& path)> write =
        [](const RgbaPicture& picture, const std::string& path) { return writePng(picture, path); };
    int threads = 0;     // 0: one fewer than the machine's cores, from one to four
    size_t waiting = 0;  // pictures that may wait for a worker; 0: as many as there are workers
};

class PngWriter {
public:
    explicit PngWriter(PngWriterDef def = {});
    ~PngWriter();  // finishes every write queued
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Queues the picture to be written to path and returns the write's ticket (never 0). Waits
    // while the queue is full, and until an earlier write to the same file has ended.
    uint64_t write(RgbaPicture picture, const std::string& path);
    // Waits until every write queued to path has ended.
    void waitFor(const std::string& path);
    // The writes that failed since the last call, in the order they were queued; with `wait`,
    // after every write queued has ended.
    std::vector<engine::FrameWrite> takeFailures(bool wait);
    int threadCount() const { return int(m_threads.size()); }

private:
    struct Job {
        uint64_t ticket = 0;
        std::string path;
        std::filesystem::path file;  // the path made absolute and plain, to tell one file
        RgbaPicture picture;
    };

    static std::filesystem::path fileOf(const std::string& path);
    void startThreads();
    void work();
    // The job's write; a failure to allocate is a failed write, not the end of the program.
    std::optional<std::string> writeJob(const Job& job) const;
    // Under the lock: whether a write to that file is queued or under way.
    bool isPending(const std::filesystem::path& file) const;

    PngWriterDef m_def;
    std::mutex m_mutex;
    std::condition_variable m_changed;  // a job queued or ended, or the writer closing
    std::deque<Job> m_waiting;
    std::vector<std::filesystem::path> m_underWay;  // the files the workers write now
    std::vector<engine::FrameWrite> m_failures;
    uint64_t m_lastTicket = 0;
    bool m_closing = false;
    std::vector<std::thread> m_threads;  // started with the first write
};

}  // namespace platform
