// The scripted player's pass round: once a pass step is reached and unclaimed, opens the pass from the HUD and
// claims each such pass's rewards with its claim-all button, printing the steps and the pay.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Time.h"
#include "guide/UnlockPop.h"
#include "shop/PassPopup.h"
#include "shop/PassQuestFunction.h"
#include "ui/MainCanvasRef.h"
#include "ui/Popups.h"
#include "ui/Reward_instance_panel.h"

namespace {
using Pass = PassQuestFunction;

// The steps of a pass whose reward waits for its claim, on either track.
int PendingSteps(int pass) {
    // Steps count from 1, and both tracks add up: a step pending on the free and the premium track
    // counts as 2, so the result is a number of rewards rather than of steps.
    int steps = 0;
    for (int step = 1; step <= Pass::StepCount; ++step)
        steps += (Pass::GetFreeState(pass, step) == Pass::PassListState::PENDING) +
                 (Pass::GetPremiumState(pass, step) == Pass::PassListState::PENDING);
    return steps;
}

// Stops at the first pass with a pending reward, as the round only needs to know whether opening
// the screen is worthwhile.
bool AnyPending() {
    for (int pass = 0; pass < Pass::PassCount; ++pass)
        if (PendingSteps(pass) > 0) return true;
    return false;
}

std::string Path(const std::string& control) {
    return std::string(PassPopup::Name) + "/backgroundImage/" + control;
}

const std::vector<ScriptedPlayer::Closer> PassScreens = {{PassPopup::Name, "passPopup/backgroundImage/closeButton"}};

bool RewardsShown() {
    const Reward_instance_panel* rewards = Reward_instance_panel::Instance();
    return rewards && rewards->gameObject().activeInHierarchy();
}
}  // namespace

void ScriptedPlayer::StartPassRound() {
    if (InRound() || Time::unscaledTime() < nextPassRound) return;
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsNormalPlay() || FrontShownPopup() || !MainCanvasRef::instance() ||
        !UnlockPop::IsUnlock(UnlockContentType::Pass))
        return;
    // Set before the pending check, so the scan over the passes runs once per interval even when
    // nothing waits. The refusals above leave the time alone and are tried again on the next call.
    nextPassRound = Time::unscaledTime() + PassRoundSeconds;
    if (!AnyPending()) return;
    passRound = StartCoroutine(ClaimPasses());
}

Routine ScriptedPlayer::ClaimPasses() {
    const auto look = [] { return WaitForSecondsRealtime(LookSeconds); };
    if (!TapShown("passButton")) co_return;
    co_await look();
    // The pop-up is checked before each pass, so the loop ends if the screen closes during a wait.
    for (int pass = 0; pass < Pass::PassCount && PopupShown(PassPopup::Name); ++pass) {
        // Counted before the claim, because claiming changes the very states that are counted.
        const int steps = PendingSteps(pass);
        if (steps == 0) continue;
        if (!TapShown(Path("tap" + std::to_string(pass)))) continue;
        co_await look();
        // A full copy and not a reference, since the pay is worked out by comparing the save
        // before and after the tap.
        const NewUserInfo before = Data::pbData.newUserInfo;
        if (!TapShown(Path("receiveAllButton"))) continue;
        // The log counts passes from 1 while the tabs count from 0: the tab named tap0 is printed
        // as pass 1.
        PlayLog::Event("pass " + std::to_string(pass + 1) + ": claimed " + std::to_string(steps) + " rewards, " +
                       PayBetween(before, Data::pbData.newUserInfo));
        // The reward panel has to be gone before the next pass's tab is tapped.
        co_await WaitWhile(RewardsShown);
        co_await look();
    }
    co_await CloseScreens(PassScreens);
}
