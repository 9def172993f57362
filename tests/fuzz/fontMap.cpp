// The font map ("fontmap.json") as the platform reads it: any text maps some font names to
// files under the content folder, or none.
#include "fuzzSupport.hpp"
#include "platform/fonts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log log = fuzz::quietLog();
    for (const auto& [name, file] : platform::parseFontMap(fuzz::textOf(data, size), "/content", log))
        fuzz::require(!file.empty(), "a mapped font has a file");
    return 0;
}
