/*
 * Builds the seven gold-upgrade price lists from the cost sheet and the caps in the table store.
 * ReadSheet collects sheet rows into a local Lists and extends five of its lists by formula; Parse
 * then moves the finished result into the static lists. The store must hold its caps before Parse
 * runs.
 */
#include "data/UpgradeCostData.h"

#include <cmath>
#include <utility>

#include "data/DBManager.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"

namespace {
struct Lists {
    std::vector<int64_t> atk, hp, atkSpeed, criticalDamage, criticalPercent, atkPlus, hpPlus;
};

// How one list goes on from level 100: the price is base plus (level - 99) to the power exponent,
// up to and including maxLevel.
struct Extension {
    std::vector<int64_t> Lists::*list;
    int32_t maxLevel;
    double exponent;
    int64_t base;
};

void AppendBelow(std::vector<int64_t>& list, int64_t position, int32_t maxLevel, int64_t value) {
    if (position < maxLevel) list.push_back(value);
}

Lists ReadSheet(const SheetTable& sheet, const DBManager& store) {
    Lists read;
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        // The first cell counts from 1, so row 1 is position 0. The position only decides whether
        // a list takes the row; the value goes to the list's end, so rows must run in order for an
        // entry to match its level.
        const auto p = static_cast<int64_t>(row.Number()) - 1;
        AppendBelow(read.atk, p, store.upgradeAttackDamageMax, row.Long(1));
        AppendBelow(read.hp, p, store.lifeMax, row.Long(2));
        AppendBelow(read.atkSpeed, p, store.attackSpeedMax, row.Long(3));
        AppendBelow(read.criticalDamage, p, store.attackCriticalDamage_max, row.Long(4));
        AppendBelow(read.criticalPercent, p, store.attackCriticalPercentMax, row.Long(5));
        AppendBelow(read.atkPlus, p, store.upgradeAttackDamagePlusMax, static_cast<int64_t>(row.Double(6)));
        AppendBelow(read.hpPlus, p, store.lifePlusMax, static_cast<int64_t>(row.Double(7)));
    });
    // From level 100 each main list runs to its own maximum, so every level below the cap has a price.
    const Extension extensions[] = {
        {&Lists::atk, store.upgradeAttackDamageMax, 1.7, 525},
        {&Lists::hp, store.lifeMax, 1.7, 525},
        {&Lists::atkSpeed, store.attackSpeedMax, 1.77, 535},
        {&Lists::criticalDamage, store.attackCriticalDamage_max, 1.73, 1050},
        {&Lists::criticalPercent, store.attackCriticalPercentMax, 1.73, 1050},
    };
    for (const Extension& e : extensions) {
        std::vector<int64_t>& list = read.*e.list;
        // Entries are appended, not placed by index, so entry 100 is level 100 only if the sheet
        // gave this list exactly 100 values. A cap below 100 adds nothing.
        for (int32_t level = 100; level <= e.maxLevel; ++level) {
            const double x = static_cast<double>(level - 99);
            // The power is cut to a whole number before the base is added: for atk, level 100
            // gives 1 + 525 = 526 and level 101 gives 3 + 525 = 528.
            list.push_back(static_cast<int64_t>(std::pow(x, e.exponent)) + e.base);
        }
    }
    return read;
}
}  // namespace

void UpgradeCostData::Parse(const std::function<void()>& Success) {
    TableStep::Run(
        [] {
            const DBManager* store = DBManager::Instance();
            if (!store) throw SheetError("there is no table store for the upgrade caps");
            // Read whole before anything is kept, so a failed read leaves the lists as they were and a second
            // read replaces them instead of adding a copy.
            Lists read = ReadSheet(SheetTable::Load(SheetName), *store);
            atkList = std::move(read.atk);
            hpList = std::move(read.hp);
            atkSpeedList = std::move(read.atkSpeed);
            criticalDamageList = std::move(read.criticalDamage);
            criticalPercentList = std::move(read.criticalPercent);
            atkPlusList = std::move(read.atkPlus);
            hpPlusList = std::move(read.hpPlus);
        },
        Success);
}

void UpgradeCostData::ResetForTests() {
    // The lists are static, so prices from one test would otherwise stay for the next.
    for (std::vector<int64_t>* list :
         {&atkList, &hpList, &atkSpeedList, &criticalDamageList, &criticalPercentList, &atkPlusList, &hpPlusList})
        list->clear();
}
