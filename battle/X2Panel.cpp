#include "battle/X2Panel.h"

#include "backend/ServerManager.h"
#include "battle/StageChanger.h"
#include "data/Data.h"
#include "engine/core/Object.h"
#include "events/StartMissionPop.h"
#include "shop/ADManager.h"
#include "ui/Game_panel.h"

void X2Panel::OnClickX2() {
    if (Data::pbData.newUserInfo.isPuppyclub || IsPeriod()) {
        ChangeSpeed();
        return;
    }
    std::vector<X2Panel*> offers = Object::FindObjectsOfType<X2Panel>();
    if (!offers.empty()) offers.back()->Show(50);
}

void X2Panel::_OnClickAd() {
    ADManager::rewardAction = [] { GrantPeriod(); };
    ADManager::ShowAd(X2SpeedAdType);
}

void X2Panel::GrantPeriod() {
    Data::pbData.newUserInfo.x2endtime =
        ServerManager::ServerTime().Ticks() + TimeSpan::FromMinutes(PeriodMinutes).Ticks();
    Data::SaveLocal();
    ChangeSpeed();
    std::vector<X2Panel*> offers = Object::FindObjectsOfType<X2Panel>();
    for (X2Panel* offer : offers) {
        if (offer->gameObject().activeSelf()) offer->Hide();
    }
}

void X2Panel::ChangeSpeed() {
    Game_panel::isX2 = !Game_panel::isX2;
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(X2MissionKind, 1);
}

bool X2Panel::IsPeriod() {
    return ServerManager::ServerTime().Ticks() < Data::pbData.newUserInfo.x2endtime;
}

void X2Panel::ChangeSpeedForce(float speed) {
    if (StageChanger* arbiter = StageChanger::inst()) arbiter->forcetimescale = speed;
}
