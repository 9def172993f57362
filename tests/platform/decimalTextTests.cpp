// The web build's decimal text against the standard library's own <charconv>, which the
// native build has: the same text for every value, the same reading of every text.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

#include "platform/decimalText.hpp"

namespace {

// Checks platform::shortestText and platform::readDecimal by running the same input through
// std::to_chars and std::from_chars and comparing the outcomes. Writing is tested on hand-picked
// values and on random bit patterns, each as a double and as a float, with the helper here giving
// the expected text. Reading is tested on a list of texts, comparing status first, then characters
// used, then the value.
template <typename T>
std::string standardText(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length has to come from result.ptr, one past the
    // last character written.
    return std::string(buffer, result.ptr);
}

TEST(DecimalText, WritesWhatToCharsWritesForChosenValues) {
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.5,
                             0.1,
                             1.0 / 3,
                             100000.0,
                             1000000.0,
                             1e21,
                             1e22,
                             1.5e-7,
                             0.0001,
                             0.00012,
                             123456789.0,
                             1e-310,
                             5e-324,
                             1.7976931348623157e308,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::nan(""),
                             2.5e15,
                             640.5,
                             1279.999,
                             -0.75,
                             16.666666666666668};
    for (double value : values) {
        SCOPED_TRACE(standardText(value));
        EXPECT_EQ(platform::shortestText(value), standardText(value));
        // The float needs its own check because its shortest text differs from that of the same
        // number widened: 0.1f is written 0.1, but as a double it needs 0.10000000149011612.
        const float single = float(value);
        EXPECT_EQ(platform::shortestText(single), standardText(single));
    }
}

TEST(DecimalText, WritesWhatToCharsWritesForRandomBits) {
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = random();
        const double wide = std::bit_cast<double>(bits);
        const float narrow = std::bit_cast<float>(uint32_t(bits));
        // Random NaNs carry arbitrary signs and payloads, so they are left out. The two widths are
        // tested apart because the low 32 bits can form a NaN when the full 64 do not.
        if (!std::isnan(wide)) {
            EXPECT_EQ(platform::shortestText(wide), standardText(wide)) << bits;
        }
        if (!std::isnan(narrow)) {
            EXPECT_EQ(platform::shortestText(narrow), standardText(narrow)) << bits;
        }
    }
}

TEST(DecimalText, ReadsWhatFromCharsReads) {
    const char* texts[] = {"1",      "-2.5", "+1",   " 1",   "0x10", "-0x1p3", "1e400", "-1e400", "1e-400",
                           "1e-310", "inf",  "-inf", "nan",  ".5",   "5.",     "abc",   "",       "-",
                           "1.5xyz", "1e",   "1e+",  "12e3", "0",    "-0",     "007",   "1,5",    "\t2"};
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        const std::string_view view(text);
        double standard = -7;
        const auto expected = std::from_chars(view.data(), view.data() + view.size(), standard);
        const platform::DecimalRead read = platform::readDecimal(view);
        using Status = platform::DecimalRead::Status;
        const Status status = expected.ec == std::errc()                      ? Status::ok
                              : expected.ec == std::errc::result_out_of_range ? Status::outOfRange
                                                                              : Status::invalid;
        EXPECT_EQ(read.status, status);
        if (status == Status::invalid) continue;
        // Reading stops at the first character that does not fit: "1.5xyz" uses 3 and "0x10" uses
        // 1. An out-of-range "1e400" still uses all 5.
        EXPECT_EQ(read.used, size_t(expected.ptr - view.data()));
        // from_chars leaves the value alone on an error, and a NaN never equals itself.
        if (status == Status::ok && !std::isnan(standard)) {
            EXPECT_EQ(read.value, standard);
        }
    }
}

}  // namespace
