// The hidden-object progress file ("progressData.txt", "lostLevelProgressData.txt"): the
// level number on its first line, then one line per object chosen in an unfinished play,
// "7, true" for the object at place 7 still to be found and "7, false" once it is found.
// The scenes write it in object-list order (the special item's -1 first, then the places
// upwards), so that the same play always gives the same file; the loaders read it back.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.hpp"

namespace game {

inline constexpr int kSpecialItemOrderNum = -1;

struct ProgressLine {
    int orderNum = 0;
    bool isToBeFound = false;

    bool operator==(const ProgressLine&) const = default;
};

// The console's account of the problems of one damaged file, which may hold any number of
// lines of any length: the first kToldProblems are told, one line each, and one more line
// counts the rest.
class ProblemLines {
public:
    static constexpr int kToldProblems = 5;

    // `subject` opens the counting line ("progress file").
    ProblemLines(engine::Log& log, std::string subject) : m_log(log), m_subject(std::move(subject)) {}
    // Says the line while fewer than kToldProblems have been told, else only counts it.
    void tell(const std::string& line);
    // Says "<subject>: <n> more <what>" when problems went untold; nothing otherwise.
    void countRest(const std::string& what);

private:
    engine::Log& m_log;
    std::string m_subject;
    int m_count = 0;
};

// The file's whole text: `level`, then the lines in the order given, each ended by a line feed.
std::string formatProgress(int level, const std::vector<ProgressLine>& lines);

// The level a file's first line names, read as "continueFromLevel.txt" is (a byte-order
// mark, a CR LF line end and white space around the number are no harm); nullopt for the
// store's "empty" and for a first line that names no level.
std::optional<int> progressLevel(const std::string& text);

// The object lines of a file saved for `level`, in file order; nullopt when the text is not
// such a file (the store's "empty", another level's file, a first line that names no level,
// which one console line tells). A line that is not an order number, ", " and "true" or
// "false" (an empty line, a line cut short when the device stopped the game) is skipped, told
// as ProblemLines tells; a CR before a line's line feed is no part of it.
std::optional<std::vector<ProgressLine>> readProgress(const std::string& text, int level, engine::Log& log);

}  // namespace game
