/*
 * Draws one reward row of a pass and handles the press that claims it. Setup stores the row's
 * identity and state and redraws it; _OnClick reads those stored fields, so a press acts on
 * whatever the last Setup left there. A successful claim ends by calling the pop-up's
 * RefreshAction, which leads back to Setup with the new state.
 */
#include "shop/PassList.h"

#include <vector>

#include "data/Data.h"
#include "data/ItemObjectInfo.h"
#include "engine/text/Formatter.h"
#include "shop/PassPopup.h"
#include "ui/ItemSprites.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"

namespace {
void Mark(const ObjectRef<GameObject>& mark, bool shown) {
    if (GameObject* object = mark.Get()) object->SetActive(shown);
}
}  // namespace

void PassList::Setup(int stepNumber, bool premium, int pass, PassQuestFunction::PassListState listState,
                     const PassQuestFunction::PassQuestInfo& passQuestInfo) {
    using State = PassQuestFunction::PassListState;
    step = stepNumber;
    isPremium = premium;
    tapIndex = pass;
    state = listState;
    premiumRewardType = passQuestInfo.premiumRewardType;
    premiumRewardValue = passQuestInfo.premiumRewardValue;
    rewardType = passQuestInfo.rewardType;
    rewardValue = passQuestInfo.rewardValue;
    // Both reward pairs are stored, but the picture and amount come from the one matching the
    // row's track.
    const int32_t type = isPremium ? premiumRewardType : rewardType;
    const int32_t value = isPremium ? premiumRewardValue : rewardValue;
    if (Image* image = rewardImage.Get()) image->sprite = ItemSprites::Goods(type);
    if (RichText* text = rewardText.Get()) text->text = Formatter::Format("+ {0:N0}", {static_cast<int64_t>(value)});
    // The tests exclude each other, so at most one mark shows; for NONE all four are hidden.
    Mark(pendingGo, state == State::PENDING);
    Mark(lockGo, state == State::LOCK);
    Mark(completeGo, state == State::COMPLETE);
    Mark(yetGo, state == State::YET);
}

void PassList::_OnClick() {
    if (state != PassQuestFunction::PassListState::PENDING) return;
    const std::vector<PassQuestFunction::Paid> paid = PassQuestFunction::Claim(tapIndex, step, isPremium);
    // An empty result means nothing was paid, so no panel opens and nothing is saved.
    if (paid.empty()) return;
    if (Reward_instance_panel* rewards = Reward_instance_panel::Instance())
        rewards->InitializePanel({ItemObjectInfo(paid[0].first, -1, 0, 0, paid[0].second, false, std::nullopt)});
    Data::SaveLocal();
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    if (PassPopup::RefreshAction) PassPopup::RefreshAction();
    if (PassPopup::CheckAlarmAction) PassPopup::CheckAlarmAction();
}
