// The scripted player's dungeon round: from the dungeon tab it spends every ticket of each dungeon it can enter,
// and the advertisement entry once the tickets are out, plays each run to its end and takes its result. The runs'
// ends and pay are printed by the headless run as each ends.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "guide/UnlockPop.h"
#include "modes/DungeonBuddyList.h"
#include "modes/DungeonKind.h"
#include "shop/ADManager.h"
#include "ui/MainCanvasRef.h"
#include "ui/Popups.h"

namespace {
constexpr const char* Names[DungeonKind::Count] = {"gold", "boss", "mystery", "mate rescue"};
// The entry pop-up and its start button, by dungeon index; the mate rescue starts from its detail view.
constexpr const char* Entries[DungeonKind::Count] = {"goldDungeonInfoPanel", "bossDungeonInfoPanel",
                                                     "mysteryDungeonInfo", "dungeonBuddyPop"};
constexpr const char* Starts[DungeonKind::Count] = {"goldDungeonInfoPanel/panel/startButton",
                                                    "bossDungeonInfoPanel/panel/startButton",
                                                    "mysteryDungeonInfo/panel/startButton", "detailRect/startBtn"};
constexpr const char* BattleExits[DungeonKind::Count] = {
    "goldDungeonBattlePanel/exitButton", "bossDungeonBattlePanel/exitButton", "mysteryDungeonBattlePanel/exitButton",
    "mateRescueBattlePanel/panel/exitButton"};
constexpr const char* ExitQuestions[DungeonKind::Count] = {
    "dungeonExitMainPanel/dungeonExitButton", "dungeonExitMainPanel/dungeonExitButton",
    "dungeonExitMainPanel/dungeonExitButton", "exitMainPanel/exitPanelButton"};
constexpr const char* QuestionCloses[DungeonKind::Count] = {
    "dungeonExitMainPanel/dungeonExitPanelCloseButton", "dungeonExitMainPanel/dungeonExitPanelCloseButton",
    "dungeonExitMainPanel/dungeonExitPanelCloseButton", "exitMainPanel/exitPanelCloseButton"};
// Game seconds a run may take before it is left by its exit: the gold and boss runs are timed, the mystery climb
// goes on until the party falls. Once left, the result shows within ResultLimitSeconds.
constexpr double RunLimits[DungeonKind::Count] = {300.0, 300.0, 1800.0, 300.0};
constexpr double ResultLimitSeconds = 30.0;
// Runs a visit makes in one dungeon at most: the daily tickets and the two advertisement entries.
constexpr int RunsPerVisit = 6;
constexpr int AdWaitLooks = 10;
constexpr int OpenTries = 5;

int Tickets(int index) {
    return DungeonKind::Tickets(index);
}

bool Unlocked(int index) {
    const DungeonKind* kind = DungeonKind::Of(index);
    return kind && UnlockPop::IsUnlock(kind->unlock);
}

// A ticket is held, or the advertisement entry is offered and out of its wait.
bool Enterable(int index) {
    const DungeonKind* kind = DungeonKind::Of(index);
    if (!kind || !Unlocked(index)) return false;
    return Tickets(index) > 0 || (DungeonKind::AdEntries(index) > 0 && !ADManager::IsAdTerm(kind->entryAd));
}

bool ResultShown() {
    return ScriptedPlayer::PopupShown("dungeonRewardPanel") || ScriptedPlayer::PopupShown("dungeonFailPop");
}

// A run has started: the game left the stage's modes.
bool InDungeon() {
    const GameManager* manager = GameManager::Instance();
    return manager && !manager->IsNormalPlay();
}

bool OnTab() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject* tab = holder ? holder->dungeon_panel() : nullptr;
    return tab && tab->activeInHierarchy();
}

// The first shown mate-rescue row whose pair may be rescued.
DungeonBuddyList* EnterableRescueRow() {
    for (DungeonBuddyList* row : Object::FindObjectsOfType<DungeonBuddyList>(false)) {
        Button* enter = row->btn.Get();
        if (enter && enter->isActiveAndEnabled() && enter->interactable &&
            DungeonBuddyList::IsEnterable(row->thispuppy, row->thismate))
            return row;
    }
    return nullptr;
}
}  // namespace

bool ScriptedPlayer::DungeonDue(int index) const {
    return Enterable(index) && Time::unscaledTime() >= dungeonRestUntil[static_cast<std::size_t>(index)];
}

bool ScriptedPlayer::DungeonDue() const {
    for (int index = 0; index < DungeonKind::Count; ++index)
        if (DungeonDue(index)) return true;
    return false;
}

void ScriptedPlayer::StartDungeonRound() {
    if (InRound() || Time::unscaledTime() < nextDungeonRound) return;
    const GameManager* manager = GameManager::Instance();
    if (!manager || manager->currentGameMode != GameManager::GAMEMODE::STAGEMODE || FrontShownPopup() ||
        !MainCanvasRef::instance() || !UnlockPop::IsUnlock(UnlockContentType::Dungeon))
        return;
    nextDungeonRound = Time::unscaledTime() + DungeonRoundSeconds;
    if (!DungeonDue()) return;
    dungeonRound = StartCoroutine(PlayDungeons());
}

Routine ScriptedPlayer::PlayDungeons() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    // A stage change's veil may lie over the bottom bar for a moment.
    for (int tries = 0; tries < OpenTries && !OnTab(); ++tries) {
        if (TapPath("bottom_panel/dungeonButton")) co_await look();
        if (!OnTab()) co_await WaitForSecondsRealtime(1.0);
    }
    for (int index = 0; index < DungeonKind::Count && OnTab(); ++index) {
        const std::string row = "dungeon_object_" + std::to_string(index) + "/buttonImage";
        for (int run = 0; run < RunsPerVisit && OnTab() && DungeonDue(index); ++run) {
            if (Tickets(index) <= 0) {
                // The advertisement entry pays a ticket once it has run.
                if (!TapPath(row)) break;
                for (int wait = 0; wait < AdWaitLooks && Tickets(index) <= 0; ++wait) co_await look();
                if (Tickets(index) <= 0) break;
                PlayLog::Event("dungeon " + std::string(Names[index]) + " advertisement entry: +1 ticket, " +
                               std::to_string(DungeonKind::AdEntries(index)) + " entries left");
            }
            if (!TapPath(row)) break;
            co_await look();
            if (!PopupShown(Entries[index])) break;
            if (index == DungeonKind::Count - 1) {
                // The mate rescue: the first pair of a grade tab that may be rescued opens its detail view.
                DungeonBuddyList* pair = EnterableRescueRow();
                for (int tab = 0; !pair && tab < 4; ++tab) {
                    if (!TapPath("dungeonBuddyPop/panel/topTab" + std::to_string(tab))) break;
                    co_await look();
                    pair = EnterableRescueRow();
                }
                if (!pair) {
                    PlayLog::Event("dungeon mate rescue: no pair to rescue");
                    break;
                }
                // An offer the rescue's end opened may lie in front for a moment.
                bool chosen = false;
                for (int tries = 0; tries < OpenTries && !chosen; ++tries) {
                    pair = EnterableRescueRow();
                    chosen = pair && TapIfInFront(*pair->btn, "", dungeonBlocker);
                    co_await look();
                }
                if (!chosen) break;
            }
            // The gold dungeon opens at its best level; a level it timed out at is stepped down from.
            for (int step = 0; index == 0 && step < goldLevelsDown; ++step) {
                if (!TapShown("goldDungeonInfoPanel/panel/levelDownButton")) break;
                co_await look();
            }
            const int held = Tickets(index);
            if (!TapShown(Starts[index])) break;
            co_await look();
            if (!InDungeon() && !ResultShown()) {
                PlayLog::Event("dungeon " + std::string(Names[index]) + " did not start");
                break;
            }
            // The first mate rescue's talk is tapped through by the talk round meanwhile.
            const double limit = RunLimits[index];
            const double until = Time::unscaledTime() + limit;
            co_await WaitUntil([until] { return ResultShown() || Time::unscaledTime() > until; });
            if (!ResultShown() && TapShown(BattleExits[index])) {
                PlayLog::Event("dungeon " + std::string(Names[index]) + " left after " +
                               std::to_string(static_cast<int>(limit)) + " s");
                bool left = false;
                for (int tries = 0; tries < OpenTries && !left; ++tries) {
                    co_await look();
                    left = TapShown(ExitQuestions[index]);
                }
                // A question that takes no tap is closed again: the run then goes on to its own end.
                if (!left) TapShown(QuestionCloses[index]);
                const double later = Time::unscaledTime() + (left ? ResultLimitSeconds : limit);
                co_await WaitUntil([later] { return ResultShown() || Time::unscaledTime() > later; });
            }
            co_await look();
            if (PopupShown("dungeonRewardPanel")) {
                TapPath("dungeonRewardPanel/panel/receiveButton");
            } else if (PopupShown("dungeonFailPop")) {
                TapPath("dungeonFailPop/panel/closeButton");
            }
            co_await look();
            if (TapShown("detailRect/closeButton")) co_await look();
            co_await CloseScreens(DungeonScreens);
            // A run that kept its ticket would end the same way again at once: the gold dungeon is tried a level
            // lower next time, a climb left unfinished rests a while.
            if (Tickets(index) >= held) {
                if (index == 0) {
                    ++goldLevelsDown;
                } else {
                    dungeonRestUntil[static_cast<std::size_t>(index)] = Time::unscaledTime() + DungeonRestSeconds;
                }
                break;
            }
        }
    }
    co_await CloseScreens(DungeonScreens);
    if (OnTab()) TapPath("bottom_panel/upgradeButton");
}

// The dungeon screens a round may leave open, the one in front first.
const std::vector<ScriptedPlayer::Closer> ScriptedPlayer::DungeonScreens = {
    // The picture a rescue shows once the relationship is complete.
    {"mateRescueIllustPanel", "mateRescueIllustPanel/closeButton"},
    {"dungeonRewardPanel", "dungeonRewardPanel/panel/receiveButton"},
    {"dungeonFailPop", "dungeonFailPop/panel/closeButton"},
    {"goldDungeonInfoPanel", "goldDungeonInfoPanel/panel/closeButton"},
    {"bossDungeonInfoPanel", "bossDungeonInfoPanel/panel/closeButton"},
    {"mysteryDungeonInfo", "mysteryDungeonInfo/panel/closeButton"},
    {"dungeonBuddyPop", "dungeonBuddyPop/panel/mainPopCloseButton"},
};
