#pragma once
#include "engine/core/Singletone.h"

// The pass pop-up: its refresh and alarm actions are registered once at scene start.
class PassPopup final : public Singletone<PassPopup> {
public:
    int initializeCount = 0;

    void InitializeAction() { ++initializeCount; }
    void CheckAlarm() {}
};
