// contentgen CONTENT_DIR: writes the generated part of the game's content pack (pictures
// for now) into CONTENT_DIR. Deterministic: the same build writes the same bytes, and
// files whose bytes did not change are left alone. Exits 1 when any file could not be written.
#include <cstdio>

#include "generators.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contentgen CONTENT_DIR\n");
        return 2;
    }
    contentgen::Output out(argv[1]);
    for (const contentgen::Generator& generator : contentgen::kGenerators) generator.write(out);
    std::printf("contentgen: %d written, %d unchanged, %d failed\n", out.written(), out.unchanged(), out.failed());
    return out.failed() == 0 ? 0 : 1;
}
