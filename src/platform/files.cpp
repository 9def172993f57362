// POSIX files: plain reads, and the write-fsync-rename-fsync sequence for saved files.
#include "platform/files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Writes all of `data`, resuming after interruptions and short writes.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Makes the rename itself durable: the folder's entry is flushed too.
bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::string joinPath(const std::string& dir, const std::string& relative) {
    if (dir.empty() || (!relative.empty() && relative.front() == '/')) return relative;
    if (dir.back() == '/') return dir + relative;
    return dir + "/" + relative;
}

PosixFileSystem::PosixFileSystem(std::string contentDir, std::string documentsDir, engine::Log& log)
    : m_contentDir(std::move(contentDir)), m_documentsDir(std::move(documentsDir)) {
    if (m_documentsDir.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(m_documentsDir, error);
    if (error) log.line("files: cannot create the documents folder " + m_documentsDir + ": " + error.message());
}

std::string PosixFileSystem::contentPath(const std::string& relative) { return joinPath(m_contentDir, relative); }

std::string PosixFileSystem::documentsPath(const std::string& relative) { return joinPath(m_documentsDir, relative); }

bool PosixFileSystem::exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::optional<std::string> PosixFileSystem::readFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string data;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buffer, size_t(n));
    }
    ::close(fd);
    return data;
}

bool PosixFileSystem::writeFileAtomic(const std::string& path, const std::string& data) {
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return syncFolder(folderOf(path));
}

bool PosixFileSystem::removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace platform
