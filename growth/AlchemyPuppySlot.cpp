/*
 * Builds and fills the cells of the puppy picker. Create makes a cell's widgets once and places it
 * in the grid; Initialize then ties the cell to a puppy and can run again to refresh it, reading
 * the save for ownership and busy slots and the database for the puppy's row. A tap goes to the
 * shown AlchemyPanel with the cell's number, not the puppy's list position. PlaceAt and ListHeight
 * read the same grid values, so cell positions and list height agree.
 */
#include "growth/AlchemyPuppySlot.h"

#include <string>

#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "growth/AlchemyPanel.h"
#include "ui/ItemSprites.h"
#include "ui/UiLayout.h"

namespace {
// Space under the last row.
constexpr float ListMargin = 10.0f;
// Raycasts are off by default here so that the pictures don't take the tap from the cell under
// them.
Image& AddImage(const char* name, GameObject& parent, const char* sprite, const char* layoutKey) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    UiLayout::Place(image.rectTransform(), layoutKey);
    return image;
}
}  // namespace

void AlchemyPuppySlot::PlaceAt(int position) {
    RectTransform& rect = rectTransform();
    UiLayout::Place(rect, "AlchemyPanel.puppySlot");
    // The first value is the column count, and requiring at least 1 keeps the modulo and division
    // below from dividing by zero. Without a usable grid the cell keeps its base place. With 4
    // columns, position 6 lands in column 2, row 1.
    if (const auto grid = UiLayout::Values("AlchemyPanel.puppyGrid"); grid && grid->size() >= 3 && (*grid)[0] >= 1) {
        const int columns = static_cast<int>((*grid)[0]);
        rect.anchoredPosition.x += static_cast<float>(position % columns) * (*grid)[1];
        rect.anchoredPosition.y -= static_cast<float>(position / columns) * (*grid)[2];
    }
}

float AlchemyPuppySlot::ListHeight(int count) {
    const auto grid = UiLayout::Values("AlchemyPanel.puppyGrid");
    if (!grid || grid->size() < 3 || (*grid)[0] < 1) return 0.0f;
    const int columns = static_cast<int>((*grid)[0]);
    // Rounds up to whole rows: 9 cells in 4 columns give (9 + 3) / 4 = 3 rows. A count of 0 leaves
    // just the margin.
    return static_cast<float>((count + columns - 1) / columns) * (*grid)[2] + ListMargin;
}

AlchemyPuppySlot& AlchemyPuppySlot::Create(GameObject& parent, int slotNum) {
    GameObject& object = GameObject::Create("puppySlot" + std::to_string(slotNum), &parent);
    Image& face = object.AddComponent<Image>();
    face.sprite = "alchemy_puppy_cell";
    AlchemyPuppySlot& cell = object.AddComponent<AlchemyPuppySlot>();
    cell.slotNum = slotNum;
    cell.PlaceAt(slotNum);
    cell.gradeImage = &AddImage("gradeImage", object, "grade_bg_0", "AlchemyPanel.puppySlotFill");
    cell.puppyImage = &AddImage("puppyImage", object, "puppy_0", "AlchemyPanel.puppySlotFill");
    Image& badge = AddImage("bonusImage", object, "alchemy_bonus", "AlchemyPanel.puppySlotBonus");
    cell.bonusImage = &badge;
    RichText& bonus = GameObject::Create("bonusText", &badge.gameObject()).AddComponent<RichText>();
    bonus.raycastTarget = false;
    UiLayout::Stretch(bonus.rectTransform());
    cell.bonusText = &bonus;
    Image& cover = AddImage("coverImage", object, "alchemy_cover", "AlchemyPanel.puppySlotFill");
    // A busy puppy's cover takes the tap, so no puppy works two slots.
    cover.raycastTarget = true;
    cell.coverImage = &cover;
    RichText& working = GameObject::Create("workingText", &cover.gameObject()).AddComponent<RichText>();
    working.raycastTarget = false;
    UiLayout::Stretch(working.rectTransform());
    cell.workingText = &working;
    // The listener keeps an ObjectRef and checks it on each click, rather than holding the cell's
    // address.
    object.AddComponent<Button>().onClick.AddListener([self = ObjectRef<AlchemyPuppySlot>(&cell)] {
        if (AlchemyPuppySlot* shown = self.Get()) shown->_OnClickButton();
    });
    return cell;
}

void AlchemyPuppySlot::Initialize(int index, int bonus) {
    puppyIndex = index;
    const auto& owned = Data::pbData.userPuppyInfoList;
    const DBManager* store = DBManager::Instance();
    // The index is used on both the save's list and the database's, so it must fit both before
    // either is read. Level 0 counts as not owned.
    if (!store || index < 0 || index >= static_cast<int>(owned.size()) ||
        index >= static_cast<int>(store->puppyInfoList.size()) || owned[index].level <= 0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (Image* badge = bonusImage.Get()) {
        // The range check also guards the colour lookup; bonus 1 gives the second colour and
        // "+20%".
        const bool shown = bonus >= 0 && bonus <= 2;
        badge->gameObject().SetActive(shown);
        if (shown) {
            badge->color = bonusColorList[bonus];
            if (RichText* text = bonusText.Get()) text->text = "+" + std::to_string(bonus * 10 + 10) + "%";
        }
    }
    if (RichText* text = workingText.Get()) text->text = LanguageManager::TranslateSingleWord("Working");
    const NewPuppyInfo& row = store->puppyInfoList[index];
    if (Image* grade = gradeImage.Get()) grade->sprite = ItemSprites::Grade(row.gradeIndex);
    if (Image* picture = puppyImage.Get()) picture->sprite = ItemSprites::Puppy(index);
    if (Image* cover = coverImage.Get()) {
        bool working = false;
        // Slots store the puppy's id from its database row, so the comparison uses row.index and
        // not the list position.
        for (const AlchemySlotInfo& slot : Data::pbData.newUserInfo.alchemySlotList)
            working = working || slot.puppyIndex == row.index;
        cover->gameObject().SetActive(working);
    }
}

void AlchemyPuppySlot::_OnClickButton() {
    if (AlchemyPanel* panel = AlchemyPanel::Shown()) panel->SelectPuppy(slotNum);
}
