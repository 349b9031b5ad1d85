/*
 * Fills composite formats and formats single values. The public Format overloads meet in the one
 * that takes a pointer and a count, which copies plain text and hands each opening brace to
 * ParseItem. FormatValue then picks the formatter by the type the argument holds, and
 * AppendAligned pads the result to the item's width. The single-value functions for doubles,
 * floats, time spans and date-times go straight to their formatter.
 */
#include "engine/text/Formatter.h"

#include <optional>

#include "engine/text/DateTimeFormatter.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/TimeSpanFormatter.h"

namespace {
// Bounds the padding one item can ask for; a larger width makes the item broken.
constexpr int MaxWidth = 10000;

struct Item {
    size_t index = 0;
    int width = 0;  // negative: left-aligned
    // A view into the caller's format text, valid only as long as that text lives.
    std::string_view format;
    size_t end = 0;  // just past the closing brace
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads "{index[,width][:format]}" starting at the opening brace.
std::optional<Item> ParseItem(std::string_view text, size_t open) {
    Item item;
    size_t i = open + 1;
    auto skipSpaces = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
    while (i < text.size() && IsDigit(text[i])) {
        item.index = item.index * 10 + (text[i++] - '0');
        // Checked after each digit, so a long row of digits is refused before the index can
        // overflow. The width below is guarded the same way.
        if (item.index > 1'000'000) return std::nullopt;
    }
    skipSpaces();
    if (i < text.size() && text[i] == ',') {
        ++i;
        // Spaces may stand after the index, after the comma and after the width, but not before
        // the index or between the minus and its digits.
        skipSpaces();
        bool left = i < text.size() && text[i] == '-';
        if (left) ++i;
        if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
        while (i < text.size() && IsDigit(text[i])) {
            item.width = item.width * 10 + (text[i++] - '0');
            if (item.width > MaxWidth) return std::nullopt;
        }
        if (left) item.width = -item.width;
        skipSpaces();
    }
    if (i < text.size() && text[i] == ':') {
        // The format part runs to the next brace of either kind and cannot contain one; an opening
        // brace there makes the item broken. "{0,-8:0.00}" gives index 0, width -8 and format
        // "0.00".
        size_t start = ++i;
        while (i < text.size() && text[i] != '}' && text[i] != '{') ++i;
        item.format = text.substr(start, i - start);
    }
    if (i >= text.size() || text[i] != '}') return std::nullopt;
    item.end = i + 1;
    return item;
}

// Width counts characters, not bytes: UTF-8 continuation bytes are skipped.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void AppendAligned(std::string& out, const std::string& text, int width) {
    size_t wanted = static_cast<size_t>(width < 0 ? -width : width);
    size_t length = CharacterCount(text);
    // Text longer than the width is kept whole. "ab" gets three spaces before it at width 5 and
    // three after it at width -5.
    size_t padding = length < wanted ? wanted - length : 0;
    if (width > 0) out.append(padding, ' ');
    out += text;
    if (width < 0) out.append(padding, ' ');
}

// Joins several lambdas into one visitor, so std::visit picks the call operator that matches the
// type held.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

std::string Formatter::FormatValue(const Arg& value, std::string_view format) {
    return std::visit(Overloaded{
                          [&](int64_t n) { return NumberFormatter::Format(n, format); },
                          [&](double n) { return NumberFormatter::Format(n, format); },
                          [&](float n) { return NumberFormatter::Format(n, format); },
                          [](bool flag) { return std::string(flag ? "True" : "False"); },
                          [](const std::string& text) { return text; },
                          [&](TimeSpan span) { return TimeSpanFormatter::Format(span, format); },
                          [&](DateTime time) { return DateTimeFormatter::Format(time, format); },
                      },
                      value.Get());
}

std::string Formatter::FormatNumber(double value, std::string_view format) {
    return NumberFormatter::Format(value, format);
}

// Kept apart from the double overload so that the float itself is passed on; as a double, 0.1f is
// about 0.10000000149.
std::string Formatter::FormatNumber(float value, std::string_view format) {
    return NumberFormatter::Format(value, format);
}

std::string Formatter::FormatTimeSpan(TimeSpan value, std::string_view format) {
    return TimeSpanFormatter::Format(value, format);
}

std::string Formatter::FormatDateTime(DateTime value, std::string_view format) {
    return DateTimeFormatter::Format(value, format);
}

std::string Formatter::Format(std::string_view format, std::initializer_list<Arg> args) {
    return Format(format, args.begin(), args.size());
}

std::string Formatter::Format(std::string_view format, const std::vector<Arg>& args) {
    return Format(format, args.data(), args.size());
}

std::string Formatter::Format(std::string_view format, const Arg* args, size_t count) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        // Doubled braces must be tested before items, or the first brace of "{{0}}" would start
        // one. Here that text gives "{0}". A lone closing brace is copied as it is.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        auto item = ParseItem(format, i);
        // The index test must come before args is read. With no arguments every index fails it, so
        // a null args pointer is not touched.
        if (!item || item->index >= count) {
            // Copy the broken item up to its closing brace, if it has one.
            size_t close = format.find('}', i + 1);
            // Without a closing brace the rest of the format is copied and the loop ends.
            size_t end = close == std::string_view::npos ? format.size() : close + 1;
            out += format.substr(i, end - i);
            i = end;
            continue;
        }
        AppendAligned(out, FormatValue(args[item->index], item->format), item->width);
        i = item->end;
    }
    return out;
}
