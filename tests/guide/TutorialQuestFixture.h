/*
 * Sets up the static quest tables and the saved chain together, so that a test can name its goals
 * in one list. A goal's place in that list becomes its quest index, which ties the table row, the
 * kind lists and the per-goal lists in the save to each other. The statics are reset at each Set
 * and when the object goes.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/Data.h"
#include "guide/TutorialQuestManager.h"

// A chain of tutorial quests in the table store, each of one kind, and a fresh chain in the save.
class TutorialQuestChain {
public:
    struct Goal {
        // Points at one of the manager's static index lists; Set adds the goal's index to it, and
        // that makes the goal one of this kind.
        std::vector<int32_t>* kind;
        int32_t target;
        int32_t rewardType = TutorialQuestManager::RewardGold;
        int32_t rewardValue = 1000;
        std::string info = "Defeat 10 monsters";
    };

    TutorialQuestChain() : store(std::make_unique<DBManager>()) {}
    ~TutorialQuestChain() { TutorialQuestManager::ResetForTests(); }

    void Set(const std::vector<Goal>& goals) {
        using Q = TutorialQuestManager;
        // Has to come before the goals are added, since the kind lists are static and would still
        // hold the indexes of the last chain.
        Q::ResetForTests();
        store->tutorialDataList.clear();
        for (const Goal& goal : goals) {
            const int32_t index = static_cast<int32_t>(store->tutorialDataList.size());
            store->tutorialDataList.push_back(
                {index, "Quest", goal.info, goal.target, goal.rewardType, goal.rewardValue, 1});
            goal.kind->push_back(index);
            if (Assigns(goal.kind)) Q::tutorialValueAssignList.push_back(index);
        }
        // The last index, not the count: two goals give 1.
        Q::maxTutoCount = static_cast<int32_t>(goals.size()) - 1;
        const std::vector<int32_t> zeros(goals.size(), 0);
        Data::pbData.userTutorialData = UserTutorialData(0, zeros, zeros);
    }

    static UserTutorialData& chain() { return Data::pbData.userTutorialData; }

private:
    static bool Assigns(const std::vector<int32_t>* kind) {
        using Q = TutorialQuestManager;
        for (const auto* list : {&Q::upgradeAttackDamageList, &Q::upgradeAttackSpeedList, &Q::upgradeCriticalDamageList,
                                 &Q::upgradeCriticalPercentList, &Q::upgradeLifeList, &Q::stageList})
            if (list == kind) return true;
        return false;
    }

    std::unique_ptr<DBManager> store;
};
