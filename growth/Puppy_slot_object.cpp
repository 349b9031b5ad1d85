#include "growth/Puppy_slot_object.h"

#include <cstddef>
#include <string>

#include "data/DBManager.h"
#include "data/Data.h"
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
    GameObject& root = GameObject::Create("Puppy_slot_object", &parent);
    Puppy_slot_object& cell = root.AddComponent<Puppy_slot_object>();
    PlaceInGrid(cell.rectTransform(), index, "Growth.grid");
    const ObjectRef<Puppy_slot_object> self(&cell);
    Button& picture = TapButton("puppy_image", root, "puppy_0", "Growth.cellPicture", [self] {
        if (Puppy_slot_object* shown = self.Get()) shown->OnClickImage();
    });
    cell.puppy_image = picture.gameObject().GetComponent<Image>();
    cell.puppy_grade_image = &Picture("puppy_grade_image", root, ItemSprites::Grade(0), "Growth.cellGrade", false);
    cell.puppy_image_cover =
        &Picture("puppy_image_cover", root, cell.array_cover_image[1], "Growth.cellPicture", false);
    GameObject& active = Node("active_panel", root, "Growth.cellActive");
    cell.active_panel = &active;
    cell.level_text = &Label("level_text", active, "Growth.cellLevel");
    cell.level_bar = &Picture("level_bar", root, cell.array_level_bar_image[1], "Growth.cellBar", false);
    Image& gauge = Picture("level_guage", root, "cell_gauge", "Growth.cellBar", false);
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    cell.level_guage = &gauge;
    cell.level_guage_text = &Label("level_guage_text", root, "Growth.cellBar");
    cell.level_up_image = &Picture("level_up_image", active, "level_up_mark", "Growth.cellLevelUp", false).gameObject();
    cell.alarmImage = &Picture("alarmImage", root, "red_dot", "Growth.cellAlarm", false).gameObject();
    cell.equip_button = &TapButton("equip_button", active, "cell_equip_button", "Growth.cellEquip", [self] {
        if (Puppy_slot_object* shown = self.Get()) shown->OnClickEquipButton();
    });
    GameObject& label = Node("using_text", root, "Growth.cellUsing");
    cell.using_text = &label;
    cell.usingText = &TextMeshPro_OutlineObject::Create("text", label);
    return cell;
}

void Puppy_slot_object::ChangePuppy(int index) {
    unit_index = index;
    InitObject();
}

void Puppy_slot_object::InitObject() {
    const auto& owned = Data::pbData.userPuppyInfoList;
    const DBManager* db = DBManager::Instance();
    if (unit_index < 0 || static_cast<std::size_t>(unit_index) >= owned.size()) return;
    const NewUserPuppyInfo& record = owned[static_cast<std::size_t>(unit_index)];
    level = record.level;
    unit_count = record.exp;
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
            gauge->SetFillAmount(static_cast<float>(unit_count) / static_cast<float>(level_up_value));
        }
        if (GameObject* mark = level_up_image.Get()) mark->SetActive(unit_count >= level_up_value && level < MaxLevel);
        if (GameObject* dot = alarmImage.Get()) dot->SetActive(record.statPoint > 0);
        if (gaugeText) {
            gaugeText->SetText(level < MaxLevel ? std::to_string(unit_count) + "/" + std::to_string(level_up_value)
                                                : std::string("Max"));
        }
    }
    if (Image* picture = puppy_image.Get()) picture->sprite = ItemSprites::Puppy(unit_index);
    if (db && static_cast<std::size_t>(unit_index) < db->puppyInfoList.size()) {
        if (Image* grade = puppy_grade_image.Get())
            grade->sprite = ItemSprites::Grade(db->puppyInfoList[static_cast<std::size_t>(unit_index)].gradeIndex);
    }
}

void Puppy_slot_object::OnClickImage() {
    if (Library_panel* library = Library_panel::Instance()) library->OnClickPuppySlot(unit_index);
}

void Puppy_slot_object::OnClickEquipButton() {
    if (level < 1) return;
    if (Library_panel* library = Library_panel::Instance()) library->OnClickEquipButton(unit_index, -1);
}
