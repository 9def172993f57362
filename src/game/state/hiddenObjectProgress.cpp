// Writing and reading the hidden-object progress file.
#include "game/state/hiddenObjectProgress.hpp"

#include <charconv>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view kSeparator = ", ";
constexpr std::string_view kToBeFound = "true";
constexpr std::string_view kFound = "false";
// A damaged file may hold any number of lines of any length: the console is told of the
// first few, cut short, and of how many more there were.
constexpr int kToldSkippedLines = 5;
constexpr size_t kToldLineLength = 80;

// A whole decimal number, with an optional minus sign and nothing around it.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<ProgressLine> objectLine(std::string_view line) {
    const size_t comma = line.find(kSeparator);
    if (comma == std::string_view::npos) return std::nullopt;
    std::optional<int> orderNum = wholeNumber(line.substr(0, comma));
    const std::string_view state = line.substr(comma + kSeparator.size());
    if (!orderNum || (state != kToBeFound && state != kFound)) return std::nullopt;
    return ProgressLine{*orderNum, state == kToBeFound};
}

}  // namespace

std::string formatProgress(int level, const std::vector<ProgressLine>& lines) {
    std::string text = std::to_string(level) + "\n";
    for (const ProgressLine& line : lines)
        text += std::to_string(line.orderNum) + std::string(kSeparator)
                + std::string(line.isToBeFound ? kToBeFound : kFound) + "\n";
    return text;
}

std::optional<std::vector<ProgressLine>> readProgress(const std::string& text, int level, engine::Log& log) {
    std::string_view rest = text;
    auto nextLine = [&rest] {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        return line;
    };
    if (wholeNumber(nextLine()) != level) return std::nullopt;
    std::vector<ProgressLine> lines;
    int skipped = 0;
    for (int number = 2; !rest.empty(); ++number) {
        const std::string_view line = nextLine();
        if (std::optional<ProgressLine> parsed = objectLine(line)) {
            lines.push_back(*parsed);
        } else if (++skipped <= kToldSkippedLines) {
            log.line("progress file: line " + std::to_string(number) + " (\""
                     + std::string(line.substr(0, kToldLineLength)) + "\") is no object line; skipped");
        }
    }
    if (skipped > kToldSkippedLines)
        log.line("progress file: " + std::to_string(skipped - kToldSkippedLines)
                 + " more lines are no object lines; skipped");
    return lines;
}

}  // namespace game
