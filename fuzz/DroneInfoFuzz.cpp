#include <cstddef>
#include <cstdint>
#include <string>

#include "data/tables/SheetTable.h"
#include "engine/core/Debug.h"
#include "minigames/DroneInfo.h"
#include "minigames/DronePanel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// Any drone sheet is either read whole, each row holding only its own type's amounts, or refused with the rows as
// they were; the type draw and the rows by type never reach past the list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    DroneInfo::list.assign(1, DroneInfo{});
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        DroneInfo::Read(SheetTable::FromText(DroneInfo::Sheet, text));
    } catch (const SheetError&) {
        if (DroneInfo::list.size() != 1) __builtin_trap();
        return 0;
    }
    std::size_t typed = 0;
    for (DroneType type : {DroneType::BONE, DroneType::DIA, DroneType::TICKET}) {
        for (const DroneInfo& row : DroneInfo::GetDroneInfo(type))
            if (row.idx.find(DroneInfo::Name(type)) == std::string::npos) __builtin_trap();
    }
    for (const DroneInfo& row : DroneInfo::list) {
        DroneType type;
        if (!DroneInfo::TypeOf(row.idx, type)) continue;
        ++typed;
        if (type != DroneType::BONE && row.gold != 0) __builtin_trap();
        if (type != DroneType::DIA && row.diamond != 0) __builtin_trap();
        if (type != DroneType::TICKET && row.ticketType != ticketType::NONE) __builtin_trap();
    }
    if (typed > DroneInfo::list.size()) __builtin_trap();
    for (float r : {0.0f, 50.0f, 100.0f}) {
        DroneInfo drawn;
        DronePanel::RandomDrone(r, drawn);
    }
    return 0;
}
