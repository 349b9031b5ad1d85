#pragma once
#include <cstddef>
#include <vector>

class SheetRow;
class SheetTable;

// What the roulette's and the lucky boxes' weighted tables share: the columns of a reward row, the rows that
// count, a chance that a draw can use, and the draw itself.
namespace EventChanceRows {
struct Columns {
    explicit Columns(const SheetTable& sheet);
    std::size_t idx;
    std::size_t chance;
    std::size_t rewardtype;
    std::size_t equiptype;
    std::size_t index;
    std::size_t value;
};
// More than five cells.
bool IsRow(const SheetRow& row);
// The chance cell, in invariant form; a negative or non-finite weight fails the sheet.
float Chance(const SheetRow& row, std::size_t column);
// A position drawn in proportion to its chance through the game manager's weighted draw; the last position when
// the draw falls past the end, -1 for an empty list.
int Draw(const std::vector<float>& chances);
}  // namespace EventChanceRows
