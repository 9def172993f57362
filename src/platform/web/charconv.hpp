// The floating-point conversions of <charconv> that the web toolchain's C++ library does not
// have yet: the shortest text that reads back to the same value, and reading a decimal number.
// Only the web build includes this (before every file, from the build), so the game's code
// calls the standard names on every platform.
#pragma once

#include <charconv>

namespace std {

to_chars_result to_chars(char* first, char* last, float value);   // shortest round trip
to_chars_result to_chars(char* first, char* last, double value);  // shortest round trip
// Decimal or scientific text; no leading white space or plus sign, as the standard reads it.
from_chars_result from_chars(const char* first, const char* last, double& value,
                             chars_format format = chars_format::general);

}  // namespace std
