#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts that read and write the same on every device: "." for decimals, no group separators.
class Invariant {
public:
    // The general form with 15 significant digits: 0.1, 1234.5, 1E+20, 1E-05, whole numbers without ".0".
    static std::string ToInvariantString(double value);
    // The shortest text that reads back as the same float, in the same general layout (1E+08, 0.1).
    static std::string ToInvariantString(float value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string ToInvariantString(T value) { return std::to_string(value); }
    // The shortest text that reads back as the same double.
    static std::string ToRoundTripString(double value);

    // Accept surrounding white space, one leading sign and, for the real kinds, a fraction and an exponent.
    // Reject anything else, values out of the type's range, infinities and NaN.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

    // As the Parse functions; on failure the result is 0 and the return is false.
    static bool TryParse(std::string_view text, int& result);
    static bool TryParse(std::string_view text, int64_t& result);
    static bool TryParse(std::string_view text, float& result);
    static bool TryParse(std::string_view text, double& result);
};
