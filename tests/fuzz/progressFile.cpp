// The hidden-object progress files ("progressData.txt", "lostLevelProgressData.txt") as the
// loaders read them: whatever the text, the reader returns, it takes a file exactly when the
// first line names a level as the finish of a level reads it, and what it reads back from a
// file it accepted is what writing those lines gives again.
#include "fuzzSupport.hpp"
#include "game/state/hiddenObjectProgress.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log log = fuzz::quietLog();
    const std::string text = fuzz::textOf(data, size);
    // The level the loader asks for: the one the first line names, when it names one, so
    // that most inputs reach the object lines.
    const int level = game::progressLevel(text).value_or(0);
    std::optional<std::vector<game::ProgressLine>> lines = game::readProgress(text, level, log);
    fuzz::require(lines.has_value() == (level != 0), "the loader and the level's finish read the same first line");
    if (!lines) return 0;
    std::optional<std::vector<game::ProgressLine>> again = game::readProgress(game::formatProgress(level, *lines),
                                                                              level, log);
    fuzz::require(again == lines, "a progress file written from what was read reads the same");
    return 0;
}
