#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SheetTable;

// A cell that a table reader could not read: the sheet is missing, a named header is absent, a row is short or a
// cell does not hold what its column needs. what() names the sheet, the row and the column. Thrown and caught
// inside the table readers only (TableStep); nothing outside them sees it.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of a sheet with typed cell reads. Columns are addressed by position or by header text; a read that
// fails throws a SheetError naming the sheet, row and column.
class SheetRow {
public:
    SheetRow(const SheetTable& table, std::size_t row) : table_(table), row_(row) {}

    std::size_t Number() const { return row_; }
    // Cells of the row, counting the empty element after the last TAB.
    std::size_t CellCount() const;
    // The cell is absent or empty.
    bool Empty(std::size_t column) const;
    bool Empty(std::string_view header) const;

    const std::string& Text(std::size_t column) const;
    int32_t Int(std::size_t column) const;
    int64_t Long(std::size_t column) const;
    float Float(std::size_t column) const;
    double Double(std::size_t column) const;
    // "True" or "False" in any case.
    bool Bool(std::size_t column) const;
    // Comma lists; every part must parse, so an empty cell fails.
    std::vector<int32_t> IntList(std::size_t column) const;
    std::vector<int64_t> LongList(std::size_t column) const;
    std::vector<float> FloatList(std::size_t column) const;

    const std::string& Text(std::string_view header) const;
    int32_t Int(std::string_view header) const;
    int64_t Long(std::string_view header) const;
    float Float(std::string_view header) const;
    double Double(std::string_view header) const;
    bool Bool(std::string_view header) const;
    std::vector<int32_t> IntList(std::string_view header) const;
    std::vector<int64_t> LongList(std::string_view header) const;
    std::vector<float> FloatList(std::string_view header) const;

    // A SheetError for this row and column, for checks the typed reads do not make (an unknown enum name).
    [[noreturn]] void Fail(std::size_t column, const std::string& why) const;

private:
    const SheetTable& table_;
    std::size_t row_;
};

// A sheet text split into rows and cells: rows on VT, cells on TAB, so the text's last element is an empty row
// and a row of n columns has n + 1 cells. Row 0 is the header; each header text maps to its first column.
class SheetTable {
public:
    // The sheet's text from the sheet store; a missing sheet throws.
    static SheetTable Load(const std::string& sheetKey);
    // A sheet text held by the caller (tests, tools).
    static SheetTable FromText(std::string sheetKey, std::string_view text);

    const std::string& Key() const { return key_; }
    std::size_t RowCount() const { return rows_.size(); }
    SheetRow Row(std::size_t row) const { return SheetRow(*this, row); }
    const std::vector<std::string>& Cells(std::size_t row) const { return rows_.at(row); }
    // Position of a header; a header the sheet lacks throws.
    std::size_t Column(std::string_view header) const;
    bool HasColumn(std::string_view header) const;
    // The header text of a column, for messages; empty past the header row.
    std::string HeaderName(std::size_t column) const;

    // How a reader finds the end of its rows: the first row whose cell 0 is empty ends the sheet, or only rows of
    // at most one cell (the empty element after the last VT) are passed over, so a blank row between data rows
    // still reaches the reader and fails on its empty cells.
    enum class Rows { UntilEmptyFirstCell, SkipShort };

    // Runs read(row) for every row after the header.
    template <typename Read>
    void ForEachRow(Rows rows, Read&& read) const {
        for (std::size_t r = 1; r < rows_.size(); ++r) {
            const SheetRow row(*this, r);
            if (rows == Rows::UntilEmptyFirstCell && row.Empty(0)) return;
            if (rows == Rows::SkipShort && rows_[r].size() <= 1) continue;
            read(row);
        }
    }

private:
    std::string key_;
    std::vector<std::vector<std::string>> rows_;
    std::unordered_map<std::string, std::size_t> header_;
};
