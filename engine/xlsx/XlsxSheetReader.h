#pragma once
#include <string>
#include <vector>

#include "engine/xlsx/XlsxSheet.h"

// Turns one worksheet part into its grid of cell texts.
class XlsxSheetReader {
public:
    // Grids past this many cells are refused: real sheets stay far below, and a damaged file claiming a cell in
    // the far corner must not take all memory.
    static constexpr std::size_t MaxCells = std::size_t{8} << 20;

    // Fills sheet.rows from the worksheet XML. The used range comes from the <row> and <c> elements present,
    // not from the <dimension> the writer claims. False with error on bad XML, a bad cell reference or a
    // shared-string index past the table.
    static bool Read(const std::string& xml, const std::string& partName, const std::vector<std::string>& sharedStrings,
                     XlsxSheet& sheet, std::string& error);
};
