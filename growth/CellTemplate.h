#pragma once
#include <string>
#include <vector>

#include "growth/GrowthUi.h"
#include "growth/UnitLevel.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The parts the grid cells of the library (puppies, equipment) and the mate screen share. The cell class has the
// tap handlers OnClickImage and OnClickEquipButton; ShowLevel reads the fields the equipment and mate cells share
// (activePanel, levelText, levelBar, levelGuage, levelGuageText, levelUpImage, usingText, level, unitExp and
// isEquiped).
namespace CellTemplate {
// The cell's node at grid position index, its picture (a button running OnClickImage) and its grade frame, each
// object named after its field.
template <typename Cell>
Cell& AddCell(GameObject& parent, const std::string& name, int index, const std::string& pictureSprite,
              const std::string& pictureName, ObjectRef<Image> Cell::*picture, const std::string& gradeName,
              ObjectRef<Image> Cell::*grade) {
    using namespace GrowthUi;
    GameObject& root = GameObject::Create(name, &parent);
    Cell& cell = root.AddComponent<Cell>();
    PlaceInGrid(cell.rectTransform(), index, "Growth.grid");
    Button& tap =
        TapButton(pictureName, root, pictureSprite, "Growth.cellPicture", On(cell, [](Cell& c) { c.OnClickImage(); }));
    cell.*picture = tap.gameObject().template GetComponent<Image>();
    cell.*grade = &Picture(gradeName, root, ItemSprites::Grade(0), "Growth.cellGrade", false);
    return cell;
}

// The object names of a cell's widgets.
struct CellNames {
    const char* activePanel;
    const char* levelText;
    const char* levelBar;
    const char* levelGuage;
    const char* levelGuageText;
    const char* levelUpImage;
    const char* equipButton;
    const char* usingText;
};
// The names of the equipment and mate cells: their field names.
inline constexpr CellNames FieldNames{"activePanel",    "levelText",    "levelBar",    "levelGuage",
                                      "levelGuageText", "levelUpImage", "equipButton", "usingText"};

// The part shown while owned (level text, later the level-up mark and the equip button), the level bar with its
// missing look, the gauge and the gauge text.
inline void AddLevelRows(GameObject& root, const CellNames& names, const std::string& missingBar,
                         ObjectRef<GameObject>& activePanel, ObjectRef<TextMeshPro_OutlineObject>& levelText,
                         ObjectRef<Image>& levelBar, ObjectRef<Image>& levelGuage,
                         ObjectRef<TextMeshPro_OutlineObject>& levelGuageText, ObjectRef<GameObject>& levelUpImage) {
    using namespace GrowthUi;
    GameObject& active = Node(names.activePanel, root, "Growth.cellActive");
    activePanel = &active;
    levelText = &Label(names.levelText, active, "Growth.cellLevel");
    levelBar = &Picture(names.levelBar, root, missingBar, "Growth.cellBar", false);
    Image& gauge = Picture(names.levelGuage, root, "cell_gauge", "Growth.cellBar", false);
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    levelGuage = &gauge;
    levelGuageText = &Label(names.levelGuageText, root, "Growth.cellBar");
    levelUpImage = &Picture(names.levelUpImage, active, "level_up_mark", "Growth.cellLevelUp", false).gameObject();
}

// The equip button on the owned part, running the cell's OnClickEquipButton, and the "Equip" label of a cell in
// the party.
template <typename Cell>
void AddEquipRows(Cell& cell, const CellNames& names, GameObject& activePanel, ObjectRef<Button>& equipButton,
                  ObjectRef<GameObject>& usingText, ObjectRef<TextMeshPro_OutlineObject>& usingLabel) {
    using namespace GrowthUi;
    equipButton = &TapButton(names.equipButton, activePanel, "cell_equip_button", "Growth.cellEquip",
                             On(cell, [](Cell& c) { c.OnClickEquipButton(); }));
    GameObject& label = Node(names.usingText, cell.gameObject(), "Growth.cellUsing");
    usingText = &label;
    usingLabel = &TextMeshPro_OutlineObject::Create("text", label);
}

// Shows the cell's level (ShowCellLevel with the cell's widgets); an owned cell also shows its gauge filled to
// fill and the level-up mark when copies allow a level. True for an owned cell.
template <typename Cell>
bool ShowLevel(Cell& cell, TextMeshPro_OutlineObject* usingLabel, Image* cover, const std::vector<std::string>& covers,
               const std::vector<std::string>& levelBars, const std::string& missingText, float fill) {
    Image* gauge = cell.levelGuage.Get();
    const GrowthUi::CellLook look{cover,
                                  &covers,
                                  cell.activePanel.Get(),
                                  cell.usingText.Get(),
                                  usingLabel,
                                  cell.levelText.Get(),
                                  cell.levelBar.Get(),
                                  &levelBars,
                                  gauge,
                                  cell.levelUpImage.Get(),
                                  cell.levelGuageText.Get()};
    if (!GrowthUi::ShowCellLevel(look, cell.level, cell.isEquiped, missingText)) return false;
    if (gauge) {
        gauge->gameObject().SetActive(true);
        gauge->SetFillAmount(fill);
    }
    if (GameObject* mark = cell.levelUpImage.Get()) mark->SetActive(UnitLevel::CanLevelUp(cell.level, cell.unitExp));
    return true;
}
}  // namespace CellTemplate
