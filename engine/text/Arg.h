#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/time/DateTime.h"

// One argument of a composite format: a number, a flag, a text, a time span or a date-time.
// Floats keep their kind: they print with float precision, not as the double they widen to.
class Arg {
public:
    using Value = std::variant<int64_t, double, float, bool, std::string, TimeSpan, DateTime>;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Arg(T number) : value(Widen(number)) {}
    Arg(bool flag) : value(flag) {}
    Arg(char c) : value(std::string(1, c)) {}
    Arg(float number) : value(number) {}
    Arg(double number) : value(number) {}
    Arg(const char* text) : value(std::string(text ? text : "")) {}
    Arg(std::string text) : value(std::move(text)) {}
    Arg(std::string_view text) : value(std::string(text)) {}
    Arg(TimeSpan span) : value(span) {}
    Arg(DateTime time) : value(time) {}

    const Value& Get() const { return value; }

private:
    // Unsigned values past the int64 range are kept as doubles.
    template <std::integral T>
    static Value Widen(T number) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
            if (number > static_cast<T>(std::numeric_limits<int64_t>::max()))
                return Value(std::in_place_type<double>, static_cast<double>(number));
        }
        return Value(std::in_place_type<int64_t>, static_cast<int64_t>(number));
    }

    Value value;
};
