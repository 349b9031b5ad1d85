#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "shop/PassList.h"
#include "shop/PassStepObject.h"
#include "ui/Popups.h"

struct StoreProduct;

// The pass pop-up: one tab per pass, each with 30 step markers and a free and a premium reward row per step, the
// current step, a claim-all button and, until bought, the offer of the premium track. It also drives the HUD's pass
// alarm, which the attendance check runs once a minute through CheckAlarmAction.
class PassPopup final : public Popups {
public:
    static constexpr int SortOrder = 50;
    static constexpr const char* Name = "passPopup";

    std::vector<ObjectRef<Button>> tapButtonList;
    // Selected image first, the others second.
    std::vector<std::string> tapSpriteList = {"pass_tab_on", "pass_tab_off"};
    std::vector<ObjectRef<GameObject>> passBodyList;
    int currentTap = 0;
    std::vector<ObjectRef<PassList>> stepListFree;
    std::vector<ObjectRef<PassList>> stepListPremium;
    std::vector<ObjectRef<PassStepObject>> stepIconList;
    std::vector<ObjectRef<PassList>> stageStepListFree;
    std::vector<ObjectRef<PassList>> stageStepListPremium;
    std::vector<ObjectRef<PassStepObject>> stageStepIconList;
    std::vector<ObjectRef<PassList>> killStepListFree;
    std::vector<ObjectRef<PassList>> killStepListPremium;
    std::vector<ObjectRef<PassStepObject>> killStepIconList;
    std::vector<ObjectRef<GameObject>> premiumPanelList;
    std::vector<ObjectRef<Button>> iapButtonList;
    std::vector<ObjectRef<RichText>> premiumCostTxtList;
    ObjectRef<RichText> stepText;
    ObjectRef<Button> receiveAllButton;
    // Something to claim first, nothing second.
    std::vector<std::string> buttonSpriteList = {"pass_receive_on", "pass_receive_off"};
    // The language pictures: English, Korean, Traditional Chinese.
    std::vector<std::string> Icon7TimesList = {"icon_7times_en", "icon_7times_ko", "icon_7times_tw"};
    std::vector<ObjectRef<Image>> Icon7TimesImageList;

    // The redraw of the shown pass after progress changes; empty until the pop-up is first shown.
    static inline std::function<void()> RefreshAction;
    // The pass alarm check (and redraw) that the attendance check runs each minute; each pop-up adds its own once.
    static inline std::function<void()> CheckAlarmAction;
    bool isInitializeAction = false;
    int initializeCount = 0;

    static void Template(GameObject& root);
    // The live pop-up, created hidden by the registry on first use.
    static PassPopup* inst();

    void _OnClickPanelOn();
    void _OnClickPanelOff();
    void _OnClickTap(int index);
    // Redraws the shown pass; nothing while the pop-up is not on screen.
    void Refresh();
    // While the pass is open: hides the HUD's pass dot, then for each pass with a reached and unclaimed reward
    // shows the dot and adds Pass1 + the pass index, once per track.
    void CheckAlarm();
    // Once per pop-up at game start: adds its alarm check and redraw to CheckAlarmAction and runs the action.
    void InitializeAction();
    void OnClickReceiveAll();
    // The store button of pass index: the purchase's grant makes the pass premium.
    void _OnClickBuyPremium(int index);
    // The store button's completion and failure, handed to the purchase pipeline.
    void _SuccessBuy(const StoreProduct& product);
    void _FailBuy(const StoreProduct& product, const std::string& reason);

    bool IsOnScreen() const;
    void OnAttach() override;
    // Each opening: the steps of a fresh look at the pop-up.
    void Show(int sortOrder) override;

private:
    std::vector<ObjectRef<PassList>>& FreeRows(int tab);
    std::vector<ObjectRef<PassList>>& PremiumRows(int tab);
    std::vector<ObjectRef<PassStepObject>>& Markers(int tab);
};
