#pragma once
#include "ui/Popups.h"

// The x2 speed offer: a rewarded advertisement buys five minutes of the forced speed 1.5 in the stage; the
// subscription grants it without a period. The x2 switch itself lives only while the app runs.
class X2Panel final : public Popups {
public:
    // The rewarded-advertisement type of the offer.
    static constexpr int X2SpeedAdType = 30;
    static constexpr int PeriodMinutes = 5;
    // The starting-mission kind that counts x2 switches.
    static constexpr int X2MissionKind = 15;

    // The offer box: its text, the advertisement button and the close button; built inactive.
    static void Template(GameObject& root);

    static void OnClickX2();
    void _OnClickAd();
    static void ChangeSpeed();
    static bool IsPeriod();
    static void ChangeSpeedForce(float speed);
    // What the advertisement pays: the period from now, a local save, the switch flipped, the pop-up hidden.
    static void GrantPeriod();
};
