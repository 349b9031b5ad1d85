#include <cstddef>
#include <cstdint>
#include <string>

#include "data/tables/SheetTable.h"
#include "engine/core/Debug.h"
#include "guide/DialogueInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// Any talk sheet is either read whole, every line filed under its own mate and marked as a line, or refused with
// the lines as they were.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    DialogueInfo::ResetForTests();
    DialogueInfo::dic[-1].push_back(DialogueInfo{});
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        DialogueInfo::Read(SheetTable::FromText(DialogueInfo::Sheet, text));
    } catch (const SheetError&) {
        if (DialogueInfo::dic.size() != 1 || DialogueInfo::Lines(-1).size() != 1) __builtin_trap();
        return 0;
    }
    for (const auto& [mate, lines] : DialogueInfo::dic) {
        if (lines.empty()) __builtin_trap();
        for (const DialogueInfo& line : lines) {
            if (line.mateidx != mate) __builtin_trap();
            if (line.idx.find(DialogueInfo::LineMark) == std::string::npos) __builtin_trap();
        }
    }
    return 0;
}
