/*
 * Lengthens this object's daily quest lists to the quest table, keeping the progress and claims
 * already there.
 */
#include "data/UserDailyQuest.h"

#include "data/DBManager.h"
#include "engine/core/Debug.h"

void UserDailyQuest::SetDefault(const std::function<void()>& done) {
    if (const DBManager* store = DBManager::Instance()) {
        const std::size_t rows = store->dailyQuestDataList.size();
        // The lists are checked separately, so one that is shorter than the other still reaches
        // the full length.
        if (dailyValueList.size() < rows) dailyValueList.resize(rows, 0);
        if (dailyIsRewarded.size() < rows) dailyIsRewarded.resize(rows, 0);
    } else {
        Debug::LogError("UserDailyQuest.SetDefault: there is no table store");
    }
    if (done) done();
}
