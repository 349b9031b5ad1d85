/*
 * Fills the player's accessory list up to the accessory table, adding records at level 0 and exp
 * 0, which count as not owned.
 */
#include "data/UserAccessoryData.h"

#include "data/CompleteOwnedList.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"

void UserAccessoryData::SetDefault(const std::function<void()>& done) {
    if (const DBManager* store = DBManager::Instance()) {
        CompleteOwnedList(
            Data::pbData.userAccessoryList, store->accessoryList,
            [](int32_t index) { return UserAccessoryData(index, 0, 0); },
            [](const UserAccessoryData& record) { return record.index; });
    } else {
        Debug::LogError("UserAccessoryData.SetDefault: there is no table store");
    }
    // Runs without a table store too, so a caller waiting on done still goes on.
    if (done) done();
}
