/*
 * Collects the text of a string item and decodes its escapes. The runs are joined first and
 * decoded once afterwards, so an escape or a surrogate pair may span two runs. Decoding goes left
 * to right and does not look again at its own output, which is why "_x005F_x0041_" comes out as
 * "_x0041_".
 */
#include "engine/xlsx/XlsxStringItem.h"

#include <optional>

#include "engine/xlsx/XlsxXml.h"

namespace {
// The code unit of an escape "_xHHHH_" starting at position i, if there is one.
std::optional<char32_t> EscapeAt(std::string_view text, std::size_t i) {
    // An escape is seven characters. The size test comes first so the fixed offsets stay inside
    // the text, and it also covers a position at the very end, which the low-half lookup can pass.
    if (i + 7 > text.size() || text[i] != '_' || text[i + 1] != 'x' || text[i + 6] != '_') return std::nullopt;
    char32_t unit = 0;
    for (std::size_t k = i + 2; k < i + 6; ++k) {
        char c = text[k];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
}

// Lone surrogate halves must be filtered out by the caller. For example, 0xE9 becomes the bytes C3
// A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendRuns(std::string& out, const pugi::xml_node& item) {
    for (pugi::xml_node child : item.children()) {
        if (XlsxXml::Is(child, "t")) {
            out += XlsxXml::Text(child);
        } else if (XlsxXml::Is(child, "r")) {
            for (pugi::xml_node t : child.children()) {
                if (XlsxXml::Is(t, "t")) out += XlsxXml::Text(t);
            }
        }
        // <rPh> (phonetic guide) and <phoneticPr> are not part of the cell's text.
    }
}
}  // namespace

std::string XlsxDecodeEscapes(std::string_view text) {
    if (text.find("_x") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::optional<char32_t> unit = EscapeAt(text, i);
        if (!unit) {
            out += text[i++];
            continue;
        }
        if (*unit >= 0xD800 && *unit <= 0xDBFF) {
            std::optional<char32_t> low = EscapeAt(text, i + 7);
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600. Both escapes, 14 characters, are then consumed.
                AppendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
                i += 14;
                continue;
            }
        }
        if (*unit >= 0xD800 && *unit <= 0xDFFF) {
            // A lone half of a pair names no character: keep the text as written.
            out += text[i++];
            // Moving on by one character instead of seven lets the closing underscore still open
            // another escape.
            continue;
        }
        AppendUtf8(out, *unit);
        i += 7;
    }
    return out;
}

std::string XlsxStringItemText(const pugi::xml_node& item) {
    std::string text;
    AppendRuns(text, item);
    return XlsxDecodeEscapes(text);
}
