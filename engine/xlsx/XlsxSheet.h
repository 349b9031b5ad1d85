#pragma once
#include <cstddef>
#include <string>
#include <vector>

// One sheet of a workbook: its name and the texts of its used range, from A1 to the last row and column the
// sheet holds. Every row has the same number of cells; a cell the sheet leaves out is the empty string.
struct XlsxSheet {
    std::string name;
    std::vector<std::vector<std::string>> rows;

    std::size_t RowCount() const { return rows.size(); }
    std::size_t ColumnCount() const { return rows.empty() ? 0 : rows.front().size(); }
};
