/*
 * Gives a buried item its reward and plays its exit once dug. SetItemIndex prepares it,
 * StartDigAnimation launches it, and Update moves it until it hides itself.
 */
#include "minigames/DiggingObject.h"

#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"

void DiggingObject::SetItemIndex() {
    const bool shovel = Data::pbData.newUserInfo.digCount < ShovelBelow;
    // The drawn position is cast to RewardList, so both weight lists must follow the enum's
    // values. Each list adds up to 100: with 5 digs held, Dig has a weight of 25, with 6 only 5.
    ItemIndex = static_cast<RewardList>(GameManager::GetChance(shovel ? chanceListShovel : chanceListNormal, false));
    if (Image* image = itemImage.Get(); image && !itemSpriteList.empty())
        image->sprite = itemSpriteList[Random::Range(0, static_cast<int>(itemSpriteList.size()))];
    if (SkeletonAnimator* dug = skeleton.Get()) dug->gameObject().SetActive(false);
    rising = false;
}

void DiggingObject::StartDigAnimation() {
    if (SkeletonAnimator* dug = skeleton.Get()) {
        dug->gameObject().SetActive(true);
        dug->SetAnimation(0, "start", false);
        dug->AddAnimation(0, "moving", true, 0);
    }
    rising = true;
    speed = RiseSpeed;
}

// Starting at 450 and losing 150 a second, the item rises for about 3 seconds and 675 units.
// rising stays set after it hides, until OnEnable or SetItemIndex clears it.
void DiggingObject::Update() {
    if (!rising) return;
    RectTransform& rect = RectTransform::Of(gameObject());
    rect.anchoredPosition.y += speed * Time::deltaTime();
    speed -= RiseSlowdown * Time::deltaTime();
    if (speed > 0) return;
    if (SkeletonAnimator* dug = skeleton.Get()) dug->gameObject().SetActive(false);
    gameObject().SetActive(false);
}
