#include "data/UserTutorialData.h"

#include "data/DBManager.h"
#include "engine/core/Debug.h"

void UserTutorialData::SetDefault(const std::function<void()>& done) {
    if (const DBManager* store = DBManager::Instance()) {
        const std::size_t rows = store->tutorialDataList.size();
        // The count comes from valueList alone, so a short isRewardedList stays short by as much.
        if (valueList.size() < rows) {
            const std::size_t missing = rows - valueList.size();
            valueList.insert(valueList.end(), missing, 0);
            isRewardedList.insert(isRewardedList.end(), missing, 0);
        }
    } else {
        Debug::LogError("UserTutorialData.SetDefault: there is no table store");
    }
    if (done) done();
}
