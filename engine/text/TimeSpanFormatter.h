#pragma once
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

// Time-span formats. Standard: "c" (or empty) [-][d.]hh:mm:ss[.fffffff], "g" [-][d:]h:mm:ss[.FFFFFFF],
// "G" [-]d:hh:mm:ss.fffffff. Custom: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, quoted
// literals and backslash escapes ("mm\:ss"); custom formats show magnitudes without a sign. Any other
// character makes the format unreadable, and an unreadable format gives the "c" text.
class TimeSpanFormatter {
public:
    static std::string Format(TimeSpan value, std::string_view format);
};
