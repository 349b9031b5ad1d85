/*
 * Parses a worksheet in two stages: it walks the rows and cells once, collecting non-empty texts
 * with their positions while tracking the highest row and column, then allocates a rectangular
 * grid and moves the texts in. Positions come from the r attributes where present and otherwise
 * continue from the previous row or cell. The grid size is checked before allocation, because a
 * sparse sheet can claim a huge range with few cells.
 */
#include "engine/xlsx/XlsxSheetReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

#include "engine/xlsx/XlsxCellRef.h"
#include "engine/xlsx/XlsxNumberText.h"
#include "engine/xlsx/XlsxStringItem.h"
#include "engine/xlsx/XlsxXml.h"

namespace {
// A non-empty cell text, held with its zero-based position until the grid size is known.
struct PlacedCell {
    std::uint32_t row;
    std::uint32_t column;
    std::string text;
};

// The result is a view into the caller's buffer, so that buffer must outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Accepts only a whole run of decimal digits: from_chars takes no sign for an unsigned type and
// reports values past 32 bits as an error, and the end check rejects trailing text such as "12a".
std::optional<std::uint32_t> ParseIndex(std::string_view text) {
    text = Trimmed(text);
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Anything but the four known spellings passes through as stored, untrimmed.
std::string BooleanText(std::string_view stored) {
    std::string_view value = Trimmed(stored);
    if (value == "1" || value == "true") return "True";
    if (value == "0" || value == "false") return "False";
    return std::string(stored);
}

// Picks the text by the cell's t attribute and leaves text as it came in, empty, when there is no
// value. Only a bad shared-string index fails; the error then lacks the part name, which Read
// adds.
bool CellText(const pugi::xml_node& cell, const std::vector<std::string>& sharedStrings, std::string& text,
              std::string& error) {
    std::string_view type = cell.attribute("t").value();
    pugi::xml_node value = XlsxXml::Child(cell, "v");
    if (type == "s") {
        if (!value) return true;
        std::optional<std::uint32_t> index = ParseIndex(XlsxXml::Text(value));
        if (!index || *index >= sharedStrings.size()) {
            error = "shared string \"" + XlsxXml::Text(value) + "\" is not in the table";
            return false;
        }
        text = sharedStrings[*index];
    } else if (type == "inlineStr") {
        if (pugi::xml_node item = XlsxXml::Child(cell, "is"))
            text = XlsxStringItemText(item);
        else if (value)
            text = XlsxDecodeEscapes(XlsxXml::Text(value));
    } else if (type == "str") {
        // A formula's cached text result.
        text = XlsxDecodeEscapes(XlsxXml::Text(value));
    } else if (type == "b") {
        if (value) text = BooleanText(XlsxXml::Text(value));
    } else if (type == "e" || type == "d") {
        text = XlsxXml::Text(value);
    } else if (value) {
        // "n" or no type: a number, also a formula's cached number result.
        text = XlsxNumberText(XlsxXml::Text(value));
    }
    return true;
}

// The row a <row> element stands for: its r attribute, else its first cell's reference, else the next row.
bool RowIndex(const pugi::xml_node& row, std::uint32_t nextRow, std::uint32_t& index, std::string& error) {
    if (pugi::xml_attribute r = row.attribute("r")) {
        std::optional<std::uint32_t> number = ParseIndex(r.value());
        // The attribute counts from 1. Zero is rejected before the subtraction below, which would
        // wrap around.
        if (!number || *number == 0 || *number > XlsxCellRef::MaxRows) {
            error = std::string("bad row number \"") + r.value() + "\"";
            return false;
        }
        index = *number - 1;
        return true;
    }
    for (pugi::xml_node cell : row.children()) {
        if (!XlsxXml::Is(cell, "c")) continue;
        if (pugi::xml_attribute r = cell.attribute("r")) {
            if (std::optional<XlsxCellRef> ref = XlsxCellRef::Parse(r.value())) {
                index = ref->row;
                return true;
            }
        }
        // Only the first cell is consulted; if it has no usable reference, the row follows the one
        // before.
        break;
    }
    // nextRow is zero-based, so 1048576 is already one past the last row.
    if (nextRow >= XlsxCellRef::MaxRows) {
        error = "more rows than a sheet holds";
        return false;
    }
    index = nextRow;
    return true;
}
}  // namespace

bool XlsxSheetReader::Read(const std::string& xml, const std::string& partName,
                           const std::vector<std::string>& sharedStrings, XlsxSheet& sheet, std::string& error) {
    pugi::xml_document document;
    if (!XlsxXml::Load(document, xml, partName, error)) return false;
    sheet.rows.clear();

    // A chart sheet has no cells and so no sheetData: its grid stays empty.
    pugi::xml_node root = document.document_element();
    pugi::xml_node sheetData = XlsxXml::Child(root, "sheetData");

    std::vector<PlacedCell> cells;
    std::size_t rowCount = 0;
    std::size_t columnCount = 0;
    std::uint32_t nextRow = 0;
    for (pugi::xml_node row : sheetData.children()) {
        if (!XlsxXml::Is(row, "row")) continue;
        std::uint32_t rowIndex = 0;
        if (!RowIndex(row, nextRow, rowIndex, error)) {
            error = partName + ": " + error;
            return false;
        }
        // An unnumbered row follows the row before it, not the highest so far: after r="5" it is
        // row 6. Rows may come out of order, hence the max below.
        nextRow = rowIndex + 1;
        rowCount = std::max<std::size_t>(rowCount, nextRow);

        std::uint32_t nextColumn = 0;
        for (pugi::xml_node cell : row.children()) {
            if (!XlsxXml::Is(cell, "c")) continue;
            std::uint32_t column = nextColumn;
            if (pugi::xml_attribute r = cell.attribute("r")) {
                std::optional<XlsxCellRef> ref = XlsxCellRef::Parse(r.value());
                if (!ref) {
                    error = partName + ": bad cell reference \"" + r.value() + "\"";
                    return false;
                }
                // Only the column is taken from the reference. RowIndex has settled the row, so
                // "C9" inside row 2 lands in row 2.
                column = ref->column;
            } else if (column >= XlsxCellRef::MaxColumns) {
                error = partName + ": more columns than a sheet holds";
                return false;
            }
            nextColumn = column + 1;
            // Counted before the text is known, so a blank cell still widens the used range.
            columnCount = std::max<std::size_t>(columnCount, nextColumn);

            std::string text;
            if (!CellText(cell, sharedStrings, text, error)) {
                error = partName + ": " + error;
                return false;
            }
            // Empty texts need no entry, since the grid starts out filled with empty strings.
            if (!text.empty()) cells.push_back({rowIndex, column, std::move(text)});
        }
    }

    // A lone cell at XFD600 claims 600 x 16384 = 9830400 cells, past the limit of 8388608, so the
    // product is tested before the grid is allocated.
    if (rowCount * columnCount > MaxCells) {
        error = partName + ": used range of " + std::to_string(rowCount) + " rows and " + std::to_string(columnCount) +
                " columns is too large";
        return false;
    }
    sheet.rows.assign(rowCount, std::vector<std::string>(columnCount));
    // When a position occurs twice, the last non-empty text wins.
    for (PlacedCell& cell : cells) sheet.rows[cell.row][cell.column] = std::move(cell.text);
    return true;
}
