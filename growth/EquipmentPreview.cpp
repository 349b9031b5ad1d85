/*
 * Shows one equipment slot with its item, its lock state and its selection mark, and passes clicks
 * on to Library_panel. ChangeEquipment stores the item and its type, which the unequip click later
 * sends along. There is no separate lock flag: the active state of lockBox is the lock state, set
 * by both Lock overloads and Unlock and read through IsLocked.
 */
#include "growth/EquipmentPreview.h"

#include <cstddef>

#include "data/DBManager.h"
#include "growth/GrowthUi.h"
#include "growth/Library_panel.h"
#include "ui/AlarmRed.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
// Grade of the item at a list position. A missing database, a position outside the list or another
// type gives 0.
int GradeOf(EQUIPMENT_TYPE type, int index) {
    const DBManager* db = DBManager::Instance();
    if (!db || index < 0) return 0;
    const auto at = static_cast<std::size_t>(index);
    switch (type) {
        case EQUIPMENT_TYPE::WEAPON:
            return at < db->weaponList.size() ? db->weaponList[at].gradeIndex : 0;
        case EQUIPMENT_TYPE::ARMOR:
            return at < db->armorList.size() ? db->armorList[at].gradeIndex : 0;
        case EQUIPMENT_TYPE::ACCESSORY:
            return at < db->accessoryList.size() ? db->accessoryList[at].gradeIndex : 0;
        default:
            return 0;
    }
}

void Show(const ObjectRef<Image>& image, bool on) {
    if (Image* live = image.Get()) live->gameObject().SetActive(on);
}
}  // namespace

void EquipmentPreview::Awake() {
    // The slot's number picks the icon: slot 1 shows "equipment_type_1". slotIndex therefore has
    // to be set before Awake runs.
    if (Image* kind = equipmentTypeImage.Get()) kind->sprite = "equipment_type_" + std::to_string(slotIndex);
}

void EquipmentPreview::ChangeEquipment(int index, EQUIPMENT_TYPE type) {
    unitIndex = index;
    typeIndex = type;
    // A negative index means an empty slot: the placeholder replaces the picture and the frame
    // turns to the empty one.
    if (index < 0) {
        Show(equipmentImage, false);
        if (GameObject* empty = selectButtonImage.Get()) empty->SetActive(true);
        if (Image* grade = gradeImage.Get()) grade->sprite = "empty_grade";
    } else {
        if (Image* grade = gradeImage.Get()) grade->sprite = ItemSprites::Grade(GradeOf(type, index));
        if (Image* picture = equipmentImage.Get())
            picture->sprite = ItemSprites::Equipment(static_cast<int>(type), index);
        Show(equipmentImage, true);
        if (GameObject* empty = selectButtonImage.Get()) empty->SetActive(false);
    }
    // Depends on the lock state at the time of this call. Lock and Unlock leave this button alone,
    // so it follows a change of lock state at the next ChangeEquipment.
    if (Button* unequip = unequipButton.Get()) unequip->gameObject().SetActive(index >= 0 && !IsLocked());
    AlarmRed::Check();
}

// Lock that names the stage which opens the slot. The type icon, frame and picture are hidden
// behind the box.
void EquipmentPreview::Lock(int chapter, int stage) {
    currentChapter = chapter;
    currentStage = stage;
    if (TextMeshPro_OutlineObject* text = unlockLevelText.Get()) {
        text->gameObject().SetActive(true);
        text->SetText(GrowthUi::OpenStageText(chapter, stage));
    }
    if (GameObject* box = lockBox.Get()) box->SetActive(true);
    if (GameObject* padlock = lockImage.Get()) padlock->SetActive(true);
    Show(equipmentTypeImage, false);
    Show(gradeImage, false);
    Show(equipmentImage, false);
}

// Lock without a stage to name: the box is shown, but the text and the padlock are hidden.
void EquipmentPreview::Lock() {
    if (TextMeshPro_OutlineObject* text = unlockLevelText.Get()) text->gameObject().SetActive(false);
    if (GameObject* box = lockBox.Get()) box->SetActive(true);
    if (GameObject* padlock = lockImage.Get()) padlock->SetActive(false);
    Show(equipmentTypeImage, false);
    Show(gradeImage, false);
    Show(equipmentImage, false);
}

void EquipmentPreview::Unlock() {
    if (GameObject* box = lockBox.Get()) box->SetActive(false);
    Show(equipmentTypeImage, true);
    if (Button* button = selectButton.Get()) button->gameObject().SetActive(true);
    Show(gradeImage, true);
    Show(equipmentImage, true);
}

// A slot without a lockBox counts as unlocked.
bool EquipmentPreview::IsLocked() const {
    const GameObject* box = lockBox.Get();
    return box && box->activeSelf();
}

void EquipmentPreview::SelectMode(bool check) {
    // A locked slot ignores the call both ways, so its mark is neither set nor cleared.
    if (IsLocked()) return;
    if (GameObject* mark = selectImage.Get()) mark->SetActive(check);
}

void EquipmentPreview::OnClickEquipmentButton() {
    if (Library_panel* library = Library_panel::Instance()) library->OnClickEquipmentPreview(slotIndex);
}

void EquipmentPreview::OnClickUnequipButton() {
    // The item sent is the one from the last ChangeEquipment, so unitIndex and typeIndex must
    // still match what the slot shows.
    if (Library_panel* library = Library_panel::Instance())
        library->OnClickEquipmentEquipButton(unitIndex, typeIndex, -1);
}
