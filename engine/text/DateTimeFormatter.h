#pragma once
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

// Date-time formats in the invariant culture (English names, "/" and ":" as separators).
// Standard: d D f F g G M o r s t T u y; empty is "G", "MM/dd/yyyy HH:mm:ss".
// Custom: y yy yyyy, M MM MMM MMMM, d dd ddd dddd, h hh H HH, m mm, s ss, f.. F.. (to 7), t tt, z zz zzz
// (the device zone's offset), K (nothing: a DateTime carries no zone), quoted literals, backslash escapes,
// "%x" for a single specifier; other characters are copied. An unreadable format gives the "G" text.
class DateTimeFormatter {
public:
    static std::string Format(DateTime value, std::string_view format);
};
