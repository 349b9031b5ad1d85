#include "shop/ADManager.h"

#include <utility>

#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/text/Formatter.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "ui/UIManager.h"

namespace {
constexpr int WatchAdQuest = 2;
constexpr int WatchAdMission = 16;
}  // namespace

bool ADManager::IsRemoveAd() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    return user.adRemove == 1 || user.monthAdRemove == 1 || user.experienceAdRemove == 1;
}

int64_t& ADManager::TermEnd(ADTYPE adtype) {
    return Data::pbData.newUserInfo.adTermDict.try_emplace(ToString(adtype), 0).first->second;
}

bool ADManager::IsAdTerm(ADTYPE adtype) {
    if (IsRemoveAd()) return false;
    // An end of 0 was never set: no term, also before the server clock is known.
    const int64_t end = TermEnd(adtype);
    return end != 0 && end >= ServerManager::ServerTime().Ticks();
}

int64_t ADManager::GetAdTerm(ADTYPE adtype) {
    const int64_t left = TermEnd(adtype) - ServerManager::ServerTime().Ticks();
    return left < 0 ? 0 : left / TicksPerSecond;
}

void ADManager::SetAdTerm(ADTYPE adtype, int termSeconds) {
    TermEnd(adtype) = ServerManager::ServerTime().Ticks() + static_cast<int64_t>(termSeconds) * TicksPerSecond;
}

void ADManager::ShowAd(ADTYPE adtype) {
    if (!IsRemoveAd() && IsAdTerm(adtype)) {
        if (UIManager* root = UIManager::Instance())
            root->SetVisibleSimpleNotice(Formatter::Format(
                LanguageManager::TranslateSingleWord("You can watch the advertisement in {0} seconds."),
                {GetAdTerm(adtype)}));
        return;
    }
    ++shown;
    Grant();
}

void ADManager::Grant() {
    std::function<void()> reward = std::move(rewardAction);
    rewardAction = {};
    if (reward) reward();
    if (DailyQuestPanel* quests = DailyQuestPanel::inst()) {
        quests->DailyQuestUpdate(WatchAdQuest, 1);
        quests->WeeklyQuestUpdate(WatchAdQuest, 1);
    }
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(WatchAdMission, 1);
}
