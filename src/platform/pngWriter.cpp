// One lock guards the queue, the files under way and the failures; one condition tells the
// workers of new jobs and the callers of room, of ended writes and of the writer closing.
#include "platform/pngWriter.hpp"

#include <algorithm>
#include <exception>
#include <system_error>

namespace platform {

// Hands pictures from callers to worker threads and gathers the errors. write() queues a job under
// the lock, work() takes it from the front and compresses it with the lock released, and an error
// waits in m_failures until takeFailures() moves it out. A file counts as pending from its
// queueing until its worker is done, which is what write() and waitFor() test. Destruction lets
// the workers empty the queue, then joins them.
PngWriter::PngWriter(PngWriterDef def) : m_def(std::move(def)) {}

PngWriter::~PngWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

std::filesystem::path PngWriter::fileOf(const std::string& path) {
    std::error_code error;
    // Resolves links and dots, so that "shots/../a.png" and "a.png" compare equal; the part of the
    // path that does not exist yet is allowed.
    std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    if (!error) return file;
    file = std::filesystem::absolute(path, error);
    return (error ? std::filesystem::path(path) : file).lexically_normal();
}

// A machine that cannot start a thread still gets its screenshots: write() then writes them
// itself.
void PngWriter::startThreads() {
    const int cores = int(std::thread::hardware_concurrency());
    // hardware_concurrency() may return 0, which the clamp turns into one worker; 8 cores give 7,
    // cut to 4.
    const int wanted = m_def.threads > 0 ? m_def.threads : std::clamp(cores - 1, 1, 4);
    try {
        while (int(m_threads.size()) < wanted) m_threads.emplace_back(&PngWriter::work, this);
    } catch (const std::system_error&) {
    }
}

std::optional<std::string> PngWriter::writeJob(const Job& job) const {
    try {
        return m_def.write(job.picture, job.path);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

bool PngWriter::isPending(const std::filesystem::path& file) const {
    const auto isFile = [&file](const Job& job) { return job.file == file; };
    return std::any_of(m_waiting.begin(), m_waiting.end(), isFile)
           || std::find(m_underWay.begin(), m_underWay.end(), file) != m_underWay.end();
}

uint64_t PngWriter::write(RgbaPicture picture, const std::string& path) {
    Job job{0, path, fileOf(path), std::move(picture)};
    std::unique_lock lock(m_mutex);
    if (m_threads.empty()) startThreads();
    if (m_threads.empty()) {
        job.ticket = ++m_lastTicket;
        lock.unlock();
        std::optional<std::string> error = writeJob(job);
        lock.lock();
        if (error) m_failures.push_back({job.ticket, job.path, *error});
        return job.ticket;
    }
    const size_t room = m_def.waiting > 0 ? m_def.waiting : m_threads.size();
    // Waiting for the file as well as for room keeps two workers from writing one file at once.
    m_changed.wait(lock, [&] { return m_waiting.size() < room && !isPending(job.file); });
    // Numbered only after the wait, under the same lock as the push, so ticket order is queue
    // order.
    job.ticket = ++m_lastTicket;
    const uint64_t ticket = job.ticket;
    m_waiting.push_back(std::move(job));
    m_changed.notify_all();
    return ticket;
}

void PngWriter::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_closing || !m_waiting.empty(); });
        // Closing alone does not end a worker: it leaves only once the queue is empty.
        if (m_waiting.empty()) return;
        Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Entered under the same lock as the pop, so isPending() sees no gap between queued and
        // under way.
        m_underWay.push_back(job.file);
        m_changed.notify_all();
        lock.unlock();
        std::optional<std::string> error = writeJob(job);
        job.picture = {};  // its memory goes back before the worker waits for the next
        lock.lock();
        m_underWay.erase(std::find(m_underWay.begin(), m_underWay.end(), job.file));
        if (error) m_failures.push_back({job.ticket, job.path, *error});
        m_changed.notify_all();
    }
}

void PngWriter::waitFor(const std::string& path) {
    const std::filesystem::path file = fileOf(path);
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return !isPending(file); });
}

std::vector<engine::FrameWrite> PngWriter::takeFailures(bool wait) {
    std::unique_lock lock(m_mutex);
    if (wait) m_changed.wait(lock, [this] { return m_waiting.empty() && m_underWay.empty(); });
    std::vector<engine::FrameWrite> failures = std::move(m_failures);
    m_failures.clear();
    // Workers end in any order, so ticket 3 may have failed before ticket 2.
    std::sort(failures.begin(), failures.end(), [](const auto& a, const auto& b) { return a.ticket < b.ticket; });
    return failures;
}

}  // namespace platform
