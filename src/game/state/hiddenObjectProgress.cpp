// Writing and reading the hidden-object progress file.
#include "game/state/hiddenObjectProgress.hpp"

#include <charconv>
#include <string_view>

#include "game/state/savedState.hpp"

namespace game {

namespace {

// Turns the progress of one level into text and back. formatProgress writes the same separator and
// state words that objectLine accepts, so saved lines read back unchanged. readProgress splits the
// text with Lines, checks the level first and only then parses the object lines; those that fail
// go to ProblemLines, which limits what reaches the log.
constexpr std::string_view kSeparator = ", ";
constexpr std::string_view kToBeFound = "true";
constexpr std::string_view kFound = "false";
constexpr size_t kToldLineLength = 80;

// A whole decimal number, with an optional minus sign and nothing around it.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The end check refuses trailing text such as "7x"; a number too large for an int fails
    // through the error code.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<ProgressLine> objectLine(std::string_view line) {
    const size_t comma = line.find(kSeparator);
    if (comma == std::string_view::npos) return std::nullopt;
    std::optional<int> orderNum = wholeNumber(line.substr(0, comma));
    // In "7, true" the separator is at 1, so the state starts at 1 + 2 = 3. It must match to the
    // end of the line: "7, true " with a trailing space is refused.
    const std::string_view state = line.substr(comma + kSeparator.size());
    if (!orderNum || (state != kToBeFound && state != kFound)) return std::nullopt;
    return ProgressLine{*orderNum, state == kToBeFound};
}

// Lines ended by a line feed, or by CR LF when a file went through another system's editor.
class Lines {
public:
    // Keeps only a view, so the text must outlive this object and every line taken from it.
    explicit Lines(std::string_view text) : m_rest(text) {}
    bool atEnd() const { return m_rest.empty(); }
    std::string_view next() {
        const size_t end = m_rest.find('\n');
        std::string_view line = m_rest.substr(0, end);
        // Without a line feed, the rest is the last line. A closing line feed leaves nothing
        // behind and so yields no extra empty line.
        m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        return line;
    }

private:
    std::string_view m_rest;
};

std::string quoted(std::string_view line) { return "\"" + std::string(line.substr(0, kToldLineLength)) + "\""; }

}  // namespace

void ProblemLines::tell(const std::string& line) {
    // Counts untold problems too, because countRest subtracts from the total: after 8 problems, 5
    // are told and 3 remain.
    if (++m_count <= kToldProblems) m_log.line(line);
}

void ProblemLines::countRest(const std::string& what) {
    if (m_count > kToldProblems)
        m_log.line(m_subject + ": " + std::to_string(m_count - kToldProblems) + " more " + what);
}

std::string formatProgress(int level, const std::vector<ProgressLine>& lines) {
    std::string text = std::to_string(level) + "\n";
    for (const ProgressLine& line : lines)
        text += std::to_string(line.orderNum) + std::string(kSeparator)
                + std::string(line.isToBeFound ? kToBeFound : kFound) + "\n";
    return text;
}

std::optional<int> progressLevel(const std::string& text) {
    if (text == kEmptyFile) return std::nullopt;
    return parseLevelReached(std::string(Lines(text).next()));
}

std::optional<std::vector<ProgressLine>> readProgress(const std::string& text, int level, engine::Log& log) {
    if (text == kEmptyFile) return std::nullopt;
    Lines lines(text);
    const std::string_view first = lines.next();
    const std::optional<int> saved = parseLevelReached(std::string(first));
    if (!saved) log.line("progress file: its first line (" + quoted(first) + ") is no level number; nothing restored");
    // An empty optional equals no level, so this covers both an unreadable first line and another
    // level's file.
    if (saved != level) return std::nullopt;
    std::vector<ProgressLine> read;
    ProblemLines problems(log, "progress file");
    // Numbering starts at 2 because the level line is already consumed.
    for (int number = 2; !lines.atEnd(); ++number) {
        const std::string_view line = lines.next();
        if (std::optional<ProgressLine> parsed = objectLine(line))
            read.push_back(*parsed);
        else
            problems.tell("progress file: line " + std::to_string(number) + " (" + quoted(line)
                          + ") is no object line; skipped");
    }
    problems.countRest("lines are no object lines; skipped");
    return read;
}

}  // namespace game
