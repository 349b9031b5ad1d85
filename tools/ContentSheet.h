#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/xlsx/XlsxSheet.h"

// The review form of a sheet kept under content/sheets/: one row per line, cells separated by TAB. A line break
// inside a cell is written with the sheet's own escape (backslash and n, or "%&"), so a cell holds no line break,
// TAB or vertical tab. Trailing empty cells of a line do not count: every row is as wide as the widest one.
class ContentSheet {
public:
    // The grid of a review-form text. Nothing, with the reason in error, for text that is not valid UTF-8, holds a
    // CR or a vertical tab, has no rows, ends in blank rows (a workbook cannot hold them) or has a cell a workbook
    // would read back differently.
    static std::optional<XlsxSheet> Parse(std::string name, std::string_view text, std::string& error);
    // The review form of a grid; nothing when a cell holds a line break, TAB or vertical tab.
    static std::optional<std::string> Format(const XlsxSheet& sheet, std::string& error);
};
