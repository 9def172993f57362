// Decoding pictures ahead of their first draw, on a thread of its own, so that a scene's
// pictures are ready when it first shows them: a scene is built while the one before fades
// out, and its close-ups long before they open. The decoder knows nothing of SDL_image; it
// runs the decode it is given on file names and hands back what it made. Whatever is asked
// for before its turn is taken back and decoded by the caller, so waiting on the worker
// never costs more than the one picture it is decoding then.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace platform {

// A decoded picture, or null with the reason.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    std::string why;
};

class PictureDecoder {
public:
    using Decode = std::function<DecodedPicture(const std::string& file)>;
    using Free = std::function<void(SDL_Surface*)>;

    // `decode` runs on the worker; `free` releases what was decoded and never taken.
    PictureDecoder(Decode decode, Free free);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues `file` for decoding, unless it is queued, being decoded or decoded already.
    void request(const std::string& file);
    // What the worker made of `file`, waiting if it is on it now; nothing when `file` was never
    // asked for or had not started, and then it is no longer queued.
    std::optional<DecodedPicture> take(const std::string& file);
    // The oldest decode finished and not yet taken, if any.
    std::optional<std::pair<std::string, DecodedPicture>> takeFinished();

private:
    void work();

    Decode m_decode;
    Free m_free;
    std::mutex m_mutex;
    std::condition_variable m_wake;      // the worker: something queued, or stop
    std::condition_variable m_finished;  // a caller waiting for the file in hand
    std::deque<std::string> m_queue;
    std::string m_inHand;  // the file the worker decodes now; empty when idle
    std::vector<std::pair<std::string, DecodedPicture>> m_done;
    bool m_stopping = false;
    std::thread m_worker;  // last: it starts once everything above exists
};

}  // namespace platform
