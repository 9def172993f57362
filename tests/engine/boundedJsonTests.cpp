// JSON within a nesting bound: the bound is exact, counts arrays and objects alike, and a
// text past it or not JSON at all is refused with its reason.
#include "engine/boundedJson.hpp"

#include <gtest/gtest.h>

namespace enginetest {
namespace {

std::string nested(int depth, char open, char close, const std::string& inner = "") {
    return std::string(size_t(depth), open) + inner + std::string(size_t(depth), close);
}

TEST(BoundedJson, ParsesUpToTheBoundAndRefusesThePastIt) {
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {nested(4, '[', ']'), ""},
        {nested(5, '[', ']'), "nests deeper than 4 levels"},
        {"{\"a\": {\"b\": [[1]]}}", ""},
        {"{\"a\": {\"b\": [[[1]]]}}", "nests deeper than 4 levels"},
        {"[\"[[[[[[\"]", ""},  // brackets inside a text do not nest
        {"17", ""},
        {"", "is not JSON"},
        {"[1, 2", "is not JSON"},
        {"[1] [2]", "is not JSON"},
        {nested(1000000, '[', ']'), "nests deeper than 4 levels"},
    };
    for (const Case& c : cases) {
        engine::BoundedJson parsed = engine::parseBoundedJson(c.text, 4);
        EXPECT_EQ(parsed.problem, c.problem) << c.text.substr(0, 40);
        EXPECT_EQ(parsed.value.is_discarded(), !c.problem.empty()) << c.text.substr(0, 40);
    }
    EXPECT_EQ(engine::parseBoundedJson("{\"a\": [1, 2]}").value, nlohmann::json::parse("{\"a\": [1, 2]}"));
}

}  // namespace
}  // namespace enginetest
