#pragma once
#include <string>

#include "data/Data.h"
#include "engine/core/Behaviour.h"
#include "engine/time/DateTime.h"

// The countdown of a timed package offer on the HUD. Until the shop builds its widgets this one keeps the last time
// it was shown and marks the offer expired (state 2 of packagePopList) when the time reaches zero.
class PackageTimeButton : public Behaviour {
public:
    TimeSpan shown;
    int updates = 0;

    void UpdateTime(TimeSpan remaining) {
        shown = remaining;
        ++updates;
        auto& states = Data::pbData.newUserInfo.packagePopList;
        if (remaining.Ticks() <= 0 && PackageIndex() < static_cast<int>(states.size())) states[PackageIndex()] = 2;
    }

protected:
    virtual int PackageIndex() const = 0;
};
