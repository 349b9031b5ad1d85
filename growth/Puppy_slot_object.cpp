/*
 * Draws one grid cell for a puppy from the player's saved record and the puppy table. ChangePuppy
 * binds the cell to a list position and InitObject redraws it, copying level and count into the
 * cell. The level decides between two looks, not owned at 0 and owned from 1, and each branch sets
 * the shared parts again, so a cell can be bound to another puppy at any time. isEquiped is only
 * read here, so it has to be set before the redraw. Taps are handed to Library_panel with the
 * bound index.
 */
#include "growth/Puppy_slot_object.h"

#include <cstddef>
#include <string>

#include "data/DBManager.h"
#include "data/Data.h"
#include "growth/CellTemplate.h"
#include "growth/GrowthUi.h"
#include "growth/Library_panel.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
constexpr int MaxLevel = 100;
constexpr float InPartyCoverAlpha = 0.7f;
}  // namespace

Puppy_slot_object& Puppy_slot_object::Create(GameObject& parent, int index) {
    using namespace GrowthUi;
    static constexpr CellTemplate::CellNames Names{"active_panel",     "level_text",     "level_bar",    "level_guage",
                                                   "level_guage_text", "level_up_image", "equip_button", "using_text"};
    Puppy_slot_object& cell = CellTemplate::AddCell(parent, "Puppy_slot_object", index, "puppy_0", "puppy_image",
                                                    &Puppy_slot_object::puppy_image, "puppy_grade_image",
                                                    &Puppy_slot_object::puppy_grade_image);
    GameObject& root = cell.gameObject();
    // The cover and the level bar start with their not-owned sprites, matching the level of 0 a
    // new cell holds until InitObject runs.
    cell.puppy_image_cover =
        &Picture("puppy_image_cover", root, cell.array_cover_image[1], "Growth.cellPicture", false);
    CellTemplate::AddLevelRows(root, Names, cell.array_level_bar_image[1], cell.active_panel, cell.level_text,
                               cell.level_bar, cell.level_guage, cell.level_guage_text, cell.level_up_image);
    cell.alarmImage = &Picture("alarmImage", root, "red_dot", "Growth.cellAlarm", false).gameObject();
    CellTemplate::AddEquipRows(cell, Names, *cell.active_panel.Get(), cell.equip_button, cell.using_text,
                               cell.usingText);
    return cell;
}

void Puppy_slot_object::ChangePuppy(int index) {
    unit_index = index;
    InitObject();
}

void Puppy_slot_object::InitObject() {
    const auto& owned = Data::pbData.userPuppyInfoList;
    const DBManager* db = DBManager::Instance();
    // An index outside the saved list leaves the cell exactly as it was last drawn.
    if (unit_index < 0 || static_cast<std::size_t>(unit_index) >= owned.size()) return;
    const NewUserPuppyInfo& record = owned[static_cast<std::size_t>(unit_index)];
    level = record.level;
    unit_count = record.exp;
    // The need grows by one copy per level: level 1 asks for 3 and level 5 for 7.
    level_up_value = level + 2;
    Image* cover = puppy_image_cover.Get();
    GameObject* active = active_panel.Get();
    GameObject* label = using_text.Get();
    Image* gauge = level_guage.Get();
    TextMeshPro_OutlineObject* gaugeText = level_guage_text.Get();
    if (level <= 0) {
        if (active) active->SetActive(false);
        if (cover) {
            cover->gameObject().SetActive(true);
            cover->sprite = array_cover_image[1];
            // Restores full opacity, since the same cover may have been made translucent while the
            // cell showed a puppy in the party.
            cover->color = Color::white();
        }
        if (label) label->SetActive(false);
        if (GameObject* dot = alarmImage.Get()) dot->SetActive(false);
        if (Image* bar = level_bar.Get()) bar->sprite = array_level_bar_image[1];
        if (gauge) gauge->gameObject().SetActive(false);
        if (GameObject* mark = level_up_image.Get()) mark->SetActive(false);
        if (gaugeText) gaugeText->SetText(GrowthUi::Tr("Recruiting..."));
    } else {
        if (TextMeshPro_OutlineObject* text = level_text.Get()) text->SetText("Lv " + std::to_string(level));
        // For an owned puppy the cover appears only while it is in the party; otherwise it is
        // hidden and its sprite and colour do not matter.
        if (cover) cover->gameObject().SetActive(isEquiped);
        if (isEquiped && cover) {
            cover->sprite = array_cover_image[0];
            cover->color = Color::white().WithAlpha(InPartyCoverAlpha);
        }
        if (label) label->SetActive(isEquiped);
        if (isEquiped) {
            if (TextMeshPro_OutlineObject* text = usingText.Get()) text->SetText(GrowthUi::Tr("Equip"));
        }
        if (active) active->SetActive(true);
        if (Image* bar = level_bar.Get()) bar->sprite = array_level_bar_image[0];
        if (gauge) {
            gauge->gameObject().SetActive(true);
            // The casts avoid integer division, which would give 0 for every partial count: 3 of 7
            // fills about 0.43. The level is at least 1 here, so the divisor is at least 3.
            gauge->SetFillAmount(static_cast<float>(unit_count) / static_cast<float>(level_up_value));
        }
        // At level 100 the mark stays off however many copies are held, and the gauge text below
        // reads "Max" instead of a count such as "3/7".
        if (GameObject* mark = level_up_image.Get()) mark->SetActive(unit_count >= level_up_value && level < MaxLevel);
        if (GameObject* dot = alarmImage.Get()) dot->SetActive(record.statPoint > 0);
        if (gaugeText) {
            gaugeText->SetText(level < MaxLevel ? std::to_string(unit_count) + "/" + std::to_string(level_up_value)
                                                : std::string("Max"));
        }
    }
    // Picture and grade are set for owned and missing puppies alike; a missing one just lies under
    // the cover.
    if (Image* picture = puppy_image.Get()) picture->sprite = ItemSprites::Puppy(unit_index);
    // The puppy table is a separate list from the saved one, so the index is checked against its
    // size as well.
    if (db && static_cast<std::size_t>(unit_index) < db->puppyInfoList.size()) {
        if (Image* grade = puppy_grade_image.Get())
            grade->sprite = ItemSprites::Grade(db->puppyInfoList[static_cast<std::size_t>(unit_index)].gradeIndex);
    }
}

void Puppy_slot_object::OnClickImage() {
    if (Library_panel* library = Library_panel::Instance()) library->OnClickPuppySlot(unit_index);
}

void Puppy_slot_object::OnClickEquipButton() {
    // Tests the level copied by the last InitObject, not the saved record, so a puppy gained since
    // then needs a redraw before this button answers.
    if (level < 1) return;
    if (Library_panel* library = Library_panel::Instance()) library->OnClickEquipButton(unit_index, -1);
}
