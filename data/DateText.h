#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

// The date-time texts of the backend: its replies come in five forms, and dates go back to it in one.
class DateText {
public:
    // The form the backend's UTC texts have; also the form of ToText.
    static constexpr std::string_view UtcPattern = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

    // The whole text read against one pattern in the invariant culture. Pattern letters: yyyy; M and MM; MMM
    // (English month abbreviation); d and dd; ddd (English day abbreviation, which must name the date's day);
    // h, hh, H and HH; m, mm, s and ss; f to fffffff; tt (AM or PM, any letter case, turning h into 0-23).
    // A single letter takes one or two digits, a doubled one exactly two. Quoted text and every other character
    // must stand in the text as written. nullopt on any mismatch, an impossible date or time, or another letter.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    // The first of these tests that holds picks the one pattern tried:
    //   contains "Z"   -> UtcPattern, taken as UTC and turned into the device's local time;
    //   contains "/"   -> "M/dd/yyyy h:mm:ss tt";
    //   contains "GMT" -> "ddd, dd MMM yyyy HH:mm:ss 'GMT'", as read (no zone conversion);
    //   contains ":"   -> "yyyy-MM-dd tt h:mm:ss";
    //   otherwise      -> "yyyy-MM-dd", midnight.
    // Text that does not fit its pattern gives the device's local time now (through the injected clock).
    static DateTime Parse(const std::string& text);
    // As Parse, but nullopt (nothing logged) for text that does not fit its pattern.
    static std::optional<DateTime> TryParse(const std::string& text);

    // UtcPattern of the value's own fields; no conversion to UTC.
    static std::string ToText(DateTime value);
    // A device-local value turned into UTC first, then UtcPattern: Parse gives the same local moment back.
    static std::string ToUtcText(DateTime local);
};
