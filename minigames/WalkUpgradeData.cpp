/*
 * Keeps the aim levels in a map that Read fills from the sheet and Find serves. Find hands out
 * pointers into that map, so a later Read makes them invalid; a caller that keeps a row has to
 * copy it.
 */
#include "minigames/WalkUpgradeData.h"

#include <algorithm>

#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"

namespace {
constexpr int MinLevel = 1;
constexpr int MaxLevel = 10;
}  // namespace

void WalkUpgradeData::LoadData(std::function<void()> Success) {
    TableStep::Run([] { Read(SheetTable::Load(Sheet)); }, Success);
}

void WalkUpgradeData::Read(const SheetTable& sheet) {
    // Rows gather in a local map that replaces dic only after the last one is read, so an error
    // halfway leaves no partial table.
    std::map<int, WalkUpgradeData> read;
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        WalkUpgradeData data;
        data.level = row.Int("level");
        data.nowValue = row.Float("nowValue");
        data.nextValue = row.Float("nextValue");
        data.price = row.Int("price");
        data.isMax = row.Bool("isMax");
        read.emplace(data.level, data);
    });
    dic = std::move(read);
}

const WalkUpgradeData* WalkUpgradeData::Find(int level) {
    // Level 0 finds row 1 and level 14 finds row 10.
    const auto found = dic.find(std::clamp(level, MinLevel, MaxLevel));
    return found == dic.end() ? nullptr : &found->second;
}
