// The configuration ("config.json") as start-up reads it: any text gives a configuration or
// none, and a JSON object always gives one.
#include "game/state/config.hpp"
#include "fuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log log = fuzz::quietLog();
    fuzz::MemoryFiles files;
    files.files["content/config.json"] = fuzz::textOf(data, size);
    game::loadConfig(files, log);
    return 0;
}
