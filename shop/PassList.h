#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"
#include "shop/PassQuestFunction.h"

// One reward row of a pass step, free or premium: the reward's picture and amount and the mark of its state. A
// press claims it while it is pending.
class PassList final : public UiBehaviour {
public:
    int step = 0;
    bool isPremium = false;
    int tapIndex = 0;
    PassQuestFunction::PassListState state = PassQuestFunction::PassListState::NONE;
    int32_t premiumRewardType = 0;
    int32_t premiumRewardValue = 0;
    int32_t rewardType = 0;
    int32_t rewardValue = 0;
    ObjectRef<Image> rewardImage;
    ObjectRef<RichText> rewardText;
    ObjectRef<GameObject> pendingGo;
    ObjectRef<GameObject> lockGo;
    ObjectRef<GameObject> completeGo;
    ObjectRef<GameObject> yetGo;

    void Setup(int step, bool isPremium, int tapIndex, PassQuestFunction::PassListState state,
               const PassQuestFunction::PassQuestInfo& passQuestInfo);
    void _OnClick();
};
