#pragma once
#include "backend/PvpPlayerStatInfo.h"
#include "battle/PlayerFrame.h"
#include "engine/core/ObjectRef.h"

// The rival party of the PvP race, rebuilt from the rival's published snapshot. Until the race is built it is
// only the party frame with the snapshot its skills read: slot ids, and skill levels by slot.
class PvpRivalPlayer final : public PlayerFrame {
public:
    PvpPlayerStatInfo pvpPlayerStatInfo;

    static PvpRivalPlayer* Instance() { return instance.Get(); }
    void Awake() override {
        PlayerFrame::Awake();
        passiveManager.isPvpPlayer = true;
        instance = this;
    }

private:
    static inline ObjectRef<PvpRivalPlayer> instance;
};
