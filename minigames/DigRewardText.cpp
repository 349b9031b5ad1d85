/*
 * Shows one dig reward as a picture and a number that drift upwards and then hide. SetReward fills
 * the text and restarts the timer but neither places nor activates the object, so that is left to
 * its user.
 */
#include "minigames/DigRewardText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

std::string DigRewardText::SpriteOf(DiggingObject::RewardList index) const {
    using Kind = DiggingObject::RewardList;
    switch (index) {
        case Kind::Bone: return boneSprite;
        case Kind::Meat: return "goods_1";
        case Kind::Dig: return "goods_2";
        case Kind::SummonPuppy: return "summon_ticket_0";
        case Kind::SummonEquipment: return "summon_ticket_2";
        case Kind::SummonSkill: return "summon_ticket_3";
        case Kind::None: break;
    }
    // None and numbers outside the enum end here, so an odd index still gets a picture.
    return boneSprite;
}

void DigRewardText::SetReward(int index, int value) {
    if (Image* image = rewardImage.Get()) {
        image->sprite = SpriteOf(static_cast<DiggingObject::RewardList>(index));
        image->SetNativeSize();
    }
    if (TextMeshPro_OutlineObject* text = rewardText.Get()) text->SetText(std::to_string(value));
    timer = ShowSeconds;
}

void DigRewardText::Update() {
    // At 150 units a second for two seconds the text climbs about 300 units.
    RectTransform::Of(gameObject()).anchoredPosition.y += RiseSpeed * Time::deltaTime();
    timer -= Time::deltaTime();
    if (timer <= 0) gameObject().SetActive(false);
}
