// contentgen CONTENT_DIR FONT_FILE: writes the generated part of the game's content pack
// (pictures, sheets, music and sounds) into CONTENT_DIR, with labels in FONT_FILE.
// Deterministic: the same build writes the same bytes, and files whose bytes did not change
// are left alone. Exits 1 when any file could not be written.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "generators.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contentgen CONTENT_DIR FONT_FILE\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    contentgen::Lettering lettering(argv[2]);
    if (!lettering.isReady()) return 1;
    contentgen::Jobs jobs;
    for (const contentgen::Generator& generator : contentgen::kGenerators) generator.add(jobs, lettering);
    contentgen::Output out(argv[1]);
    jobs.run(out, std::max(1u, std::thread::hardware_concurrency()));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                        .count();
    std::printf("contentgen: %zu jobs in %lld ms: %d written, %d unchanged, %d failed\n", jobs.size(),
                static_cast<long long>(ms), out.written(), out.unchanged(), out.failed());
    return out.failed() == 0 ? 0 : 1;
}
