#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The developer panel: its switches are set by hand while the game runs under a debugger. load reads the live
// public record into nowJson; save writes editJson into the live record (targetuuid "1") or uploads it as the
// signed-in user's backend record (targetuuid = that user's id). Every frame it mirrors a few clocks of the
// record.
class DebugCtrl final : public Behaviour {
public:
    int load = 0;
    std::string nowJson;
    int save = 0;
    std::string editJson;
    std::string targetuuid;
    float playtimeForThisConnect = 0;
    float playtimeForThisDay = 0;
    std::string serverTime;
    std::string initTime;
    std::string userPackageTime;
    std::string userPackageMonthTime;
    std::string result;

    // The target that replaces the live record instead of uploading.
    static constexpr const char* LocalReplace = "1";
    static constexpr int CheckedMonsterRows = 100;
    static constexpr int CheckedStages = 10;

    void Update() override;

    void FirstPurchaseTest();
    void TestButton();
    void TestButton2();
    // One line per monster chapter row and stage: (stage factor + chapter factor) x 10.
    void CheckHp();

private:
    // False when the frame stops here (nothing mirrored).
    bool SaveEdited();
    void Mirror();
};
