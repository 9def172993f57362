// Saved files written behind the game: a save hands its whole new content over and returns,
// and a thread of its own makes the atomic replace, whose fsyncs can take the disk many
// milliseconds that no frame should wait. The writes of one file keep their order, and a file
// queued again before its turn is written once, with its newest content. Whoever reads,
// tests or removes a file waits for its write first, so the game never sees an old content,
// and the writer writes everything queued before it goes.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

class LaterWrites {
public:
    // `write` makes one replace and tells whether it succeeded; it runs on the writer's thread.
    using Write = std::function<bool(const std::string& path, const std::string& data)>;

    explicit LaterWrites(Write write);
    ~LaterWrites();  // after every queued write is made
    LaterWrites(const LaterWrites&) = delete;
    LaterWrites& operator=(const LaterWrites&) = delete;

    // Queues the replace of `path` by `data`, in place of one still waiting for its turn.
    void start(const std::string& path, std::string data);
    // Returns once no write of `path` is queued or under way.
    void waitFor(const std::string& path);
    // Returns once every write queued so far is made.
    void waitForAll();
    // The paths whose writes failed since the last call, in the order they failed.
    std::vector<std::string> takeFailed();

private:
    void work();
    bool isPending(const std::string& path) const;  // with the lock held

    Write m_write;
    std::mutex m_mutex;
    std::condition_variable m_wake;  // the writer: something queued, or stop
    std::condition_variable m_made;  // whoever waits for a write
    std::deque<std::pair<std::string, std::string>> m_queue;
    std::string m_inHand;  // the path being written now; empty while idle
    std::vector<std::string> m_failed;
    bool m_stopping = false;
    std::thread m_writer;  // started with the first write
};

}  // namespace platform
