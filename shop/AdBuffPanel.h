#pragma once
#include "engine/core/Singletone.h"

// The advertisement-buff panel: the auto-buff check and the expiry of a slot.
class AdBuffPanel final : public Singletone<AdBuffPanel> {
public:
    int timeOuts = 0;

    // The auto-buff runs: bought for good, or the month bought has not ended at the server time.
    static bool CheckAutoBuff();
    // Slot index expired: its time is copied into the save, saved locally, and the dots rechecked.
    void BuffTimeOut(int index);
};
