#include "engine/json/JsonNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

double JsonNumber::FloatToDouble(float value) {
    if (!std::isfinite(value)) return value;
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    double carried = 0;
    std::from_chars(buffer, written.ptr, carried);
    return carried;
}

std::optional<float> JsonNumber::DoubleToFloat(double value) {
    if (!std::isfinite(value)) return static_cast<float>(value);
    // Half a unit above the largest float: from here on the value rounds to infinity.
    constexpr double limit = 0x1.ffffffp127;
    if (std::fabs(value) >= limit) return std::nullopt;
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    float result = 0;
    const auto read = std::from_chars(buffer, written.ptr, result);
    // Only an underflow is left to report: the value is too small for even the smallest float.
    if (read.ec != std::errc()) return std::copysign(0.0f, static_cast<float>(value));
    return result;
}
