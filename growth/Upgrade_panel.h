#pragma once
#include <deque>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;
class Upgrade_object;
class UpgradeBoxFx;
class UpgradeFx;

// The home view of the bottom menu: the seven gold-upgrade rows and the step selector (1, 5, 10, 50 or 100 levels
// a purchase, kept in the save), with the pools of the rows' effects. It takes half the main canvas's height.
class Upgrade_panel final : public UiBehaviour {
public:
    static constexpr int StepCount = 5;

    ObjectRef<GameObject> parent;
    ObjectRef<GameObject> boxParent;
    std::vector<ObjectRef<Upgrade_object>> upgradeObject;
    std::deque<ObjectRef<UpgradeFx>> upgradeFxSpineQueue;
    std::deque<ObjectRef<UpgradeBoxFx>> upgradeBoxFxSpineQueue;
    // Points the first-play tutorial shows.
    ObjectRef<GameObject> burrowStrikeTarget;
    ObjectRef<GameObject> atkTutoTarget;
    ObjectRef<GameObject> hpTutoTarget;
    ObjectRef<ScrollRect> scrollbar;
    ObjectRef<RectTransform> panelRect;
    ObjectRef<GameObject> skillpanel;
    ObjectRef<GameObject> skillpanelParent;
    // The main canvas's height seen last.
    float screensize = 0.0f;
    std::vector<ObjectRef<Button>> uu_buttons;
    // [0] not selected, [1] selected.
    std::vector<std::string> uu_onoff = {"uu_button_off", "uu_button_on"};

    static Upgrade_panel* Instance() { return instance.Get(); }
    // Builds the rows, the selector and the effect parents into the home view (its scroll list's content holds the
    // rows).
    static void Build(GameObject& home, GameObject& content);

    void Initialize_upgrade_panel();
    void InitializeUpgradeCost();
    // idx 0 to 4 selects a step and saves it; -1 restores the saved one.
    void _OnClickUUBtn(int idx);
    void ChangeUpUnit(int idx);
    void ChangeSelectBtn(int idx);

    UpgradeFx& GetUpgradeFx();
    UpgradeBoxFx& GetUpgradeBoxFx();
    void EnqueueUpgradeFx(UpgradeFx& upgradeFx);
    void EnqueueUpgradeBoxFx(UpgradeBoxFx& upgradeBoxFx);
    void CreateUpgradeFx();
    void CreateUpgradeBoxFx();

    // Puts skillpanel back under skillpanelParent.
    void ReturnSkillPanel();

    void Start() override;
    void Update() override;

protected:
    void OnAttach() override {
        UiBehaviour::OnAttach();
        instance = this;
    }

private:
    static inline ObjectRef<Upgrade_panel> instance;
};
