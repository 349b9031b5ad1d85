/*
 * Lengthens this object's weekly quest lists to the quest table, keeping the progress and claims
 * already there.
 */
#include "data/UserWeeklyQuest.h"

#include "data/DBManager.h"
#include "engine/core/Debug.h"

void UserWeeklyQuest::SetDefault(const std::function<void()>& done) {
    if (const DBManager* store = DBManager::Instance()) {
        const std::size_t rows = store->weeklyQuestDataList.size();
        // Resizing only when shorter matters: a plain resize would cut off entries beyond the
        // table's length.
        if (weeklyValueList.size() < rows) weeklyValueList.resize(rows, 0);
        if (weeklyIsRewarded.size() < rows) weeklyIsRewarded.resize(rows, 0);
    } else {
        Debug::LogError("UserWeeklyQuest.SetDefault: there is no table store");
    }
    if (done) done();
}
