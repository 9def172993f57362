// Where the generator's files go. A file is rewritten only when its bytes change, so that a
// rebuild leaves unchanged content untouched (time stamps included) and the same build
// always gives the same bytes. Safe to use from several threads at once, one file each.
#pragma once

#include <atomic>
#include <string>

#include "canvas.hpp"

namespace contentgen {

class Output {
public:
    explicit Output(std::string contentDir);

    // Each writes `relativePath` under the content folder, making folders as needed, and
    // returns false (having said why on standard error) when it cannot.
    bool png(const std::string& relativePath, const Canvas& picture);
    bool jpg(const std::string& relativePath, const Canvas& picture, int quality = 90);
    // PNG or JPG by the path's extension.
    bool picture(const std::string& relativePath, const Canvas& picture);
    // Any other file, from its bytes.
    bool bytes(const std::string& relativePath, const std::string& data);
    // Counts a file that could not be made at all, saying why on standard error.
    void fail(const std::string& relativePath, const std::string& why);

    int written() const { return m_written; }
    int unchanged() const { return m_unchanged; }
    int failed() const { return m_failed; }

private:
    enum class Format { png, jpg };
    bool save(const std::string& relativePath, const Canvas& picture, Format format, int quality);
    bool replaceIfChanged(const std::string& fresh, const std::string& target);
    std::string freshPathFor(const std::string& relativePath, std::string& target);

    std::string m_contentDir;
    std::atomic<int> m_written = 0;
    std::atomic<int> m_unchanged = 0;
    std::atomic<int> m_failed = 0;
};

}  // namespace contentgen
