// The scripted player's idle reward: once it opens, at the start of a run (the time away) and every few hours
// after, the HUD's idle button opens the panel and its receive button pays out the time worked.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "guide/UnlockPop.h"
#include "ui/Game_panel.h"
#include "ui/IdleRewardPanel.h"
#include "ui/MainCanvasRef.h"
#include "ui/Reward_instance_panel.h"

namespace {
constexpr const char* IdleButtonPath = "CanvasRef_Sort_5/game_panel/shortcuts/idleButtonHolder/idleButton";
constexpr const char* ReceivePath = "idleRewardPanel/backgroundImage/receiveButton";
constexpr const char* ClosePath = "idleRewardPanel/backgroundImage/closeButton";
// Unscaled seconds the paid gold's display may stay before the round ends anyway.
constexpr double RewardsWaitSeconds = 10.0;

bool IdleButtonShown() {
    const Game_panel* hud = Game_panel::Instance();
    const Button* button = hud ? hud->idleButton.Get() : nullptr;
    return button && button->gameObject().activeInHierarchy();
}
}  // namespace

void ScriptedPlayer::StartIdleRound() {
    if (InRound() || Time::unscaledTime() < nextIdleRound || !MainCanvasRef::instance()) return;
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsNormalPlay() || FrontShownPopup() ||
        !UnlockPop::IsUnlock(UnlockContentType::IdleGift) || !IdleButtonShown())
        return;
    // Only when there is gold to claim: the clock has started (the panel starts it) and has run.
    if (Data::pbData.newUserInfo.idlestartTime != 0 &&
        IdleRewardPanel::GoldRewardAmount(IdleRewardPanel::IdleTime()) <= 0) {
        nextIdleRound = Time::unscaledTime() + IdleRetrySeconds;
        return;
    }
    nextIdleRound = Time::unscaledTime() + IdleRetrySeconds;
    idleRound = StartCoroutine(PlayIdle());
}

Routine ScriptedPlayer::PlayIdle() {
    if (!TapShown(IdleButtonPath)) co_return;
    co_await WaitForSecondsRealtime(LookSeconds);
    if (!PopupShown("idleRewardPanel")) co_return;
    const TimeSpan away = IdleRewardPanel::IdleTime();
    const int64_t before = Data::pbData.newUserInfo.gold;
    // Nothing to pay yet (a claim moments ago, or a clock behind the last claim): the panel goes again and the
    // round comes back later.
    if (IdleRewardPanel::GoldRewardAmount(away) <= 0 || !TapShown(ReceivePath)) {
        TapShown(ClosePath);
        co_return;
    }
    nextIdleRound = Time::unscaledTime() + IdleRoundSeconds;
    PlayLog::Event(Formatter::Format("idle reward claimed: +{0:N0} gold for {1:00}:{2:00}:{3:00} worked",
                                     {Data::pbData.newUserInfo.gold - before, away.Hours(), away.Minutes(),
                                      away.Seconds()}));
    co_await WaitForSecondsRealtime(LookSeconds);
    if (PopupShown("idleRewardPanel")) TapShown(ClosePath);
    // The paid gold shows a moment over everything and closes on its own; the round ends with it.
    const double shownSince = Time::unscaledTime();
    co_await WaitUntil([shownSince] {
        const Reward_instance_panel* rewards = Reward_instance_panel::Instance();
        return !(rewards && rewards->gameObject().activeInHierarchy()) ||
               Time::unscaledTime() - shownSince > RewardsWaitSeconds;
    });
}
