// The floating-point conversions of <charconv> for the web toolchain, on the platform's own
// decimal text.
#include "platform/web/charconv.hpp"

#include <cstring>
#include <string>

#include "platform/decimalText.hpp"

namespace {

std::to_chars_result copyOut(char* first, char* last, const std::string& text) {
    // The length is checked before any byte is copied, so a text that does not fit leaves the
    // buffer untouched: four characters into three bytes give `last` and value_too_large. An exact
    // fit passes, as no terminating null is written.
    if (text.size() > size_t(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace

namespace std {

to_chars_result to_chars(char* first, char* last, float value) {
    return copyOut(first, last, platform::shortestText(value));
}

to_chars_result to_chars(char* first, char* last, double value) {
    return copyOut(first, last, platform::shortestText(value));
}

// The format argument is unnamed and ignored, so each chars_format reads alike.
from_chars_result from_chars(const char* first, const char* last, double& value, chars_format) {
    const platform::DecimalRead read = platform::readDecimal(std::string_view(first, size_t(last - first)));
    switch (read.status) {
        case platform::DecimalRead::Status::invalid: return {first, errc::invalid_argument};
        // The end pointer still moves past the number, so a caller can go on parsing behind it.
        case platform::DecimalRead::Status::outOfRange: return {first + read.used, errc::result_out_of_range};
        case platform::DecimalRead::Status::ok: break;
    }
    // Reached only on ok; both failures return earlier and leave the caller's `value` as it was.
    value = read.value;
    return {first + read.used, errc()};
}

}  // namespace std
