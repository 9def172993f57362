// The benchmarks' content folder.
#include "benchContent.hpp"

#include <cstdlib>
#include <filesystem>

namespace bench {

std::string contentDir() {
    if (const char* dir = std::getenv("WYLDMERE_BENCH_CONTENT")) return dir;
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const auto& candidate : {folder / "content", folder.parent_path() / "content"})
        if (std::filesystem::is_directory(candidate, error)) return candidate.string();
    // Neither candidate passed as a directory, so this path is returned unchecked. If the link
    // could not be read, folder is empty and the result is the relative path "content".
    return (folder / "content").string();
}

}  // namespace bench
