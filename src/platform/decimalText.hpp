// Floating-point numbers as decimal text through the C library, for the web toolchain whose
// C++ library lacks <charconv>'s floating-point conversions (src/platform/web/charconv.hpp
// fills those in with these): the same text and the same readings as the standard's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The shortest text that reads back to the same value, fixed or scientific, as to_chars writes it.
std::string shortestText(float value);
std::string shortestText(double value);

struct DecimalRead {
    enum class Status { ok, invalid, outOfRange };
    Status status = Status::invalid;
    size_t used = 0;  // characters taken
    double value = 0;
};

// A decimal number at the start of text, as from_chars reads it: an optional minus sign, no
// white space, no plus sign, no hexadecimal.
DecimalRead readDecimal(std::string_view text);

}  // namespace platform
