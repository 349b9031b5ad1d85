/*
 * Fills the player's armor list up to the armor table, adding records at level 0 and exp 0, which
 * count as not owned.
 */
#include "data/UserArmorData.h"

#include "data/CompleteOwnedList.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"

void UserArmorData::SetDefault(const std::function<void()>& done) {
    if (const DBManager* store = DBManager::Instance()) {
        CompleteOwnedList(
            Data::pbData.userArmorList, store->armorList, [](int32_t index) { return UserArmorData(index, 0, 0); },
            [](const UserArmorData& record) { return record.index; });
    } else {
        Debug::LogError("UserArmorData.SetDefault: there is no table store");
    }
    // Reached on both branches, so a missing store is logged but does not hold up the caller.
    if (done) done();
}
