// Running the generator's jobs on a few threads: each takes the next job until none is left.
// Jobs write different files and share only the lettering, which locks for itself.
#include <atomic>
#include <thread>

#include "generators.hpp"

namespace contentgen {

bool Jobs::add(const std::string& path, Write write) {
    if (!m_paths.insert(path).second) return false;
    m_jobs.push_back(std::move(write));
    return true;
}

bool Jobs::add(const std::vector<std::string>& paths,
               std::function<void(Output&, const std::vector<std::string>&)> write) {
    std::vector<std::string> mine;
    for (const std::string& path : paths)
        if (m_paths.insert(path).second) mine.push_back(path);
    if (mine.empty()) return false;
    m_jobs.push_back([mine, write = std::move(write)](Output& out) { write(out, mine); });
    return true;
}

void Jobs::run(Output& out, unsigned threads) {
    std::atomic<size_t> next = 0;
    auto work = [&] {
        for (size_t i = next++; i < m_jobs.size(); i = next++) m_jobs[i](out);
    };
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

}  // namespace contentgen
