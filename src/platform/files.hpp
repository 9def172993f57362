// The content and documents folders on a POSIX file system. Saved files are replaced
// atomically (temporary file, fsync, rename, fsync of the folder), so that a crash at any
// moment leaves either the old or the new content on disk; the temporary file is created
// exclusively beside its target (NAME.wyldmere-tmp), and one left by a killed write is removed at the
// next start. Reads take regular files only, up to a bound.
#pragma once

#include <optional>
#include <string>

#include "engine/log.hpp"
#include "engine/platform.hpp"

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

    std::string contentPath(const std::string& relative) override;
    std::string documentsPath(const std::string& relative) override;
    bool exists(const std::string& path) override;
    engine::FileRead read(const std::string& path, size_t maxBytes) override;
    // False on any failure, with the temporary file removed and the target untouched.
    bool writeFileAtomic(const std::string& path, const std::string& data) override;
    // True when the file is gone afterwards (also when there was none).
    bool removeFile(const std::string& path) override;

private:
    void removeLeftoverTemporaries(engine::Log& log);

    std::string m_contentDir;
    std::string m_documentsDir;
};

}  // namespace platform
