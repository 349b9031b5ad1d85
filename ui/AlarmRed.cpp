#include "ui/AlarmRed.h"

#include "ui/UIManager.h"

void AlarmRed::Check() {
    if (isChecking) return;
    CheckRoutine();
}

void AlarmRed::CheckRoutine() {
    isChecking = true;
    // The loading scene has no UI root: the lists and the flag stay as they were.
    if (!UIManager::Instance()) {
        isChecking = false;
        return;
    }
    alarmChange = true;
    isChecking = false;
}

void AlarmRed::ResetForTests() {
    isChecking = false;
    alarmChange = false;
}
