// The decoding worker: one file at a time, from a queue the game thread fills and may take
// back from.
#include "platform/pictureDecoder.hpp"

#include <algorithm>

namespace platform {

PictureDecoder::PictureDecoder(Decode decode, Free free)
    : m_decode(std::move(decode)), m_free(std::move(free)), m_worker([this] { work(); }) {}

// Drops what is still queued, but a decode in progress runs to its end, since work() looks at
// m_stopping only between files. Its result lands in m_done like the others, so the surfaces are
// freed after join(), when the worker can no longer add to the list.
PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_one();
    m_worker.join();
    for (auto& [file, picture] : m_done)
        if (picture.surface) m_free(picture.surface);
}

void PictureDecoder::request(const std::string& file) {
    {
        std::lock_guard lock(m_mutex);
        const auto isFile = [&](const auto& done) { return done.first == file; };
        if (file == m_inHand || std::find(m_queue.begin(), m_queue.end(), file) != m_queue.end()
            || std::any_of(m_done.begin(), m_done.end(), isFile))
            return;
        m_queue.push_back(file);
    }
    m_wake.notify_one();
}

std::optional<DecodedPicture> PictureDecoder::take(const std::string& file) {
    std::unique_lock lock(m_mutex);
    if (auto queued = std::find(m_queue.begin(), m_queue.end(), file); queued != m_queue.end()) {
        m_queue.erase(queued);
        return std::nullopt;
    }
    // Waiting releases the mutex, which the worker needs to store its result. The worker clears
    // m_inHand in the same locked step that appends to m_done, so once the wait ends the result is
    // already there to find.
    m_finished.wait(lock, [&] { return m_inHand != file; });
    auto done = std::find_if(m_done.begin(), m_done.end(), [&](const auto& d) { return d.first == file; });
    if (done == m_done.end()) return std::nullopt;
    DecodedPicture picture = std::move(done->second);
    m_done.erase(done);
    return picture;
}

std::optional<std::pair<std::string, DecodedPicture>> PictureDecoder::takeFinished() {
    std::lock_guard lock(m_mutex);
    if (m_done.empty()) return std::nullopt;
    auto oldest = std::move(m_done.front());
    m_done.erase(m_done.begin());
    return oldest;
}

void PictureDecoder::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) return;
        m_inHand = std::move(m_queue.front());
        m_queue.pop_front();
        // Decoding runs unlocked so that request() and take() can go on meanwhile. m_inHand may be
        // read here without the lock because only this thread writes it.
        lock.unlock();
        DecodedPicture picture = m_decode(m_inHand);
        lock.lock();
        m_done.emplace_back(std::exchange(m_inHand, {}), std::move(picture));
        m_finished.notify_all();
    }
}

}  // namespace platform
