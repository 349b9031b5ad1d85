/*
 * Completes the player's puppy list from the puppy table, so that each table row has a record.
 */
#include "data/NewUserPuppyInfo.h"

#include "data/CompleteOwnedList.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/UnitOrderKey.h"
#include "engine/core/Debug.h"

void NewUserPuppyInfo::SetDefault(const std::function<void()>& done) {
    if (const DBManager* store = DBManager::Instance()) {
        CompleteOwnedList(
            Data::pbData.userPuppyInfoList, store->puppyInfoList,
            [](int32_t index) {
                // A new record starts as not owned, with a zero for each of the three stats.
                return NewUserPuppyInfo(index, 0, 0, 0, 0, {0, 0, 0});
            },
            [&](const NewUserPuppyInfo& record) { return UnitOrderKey(*store, record.index); });
    } else {
        Debug::LogError("NewUserPuppyInfo.SetDefault: there is no table store");
    }
    // Runs without a table store as well, so a caller waiting for done still goes on.
    if (done) done();
}
