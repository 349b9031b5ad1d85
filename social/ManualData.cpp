#include "social/ManualData.h"

#include <algorithm>

#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"

// Out of line: an inline static of the class's own type would need the class complete.
std::map<std::string, ManualData> ManualData::dic;

namespace {
// A row with this many cells or fewer holds no step.
constexpr std::size_t ShortRow = 2;

// The row's cells without the empty element after its last TAB.
std::size_t CellsOf(const std::vector<std::string>& cells) {
    return !cells.empty() && cells.back().empty() ? cells.size() - 1 : cells.size();
}

const std::string& Cell(const SheetRow& row, std::size_t column) {
    static const std::string none;
    return row.Empty(column) ? none : row.Text(column);
}
}  // namespace

void ManualData::SetData(const std::function<void()>& success) {
    TableStep::Run(
        [] {
            if (ExcelReader::GetText(Sheet)) Read(SheetTable::Load(Sheet));
        },
        success);
}

void ManualData::Read(const SheetTable& sheet) {
    const std::size_t typeColumn = sheet.Column("type");
    const std::size_t titleColumn = sheet.Column("title");
    const std::size_t contentColumn = sheet.Column("content");
    const std::size_t targetColumn = sheet.Column("target");
    std::map<std::string, ManualData> read;
    for (std::size_t r = 1; r < sheet.RowCount(); ++r) {
        if (CellsOf(sheet.Cells(r)) <= ShortRow) continue;
        const SheetRow row = sheet.Row(r);
        const std::string& type = Cell(row, typeColumn);
        ManualData& entry = read[type];
        entry.type = type;
        entry.title.push_back(Cell(row, titleColumn));
        entry.content.push_back(Cell(row, contentColumn));
        entry.taget.push_back(Cell(row, targetColumn));
    }
    dic = std::move(read);
}
