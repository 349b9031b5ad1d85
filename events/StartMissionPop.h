#pragma once
#include <cstdint>

#include "data/StartMissionProgress.h"
#include "engine/core/Singletone.h"

// The starting missions; this stand-in keeps the last progress it was given. While it lives it is the target of
// the adders' mission progress (gold spent).
class StartMissionPop final : public Singletone<StartMissionPop>, public StartMissionProgress {
public:
    int lastIndex = -1;
    int64_t total = 0;

    void AddMissionProgress(int index, int64_t value) override {
        lastIndex = index;
        total += value;
    }

    void Awake() override { StartMissionProgress::Install(this); }
    void OnDestroy() override {
        if (StartMissionProgress::Installed() == this) StartMissionProgress::Install(nullptr);
    }
};
