/*
 * Draws one mate slot and forwards its taps to the mate screen. The panel sets the lock state with
 * Lock or Unlock and the content with ChangeMate, which also refreshes the buddy effect. Lock
 * state is kept in the lock box's active flag, not in a field, so the order of these calls affects
 * what is shown.
 */
#include "growth/MatePreview.h"

#include <cstddef>
#include <string>

#include "data/DBManager.h"
#include "data/Data.h"
#include "growth/CurrentParty.h"
#include "growth/GrowthUi.h"
#include "growth/MatePanel.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
constexpr int FullRelationship = 10;

void SetShown(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void SetShown(const ObjectRef<Image>& image, bool on) {
    if (Image* live = image.Get()) live->gameObject().SetActive(on);
}
}  // namespace

// A negative index empties the slot: picture off, select mark on, blank grade. Otherwise the
// mate's picture and grade are drawn.
void MatePreview::ChangeMate(int index) {
    unitIndex = index;
    if (index < 0) {
        SetShown(mateImage, false);
        SetShown(selectButtonImage.Get(), true);
        // The alarm marks a slot that is open but empty, so the lock state has to be current
        // before this runs.
        SetShown(alarmSpine.Get(), !IsLocked());
        if (Image* grade = gradeImage.Get()) grade->sprite = "empty_grade";
    } else {
        const DBManager* db = DBManager::Instance();
        // Without a database, or with an id past its list, the grade falls back to 0.
        const int gradeIndex = db && static_cast<std::size_t>(index) < db->mateDataList.size()
                                   ? db->mateDataList[static_cast<std::size_t>(index)].gradeIndex
                                   : 0;
        if (Image* grade = gradeImage.Get()) grade->sprite = ItemSprites::Grade(gradeIndex);
        if (Image* picture = mateImage.Get()) picture->sprite = ItemSprites::Mate(index);
        SetShown(mateImage, true);
        SetShown(selectButtonImage.Get(), false);
        SetShown(alarmSpine.Get(), false);
    }
    if (Button* unequip = unequipButton.Get()) unequip->gameObject().SetActive(index >= 0);
    SetBuddyEffectSpine();
}

void MatePreview::Lock() {
    if (TextMeshPro_OutlineObject* text = unlockLevelText.Get()) {
        text->gameObject().SetActive(true);
        text->SetText(GrowthUi::Tr("Puppy must be worn."));
    }
    SetShown(lockBox.Get(), true);
    SetShown(lockImage.Get(), true);
    SetShown(gradeImage, false);
    SetShown(mateImage, false);
    SetShown(alarmSpine.Get(), false);
}

void MatePreview::Lock(int chapter, int stage) {
    currentChapter = chapter;
    currentStage = stage;
    if (TextMeshPro_OutlineObject* text = unlockLevelText.Get()) {
        text->gameObject().SetActive(true);
        text->SetText(GrowthUi::OpenStageText(chapter, stage));
    }
    SetShown(lockBox.Get(), true);
    SetShown(lockImage.Get(), true);
    SetShown(alarmSpine.Get(), false);
    SetShown(gradeImage, false);
    SetShown(mateImage, false);
}

// Turns the mate picture on even when the slot is empty, so ChangeMate has to follow to hide it
// again.
void MatePreview::Unlock() {
    SetShown(lockBox.Get(), false);
    if (Button* button = selectButton.Get()) button->gameObject().SetActive(true);
    SetShown(gradeImage, true);
    SetShown(mateImage, true);
}

// A slot without a lock box counts as unlocked.
bool MatePreview::IsLocked() const {
    const GameObject* box = lockBox.Get();
    return box && box->activeSelf();
}

// A locked slot ignores both values, so a mark that is already on stays on.
void MatePreview::SelectMode(bool check) {
    if (IsLocked()) return;
    SetShown(selectImage.Get(), check);
}

// Mate 4 in slot 1 is a buddy just when the puppy at party position 1 is also 4.
bool MatePreview::IsBuddy() const {
    return unitIndex >= 0 && unitIndex == CurrentParty::PuppyAt(static_cast<std::size_t>(slotIndex));
}

bool MatePreview::IsBuddyFullLev() const {
    const auto& owned = Data::pbData.userMateList;
    return unitIndex >= 0 && static_cast<std::size_t>(unitIndex) < owned.size() &&
           owned[static_cast<std::size_t>(unitIndex)].relationShipLevel == FullRelationship;
}

void MatePreview::SetBuddyEffectSpine() {
    const bool buddy = IsBuddy();
    for (auto& effect : buddyEffectSpines) SetShown(effect.Get(), buddy);
    // The loop has switched both effects on for a buddy; the second goes off again below level 10.
    if (buddy && !IsBuddyFullLev() && buddyEffectSpines.size() > 1) SetShown(buddyEffectSpines[1].Get(), false);
}

void MatePreview::OnClickMateButton() {
    if (MatePanel* mates = MatePanel::Instance()) mates->OnClickPreview(slotIndex);
}

// Sends -1 in place of a slot number, as the grid cell's equip button does.
void MatePreview::OnClickUnequipButton() {
    if (MatePanel* mates = MatePanel::Instance()) mates->OnClickEquipButton(unitIndex, -1);
}
