#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/PartySlotInfo.h"

// The preset in use and the id-to-position turns the growth screens make on it.
namespace CurrentParty {
// The preset in use; nullptr when the index points at none.
inline PartySlotInfo* Preset() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (user.currentPresetIndex < 0 || static_cast<std::size_t>(user.currentPresetIndex) >= user.presetInfoList.size())
        return nullptr;
    return &user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)];
}

inline int32_t Entry(const std::vector<int32_t>& list, std::size_t at) {
    return at < list.size() ? list[at] : -1;
}

// Puppy (and mate) table id to list position; -1 stays -1.
inline int UnitPosition(int32_t id) {
    if (id < 0) return -1;
    const DBManager* db = DBManager::Instance();
    return db ? db->GetConvertUnitIndex(id) : id;
}

// The list position of the puppy in party slot 0 to 2 of the preset in use, or -1.
inline int PuppyAt(std::size_t slot) {
    const PartySlotInfo* preset = Preset();
    return preset ? UnitPosition(Entry(preset->puppyIndexList, slot)) : -1;
}

inline int MateAt(std::size_t slot) {
    const PartySlotInfo* preset = Preset();
    return preset ? UnitPosition(Entry(preset->mateIndexList, slot)) : -1;
}

// A sub slot (0 or 1) has been opened.
inline bool SubSlotOpen(std::size_t sub) {
    const auto& flags = Data::pbData.newUserInfo.subSlotUnlockList;
    return sub < flags.size() && flags[sub];
}
}  // namespace CurrentParty
