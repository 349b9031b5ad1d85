/*
 * Builds the credits pop-up and pays out its thank-you gift. The saved flag SpecialThanks decides
 * whether the gift can still be taken: Initialize copies it onto the button and its cover, and
 * GetReward sets it, saves and refreshes both. Template must run first, because it fills the two
 * references that Initialize works on.
 */
#include "social/CreditPop.h"

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "engine/core/GameObject.h"
#include "growth/GrowthUi.h"
#include "ui/PopupRegistry.h"
#include "ui/Reward_instance_panel.h"
#include "ui/UiLayout.h"

namespace {
[[maybe_unused]] const bool registered = PopupRegistry::Register(CreditPop::PopupName, CreditPop::Template);

// The credits text.
constexpr const char* CreditLines = "Made by the Puppy Idle team. Thank you for playing!";
}  // namespace

void CreditPop::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = PopupName;
    CreditPop& pop = root.AddComponent<CreditPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& frame = Picture("panel", root, "popup_box", "CreditPop.panel").gameObject();
    Label("title", frame, "CreditPop.title", "Credits");
    TapButton("closeButton", frame, "close_button", "CreditPop.closeButton",
              On(pop, [](CreditPop& live) { live._OnClickClose(); }));
    Label("lines", frame, "CreditPop.lines", CreditLines);
    Button& thanks = TapButton("meatButton", frame, "credit_thanks_button", "CreditPop.meatButton",
                               On(pop, [](CreditPop& live) { live._OnClickThanks(); }));
    Label("text", thanks.gameObject(), "CreditPop.meatText", "Thank you!");
    pop.meatButton = &thanks;
    // Over the button, so a used thank-you takes no tap.
    pop.meatCover = &Picture("meatCover", frame, "credit_thanks_cover", "CreditPop.meatButton").gameObject();
    // Runs last, once meatButton and meatCover are assigned; Initialize skips an unset reference
    // without a word, so an earlier call would leave the cover in its built state.
    pop.Initialize();
}

void CreditPop::OnEnable() {
    // Enabling in any other state leaves the widgets as they were last set.
    if (state == PopupState::Show) Initialize();
}

void CreditPop::Initialize() {
    const bool taken = Data::pbData.newUserInfo.SpecialThanks;
    if (Button* button = meatButton.Get()) button->interactable = !taken;
    if (GameObject* cover = meatCover.Get()) cover->SetActive(taken);
}

void CreditPop::_OnClickThanks() {
    GetReward();
}

void CreditPop::GetReward() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    // A second press in the same frame, or a press past a missing cover, grants nothing more.
    if (user.SpecialThanks) return;
    user.GetDiamond(ThanksDiamonds);
    QuorServer::GetItemLog(ItemInfoType::Meat, ThanksDiamonds, ItemRoute::Credit, std::nullopt);
    // Set before SaveLocal so that one save holds both the diamonds and the flag; saved without
    // it, the gift could be taken again after a restart.
    user.SpecialThanks = true;
    // Display comes after the credit, so without a panel instance the diamonds still count.
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance())
        rewards->InitializePanel({ItemObjectInfo(MeatItemType, -1, 0, 0, ThanksDiamonds, false, std::nullopt)});
    Data::SaveLocal();
    Initialize();
}

void CreditPop::_OnClickClose() {
    Hide();
}
