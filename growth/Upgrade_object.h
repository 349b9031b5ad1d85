#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class TextMeshPro_OutlineObject;

// One gold-upgrade row: name, level, the value now and after the purchase, and the buy button with the purchase's
// cost. A press buys once; held, it buys again after 0.3 s and then ever faster. The party is recomputed and the
// save written once, when the press ends.
class Upgrade_object final : public UiBehaviour {
public:
    static constexpr float UPGRADE_INTERVAL_MAX = 0.3f;
    static constexpr float UPGRADE_INTERVAL_MIN = 0.075f;
    static constexpr float UPGRADE_INTERVAL_GAP = 0.2f;
    static constexpr int UpgradeCount = 7;

    ObjectRef<Image> upgradeImage;
    ObjectRef<TextMeshPro_OutlineObject> upgradeNameText;
    ObjectRef<TextMeshPro_OutlineObject> upgradeLevelText;
    ObjectRef<TextMeshPro_OutlineObject> upgradeBeforeValueText;
    ObjectRef<TextMeshPro_OutlineObject> upgradeAfterValueText;
    ObjectRef<TextMeshPro_OutlineObject> upgradeCostText;
    ObjectRef<Button> upgradeButton;
    ObjectRef<GameObject> coverImage;
    // 0 attack damage, 1 attack speed, 2 critical damage, 3 critical percent, 4 life, 5 attack damage plus, 6 life
    // plus; -1 until the panel sets it.
    int upgradeIndex = -1;
    int64_t upgrade_cost = 0;
    bool isClickUpgrade = false;
    float upgradeInterval = UPGRADE_INTERVAL_MAX;
    float upgradeTime = 0.0f;
    float upgradeIntervalDecrease = 0.0f;
    float upEffectTime = 0.0f;
    // Levels one purchase buys, shared by every row.
    static inline int upgradeUnit = 1;
    // Levels the current purchase covers: at most upgradeUnit, fewer where the cost list ends.
    int currentUpgradeLevel = 0;
    // [0] the button can buy, [1] it cannot.
    std::vector<std::string> upgradeButtonImageList = {"upgrade_button_on", "upgrade_button_off"};

    void PointerDownUpgrade();
    void PointerUpUpgrade();
    // One purchase; false (and the press ends) when the button cannot buy.
    bool Upgrade();

    void UpgradeObjectSetting();
    void CheckUpgradeCost();
    void SetUpgradeCost();
    void UpcostLoop(int upgrade_Level, const std::vector<int64_t>& list);

    float GetUpgradeValue(bool isGetAfterValue) const;
    int GetUpgradeLevel() const;
    std::string GetUpgradeName() const;
    bool IsAvailableUpgradeWithMaxlevel() const;
    // Feeds the current tutorial quest the level of its upgrade, once the quest index is within the quest table.
    void CheckQuestLevel();

    // The level cap of the upgrade (the table store's), 0 for an index outside 0 to 6.
    int GetMaxLevel() const;
    // The value v(level) of the upgrade as the party adds it, and its text as the row shows it.
    float ValueAt(int level) const;
    std::string ValueText(float value) const;

    void Update() override;

private:
    const std::vector<int64_t>* CostList() const;
    void AddLevels(int32_t levels);
};
