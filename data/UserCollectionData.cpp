/*
 * Lengthens the player's four collection level lists to match their tables, so that a set added to
 * a table starts at level 0.
 */
#include "data/UserCollectionData.h"

#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"

namespace {
// Only ever grows a list: with length 5, {2, 1, 3} becomes {2, 1, 3, 0, 0}, and a list of 6 keeps
// its reached levels.
void PadTo(std::vector<int32_t>& levels, std::size_t length) {
    if (levels.size() < length) levels.resize(length, 0);
}
}  // namespace

void UserCollectionData::SetDefault(const std::function<void()>& done) {
    if (const DBManager* store = DBManager::Instance()) {
        UserCollectionData& live = Data::pbData.userCollectionData;
        PadTo(live.puppyLevelList, store->puppyCollectionDataList.size());
        PadTo(live.mateLevelList, store->mateCollectionDataList.size());
        PadTo(live.equipmentLevelList, store->equipmentCollectionDataList.size());
        PadTo(live.skillLevelList, store->skillCollectionDataList.size());
    } else {
        Debug::LogError("UserCollectionData.SetDefault: there is no table store");
    }
    if (done) done();
}
