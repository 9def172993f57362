// JSON read from files that other programs and people may change. A value nested very
// deep parses, but every later copy, comparison or dump of it recurses once per level and
// runs out of stack; so a text is parsed only when its nesting stays within a bound, which
// is checked first by a pass that builds nothing.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper than any file of the game needs (they nest three levels at most), shallow enough
// that whatever recursion a value meets later is harmless.
inline constexpr int kMaxJsonDepth = 64;

struct BoundedJson {
    nlohmann::json value;  // discarded unless the text parsed within the bound
    std::string problem;   // empty when it did: "is not JSON", "nests deeper than 64 levels"

    bool ok() const { return problem.empty(); }
};

// Parses the text if it is JSON whose arrays and objects nest at most maxDepth levels.
BoundedJson parseBoundedJson(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace engine
