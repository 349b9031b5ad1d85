#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Arg.h"
#include "engine/time/DateTime.h"

// Composite formats in the invariant culture: "{0:N0} / {1}", "{0,5}", "{0,-8:0.00}", "{{" and "}}" for braces.
// Numbers take the formats of NumberFormatter, time spans those of TimeSpanFormatter and date-times those of
// DateTimeFormatter; texts and flags ignore the format. A broken item or an index without an argument is
// copied into the result as written, so the mistake shows on screen instead of failing.
class Formatter {
public:
    static std::string Format(std::string_view format, std::initializer_list<Arg> args);
    static std::string Format(std::string_view format, const std::vector<Arg>& args);

    // One value with one format (no braces): FormatNumber(12345, "N0") is "12,345".
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string FormatNumber(T value, std::string_view format) {
        return FormatValue(Arg(value), format);
    }
    static std::string FormatNumber(double value, std::string_view format);
    static std::string FormatNumber(float value, std::string_view format);
    static std::string FormatTimeSpan(TimeSpan value, std::string_view format);
    static std::string FormatDateTime(DateTime value, std::string_view format);

    // The text of any argument under a format; an empty format gives its plain text.
    static std::string FormatValue(const Arg& value, std::string_view format);

private:
    static std::string Format(std::string_view format, const Arg* args, size_t count);
};
