// The scripted player's visits of the quest and starting-mission screens.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "events/DailyQuestPanel.h"
#include "events/QuestList.h"
#include "events/StartMissionPop.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/Reward_instance_panel.h"

namespace {
// Claims finished quests and starting missions by tapping through their screens. StartQuestRound
// reads the HUD buttons and the saved progress and passes PlayQuests two flags, one for each
// screen; PlayQuests then works through the quests first and the missions second. Claimability is
// read again from the data just before a claim, because the coroutine waits between taps and the
// state can change meanwhile. A Purse made before a claim tap supplies the gains for the log, and
// RewardsGone holds the round until the reward panel is hidden.
constexpr const char* QuestPanel = "dailyQuestPanel/panel/";
constexpr const char* MissionPanel = "startMissionPop/panel/";
// A pop-up that opened over a screen takes its close tap; the watched buttons close that one first.
constexpr int CloseTries = 10;

bool Shown(const ObjectRef<Button>& button) {
    // The reference may no longer lead to a live button, which counts as not shown.
    const Button* live = button.Get();
    return live && live->gameObject().activeInHierarchy();
}

bool AnyClaimable(const QuestList& list, std::size_t rows) {
    for (std::size_t i = 0; i < rows; ++i)
        if (list.Claimable(static_cast<int>(i))) return true;
    return false;
}

// Tab 0 the daily quests, 1 the weekly ones.
bool TabLit(int tab) {
    const DBManager* store = DBManager::Instance();
    if (!store) return false;
    // The row count comes from the quest table of the same tab, so the list is asked only about
    // rows that the table has.
    return tab == 0 ? AnyClaimable(QuestList::Daily(), store->dailyQuestDataList.size())
                    : AnyClaimable(QuestList::Weekly(), store->weeklyQuestDataList.size());
}

bool QuestsLit() {
    return TabLit(0) || TabLit(1);
}

bool MissionClaimable(int date, int index) {
    const StartMissionInfo* mission = StartMissionPop::Mission(date, index);
    const UserStartMissionData::MissionData& state =
        Data::pbData.newUserInfo.userStartMissionData.GetMissionData(date, index);
    // A row can be claimed when it exists, its day is open, it is not yet rewarded and its
    // progress has reached the goal: 3 of 3 counts, 2 of 3 does not.
    return mission && StartMissionPop::IsOpen(date) && !state.isRewarded &&
           state.missionProgress >= mission->missionValue;
}

// Open days with a claimable row, the grand row (date 0) among them.
std::vector<int> LitDays() {
    std::vector<int> days;
    const DBManager* store = DBManager::Instance();
    if (!store) return days;
    for (const auto& [date, rows] : store->startMissionDic) {
        for (const auto& row : rows) {
            if (!MissionClaimable(date, row.first)) continue;
            days.push_back(date);
            // One claimable row is enough, and stopping here lists the day once however many of
            // its rows are ready.
            break;
        }
    }
    return days;
}

// What the save gained since before: bones and meat.
struct Purse {
    // Both fields read the save when a Purse is made, so the place of its declaration fixes the
    // starting point of the comparison.
    int64_t gold = Data::pbData.newUserInfo.gold;
    int64_t meat = Data::pbData.newUserInfo.diamond;

    std::string Gained() const {
        const NewUserInfo& user = Data::pbData.newUserInfo;
        // The gold field is printed as bones and the diamond field as meat: gold going from 1000
        // to 2500 with meat unchanged reads as 1,500 bones and 0 meat.
        return Formatter::Format("{0:N0} bones and {1:N0} meat", {user.gold - gold, user.diamond - meat});
    }
};

// The reward pop-up lies over the screen until it closes by itself.
RoutineWait RewardsGone() {
    return WaitUntil([] {
        const Reward_instance_panel* rewards = Reward_instance_panel::Instance();
        return !rewards || !rewards->gameObject().activeInHierarchy();
    });
}
}  // namespace

void ScriptedPlayer::StartQuestRound() {
    if (InRound() || Time::unscaledTime() < nextQuestRound || !MainCanvasRef::instance()) return;
    const Game_panel* hud = Game_panel::Instance();
    if (!hud) return;
    // A screen is visited only if its HUD button can be seen and something on it can be claimed.
    const bool quests = Shown(hud->dailyQuestButton) && QuestsLit();
    const bool missions = Shown(hud->newbieMissionButton) && !LitDays().empty();
    // Nothing lit: a look a second is enough.
    nextQuestRound = Time::unscaledTime() + (quests || missions ? QuestRoundSeconds : QuestLookSeconds);
    if (!quests && !missions) return;
    questRound = StartCoroutine(PlayQuests(quests, missions));
}

Routine ScriptedPlayer::PlayQuests(bool quests, bool missions) {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    const auto tap = [](const std::string& path) { return TapPath(path); };
    // If the button cannot be tapped, the quests are skipped and the missions still get their
    // turn.
    if (quests && tap("dailyQuestButton")) {
        co_await look();
        for (const int tab : {0, 1}) {
            // An unlit tab is passed over, while a failed tap below leaves the loop, since the
            // screen itself may be gone.
            if (!TabLit(tab)) continue;
            // The game may close the panel between two looks (a lesson starting, say): the round ends there.
            if (!TapShown(std::string(QuestPanel) + "tab" + std::to_string(tab))) break;
            co_await look();
            // Taken right before the tap, so that the gains printed are those of this claim and
            // not of the tab before.
            const Purse before;
            if (!TapShown(std::string(QuestPanel) + "rewardAllButton")) break;
            PlayLog::Event(std::string(tab == 0 ? "daily" : "weekly") + " quests paid " + before.Gained());
            co_await RewardsGone();
            co_await look();
        }
        // Checks the pop-up before each tap and stops as soon as it is closed, or after CloseTries
        // taps if it stays.
        for (int attempt = 0; attempt < CloseTries && PopupShown(DailyQuestPanel::Name); ++attempt) {
            tap(std::string(QuestPanel) + "closeButton");
            co_await look();
        }
    }
    if (missions && tap("newbieMissionButton")) {
        co_await look();
        // The list of days is made once, when the loop starts; the rows within a day are tested
        // again one by one.
        for (const int date : LitDays()) {
            // The grand reward has no day tab here and is claimed by its own button after the
            // days.
            if (date == StartMissionPop::GrandDate) continue;
            if (!tap(std::string(MissionPanel) + "dateTabs/dateTab" + std::to_string(date))) continue;
            co_await look();
            const DBManager* store = DBManager::Instance();
            if (!store || !store->startMissionDic.count(date)) continue;
            // A copy: the rows are walked across the waits.
            const std::map<int32_t, StartMissionInfo> rows = store->startMissionDic.at(date);
            for (const auto& [index, mission] : rows) {
                // Tested again at its turn, because the claims and waits before it may have
                // changed the row.
                if (!MissionClaimable(date, index)) continue;
                const Purse before;
                const std::string row = std::string(MissionPanel) + "missionList/content/StartMissionObject" +
                                        std::to_string(index) + "/receiveButton";
                // A row whose button cannot be tapped is left for a later round, and the next row
                // is tried.
                if (!tap(row)) continue;
                PlayLog::Event(
                    Formatter::Format("starting mission day {0} row {1} paid reward type {2} x{3:N0} ({4})",
                                      {date, index, mission.rewardType, mission.rewardValue, before.Gained()}));
                co_await RewardsGone();
                co_await look();
            }
        }
        // Read only now, after the day rows, so progress made by the claims above can already
        // count towards it.
        if (MissionClaimable(StartMissionPop::GrandDate, 0) &&
            tap(std::string(MissionPanel) + "completePanel/completeButton")) {
            PlayLog::Event("starting missions' grand reward paid its puppies");
            co_await RewardsGone();
            co_await look();
        }
        for (int attempt = 0; attempt < CloseTries && PopupShown(StartMissionPop::Name); ++attempt) {
            tap(std::string(MissionPanel) + "closeButton");
            co_await look();
        }
    }
}
