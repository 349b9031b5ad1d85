// The sheet-text form of a workbook, apart from the sheet store so the build tools link it without the store's
// download and threads.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/ExcelReader.h"
#include "engine/xlsx/XlsxWorkbook.h"

namespace {
// "A1" style name of a cell, for messages.
std::string CellName(std::size_t row, std::size_t column) {
    // Column letters count in base 26 without a zero digit, hence the n - 1 in each step. Column
    // 27 starts at n = 28: 27 % 26 gives B, n becomes 1 and gives A, so row 4 reads "AB5".
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}
}  // namespace

std::string ExcelReader::SheetKey(const std::string& workbookKey, const std::string& sheetName) {
    return workbookKey + "_" + sheetName;
}

std::string ExcelReader::SheetText(const XlsxSheet& sheet) {
    // The first pass adds up the exact length, one end mark per cell and one per row, so the
    // appends below never reallocate. The row {"a", "bc"} counts 3 + 3 = 6 bytes.
    std::size_t size = 0;
    for (const std::vector<std::string>& row : sheet.rows) {
        size += row.size() + 1;
        for (const std::string& cell : row) size += cell.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::vector<std::string>& row : sheet.rows) {
        for (const std::string& cell : row) {
            text += cell;
            text += CellEnd;
        }
        // A row without cells still writes its VT, so later rows keep their positions.
        text += RowEnd;
    }
    return text;
}

std::optional<std::string> ExcelReader::CheckSheet(const XlsxSheet& sheet) {
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
            // Either mark inside a cell would read as an extra cell or row end. Line feeds are
            // allowed.
            const std::size_t at = sheet.rows[r][c].find_first_of("\t\v");
            if (at == std::string::npos) continue;
            return "sheet \"" + sheet.name + "\" cell " + CellName(r, c) + " holds a " +
                   (sheet.rows[r][c][at] == CellEnd ? "TAB" : "vertical tab");
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::pair<std::string, std::string>>> ExcelReader::ConvertWorkbook(
    const XlsxWorkbook& workbook, const std::string& workbookKey, std::string& error) {
    if (!workbook.IsOpen()) {
        error = workbook.Error();
        return std::nullopt;
    }
    if (workbook.Sheets().empty()) {
        error = "it has no sheets";
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> texts;
    for (const XlsxSheet& sheet : workbook.Sheets()) {
        // One bad sheet gives up the whole workbook, including the texts already gathered, so a
        // caller never gets a partial set.
        if (std::optional<std::string> why = CheckSheet(sheet)) {
            error = *why;
            return std::nullopt;
        }
        texts.emplace_back(SheetKey(workbookKey, sheet.name), SheetText(sheet));
    }
    return texts;
}
