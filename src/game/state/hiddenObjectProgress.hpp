// The hidden-object progress file ("progressData.txt", "lostLevelProgressData.txt"): the
// level number on its first line, then one line per object chosen in an unfinished play,
// "7, true" for the object at place 7 still to be found and "7, false" once it is found.
// The scenes write it in object-list order (the special item's -1 first, then the places
// upwards), so that the same play always gives the same file; the loaders read it back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/log.hpp"

namespace game {

inline constexpr int kSpecialItemOrderNum = -1;

struct ProgressLine {
    int orderNum = 0;
    bool isToBeFound = false;

    bool operator==(const ProgressLine&) const = default;
};

// The file's whole text: `level`, then the lines in the order given, each ended by a line feed.
std::string formatProgress(int level, const std::vector<ProgressLine>& lines);

// The object lines of a file saved for `level`, in file order; nullopt when the text is not
// such a file (the store's "empty", another level's file, a damaged first line). A line that
// is not an order number, ", " and "true" or "false" (an empty line, a line cut short when
// the device stopped the game) is skipped with one console line, for the first five of them;
// one more line counts the rest.
std::optional<std::vector<ProgressLine>> readProgress(const std::string& text, int level, engine::Log& log);

}  // namespace game
