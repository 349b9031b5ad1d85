#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Singletone.h"

// The pass pop-up: its refresh and alarm actions are registered once at scene start, and its alarm check lights
// the HUD's pass dot and the pass alarms. One tab per pass; the step lists are one row per step of a track.
class PassPopup final : public Singletone<PassPopup> {
public:
    std::vector<ObjectRef<GameObject>> tapButtonList;
    std::vector<ObjectRef<GameObject>> stepListFree;
    std::vector<ObjectRef<GameObject>> stepListPremium;
    int initializeCount = 0;
    bool isInitializeAction = false;
    // The redraw of the shown pass after progress changes; empty until the pop-up is first shown.
    static inline std::function<void()> RefreshAction;
    // The pass alarm check that the attendance check runs each minute; each pass pop-up adds its own once.
    static inline std::function<void()> CheckAlarmAction;

    // Once per pop-up: adds its alarm check to CheckAlarmAction and runs the action.
    void InitializeAction() {
        ++initializeCount;
        if (isInitializeAction) return;
        const ObjectRef<PassPopup> self(this);
        CheckAlarmAction = [before = std::move(CheckAlarmAction), self] {
            if (before) before();
            if (PassPopup* popup = self.Get()) popup->CheckAlarm();
        };
        CheckAlarmAction();
        isInitializeAction = true;
    }
    // While the pass is open: hides the HUD's pass dot, then for each pass with a free or a premium step reached
    // and not claimed shows the dot and adds Pass1 + the pass index, once per track.
    void CheckAlarm();
};
