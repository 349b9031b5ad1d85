#pragma once
#include <string>
#include <vector>

#include "data/dev/TesterPurchaseInfo.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "ui/Popups.h"

// The testers' cheat panel, opened from the settings pop-up: gold and diamonds, a jump to any stage, the stage
// boss at once, and the tester purchase log of the signed-in user.
class GameCheat final : public Popups {
public:
    ObjectRef<Dropdown> chapterDropdown;
    ObjectRef<Dropdown> stageDropdown;
    ObjectRef<Text> purchaseText;

    // The tester purchase log of every user on this device.
    static inline std::vector<TesterPurchaseInfo> list;

    static constexpr int ChapterCount = 51;
    static constexpr int StageCount = 11;
    static constexpr int PopupSortOrder = 50;

    static void Template(GameObject& root);

    // The flavor's developer access key; empty unless a setting names one.
    static std::string thisversion();
    // The server setting "cheatKey" names this build's access key, and there is one.
    static bool IsTester();

    void Start() override;
    void OnEnable() override;

    // Index 0, 1, 2: a million, ten million, a hundred million gold; any other index nothing.
    void _OnClickAddMoney(int idx);
    // Index 0, 1, 2: ten thousand, a hundred thousand, a million diamonds; any other index nothing.
    void _OnClickAddDia(int idx);
    void _OnClickStageBoss();
    // The stage chosen in the two lists, restarted.
    void _OnClickMoveStage();
    void ShowPurchaseList();

    static void ResetForTests() { list.clear(); }
};
