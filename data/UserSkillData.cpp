/*
 * Fills the player's skill list up to the skill table, adding records at level 0 with no stock and
 * not activated.
 */
#include "data/UserSkillData.h"

#include "data/CompleteOwnedList.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"

void UserSkillData::SetDefault(const std::function<void()>& done) {
    if (const DBManager* store = DBManager::Instance()) {
        CompleteOwnedList(
            Data::pbData.userSkillDataList, store->skillDataList,
            [](int32_t index) { return UserSkillData(index, 0, 0, 0); },
            [](const UserSkillData& record) { return record.index; });
    } else {
        Debug::LogError("UserSkillData.SetDefault: there is no table store");
    }
    // An empty done is allowed; a set one runs even when the store was missing.
    if (done) done();
}
