// The writer behind the saves: one file at a time, from a queue that keeps only the newest
// content of each file waiting.
#include "platform/laterWrites.hpp"

#include <algorithm>

namespace platform {

LaterWrites::LaterWrites(Write write) : m_write(std::move(write)) {}

LaterWrites::~LaterWrites() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // Notified and joined with the lock released, since the writer must take it to drain the queue
    // and return.
    m_wake.notify_one();
    if (m_writer.joinable()) m_writer.join();
}

void LaterWrites::start(const std::string& path, std::string data) {
    {
        std::lock_guard lock(m_mutex);
        // Searches waiting writes only: with A in hand and B queued, a new A goes behind B and is
        // written again, while a new B replaces the old in its place.
        auto queued = std::find_if(m_queue.begin(), m_queue.end(), [&](const auto& w) { return w.first == path; });
        if (queued != m_queue.end())
            queued->second = std::move(data);
        else
            m_queue.emplace_back(path, std::move(data));
        // Under the lock, so two first saves cannot both start a thread.
        if (!m_writer.joinable()) m_writer = std::thread([this] { work(); });
    }
    m_wake.notify_one();
}

bool LaterWrites::isPending(const std::string& path) const {
    return m_inHand == path
           || std::any_of(m_queue.begin(), m_queue.end(), [&](const auto& w) { return w.first == path; });
}

void LaterWrites::waitFor(const std::string& path) {
    std::unique_lock lock(m_mutex);
    m_made.wait(lock, [&] { return !isPending(path); });
}

void LaterWrites::waitForAll() {
    std::unique_lock lock(m_mutex);
    m_made.wait(lock, [&] { return m_queue.empty() && m_inHand.empty(); });
}

std::vector<std::string> LaterWrites::takeFailed() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_failed, {});
}

void LaterWrites::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        // Stopping, it still writes what was queued: those are the player's last saves.
        if (m_queue.empty()) return;
        auto [path, data] = std::move(m_queue.front());
        m_queue.pop_front();
        // Set under the same lock as the pop, so isPending never misses a path between queue and
        // hand.
        m_inHand = path;
        // Released during the slow write, so that start can go on queueing.
        lock.unlock();
        const bool written = m_write(path, data);
        lock.lock();
        // Recorded before the waiters wake, so takeFailed after waitFor includes this failure.
        if (!written) m_failed.push_back(path);
        m_inHand.clear();
        // Wakes all, as waiters may want different paths.
        m_made.notify_all();
    }
}

}  // namespace platform
