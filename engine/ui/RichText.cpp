/*
 * Scans tagged text from left to right, for plain text (StripTags) or coloured pieces (ColorRuns).
 * Both handle noparse blocks first, then ask TagLength whether a '<' starts a tag; a length of 0
 * makes that '<' ordinary text. ColorRuns also takes the accepted tag apart with ReadTag and keeps
 * one stack for colours and one for alphas. The two loops must agree on what counts as a tag, or
 * the runs would no longer add up to the plain text. Escape relies on the noparse handling of
 * both.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace {
constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";

// Names are lower case because TagLength lowers a name before comparing it. br and noparse are
// handled apart from this list.
constexpr std::string_view KnownTags[] = {
    "align",  "alpha",       "b",      "color",     "cspace",  "font",      "font-weight", "gradient", "i",
    "indent", "line-height", "link",   "lowercase", "margin",  "mark",      "material",    "mspace",   "nobr",
    "page",   "pos",         "rotate", "s",         "size",    "smallcaps", "space",       "sprite",   "style",
    "sub",    "sup",         "u",      "uppercase", "voffset", "width",
};

bool IsKnownTag(std::string_view name) {
    for (std::string_view known : KnownTags) {
        if (name == known) return true;
    }
    return false;
}

bool IsNameChar(char c) {
    // The cast is needed because isalpha is undefined for negative values, which bytes above 127
    // become where char is signed.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '-';
}

// Length of the tag that starts at text[at] ('<'), or 0 when it is not a tag but text. Sets lineBreak for <br>.
std::size_t TagLength(std::string_view text, std::size_t at, bool& lineBreak) {
    // The first '>' ends the tag, even one inside a quoted value.
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::size_t nameStart = at + 1;
    if (nameStart < close && text[nameStart] == '/') ++nameStart;
    std::size_t nameEnd = nameStart;
    while (nameEnd < close && IsNameChar(text[nameEnd])) ++nameEnd;
    // Text such as "<3>" or "<>" has no name and stays as written.
    if (nameEnd == nameStart) return 0;
    // The name must end at '>', '=' or a space, so "<b>" passes and "<b2>" is text.
    if (nameEnd < close && text[nameEnd] != '=' && text[nameEnd] != ' ') return 0;
    std::string name(text.substr(nameStart, nameEnd - nameStart));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    lineBreak = name == "br";
    if (!lineBreak && !IsKnownTag(name)) return 0;
    return close - at + 1;
}
// The parts of a tag that TagLength accepted: its lower-case name, whether it closes, and the value after '='.
struct TagParts {
    std::string name;
    bool closing = false;
    std::string_view value;
};

TagParts ReadTag(std::string_view tag) {
    TagParts parts;
    // Drops the '<' and '>', which TagLength has made sure of. "<color=#FF0000>" then gives the
    // name color and the value #FF0000, while "</color>" gives the name with closing set.
    tag = tag.substr(1, tag.size() - 2);
    if (!tag.empty() && tag.front() == '/') {
        parts.closing = true;
        tag.remove_prefix(1);
    }
    std::size_t end = 0;
    while (end < tag.size() && IsNameChar(tag[end])) ++end;
    for (char c : tag.substr(0, end)) parts.name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (end < tag.size() && tag[end] == '=') {
        // value is a view into the caller's text, so it must not outlive that text.
        parts.value = tag.substr(end + 1);
        if (parts.value.size() >= 2 && parts.value.front() == '"' && parts.value.back() == '"') {
            parts.value = parts.value.substr(1, parts.value.size() - 2);
        }
    }
    return parts;
}

// "#AA": an alpha from 00 to FF, as a fraction.
std::optional<float> ParseAlpha(std::string_view value) {
    if (value.size() != 3 || value.front() != '#') return std::nullopt;
    unsigned int alpha = 0;
    const auto [end, error] = std::from_chars(value.data() + 1, value.data() + 3, alpha, 16);
    // from_chars stops at the first character that is no hex digit, so "#8G" ends early and is
    // refused, while "#80" gives 128 / 255, about 0.5.
    if (error != std::errc() || end != value.data() + 3) return std::nullopt;
    return static_cast<float>(alpha) / 255.0f;
}
}  // namespace

std::vector<RichText::Run> RichText::ColorRuns(std::string_view text, Color base) {
    std::vector<Run> runs;
    std::vector<Color> colors;
    std::vector<float> alphas;
    auto current = [&] {
        // Only the innermost colour counts, but the base alpha still applies: a tag alpha of 0.5
        // on a base alpha of 0.5 gives 0.25.
        Color color = colors.empty() ? base : colors.back().WithAlpha(colors.back().a * base.a);
        if (!alphas.empty()) color.a *= alphas.back();
        return color;
    };
    auto add = [&](std::string_view piece) {
        if (piece.empty()) return;
        const Color color = current();
        // Tags that do not change the colour must not split a run: "a<b>b</b>c" comes out as the
        // single run "abc".
        if (!runs.empty() && runs.back().color == color) {
            runs.back().text += piece;
        } else {
            runs.push_back({std::string(piece), color});
        }
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open != at) {
            add(text.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
            if (open == std::string_view::npos) break;
            at = open;
        }
        if (text.substr(at, NoParseOpen.size()) == NoParseOpen) {
            const std::size_t start = at + NoParseOpen.size();
            const std::size_t end = text.find(NoParseClose, start);
            add(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
            // Without a closing tag the rest of the text is literal and has just been added.
            if (end == std::string_view::npos) break;
            at = end + NoParseClose.size();
            continue;
        }
        bool lineBreak = false;
        const std::size_t length = TagLength(text, at, lineBreak);
        if (length == 0) {
            // Only the '<' is taken as text, so a tag right behind it is still found: "<<b>x"
            // gives "<x".
            add(text.substr(at, 1));
            ++at;
            continue;
        }
        const TagParts tag = ReadTag(text.substr(at, length));
        at += length;
        if (lineBreak) {
            add("\n");
        } else if (tag.name == "color") {
            if (tag.closing) {
                // A closing tag with nothing open is dropped from the text and changes no colour.
                if (!colors.empty()) colors.pop_back();
            } else if (const std::optional<Color> color = Color::Parse(tag.value)) {
                colors.push_back(*color);
            }
        } else if (tag.name == "alpha") {
            if (tag.closing) {
                if (!alphas.empty()) alphas.pop_back();
            } else if (const std::optional<float> alpha = ParseAlpha(tag.value)) {
                alphas.push_back(*alpha);
            }
        }
    }
    return runs;
}

// Follows the same steps as ColorRuns, without the colours; a change to the tag rules in one loop
// belongs in the other too.
std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '<') {
            plain += text[at++];
            continue;
        }
        if (text.substr(at, NoParseOpen.size()) == NoParseOpen) {
            const std::size_t start = at + NoParseOpen.size();
            const std::size_t end = text.find(NoParseClose, start);
            if (end == std::string_view::npos) {
                plain += text.substr(start);
                break;
            }
            plain += text.substr(start, end - start);
            at = end + NoParseClose.size();
            continue;
        }
        bool lineBreak = false;
        const std::size_t length = TagLength(text, at, lineBreak);
        if (length == 0) {
            plain += text[at++];
            continue;
        }
        if (lineBreak) plain += '\n';
        at += length;
    }
    return plain;
}

std::string RichText::Escape(std::string_view text) {
    // Each '<' goes inside its own noparse pair, so no run of the original text can open or close a tag.
    std::string escaped;
    // A lower bound only: each '<' adds 19 characters for its noparse pair. "<b>" becomes
    // "<noparse><</noparse>b>", which StripTags turns back into "<b>".
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            escaped += NoParseOpen;
            escaped += '<';
            escaped += NoParseClose;
        } else {
            escaped += c;
        }
    }
    return escaped;
}
