/*
 * Fills the player's weapon list up to the weapon table, adding records whose second and third
 * values are 0.
 */
#include "data/UserWeaponData.h"

#include "data/CompleteOwnedList.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"

void UserWeaponData::SetDefault(const std::function<void()>& done) {
    if (const DBManager* store = DBManager::Instance()) {
        CompleteOwnedList(
            Data::pbData.userWeaponList, store->weaponList, [](int32_t index) { return UserWeaponData(index, 0, 0); },
            [](const UserWeaponData& record) { return record.index; });
    } else {
        Debug::LogError("UserWeaponData.SetDefault: there is no table store");
    }
    // Called after the list is filled, or after the error is logged when there is no store.
    if (done) done();
}
