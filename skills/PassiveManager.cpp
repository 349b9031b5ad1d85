#include "skills/PassiveManager.h"

#include <cstddef>

#include "data/DBManager.h"

float PassiveManager::WaveRestTimeCheck(int unitIndex, int slotIndex) {
    const DBManager* tables = DBManager::Instance();
    if (slotIndex != 0 || !tables || unitIndex < 0) return WaveRest;
    if (static_cast<std::size_t>(unitIndex) >= tables->puppyInfoList.size()) return WaveRest;
    return tables->puppyInfoList[static_cast<std::size_t>(unitIndex)].index == NoRestPuppyIndex ? 0.0f : WaveRest;
}
