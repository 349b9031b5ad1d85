/*
 * Reads a one-row sheet and then the fuzzed one into the same static table, and checks what the
 * table holds after a refusal or a full read.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/tables/SheetTable.h"
#include "engine/core/Debug.h"
#include "minigames/WalkUpgradeData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// Any aim sheet is either read whole, each level under its own key, or refused with the table as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Nothing clears the table between inputs, so the size check after a refusal relies on this
    // read leaving level 1 alone.
    WalkUpgradeData::Read(SheetTable::FromText(WalkUpgradeData::Sheet, "level\tnowValue\tnextValue\tprice\tisMax\t\v"
                                                                       "1\t1\t1.1\t5\tfalse\t\v"));
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        WalkUpgradeData::Read(SheetTable::FromText(WalkUpgradeData::Sheet, text));
    } catch (const SheetError&) {
        if (WalkUpgradeData::dic.size() != 1 || !WalkUpgradeData::Find(1)) __builtin_trap();
        return 0;
    }
    for (const auto& [level, row] : WalkUpgradeData::dic)
        if (row.level != level) __builtin_trap();
    // Levels -1, 0, 11 and 12 probe past both ends: Find may give null or a row there, but a row's
    // own level must be 1 to 10.
    for (int level = -1; level <= 12; ++level)
        if (const WalkUpgradeData* row = WalkUpgradeData::Find(level); row && (row->level < 1 || row->level > 10))
            __builtin_trap();
    return 0;
}
