// The scripted player's PvP round: from the bottom bar's lobby it spends its tickets on the first opponent card,
// one match after another, each played untouched to its result. Each match's end prints itself.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "guide/UnlockPop.h"
#include "modes/OpponentSlot.h"
#include "modes/PvpPop.h"
#include "ui/MainCanvasRef.h"
#include "ui/Popups.h"

namespace {
// Game seconds the lobby's cards may take to fill, and a match to end, before the round goes on.
constexpr double CardsLimitSeconds = 20.0;
constexpr double MatchLimitSeconds = 300.0;
// A visit plays the day's tickets at most.
constexpr int MatchesPerVisit = 5;
constexpr int OpenTries = 5;

// The PvP screens the round may leave open, the one in front first.
const std::vector<ScriptedPlayer::Closer> PvpScreens = {{"pvpResultPop", "pvpResultPop/panelBG/closeButton"},
                                                        {PvpPop::PopupName, "pvpPop/panelBG/closeButton"}};

int Tickets() {
    return Data::pbData.newUserInfo.sportsTicket;
}

bool FirstCardFilled() {
    const PvpPop* lobby = ScriptedPlayer::PopupShown(PvpPop::PopupName) ? PvpPop::Get() : nullptr;
    const OpponentSlot* card =
        lobby && !lobby->opponentSlotList.empty() ? lobby->opponentSlotList.front().Get() : nullptr;
    return card && card->publicUserInfoData.has_value();
}
}  // namespace

void ScriptedPlayer::StartPvpRound() {
    if (InRound() || Time::unscaledTime() < nextPvpRound) return;
    const GameManager* manager = GameManager::Instance();
    if (!manager || manager->currentGameMode != GameManager::GAMEMODE::STAGEMODE || FrontShownPopup() ||
        !MainCanvasRef::instance() || !UnlockPop::IsUnlock(UnlockContentType::PVP))
        return;
    nextPvpRound = Time::unscaledTime() + PvpRoundSeconds;
    if (Tickets() <= 0) return;
    pvpRound = StartCoroutine(PlayPvp());
}

Routine ScriptedPlayer::PlayPvp() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    // A stage change's veil may lie over the bottom bar for a moment.
    for (int tries = 0; tries < OpenTries && !PopupShown(PvpPop::PopupName); ++tries) {
        if (TapPath("bottom_panel/pvpButton")) co_await look();
        if (!PopupShown(PvpPop::PopupName)) co_await WaitForSecondsRealtime(1.0);
    }
    for (int match = 0; match < MatchesPerVisit && Tickets() > 0 && PopupShown(PvpPop::PopupName); ++match) {
        const double cardsBy = Time::unscaledTime() + CardsLimitSeconds;
        co_await WaitUntil([cardsBy] { return FirstCardFilled() || Time::unscaledTime() > cardsBy; });
        if (!FirstCardFilled()) {
            PlayLog::Event("pvp: the lobby showed no opponent");
            break;
        }
        if (!TapPath("pvpPop/panelBG/opponentSlot0")) break;
        co_await look();
        const int tickets = Tickets();
        if (!TapPath("pvpPop/panelBG/startButton")) break;
        co_await look();
        if (Tickets() >= tickets) {
            PlayLog::Event("pvp: the match did not start");
            break;
        }
        const double until = Time::unscaledTime() + MatchLimitSeconds;
        co_await WaitUntil([until] { return PopupShown("pvpResultPop") || Time::unscaledTime() > until; });
        if (!PopupShown("pvpResultPop")) {
            PlayLog::Event("pvp: the match showed no result");
            break;
        }
        co_await look();
        // The result closes back to the lobby.
        TapPath("pvpResultPop/panelBG/closeButton");
        co_await look();
    }
    co_await CloseScreens(PvpScreens);
}
