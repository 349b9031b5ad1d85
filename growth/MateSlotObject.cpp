/*
 * Draws one mate cell from the player's saved record and passes its taps to the mate screen.
 * ChangeMate stores the id and InitObject copies the record into the cell, so InitObject has to
 * run again after the record changes.
 */
#include "growth/MateSlotObject.h"

#include <cstddef>
#include <string>

#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/text/Formatter.h"
#include "growth/CellTemplate.h"
#include "growth/GrowthUi.h"
#include "growth/MatePanel.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
constexpr float FullRelationship = 10.0f;
}  // namespace

// Cover and level bar start with entry 1, the "missing" art, until InitObject has read a record.
MateSlotObject& MateSlotObject::Create(GameObject& parent, int index) {
    MateSlotObject& cell =
        CellTemplate::AddCell(parent, "MateSlotObject", index, "mate_0", "mateImage", &MateSlotObject::mateImage,
                              "mateGradeImage", &MateSlotObject::mateGradeImage);
    cell.mateImageCover =
        &GrowthUi::Picture("mateImageCover", cell.gameObject(), cell.arrayCoverImage[1], "Growth.cellPicture", false);
    CellTemplate::AddLevelRows(cell.gameObject(), CellTemplate::FieldNames, cell.arrayLevelBarImage[1],
                               cell.activePanel, cell.levelText, cell.levelBar, cell.levelGuage, cell.levelGuageText,
                               cell.levelUpImage);
    CellTemplate::AddEquipRows(cell, CellTemplate::FieldNames, *cell.activePanel.Get(), cell.equipButton,
                               cell.usingText, cell.usingLabel);
    return cell;
}

void MateSlotObject::ChangeMate(int index) {
    unitIndex = index;
    InitObject();
}

void MateSlotObject::InitObject() {
    const auto& owned = Data::pbData.userMateList;
    // An id outside the owned list leaves the cell's former values and pictures untouched.
    if (unitIndex < 0 || static_cast<std::size_t>(unitIndex) >= owned.size()) return;
    const UserMateData& record = owned[static_cast<std::size_t>(unitIndex)];
    level = record.level;
    unitExp = record.exp;
    // Starts at 2 for level 0, the same as the field's default, and grows by one per level.
    levelUpValue = level + 2;
    // A fraction of the full level: 3 gives 0.3, which fills the gauge and, times 100, makes the
    // percentage.
    const float relationship = static_cast<float>(record.relationShipLevel) / FullRelationship;
    // The percentage is written only when ShowLevel returns true.
    if (CellTemplate::ShowLevel(*this, usingLabel.Get(), mateImageCover.Get(), arrayCoverImage, arrayLevelBarImage,
                                "Missing", relationship)) {
        // Seven significant digits at most, so 3 of 10 reads 30%.
        if (TextMeshPro_OutlineObject* gaugeText = levelGuageText.Get())
            gaugeText->SetText(Formatter::FormatNumber(relationship * 100.0f, "0.#####") + "%");
    }
    if (Image* picture = mateImage.Get()) picture->sprite = ItemSprites::Mate(unitIndex);
    const DBManager* db = DBManager::Instance();
    if (db && static_cast<std::size_t>(unitIndex) < db->puppyInfoList.size()) {
        if (Image* grade = mateGradeImage.Get())
            grade->sprite = ItemSprites::Grade(db->puppyInfoList[static_cast<std::size_t>(unitIndex)].gradeIndex);
    }
}

void MateSlotObject::OnClickImage() {
    if (MatePanel* mates = MatePanel::Instance()) mates->OnClickMateSlot(unitIndex);
}

void MateSlotObject::OnClickEquipButton() {
    // Level 0 stands for a mate not owned, so the tap is dropped.
    if (level < 1) return;
    if (MatePanel* mates = MatePanel::Instance()) mates->OnClickEquipButton(unitIndex, -1);
}
