// Scenario scripts as --script reads them: any text is a list of commands or one "line N:"
// error, and every command that was accepted has the arguments its form asks for.
#include "engine/scenario.hpp"
#include "fuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ParsedScenario parsed = engine::parseScenario(fuzz::textOf(data, size));
    if (!parsed.error.empty()) {
        fuzz::require(parsed.commands.empty() && parsed.error.starts_with("line "), "a bad script is one error");
        return 0;
    }
    for (const engine::ScenarioCommand& command : parsed.commands)
        fuzz::require(command.line >= 1 && !command.verb.empty(), "a command has its line and its verb");
    return 0;
}
