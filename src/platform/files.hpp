// The content and documents folders on a POSIX file system. Saved files are replaced
// atomically (temporary file, fsync, rename, fsync of the folder), so that a crash at any
// moment leaves either the old or the new content on disk; each write's temporary file is
// created exclusively beside its target under a name of its own (NAME.PID-N.wyldmere-tmp), so
// that two copies of the game on one documents folder never write into each other's. Every
// copy holds a shared lock on the folder while it runs; one that starts alone (it can take
// the lock exclusively) removes the temporaries that killed writes left, and one that starts
// beside another says so and leaves them, since they may be the other's writes in progress.
// Reads take regular files only, up to a bound. Saves may be written behind the game, on a
// thread of their own (not in a browser, whose page keeps the folder: there at once); the
// file system waits for a file's write before it reads, tests, writes or removes that file,
// and for all of them before it goes.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "platform/laterWrites.hpp"

namespace platform {

// `relative` under `dir`; an absolute path, or an empty `dir`, leaves `relative` as it is.
std::string joinPath(const std::string& dir, const std::string& relative);
// A regular file's whole content if it holds at most maxBytes; a folder, a device or a pipe
// is no file, and a file that grows past the bound while it is read is too large.
engine::FileRead readWholeFile(const std::string& path, size_t maxBytes);

// What the file system holds at a path, without following a link there: for the options
// that name files the run will write.
engine::PathFacts inspectPath(const std::string& path);

class PosixFileSystem final : public engine::FileSystem {
public:
    // Creates the documents folder (and its parents) when it is missing, and removes the
    // temporary files that killed writes left in it; a folder that cannot be made is one
    // console line.
    PosixFileSystem(std::string contentDir, std::string documentsDir, engine::Log& log);
    ~PosixFileSystem() override;
    PosixFileSystem(const PosixFileSystem&) = delete;
    PosixFileSystem& operator=(const PosixFileSystem&) = delete;

    std::string contentPath(const std::string& relative) override;
    std::string documentsPath(const std::string& relative) override;
    bool exists(const std::string& path) override;
    engine::FileRead read(const std::string& path, size_t maxBytes) override;
    // False on any failure, with the temporary file removed and the target untouched.
    bool writeFileAtomic(const std::string& path, const std::string& data) override;
    bool writeFileAtomicLater(const std::string& path, const std::string& data) override;
    std::vector<std::string> takeFailedWrites() override { return m_later.takeFailed(); }
    // True when the file is gone afterwards (also when there was none).
    bool removeFile(const std::string& path) override;

private:
    // Takes the folder's lock; true when no other copy holds it, so that leftovers are no one's.
    bool lockDocuments();
    void removeLeftoverTemporaries(engine::Log& log);
    // A fresh temporary file beside `path`, opened for writing; -1 when none can be made.
    int createTemporary(const std::string& path, std::string& temporary);
    bool writeNow(const std::string& path, const std::string& data);

    std::string m_contentDir;
    std::string m_documentsDir;
    int m_documentsLock = -1;           // the folder, open while the run holds its lock
    std::atomic<uint64_t> m_writes{0};  // numbers the temporaries: screenshots and saves write from threads
    // Last: its writer ends, with every save queued made, before the rest goes.
    LaterWrites m_later{[this](const std::string& path, const std::string& data) { return writeNow(path, data); }};
};

}  // namespace platform
