/*
 * Tracks quest progress and claims over three parallel lists: the rules copied from the table, and
 * two lists of the save held by reference, so a change here lands in Data::pbData at once. Known
 * guards each index before a list is read. Claim and ClaimAll share the Claimable test, mark the
 * quests first and then hand their sums to Pay. Pay credits the user and fills in the entries and
 * logs the caller shows and sends.
 */
#include "events/QuestList.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "data/DBManager.h"
#include "data/Data.h"

namespace {
// The bones and meat entries of the reward pop-up, by the shared display kinds (0 bones, 1 meat).
ItemObjectInfo Shown(int type, int64_t amount) {
    return ItemObjectInfo(type, -1, 0, 0, amount, false, std::nullopt);
}
}  // namespace

bool QuestPay::Any() const {
    return std::any_of(sums.begin(), sums.end(), [](int64_t sum) { return sum > 0; });
}

QuestList::QuestList(std::vector<Rule> rules, std::vector<int32_t>& values, std::vector<int32_t>& rewarded)
    : rules_(std::move(rules)), values_(values), rewarded_(rewarded) {}

QuestList QuestList::Daily() {
    std::vector<Rule> rules;
    if (const DBManager* store = DBManager::Instance())
        for (const DailyQuestData& quest : store->dailyQuestDataList)
            rules.push_back({quest.dailyTarget, quest.dailyRewardType, quest.dailyReward});
    UserDailyQuest& save = Data::pbData.userDailyQuest;
    return QuestList(std::move(rules), save.dailyValueList, save.dailyIsRewarded);
}

QuestList QuestList::Weekly() {
    std::vector<Rule> rules;
    if (const DBManager* store = DBManager::Instance())
        for (const WeeklyQuestData& quest : store->weeklyQuestDataList)
            rules.push_back({quest.weeklyTarget, quest.weeklyRewardType, quest.weeklyReward});
    UserWeeklyQuest& save = Data::pbData.userWeeklyQuest;
    return QuestList(std::move(rules), save.weeklyValueList, save.weeklyIsRewarded);
}

bool QuestList::Known(int index) const {
    const auto at = static_cast<std::size_t>(index);
    // The three lists can differ in length, so an index counts only when all of them hold it. With
    // 8 rules but 5 saved values, indices 5 to 7 are unknown and read as progress 0, unclaimed.
    return index >= 0 && at < rules_.size() && at < values_.size() && at < rewarded_.size();
}

int32_t QuestList::Progress(int index) const {
    return Known(index) ? values_[static_cast<std::size_t>(index)] : 0;
}

bool QuestList::Claimed(int index) const {
    return Known(index) && rewarded_[static_cast<std::size_t>(index)] == 1;
}

bool QuestList::Claimable(int index) const {
    return Known(index) && !Claimed(index) && Progress(index) >= rules_[static_cast<std::size_t>(index)].target;
}

bool QuestList::Add(int index, int value) {
    if (!Known(index)) return false;
    const auto at = static_cast<std::size_t>(index);
    // The test looks at the progress before the addition, so the last step may overshoot: with
    // target 10 and progress 9, adding 5 stores 14, and the next call returns false.
    if (values_[at] >= rules_[at].target || Claimed(index)) return false;
    values_[at] += value;
    return true;
}

QuestPay QuestList::Claim(int index) {
    QuestPay pay;
    if (!Claimable(index)) return pay;
    const Rule& rule = rules_[static_cast<std::size_t>(index)];
    rewarded_[static_cast<std::size_t>(index)] = 1;
    // The type is checked before it indexes the sums. A quest of another type is still marked
    // claimed, but its pay stays empty.
    if (rule.rewardType == Bones || rule.rewardType == Meat) pay.sums[static_cast<std::size_t>(rule.rewardType)] = rule.reward;
    Pay(pay);
    return pay;
}

QuestPay QuestList::ClaimAll() {
    QuestPay pay;
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!Claimable(index)) continue;
        const Rule& rule = rules_[i];
        // The range check keeps a table value outside 0 to 9 from writing past the array.
        if (rule.rewardType >= 0 && rule.rewardType < QuestPay::RewardTypes)
            pay.sums[static_cast<std::size_t>(rule.rewardType)] += rule.reward;
        rewarded_[i] = 1;
    }
    // Paid once after the loop: two quests of 100 and 150 meat give a single entry and a single
    // log of 250.
    Pay(pay);
    return pay;
}

void QuestList::Pay(QuestPay& pay) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (const int64_t bones = pay.sums[Bones]; bones > 0) {
        user.GetGold(bones);
        pay.shown.push_back(Shown(Bones, bones));
    }
    if (const int64_t meat = pay.sums[Meat]; meat > 0) {
        user.GetDiamond(meat);
        pay.logs.emplace_back(ItemInfoType::Meat, meat, ItemRoute::DailyQuest, std::nullopt);
        pay.shown.push_back(Shown(Meat, meat));
    }
}
