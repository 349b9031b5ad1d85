/*
 * Fills the player's mate list up to the mate table, adding records with all progress at 0, which
 * count as not owned.
 */
#include "data/UserMateData.h"

#include "data/CompleteOwnedList.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/UnitOrderKey.h"
#include "engine/core/Debug.h"

void UserMateData::SetDefault(const std::function<void()>& done) {
    if (const DBManager* store = DBManager::Instance()) {
        // The sort key asks the table store for the display order, so records are not arranged by
        // index here.
        CompleteOwnedList(
            Data::pbData.userMateList, store->mateDataList,
            [](int32_t index) { return UserMateData(index, 0, 0, 0, 0); },
            [&](const UserMateData& record) { return UnitOrderKey(*store, record.index); });
    } else {
        Debug::LogError("UserMateData.SetDefault: there is no table store");
    }
    if (done) done();
}
