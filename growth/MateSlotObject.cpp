#include "growth/MateSlotObject.h"

#include <cstddef>
#include <string>

#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/text/Formatter.h"
#include "growth/GrowthUi.h"
#include "growth/MatePanel.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
constexpr int MaxLevel = 100;
constexpr float FullRelationship = 10.0f;
}  // namespace

MateSlotObject& MateSlotObject::Create(GameObject& parent, int index) {
    using namespace GrowthUi;
    GameObject& root = GameObject::Create("MateSlotObject", &parent);
    MateSlotObject& cell = root.AddComponent<MateSlotObject>();
    PlaceInGrid(cell.rectTransform(), index, "Growth.grid");
    const ObjectRef<MateSlotObject> self(&cell);
    Button& picture = TapButton("mateImage", root, "mate_0", "Growth.cellPicture", [self] {
        if (MateSlotObject* shown = self.Get()) shown->OnClickImage();
    });
    cell.mateImage = picture.gameObject().GetComponent<Image>();
    cell.mateGradeImage = &Picture("mateGradeImage", root, ItemSprites::Grade(0), "Growth.cellGrade", false);
    cell.mateImageCover = &Picture("mateImageCover", root, cell.arrayCoverImage[1], "Growth.cellPicture", false);
    GameObject& active = Node("activePanel", root, "Growth.cellActive");
    cell.activePanel = &active;
    cell.levelText = &Label("levelText", active, "Growth.cellLevel");
    cell.levelBar = &Picture("levelBar", root, cell.arrayLevelBarImage[1], "Growth.cellBar", false);
    Image& gauge = Picture("levelGuage", root, "cell_gauge", "Growth.cellBar", false);
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    cell.levelGuage = &gauge;
    cell.levelGuageText = &Label("levelGuageText", root, "Growth.cellBar");
    cell.levelUpImage = &Picture("levelUpImage", active, "level_up_mark", "Growth.cellLevelUp", false).gameObject();
    cell.equipButton = &TapButton("equipButton", active, "cell_equip_button", "Growth.cellEquip", [self] {
        if (MateSlotObject* shown = self.Get()) shown->OnClickEquipButton();
    });
    GameObject& label = Node("usingText", root, "Growth.cellUsing");
    cell.usingText = &label;
    cell.usingLabel = &TextMeshPro_OutlineObject::Create("text", label);
    return cell;
}

void MateSlotObject::ChangeMate(int index) {
    unitIndex = index;
    InitObject();
}

void MateSlotObject::InitObject() {
    const auto& owned = Data::pbData.userMateList;
    if (unitIndex < 0 || static_cast<std::size_t>(unitIndex) >= owned.size()) return;
    const UserMateData& record = owned[static_cast<std::size_t>(unitIndex)];
    level = record.level;
    unitExp = record.exp;
    levelUpValue = level + 2;
    Image* gauge = levelGuage.Get();
    TextMeshPro_OutlineObject* gaugeText = levelGuageText.Get();
    const GrowthUi::CellLook look{mateImageCover.Get(),
                                  &arrayCoverImage,
                                  activePanel.Get(),
                                  usingText.Get(),
                                  usingLabel.Get(),
                                  levelText.Get(),
                                  levelBar.Get(),
                                  &arrayLevelBarImage,
                                  gauge,
                                  levelUpImage.Get(),
                                  gaugeText};
    if (GrowthUi::ShowCellLevel(look, level, isEquiped, "Missing")) {
        const float relationship = static_cast<float>(record.relationShipLevel) / FullRelationship;
        if (gauge) {
            gauge->gameObject().SetActive(true);
            gauge->SetFillAmount(relationship);
        }
        if (GameObject* mark = levelUpImage.Get()) mark->SetActive(unitExp >= levelUpValue && level < MaxLevel);
        // Seven significant digits at most, so 3 of 10 reads 30%.
        if (gaugeText) gaugeText->SetText(Formatter::FormatNumber(relationship * 100.0f, "0.#####") + "%");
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
    if (level < 1) return;
    if (MatePanel* mates = MatePanel::Instance()) mates->OnClickEquipButton(unitIndex, -1);
}
