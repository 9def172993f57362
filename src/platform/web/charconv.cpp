// Shortest round-trip formatting through the C library: the fewest significant digits that
// read back to the same value, then the fixed or the scientific form, whichever is shorter
// (fixed on a tie), as the standard's to_chars writes them.
#include "platform/web/charconv.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename T>
T readBack(const char* text);
template <>
float readBack<float>(const char* text) {
    return std::strtof(text, nullptr);
}
template <>
double readBack<double>(const char* text) {
    return std::strtod(text, nullptr);
}

// The digits and the decimal exponent of the shortest form, from "d.ddde±x".
template <typename T>
std::string shortest(T value) {
    constexpr int kMaxDigits = sizeof(T) == 4 ? 9 : 17;
    char scientific[64];
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, double(value));
        if (readBack<T>(scientific) == value) break;
    }
    const char* e = std::strchr(scientific, 'e');
    const int exponent = std::atoi(e + 1);
    std::string mantissa;
    for (const char* c = scientific; c < e; ++c)
        if (*c >= '0' && *c <= '9') mantissa += *c;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string sci = mantissa.substr(0, 1);
    if (mantissa.size() > 1) sci += "." + mantissa.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    sci += tail;

    std::string fixed;
    const int digits = int(mantissa.size());
    if (exponent < 0) {
        fixed = "0." + std::string(size_t(-exponent - 1), '0') + mantissa;
    } else if (exponent + 1 >= digits) {
        fixed = mantissa + std::string(size_t(exponent + 1 - digits), '0');
    } else {
        fixed = mantissa.substr(0, size_t(exponent + 1)) + "." + mantissa.substr(size_t(exponent + 1));
    }
    return fixed.size() <= sci.size() ? fixed : sci;
}

template <typename T>
std::to_chars_result write(char* first, char* last, T value) {
    std::string text;
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        text = (value < 0 ? "-" : "") + shortest(std::fabs(value));
    }
    if (text.size() > size_t(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace

namespace std {

to_chars_result to_chars(char* first, char* last, float value) { return write(first, last, value); }

to_chars_result to_chars(char* first, char* last, double value) { return write(first, last, value); }

from_chars_result from_chars(const char* first, const char* last, double& value, chars_format) {
    const std::string text(first, last);
    const char* begin = text.c_str();
    const char* digits = begin + (*begin == '-' ? 1 : 0);
    // strtod would take white space, a plus sign and hexadecimal, which the standard's form does not.
    if (*digits == '\0' || *digits == '+' || *digits == ' ' || (*digits < '0' && *digits != '.')) {
        return {first, errc::invalid_argument};
    }
    std::string decimal = text;
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) decimal.resize(size_t(digits - begin + 1));
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(decimal.c_str(), &end);
    if (end == decimal.c_str()) return {first, errc::invalid_argument};
    const char* ptr = first + (end - decimal.c_str());
    if (errno == ERANGE && std::isinf(read)) return {ptr, errc::result_out_of_range};
    value = read;
    return {ptr, errc()};
}

}  // namespace std
