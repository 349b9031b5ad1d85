/*
 * Turns an A1-style reference into zero-based indexes in one left-to-right pass, letters first and
 * digits after, giving up at the first character or value that does not fit.
 */
#include "engine/xlsx/XlsxCellRef.h"

std::optional<XlsxCellRef> XlsxCellRef::Parse(std::string_view text) {
    std::size_t i = 0;
    std::uint32_t column = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') break;
        column = column * 26 + static_cast<std::uint32_t>(c - 'A' + 1);
        // Checked after each letter, so the sum cannot overflow: "XFD" gives 16384 and passes,
        // "XFE" stops here.
        if (column > MaxColumns) return std::nullopt;
    }
    if (column == 0 || i == text.size()) return std::nullopt;

    std::uint32_t row = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        row = row * 10 + static_cast<std::uint32_t>(c - '0');
        if (row > MaxRows) return std::nullopt;
    }
    if (row == 0) return std::nullopt;
    return XlsxCellRef{row - 1, column - 1};
}
