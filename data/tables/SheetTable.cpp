/*
 * Splits a sheet's text into rows of cells and converts single cells to typed values. Load fetches
 * the text and FromText cuts it up and indexes the header row; after that the table is only read,
 * through SheetRow views that refer back to it and must not outlive it. Reads by header resolve
 * the name to a position and continue as reads by position, which pass through Text for the bounds
 * check and then through a parser. Failed cell reads end in SheetRow::Fail, which adds the place
 * to the message.
 */
#include "data/tables/SheetTable.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "data/ExcelReader.h"
#include "engine/text/Invariant.h"

namespace {
// Gives one part more than there are separators, and keeps empty parts: "a,,b" yields "a", "" and
// "b", and an empty text yields one empty part. The result is therefore never empty, which
// FromText relies on. The parts are copies and do not depend on the source text.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes outside ASCII would give where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The parser returns an empty optional for text it cannot convert, and kind completes the message,
// as in "abc" is not an integer. Fail never returns, so the value is present at the last line.
template <typename T, typename Parse>
T ParseCell(const SheetRow& row, std::size_t column, const char* kind, Parse parse) {
    const std::string& text = row.Text(column);
    const std::optional<T> value = parse(text);
    if (!value) row.Fail(column, "\"" + text + "\" is not " + kind);
    return *value;
}

// One bad part rejects the whole cell, and the message quotes the full cell rather than the part.
// "3,5,8" gives three values; "3,5," has an empty fourth field after the last comma, which has to
// parse like the others.
template <typename T, typename Parse>
std::vector<T> ParseList(const SheetRow& row, std::size_t column, const char* kind, Parse parse) {
    std::vector<T> values;
    for (const std::string& part : Split(row.Text(column), ',')) {
        const std::optional<T> value = parse(part);
        if (!value) row.Fail(column, "\"" + row.Text(column) + "\" is not a comma list of " + kind);
        values.push_back(*value);
    }
    return values;
}
}  // namespace

// ---- SheetTable ----

SheetTable SheetTable::Load(const std::string& sheetKey) {
    // The text needs to live only until FromText returns, since the cells are copied out of it.
    const std::optional<std::string> text = ExcelReader::GetText(sheetKey);
    if (!text) throw SheetError("the table set has no sheet " + sheetKey);
    return FromText(sheetKey, *text);
}

// A two-column line "a TAB b TAB VT" becomes the cells "a", "b" and "", followed by an empty last
// row. Those trailing empties are kept, and the bounds check in Text and the row loops allow for
// them.
SheetTable SheetTable::FromText(std::string sheetKey, std::string_view text) {
    SheetTable table;
    table.key_ = std::move(sheetKey);
    for (const std::string& row : Split(text, ExcelReader::RowEnd))
        table.rows_.push_back(Split(row, ExcelReader::CellEnd));
    const std::vector<std::string>& header = table.rows_.front();
    // try_emplace leaves an existing key alone, so of two columns with the same header the left
    // one is found by name; the other can be reached by position only.
    for (std::size_t c = 0; c < header.size(); ++c) table.header_.try_emplace(header[c], c);
    return table;
}

// Header text must match exactly, including case and spaces. Callers that can do without a column
// ask HasColumn first, as a miss here throws.
std::size_t SheetTable::Column(std::string_view header) const {
    const auto found = header_.find(std::string(header));
    if (found == header_.end())
        throw SheetError(key_ + ": the header row has no column \"" + std::string(header) + "\"");
    return found->second;
}

bool SheetTable::HasColumn(std::string_view header) const {
    return header_.contains(std::string(header));
}

// A column past the header gives an empty text instead of an error, so Fail can describe a cell
// that lies beyond the header row.
std::string SheetTable::HeaderName(std::size_t column) const {
    const std::vector<std::string>& header = rows_.front();
    return column < header.size() ? header[column] : std::string();
}

// ---- SheetRow ----

std::size_t SheetRow::CellCount() const {
    return table_.Cells(row_).size();
}

// Row numbers count the header as row 0, so "row 3" is the third data row. The header text in
// brackets is left out when the column has none.
void SheetRow::Fail(std::size_t column, const std::string& why) const {
    std::string where = table_.Key() + ", row " + std::to_string(row_) + ", column " + std::to_string(column);
    const std::string header = table_.HeaderName(column);
    if (!header.empty()) where += " (" + header + ")";
    throw SheetError(where + ": " + why);
}

// An absent cell counts as empty, so this can be asked of any column, even in a short row where
// Text would throw.
bool SheetRow::Empty(std::size_t column) const {
    const std::vector<std::string>& cells = table_.Cells(row_);
    return column >= cells.size() || cells[column].empty();
}

bool SheetRow::Empty(std::string_view header) const {
    // Only the cell may be missing, not the column: an unknown header throws here.
    return Empty(table_.Column(header));
}

// A row split into four elements has three readable cells, 0 to 2; column 3 fails with "3 cells".
// An empty cell inside that range is returned as it is. The reference points into the table and
// lasts as long as the table does.
const std::string& SheetRow::Text(std::size_t column) const {
    const std::vector<std::string>& cells = table_.Cells(row_);
    // The element after the last TAB is no cell of the sheet.
    if (column + 1 >= cells.size())
        Fail(column, "the row is short (" + std::to_string(cells.empty() ? 0 : cells.size() - 1) + " cells)");
    return cells[column];
}

int32_t SheetRow::Int(std::size_t column) const {
    return ParseCell<int32_t>(*this, column, "an integer", Invariant::ParseInt);
}

int64_t SheetRow::Long(std::size_t column) const {
    return ParseCell<int64_t>(*this, column, "an integer", Invariant::ParseLong);
}

float SheetRow::Float(std::size_t column) const {
    return ParseCell<float>(*this, column, "a number", Invariant::ParseFloat);
}

double SheetRow::Double(std::size_t column) const {
    return ParseCell<double>(*this, column, "a number", Invariant::ParseDouble);
}

bool SheetRow::Bool(std::size_t column) const {
    // "TRUE" and "false" pass, but "1", "yes" and an empty cell are errors rather than false.
    return ParseCell<bool>(*this, column, "True or False", [](const std::string& text) -> std::optional<bool> {
        const std::string lower = Lower(text);
        if (lower == "true") return true;
        if (lower == "false") return false;
        return std::nullopt;
    });
}

std::vector<int32_t> SheetRow::IntList(std::size_t column) const {
    return ParseList<int32_t>(*this, column, "integers", Invariant::ParseInt);
}

std::vector<int64_t> SheetRow::LongList(std::size_t column) const {
    return ParseList<int64_t>(*this, column, "integers", Invariant::ParseLong);
}

std::vector<float> SheetRow::FloatList(std::size_t column) const {
    return ParseList<float>(*this, column, "numbers", Invariant::ParseFloat);
}

// The overloads from here down take the header's text; the name is looked up on each read, and a
// missing header throws before the row's own cells are looked at.
const std::string& SheetRow::Text(std::string_view header) const {
    return Text(table_.Column(header));
}
int32_t SheetRow::Int(std::string_view header) const {
    return Int(table_.Column(header));
}
int64_t SheetRow::Long(std::string_view header) const {
    return Long(table_.Column(header));
}
float SheetRow::Float(std::string_view header) const {
    return Float(table_.Column(header));
}
double SheetRow::Double(std::string_view header) const {
    return Double(table_.Column(header));
}
bool SheetRow::Bool(std::string_view header) const {
    return Bool(table_.Column(header));
}
std::vector<int32_t> SheetRow::IntList(std::string_view header) const {
    return IntList(table_.Column(header));
}
std::vector<int64_t> SheetRow::LongList(std::string_view header) const {
    return LongList(table_.Column(header));
}
std::vector<float> SheetRow::FloatList(std::string_view header) const {
    return FloatList(table_.Column(header));
}
