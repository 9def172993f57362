// Where the generator's files go. A file is rewritten only when its bytes change, so that a
// rebuild leaves unchanged content untouched (time stamps included) and the same build
// always gives the same bytes.
#pragma once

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

    int written() const { return m_written; }
    int unchanged() const { return m_unchanged; }
    int failed() const { return m_failed; }

private:
    enum class Format { png, jpg };
    bool save(const std::string& relativePath, const Canvas& picture, Format format, int quality);
    bool replaceIfChanged(const std::string& fresh, const std::string& target);

    std::string m_contentDir;
    int m_written = 0;
    int m_unchanged = 0;
    int m_failed = 0;
};

}  // namespace contentgen
