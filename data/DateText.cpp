/*
 * Turns backend date texts into DateTime values and back. TryParse picks one pattern from a
 * character found in the text, and ParseExact walks that pattern while a Reader moves through the
 * text in step. Each run of a pattern letter goes to ReadField, which stores what it read in
 * Fields; Build then checks these together and makes the value. The first mismatch ends the
 * attempt as nullopt, and only Parse replaces that with the current local time and a logged
 * warning.
 */
#include "data/DateText.h"

#include <array>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/text/Formatter.h"

namespace {
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 2> TimeMarks = {"AM", "PM"};

// Changes ASCII letters only, so name matching does not depend on the device's language settings.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Reads the text from left to right; every read either moves on or fails.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    bool AtEnd() const { return at == text.size(); }

    // Between fewest and most ASCII digits, as many as there are.
    bool Digits(int fewest, int most, int64_t& out) {
        // Digits taken before a failure stay consumed; that is harmless because a failed read ends
        // the whole parse. Callers ask for at most seven digits, so out cannot overflow.
        int count = 0;
        out = 0;
        while (count < most && at < text.size() && text[at] >= '0' && text[at] <= '9') {
            out = out * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        return count >= fewest;
    }

    // One of the names, any letter case; out is its position in the list.
    template <std::size_t N>
    bool Name(const std::array<std::string_view, N>& names, int& out) {
        for (std::size_t i = 0; i < N; ++i) {
            const std::string_view name = names[i];
            // The position never passes the end of the text, so this unsigned subtraction cannot
            // wrap around.
            if (text.size() - at < name.size()) continue;
            bool same = true;
            for (std::size_t k = 0; k < name.size() && same; ++k) same = Lower(text[at + k]) == Lower(name[k]);
            if (!same) continue;
            at += name.size();
            out = static_cast<int>(i);
            return true;
        }
        return false;
    }

    bool Literal(char c) {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }

private:
    std::string_view text;
    std::size_t at = 0;
};

// The defaults stand for whatever a pattern does not mention: a date-only pattern ends up at
// midnight. In dayOfWeek and timeMark, -1 means that none was read, since 0 already stands for Sun
// and AM.
struct Fields {
    int64_t year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fractionTicks = 0;
    int dayOfWeek = -1;
    int timeMark = -1;
};

// One run of a pattern letter; false when the text does not fit or the letter is not one we read.
bool ReadField(Reader& reader, char letter, int count, Fields& fields) {
    const int fewest = count == 1 ? 1 : 2;
    switch (letter) {
        case 'y':
            return count == 4 && reader.Digits(4, 4, fields.year);
        case 'M':
            if (count == 3) {
                int month = 0;
                if (!reader.Name(MonthNames, month)) return false;
                fields.month = month + 1;
                return true;
            }
            return count <= 2 && reader.Digits(fewest, 2, fields.month);
        case 'd':
            if (count == 3) return reader.Name(DayNames, fields.dayOfWeek);
            return count <= 2 && reader.Digits(fewest, 2, fields.day);
        case 'h':
        case 'H':
            return count <= 2 && reader.Digits(fewest, 2, fields.hour);
        case 'm':
            return count <= 2 && reader.Digits(fewest, 2, fields.minute);
        case 's':
            return count <= 2 && reader.Digits(fewest, 2, fields.second);
        case 'f': {
            if (count > 7 || !reader.Digits(count, count, fields.fractionTicks)) return false;
            // Scales the fraction to seven digits, which is ticks of 100 nanoseconds: "123" read
            // with fff is multiplied by 10 four times and gives 1,230,000 ticks, or 123
            // milliseconds.
            for (int i = count; i < 7; ++i) fields.fractionTicks *= 10;
            return true;
        }
        case 't':
            return count == 2 && reader.Name(TimeMarks, fields.timeMark);
        default:
            return false;
    }
}

// The letters of date-time patterns; F, g, K and z are among them but not read here.
bool IsPatternLetter(char c) {
    return std::string_view("dfFghHKmMstyz").find(c) != std::string_view::npos;
}

std::optional<DateTime> Build(const Fields& f) {
    int64_t hour = f.hour;
    if (f.timeMark >= 0) {
        // With a mark the hour is on the 12-hour clock: 12 AM becomes 0, 12 PM goes to 0 and then
        // 12, and 3 PM becomes 15. Without a mark the hour passes through as read, for h as well
        // as H.
        if (hour > 12) return std::nullopt;
        if (hour == 12) hour = 0;
        if (f.timeMark == 1) hour += 12;
    }
    // The fields have only been checked for their digit counts so far, so a text such as
    // "2023-02-30" is turned away here, before a DateTime is made from it.
    if (!DateTime::IsValid(static_cast<int>(f.year), static_cast<int>(f.month), static_cast<int>(f.day),
                           static_cast<int>(hour), static_cast<int>(f.minute), static_cast<int>(f.second)))
        return std::nullopt;
    const DateTime value = DateTime(static_cast<int>(f.year), static_cast<int>(f.month), static_cast<int>(f.day),
                                    static_cast<int>(hour), static_cast<int>(f.minute), static_cast<int>(f.second))
                               .AddTicks(f.fractionTicks);
    if (f.dayOfWeek >= 0 && static_cast<int>(value.GetDayOfWeek()) != f.dayOfWeek) return std::nullopt;
    return value;
}

DateTime Fallback(const std::string& text) {
    Debug::LogWarning("DateParse: \"" + text + "\" is no date text; using the local time now");
    return SystemClock::Now();
}
}  // namespace

std::optional<DateTime> DateText::ParseExact(std::string_view text, std::string_view pattern) {
    Reader reader(text);
    Fields fields;
    // Each branch moves i past what it handled: a quoted part, an escaped character, a run of one
    // letter or a single literal.
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            for (std::size_t k = i + 1; k < close; ++k)
                if (!reader.Literal(pattern[k])) return std::nullopt;
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 >= pattern.size() || !reader.Literal(pattern[i + 1])) return std::nullopt;
            i += 2;
        } else if (IsPatternLetter(c)) {
            std::size_t end = i;
            while (end < pattern.size() && pattern[end] == c) ++end;
            // The length of the run selects the form, so the whole run must go in one call: MMM
            // reads a month name, while three separate M reads would expect numbers.
            if (!ReadField(reader, c, static_cast<int>(end - i), fields)) return std::nullopt;
            i = end;
        } else {
            if (!reader.Literal(c)) return std::nullopt;
            ++i;
        }
    }
    // Text left over after the pattern is a mismatch too, so a date followed by a time does not
    // pass as "yyyy-MM-dd".
    if (!reader.AtEnd()) return std::nullopt;
    return Build(fields);
}

DateTime DateText::Parse(const std::string& text) {
    const std::optional<DateTime> value = TryParse(text);
    return value ? *value : Fallback(text);
}

// The order of the tests matters: the forms with "Z", "/" and "GMT" also contain ":", so testing
// for the colon earlier would send them to the wrong pattern. Once a pattern is chosen, no other
// is tried.
std::optional<DateTime> DateText::TryParse(const std::string& text) {
    std::optional<DateTime> value;
    if (text.find('Z') != std::string::npos) {
        value = ParseExact(text, UtcPattern);
        if (value) value = SystemClock::ToLocal(*value);
    } else if (text.find('/') != std::string::npos) {
        // "3/05/2024 2:07:09 PM" gives month 3, day 5 and hour 2, which the mark turns into
        // 14:07:09.
        value = ParseExact(text, "M/dd/yyyy h:mm:ss tt");
    } else if (text.find("GMT") != std::string::npos) {
        value = ParseExact(text, "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    } else if (text.find(':') != std::string::npos) {
        value = ParseExact(text, "yyyy-MM-dd tt h:mm:ss");
    } else {
        value = ParseExact(text, "yyyy-MM-dd");
    }
    return value;
}

// The pattern writes a literal Z whatever the value's zone, so a local value passed here would be
// read back as UTC and shifted; ToUtcText converts first.
std::string DateText::ToText(DateTime value) {
    return Formatter::FormatDateTime(value, UtcPattern);
}

std::string DateText::ToUtcText(DateTime local) {
    return ToText(SystemClock::ToUtc(local));
}
