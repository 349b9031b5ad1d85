#include "shop/PassPopup.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "shop/PassQuestFunction.h"
#include "ui/AlarmRed.h"
#include "ui/Game_panel.h"

namespace {
using State = PassQuestFunction::PassListState;

void ShowHudDot() {
    Game_panel* hud = Game_panel::Instance();
    if (!hud) return;
    if (Image* dot = hud->passAlarm.Get()) dot->gameObject().SetActive(true);
    if (SkeletonAnimator* skeleton = hud->passButtonSkelUI.Get()) skeleton->SetAnimation(0, "alarm_1", true);
}

// The first reached and unclaimed step of one track raises the pass's alarm.
template <typename StateOf>
void CheckTrack(int pass, std::size_t steps, StateOf stateOf) {
    for (std::size_t s = 1; s - 1 < steps; ++s) {
        if (stateOf(pass, static_cast<int>(s)) != State::PENDING) continue;
        ShowHudDot();
        AlarmRed::alarmRedList.push_back(static_cast<AlarmType>(static_cast<int>(AlarmType::Pass1) + pass));
        return;
    }
}
}  // namespace

void PassPopup::CheckAlarm() {
    if (!Game_panel::ValidPass(false)) return;
    if (Game_panel* hud = Game_panel::Instance()) {
        if (Image* dot = hud->passAlarm.Get()) dot->gameObject().SetActive(false);
    }
    for (std::size_t t = 0; t < tapButtonList.size(); ++t) {
        const int pass = static_cast<int>(t);
        CheckTrack(pass, stepListFree.size(), PassQuestFunction::GetFreeState);
        CheckTrack(pass, stepListPremium.size(), PassQuestFunction::GetPremiumState);
    }
}
