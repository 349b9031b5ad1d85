#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

// One stat row of the profile: spends the unspent stat points on one of the five stats. A press spends one at
// once; held, it spends another 0.3 s later and then one every 0.1 s, until released or out of points. The
// release recalculates the party and saves.
class ProfileUpgradeObject final : public UiBehaviour {
public:
    static constexpr float UPGRADE_INTERVAL_MAX = 0.3f;
    static constexpr float UPGRADE_INTERVAL_MIN = 0.1f;
    static constexpr float UPGRADE_INTERVAL_GAP = 0.2f;
    static constexpr int SlotCount = 5;
    static constexpr const char* ArrowText = "<color=#f3b6b3>></color><color=#ef8280>></color><color=#ea3e3c>></color>";

    ObjectRef<TextMeshPro_OutlineObject> nameText;
    ObjectRef<TextMeshPro_OutlineObject> beforeText;
    ObjectRef<TextMeshPro_OutlineObject> afterText;
    ObjectRef<Button> upgradeButton;
    // 0 usable, 1 unusable.
    std::vector<std::string> buttonSprites = {"profile_stat_button_on", "profile_stat_button_off"};
    ObjectRef<TextMeshPro_OutlineObject> buttonText;
    ObjectRef<TextMeshPro_OutlineObject> arrowText;
    int slotIndex = 0;
    float upgradeInterval = UPGRADE_INTERVAL_MAX;
    bool isClickUpgrade = false;
    float upgradeTime = 0.0f;

    // A row for slot under parent with its widgets; its button spends on press and hold only.
    static ProfileUpgradeObject& Create(GameObject& parent, int slot);

    void InitObject();
    void PointerDownUpgrade();
    void PointerUpUpgrade();
    // True when a point was spent.
    bool Upgrade();
    // A single-click spend: no usability test, no party recalculation.
    void OnClickUpgradeButton();

    // The row's stat level in the save.
    int Level() const;
    // The level past which slots 3 and 4 take no point; slots 0 to 2 have none (-1).
    int Cap() const;

    void Update() override;

private:
    void AddLevel();
    void EndHold();
};
