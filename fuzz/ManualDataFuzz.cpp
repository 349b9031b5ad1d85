#include <cstddef>
#include <cstdint>
#include <string>

#include "data/tables/SheetTable.h"
#include "engine/core/Debug.h"
#include "social/ManualData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// Any manual sheet is either read whole, every entry filed under its own type with one title, text and highlight
// per step, or refused with the entries as they were.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ManualData::dic.clear();
    ManualData& kept = ManualData::dic["kept"];
    kept.type = "kept";
    kept.title = kept.content = kept.taget = {"step"};
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        ManualData::Read(SheetTable::FromText(ManualData::Sheet, text));
    } catch (const SheetError&) {
        const auto found = ManualData::dic.find("kept");
        if (ManualData::dic.size() != 1 || found == ManualData::dic.end() || found->second.Count() != 1)
            __builtin_trap();
        return 0;
    }
    for (const auto& [type, entry] : ManualData::dic) {
        if (entry.type != type) __builtin_trap();
        const std::size_t steps = entry.Count();
        if (steps == 0 || entry.title.size() != steps || entry.content.size() != steps || entry.taget.size() != steps)
            __builtin_trap();
    }
    return 0;
}
