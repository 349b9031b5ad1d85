/*
 * Shows one mate beside its puppy and keeps the chosen mate in the user's data. ChangeMate stores
 * the new index, saves it when asked, then hides the object or restarts its idle animation.
 * SetBuddyEffectSpine reads the stored index to pick the effect's skin, so it has to run after
 * ChangeMate to match the new mate.
 */
#include "battle/Mate.h"

#include <cstddef>

#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"

namespace {
SkeletonAnimator* FirstChildAnimator(GameObject& object) {
    return object.childCount() > 0 ? object.GetChild(0)->GetComponent<SkeletonAnimator>() : nullptr;
}
}  // namespace

// Fills just the references that are still unset, so ones assigned beforehand stay and ChangeMate
// can call it again at no risk of replacing them.
void Mate::Awake() {
    if (!skeleton) skeleton = GetComponent<SkeletonAnimator>();
    if (!buddyEffectSpine) buddyEffectSpine = FirstChildAnimator(gameObject());
}

void Mate::ChangeMate(int index, bool isSave) {
    unitIndex = index;
    // Saving comes before the test for a negative index, so emptying a slot is recorded too. PvP
    // mates leave the user's data alone.
    if (!isPvpPlayer && isSave) {
        auto& user = Data::pbData.newUserInfo;
        const DBManager* db = DBManager::Instance();
        const int id = db ? db->GetReverseConvertUnitIndex(index) : index;
        // A negative slotIndex turns into a huge unsigned value here and fails both size checks
        // below.
        const auto slot = static_cast<std::size_t>(slotIndex);
        if (user.currentPresetIndex >= 0 &&
            static_cast<std::size_t>(user.currentPresetIndex) < user.presetInfoList.size()) {
            auto& list = user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)].mateIndexList;
            if (slot < list.size()) list[slot] = id;
        }
        if (slot < user.supportMateIndexList.size()) user.supportMateIndexList[slot] = id;
    }
    if (index < 0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    Awake();
    if (SkeletonAnimator* animator = skeleton.Get()) {
        animator->SetSkeletonData("mate");
        animator->skin = "default";
        animator->ClearTracks();
        animator->SetAnimation(0, "idle", true);
    }
}

void Mate::SetMateSpineAnimation(const std::string& name, bool isLoop) {
    SkeletonAnimator* animator = skeleton.Get();
    // Asking for the animation that already plays is ignored; otherwise repeated calls would keep
    // restarting it at its first frame.
    if (!gameObject().activeInHierarchy() || !animator || animator->CurrentAnimationName(0) == name) return;
    animator->SetAnimation(0, name, isLoop);
}

void Mate::SetBuddyEffectSpine(bool isBuddy) {
    if (!buddyEffectSpine) buddyEffectSpine = FirstChildAnimator(gameObject());
    SkeletonAnimator* effect = buddyEffectSpine.Get();
    if (!effect) return;
    if (!isBuddy) {
        effect->gameObject().SetActive(false);
        return;
    }
    int row = unitIndex;
    const Player* player = Player::Instance();
    const PlayerFrame* party = ownerParty ? ownerParty.Get() : player;
    // In the player's own party, while a friend is along and sub character 1 exists, the effect
    // follows that friend's unit rather than this mate's.
    if (!isPvpPlayer && player && party == player && player->isWithFriend && player->subCharacterArray[1]) {
        row = player->subCharacterArray[1]->friendUnitIndex;
    }
    const DBManager* db = DBManager::Instance();
    const bool known = db && row >= 0 && static_cast<std::size_t>(row) < db->mateDataList.size();
    effect->gameObject().SetActive(true);
    if (!effect->skeletonData()) effect->SetSkeletonData("buddy_effect");
    // Skins count from 1 while personality counts from 0: personality 2 picks skin "3". An index
    // outside the mate table falls back to skin "1".
    effect->skin = std::to_string(known ? db->mateDataList[static_cast<std::size_t>(row)].personality + 1 : 1);
    if (effect->CurrentAnimationName(0) != "buddy_1") effect->SetAnimation(0, "buddy_1", true);
}
