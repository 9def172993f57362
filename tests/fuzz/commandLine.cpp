// The command line: the input is the arguments, each ended by a zero byte. Whatever they
// are, parsing gives options or one error, and good options make an engine definition.
#include "engine/commandLine.hpp"
#include "fuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string arg;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] != 0) {
            arg += char(data[i]);
            continue;
        }
        args.push_back(std::move(arg));
        arg.clear();
    }
    if (!arg.empty()) args.push_back(arg);
    engine::CommandLineResult result = engine::parseCommandLine(args, {"/opt/wyldmere/content", "tr_TR.UTF-8"});
    if (!result.ok()) return 0;
    const engine::EngineDef def = engine::engineDefFor(result.options, 800);
    fuzz::require(def.contentWidth > 0 && def.contentHeight > 0, "an engine definition has a content area");
    fuzz::require(result.options.windowWidth >= 1 && result.options.windowHeight >= 1, "a window has a size");
    return 0;
}
