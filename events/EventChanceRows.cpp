/*
 * Reads and checks the cells of weighted reward tables and draws a position from their chances.
 * Columns looks the positions up by header name once, so row reads need no further search.
 */
#include "events/EventChanceRows.h"

#include <cmath>

#include "battle/GameManager.h"
#include "data/tables/SheetTable.h"

namespace EventChanceRows {
namespace {
constexpr std::size_t MinCells = 5;
}  // namespace

Columns::Columns(const SheetTable& sheet)
    : idx(sheet.Column("idx")),
      chance(sheet.Column("chance")),
      rewardtype(sheet.Column("rewardtype")),
      equiptype(sheet.Column("equiptype")),
      index(sheet.Column("index")),
      value(sheet.Column("value")) {}

bool IsRow(const SheetRow& row) {
    // The comparison is strict: five cells are too few, six are enough, one for each column in
    // Columns.
    return row.CellCount() > MinCells;
}

float Chance(const SheetRow& row, std::size_t column) {
    const float chance = row.Float(column);
    // The finite test is needed besides the sign test, because NaN < 0 is false.
    if (!std::isfinite(chance) || chance < 0.0f) row.Fail(column, "a chance must be a number of at least 0");
    return chance;
}

int Draw(const std::vector<float>& chances) {
    if (chances.empty()) return -1;
    const int drawn = GameManager::GetChance(chances, false);
    // With three chances, a negative draw becomes position 2.
    return drawn < 0 ? static_cast<int>(chances.size()) - 1 : drawn;
}
}  // namespace EventChanceRows
