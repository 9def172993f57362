// POSIX files: bounded reads of regular files, and the write-fsync-rename-fsync sequence
// for saved files.
#include "platform/files.hpp"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#ifdef __EMSCRIPTEN__
#include "platform/web/browserPage.hpp"
#endif

namespace platform {

namespace {

// Distinct enough that the clean-up at start never takes a file of someone else's for one.
constexpr const char* kTemporarySuffix = ".wyldmere-tmp";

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

// Names tried for one temporary file before the write gives up: a name is taken only by a
// file someone put there on purpose, or by a copy of the game with the same process number
// in another system's view of the folder.
constexpr int kTemporaryAttempts = 16;
// How long a start-up waits for another copy's clean-up of the folder to finish.
constexpr int kLockAttempts = 50;
constexpr auto kLockRetry = std::chrono::milliseconds(2);

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string joinPath(const std::string& dir, const std::string& relative) {
    if (dir.empty() || (!relative.empty() && relative.front() == '/')) return relative;
    if (dir.back() == '/') return dir + relative;
    return dir + "/" + relative;
}

engine::FileRead readWholeFile(const std::string& path, size_t maxBytes) {
    using Status = engine::FileRead::Status;
    // Non-blocking, so that a pipe put in a file's place cannot stall the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {errno == ENOENT || errno == ENOTDIR ? Status::missing : Status::unreadable, ""};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {Status::notAFile, ""};
    }
    if (uint64_t(info.st_size) > maxBytes) {
        ::close(fd);
        return {Status::tooLarge, ""};
    }
    engine::FileRead result{Status::read, ""};
    result.text.reserve(size_t(info.st_size));
    char buffer[16384];
    // The file may grow while it is read: reading stops one byte past the bound.
    while (result.text.size() <= maxBytes) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = {Status::unreadable, ""};
            break;
        }
        if (n == 0) break;
        result.text.append(buffer, size_t(n));
    }
    ::close(fd);
    if (result.text.size() > maxBytes) return {Status::tooLarge, ""};
    return result;
}

engine::PathFacts inspectPath(const std::string& path) {
    using Kind = engine::PathFacts::Kind;
    engine::PathFacts facts;
    std::error_code error;
    facts.resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error).string();
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return facts;
    facts.kind = S_ISREG(info.st_mode) ? Kind::regularFile : Kind::other;
    facts.identity = std::pair<uint64_t, uint64_t>{uint64_t(info.st_dev), uint64_t(info.st_ino)};
    return facts;
}

PosixFileSystem::PosixFileSystem(std::string contentDir, std::string documentsDir, engine::Log& log)
    : m_contentDir(std::move(contentDir)), m_documentsDir(std::move(documentsDir)) {
    if (m_documentsDir.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(m_documentsDir, error);
    if (error || !std::filesystem::is_directory(m_documentsDir, error)) {
        log.line("files: cannot create the documents folder " + m_documentsDir + ": "
                 + (error ? error.message() : std::string("a file has its name")) + "; nothing will be saved");
        return;
    }
    if (lockDocuments()) {
        removeLeftoverTemporaries(log);
        // Shared from now on, with any copy that starts later.
        if (m_documentsLock >= 0) ::flock(m_documentsLock, LOCK_SH | LOCK_NB);
    } else {
        log.line("files: another copy of the game is using the documents folder " + m_documentsDir
                 + "; the last of the two to save a file keeps it, and unfinished saves there are left alone");
    }
}

PosixFileSystem::~PosixFileSystem() {
    // The saves still on their way are this copy's: the folder stays locked until they are in.
    m_later.waitForAll();
    if (m_documentsLock >= 0) ::close(m_documentsLock);
}

bool PosixFileSystem::lockDocuments() {
    m_documentsLock = ::open(m_documentsDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be locked has no other copy to tell of.
    if (m_documentsLock < 0) return true;
    // Alone, it holds the folder exclusively while it cleans up. (A copy that starts as
    // this lock turns shared finds nothing of this one's yet to take for a leftover.)
    if (::flock(m_documentsLock, LOCK_EX | LOCK_NB) == 0) return true;
    // A file system without locks cannot tell of other copies: it is taken as this one's alone.
    if (errno != EWOULDBLOCK) return true;
    // Another copy holds the folder; it holds it exclusively only while it cleans up.
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        if (::flock(m_documentsLock, LOCK_SH | LOCK_NB) == 0) return false;
        std::this_thread::sleep_for(kLockRetry);
    }
    return false;
}

void PosixFileSystem::removeLeftoverTemporaries(engine::Log& log) {
    DIR* folder = ::opendir(m_documentsDir.c_str());
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (!endsWith(name, kTemporarySuffix)) continue;
        const std::string path = joinPath(m_documentsDir, name);
        struct stat info {};
        // Only files and links: a folder of that name is none of the game's.
        if (::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) log.line("files: removed " + path + ", left by a save that was cut off");
    }
    ::closedir(folder);
}

// O_EXCL refuses any name that is taken, a symbolic link included, so the data never goes
// where a link points and never into another writer's file; a taken name is passed over.
int PosixFileSystem::createTemporary(const std::string& path, std::string& temporary) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const std::string stem = path + "." + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        temporary = stem + std::to_string(m_writes++) + kTemporarySuffix;
        const int fd = ::open(temporary.c_str(), kFlags, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string PosixFileSystem::contentPath(const std::string& relative) { return joinPath(m_contentDir, relative); }

std::string PosixFileSystem::documentsPath(const std::string& relative) { return joinPath(m_documentsDir, relative); }

bool PosixFileSystem::exists(const std::string& path) {
    m_later.waitFor(path);
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

engine::FileRead PosixFileSystem::read(const std::string& path, size_t maxBytes) {
    m_later.waitFor(path);
    return readWholeFile(path, maxBytes);
}

bool PosixFileSystem::writeFileAtomic(const std::string& path, const std::string& data) {
    m_later.waitFor(path);
    return writeNow(path, data);
}

bool PosixFileSystem::writeFileAtomicLater(const std::string& path, const std::string& data) {
#ifdef __EMSCRIPTEN__
    return writeFileAtomic(path, data);
#else
    m_later.start(path, data);
    return true;
#endif
}

bool PosixFileSystem::writeNow(const std::string& path, const std::string& data) {
    std::string temporary;
    int fd = createTemporary(path, temporary);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    const bool synced = syncFolder(folderOf(path));
#ifdef __EMSCRIPTEN__
    // A browser keeps the folder in memory until it is written to the page's storage.
    if (synced) web::flushDocuments();
#endif
    return synced;
}

bool PosixFileSystem::removeFile(const std::string& path) {
    m_later.waitFor(path);
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace platform
