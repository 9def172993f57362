// Shortest round-trip formatting: the fewest significant digits that read back to the same
// value, then the fixed or the scientific form, whichever is shorter (fixed on a tie).
#include "platform/decimalText.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

float readBack(const char* text, float) { return std::strtof(text, nullptr); }
double readBack(const char* text, double) { return std::strtod(text, nullptr); }

template <typename T>
std::string shortestMagnitude(T value) {
    constexpr int kMaxDigits = sizeof(T) == 4 ? 9 : 17;
    char scientific[64];
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, double(value));
        if (readBack(scientific, value) == value) break;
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

    const int digits = int(mantissa.size());
    std::string fixed;
    if (exponent < 0) {
        fixed = "0." + std::string(size_t(-exponent - 1), '0') + mantissa;
    } else if (exponent + 1 >= digits) {
        // A whole number: the fixed form writes its exact digits, not the shortest ones padded.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", double(value));
        fixed = whole;
    } else {
        fixed = mantissa.substr(0, size_t(exponent + 1)) + "." + mantissa.substr(size_t(exponent + 1));
    }
    return fixed.size() <= sci.size() ? fixed : sci;
}

template <typename T>
std::string shortest(T value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    return sign + shortestMagnitude(std::fabs(value));
}

}  // namespace

std::string shortestText(float value) { return shortest(value); }

std::string shortestText(double value) { return shortest(value); }

DecimalRead readDecimal(std::string_view text) {
    const std::string copy(text);
    const size_t sign = !copy.empty() && copy[0] == '-' ? 1 : 0;
    // strtod would take white space, a plus sign and hexadecimal, which the standard's form does not.
    const char first = sign < copy.size() ? copy[sign] : '\0';
    const bool startsNumber = (first >= '0' && first <= '9') || first == '.' || first == 'i' || first == 'I'
                              || first == 'n' || first == 'N';
    if (!startsNumber) return {};
    std::string decimal = copy;
    if (first == '0' && sign + 1 < copy.size() && (copy[sign + 1] == 'x' || copy[sign + 1] == 'X'))
        decimal.resize(sign + 1);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(decimal.c_str(), &end);
    const size_t used = size_t(end - decimal.c_str());
    if (used == 0) return {};
    // Too large a magnitude, or so small that nothing but zero is left; a number below the
    // normal ones that still has bits of its own is taken.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return {DecimalRead::Status::outOfRange, used, 0};
    return {DecimalRead::Status::ok, used, value};
}

}  // namespace platform
