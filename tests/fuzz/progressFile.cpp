// The hidden-object progress files ("progressData.txt", "lostLevelProgressData.txt") as the
// loaders read them: whatever the text, the reader returns, and what it reads back from a
// file it accepted is what writing those lines gives again.
#include "fuzzSupport.hpp"
#include "game/state/hiddenObjectProgress.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log log = fuzz::quietLog();
    const std::string text = fuzz::textOf(data, size);
    // The level the loader asks for: that of the first line when it is a number, so that
    // most inputs reach the object lines.
    const int level = std::atoi(text.substr(0, text.find('\n')).c_str());
    std::optional<std::vector<game::ProgressLine>> lines = game::readProgress(text, level, log);
    if (!lines) return 0;
    std::optional<std::vector<game::ProgressLine>> again = game::readProgress(game::formatProgress(level, *lines),
                                                                              level, log);
    fuzz::require(again == lines, "a progress file written from what was read reads the same");
    return 0;
}
