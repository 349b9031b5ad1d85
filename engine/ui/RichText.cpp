#include "engine/ui/RichText.h"

#include <cctype>

namespace {
constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";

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
    return std::isalpha(static_cast<unsigned char>(c)) || c == '-';
}

// Length of the tag that starts at text[at] ('<'), or 0 when it is not a tag but text. Sets lineBreak for <br>.
std::size_t TagLength(std::string_view text, std::size_t at, bool& lineBreak) {
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::size_t nameStart = at + 1;
    if (nameStart < close && text[nameStart] == '/') ++nameStart;
    std::size_t nameEnd = nameStart;
    while (nameEnd < close && IsNameChar(text[nameEnd])) ++nameEnd;
    if (nameEnd == nameStart) return 0;
    if (nameEnd < close && text[nameEnd] != '=' && text[nameEnd] != ' ') return 0;
    std::string name(text.substr(nameStart, nameEnd - nameStart));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    lineBreak = name == "br";
    if (!lineBreak && !IsKnownTag(name)) return 0;
    return close - at + 1;
}
}  // namespace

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
