// The content and documents folders on a POSIX file system. Saved files are replaced
// atomically (temporary file, fsync, rename, fsync of the folder), so that a crash at any
// moment leaves either the old or the new content on disk.
#pragma once

#include <optional>
#include <string>

#include "engine/log.hpp"
#include "engine/platform.hpp"

namespace platform {

// `relative` under `dir`; an absolute path, or an empty `dir`, leaves `relative` as it is.
std::string joinPath(const std::string& dir, const std::string& relative);

class PosixFileSystem final : public engine::FileSystem {
public:
    // Creates the documents folder (and its parents) when it is missing.
    PosixFileSystem(std::string contentDir, std::string documentsDir, engine::Log& log);

    std::string contentPath(const std::string& relative) override;
    std::string documentsPath(const std::string& relative) override;
    bool exists(const std::string& path) override;
    std::optional<std::string> readFile(const std::string& path) override;
    // False on any failure, with the temporary file removed and the target untouched.
    bool writeFileAtomic(const std::string& path, const std::string& data) override;
    // True when the file is gone afterwards (also when there was none).
    bool removeFile(const std::string& path) override;

private:
    std::string m_contentDir;
    std::string m_documentsDir;
};

}  // namespace platform
