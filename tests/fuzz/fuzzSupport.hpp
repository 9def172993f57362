// What the fuzz targets share: a console that keeps nothing, a file system held in memory
// (so that a reader takes its input exactly as it would from disk, bounds included), and a
// check that stops the run with a message when a reader breaks a rule of its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/log.hpp"
#include "engine/platform.hpp"

namespace fuzz {

inline engine::Log quietLog() {
    return engine::Log([](const std::string&) {});
}

inline std::string textOf(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Stops the run: libFuzzer keeps the input that did it.
inline void require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken rule: %s\n", rule);
    std::abort();
}

class MemoryFiles final : public engine::FileSystem {
public:
    std::map<std::string, std::string> files;  // full path to content
    std::string contentPath(const std::string& relative) override { return "content/" + relative; }
    std::string documentsPath(const std::string& relative) override { return "documents/" + relative; }
    bool exists(const std::string& path) override { return files.count(path) > 0; }
    engine::FileRead read(const std::string& path, size_t maxBytes) override {
        auto it = files.find(path);
        if (it == files.end()) return {};
        if (it->second.size() > maxBytes) return {engine::FileRead::Status::tooLarge, ""};
        return {engine::FileRead::Status::read, it->second};
    }
    bool writeFileAtomic(const std::string& path, const std::string& data) override {
        files[path] = data;
        return true;
    }
    bool removeFile(const std::string& path) override {
        files.erase(path);
        return true;
    }
};

}  // namespace fuzz
