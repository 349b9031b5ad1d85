/*
 * Builds a reward cell and fills it in one of two ways, by reward kind or by summon result. Both
 * ways reset the effect widgets, check the grade, set the background, then choose picture, grade
 * word, boxes, new mark and amount. SetUnit is their common path for puppies, mates, equipment and
 * skills, turning an item index into a table position for picture and grade. Cells can be filled
 * again, and some branches deliberately leave a widget as it was, so the result may depend on the
 * previous fill. The summon way also starts the appearance routine.
 */
#include "ui/Item_Object.h"

#include <array>

#include "battle/GameManager.h"
#include "data/DBManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Color.h"
#include "ui/ItemSprites.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
// One entry per grade, and the array's length is what IsGrade accepts, so adding a colour also
// admits another grade to both fill methods.
constexpr std::array<const char*, 5> GradeColors = {"#DDDDDD", "#73ECCB", "#9970DB", "#FFD963", "#FF5D59"};
constexpr const char* CellSkeleton = "reward_cell";
constexpr const char* BoxSkeleton = "reward_cell_box";
constexpr double AppearanceSeconds = 0.333;
// Undoes the paused time scale, so the boxes keep their pace while the game stands still.
constexpr float PausedBoxSpeed = 1.0f / GameManager::PAUSED_TIME_SCALE;

bool IsGrade(int gradeIndex) {
    return gradeIndex >= 0 && gradeIndex < static_cast<int>(GradeColors.size());
}

// Both overloads ignore a missing widget, so the fill methods can switch parts on and off without
// testing each reference.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename T>
void SetShown(const ObjectRef<T>& widget, bool shown) {
    if (T* component = widget.Get()) component->gameObject().SetActive(shown);
}

Image& AddImage(const std::string& name, GameObject& parent, const char* layoutKey) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    UiLayout::Place(image.rectTransform(), layoutKey);
    return image;
}

// Adds a skeleton stretched over the whole parent. The owner string names the skeleton data, and
// cells use two: one for the boxes and one for the reward, appearance and leave effects.
SkeletonAnimator& AddSkeleton(const std::string& name, GameObject& parent, const char* owner) {
    GameObject& object = GameObject::Create(name, &parent);
    RectTransform& rect = RectTransform::Of(object);
    UiLayout::Stretch(rect);
    SkeletonAnimator& animator = object.AddComponent<SkeletonAnimator>();
    animator.SetSkeletonData(owner);
    return animator;
}

template <typename Row>
const Row* RowAt(const std::vector<Row>& list, int position) {
    if (position < 0 || position >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(position)];
}
}  // namespace

std::string Item_Object::GradeColor(int gradeIndex) {
    return IsGrade(gradeIndex) ? GradeColors[static_cast<std::size_t>(gradeIndex)] : "#FFFFFF";
}

Item_Object& Item_Object::Create(const std::string& name, GameObject& parent) {
    GameObject& root = GameObject::Create(name, &parent);
    Item_Object& cell = root.AddComponent<Item_Object>();
    UiLayout::Place(cell.rectTransform(), "Item_Object");
    // Drawn back to front: background, box behind, pictures, box in front, labels, effects.
    cell.background_image = &AddImage("background_image", root, "Item_Object.background_image");
    // The back and front boxes share one skeleton and differ in the animation that ShowBoxes plays
    // on them. They are separate objects so that the pictures can be drawn between them.
    cell.backgroundSpine = &AddSkeleton("backgroundSpine", root, BoxSkeleton);
    cell.itemImage = &AddImage("itemImage", root, "Item_Object.itemImage");
    // Uses the same layout row as itemImage, so the two pictures overlap exactly; ShowPicture
    // keeps one of them visible.
    cell.puppyImage = &AddImage("puppyImage", root, "Item_Object.itemImage");
    cell.forgroundSpine = &AddSkeleton("forgroundSpine", root, BoxSkeleton);
    cell.rewardSpine = &AddSkeleton("rewardSpine", root, CellSkeleton);
    cell.new_image = &AddImage("new_image", root, "Item_Object.new_image");
    cell.new_image->sprite = "new_mark";
    // The label sits inside a wrapper object, and it is the wrapper that is placed and later
    // switched on for experience rewards.
    GameObject& exp = GameObject::Create("expText", &root);
    TextMeshPro_OutlineObject& expLabel = TextMeshPro_OutlineObject::Create("label", exp);
    expLabel.SetText("EXP");
    UiLayout::Place(RectTransform::Of(exp), "Item_Object.expText");
    cell.expText = &exp;
    cell.gradeText = &TextMeshPro_OutlineObject::Create("gradeText", root);
    UiLayout::Place(cell.gradeText->rectTransform(), "Item_Object.gradeText");
    cell.stockText = &TextMeshPro_OutlineObject::Create("stockText", root);
    UiLayout::Place(cell.stockText->rectTransform(), "Item_Object.stockText");
    cell.sg_appearence = &AddSkeleton("sg_appearence", root, CellSkeleton);
    cell.sg_leave = &AddSkeleton("sg_leave", root, CellSkeleton);
    GameObject& lock = GameObject::Create("lockGo", &root);
    UiLayout::Stretch(RectTransform::Of(lock));
    cell.lockGo = &lock;
    // These parts start hidden because they belong to particular fills: the effects and lock to
    // summon results, the boxes to higher grades. The reward skeleton stays active.
    for (GameObject* hidden : {&cell.sg_appearence->gameObject(), &cell.sg_leave->gameObject(), &lock,
                               &cell.backgroundSpine->gameObject(), &cell.forgroundSpine->gameObject()})
        hidden->SetActive(false);
    return cell;
}

bool Item_Object::InitializeObjectByReward(int itemType, int equipmentType, int gradeIndex, int itemIndex,
                                           int64_t value, bool isNew, const std::optional<std::string>& sprite) {
    // Undoes the summon form's widget state: its effects and lock go off and the reward skeleton
    // comes on.
    SetShown(sg_appearence, false);
    SetShown(sg_leave, false);
    SetShown(rewardSpine, true);
    SetShown(lockGo.Get(), false);
    if (!IsGrade(gradeIndex)) {
        Debug::LogWarning("Item_Object: no grade " + std::to_string(gradeIndex));
        return false;
    }
    if (Image* background = background_image.Get()) background->sprite = ItemSprites::Grade(gradeIndex);

    // Set when a grade word is on display, so the colour is applied after the switch in one place.
    // It stays false for a puppy, mate or skill if SetUnit finds no table store.
    bool gradeWordShown = false;
    SetShown(expText.Get(), itemType == 7);
    switch (itemType) {
        case 0:
        case 1:
            // Kinds 0 and 1 are also the first two goods positions, so the kind itself serves as
            // the picture index.
            ShowPicture(itemImage.Get(), ItemSprites::Goods(itemType));
            HideGradeWord();
            break;
        case 2:
        case 3:
        case 5:
            gradeWordShown = SetUnit(itemType, equipmentType, itemIndex);
            break;
        case 4:
            // Another equipment type keeps the previous picture and word, both shown.
            if (!SetUnit(itemType, equipmentType, itemIndex)) {
                SetShown(itemImage, true);
                SetShown(gradeText, true);
            }
            gradeWordShown = true;
            break;
        case 6:
            ShowPicture(itemImage.Get(), ItemSprites::SummonTicket(itemIndex));
            HideGradeWord();
            break;
        case 8:
            // For dungeon tickets the kind arrives in equipmentType, not itemIndex. A value
            // outside 0-3 sets no new sprite: itemImage is shown with the one it already has.
            if (equipmentType >= 0 && equipmentType <= 3) {
                ShowPicture(itemImage.Get(), ItemSprites::DungeonTicket(equipmentType));
            } else {
                SetShown(itemImage, true);
                SetShown(puppyImage, false);
            }
            HideGradeWord();
            break;
        case 9:
            ShowPicture(itemImage.Get(), ItemSprites::mysteryPiece);
            HideGradeWord();
            break;
        case 10:
            // Goods 0 and 1 are the two currencies, so the other goods start two further on:
            // itemIndex 0 shows "goods_2", the shovel.
            ShowPicture(itemImage.Get(), ItemSprites::Goods(itemIndex + 2));
            HideGradeWord();
            break;
        case 16:
            ShowPicture(itemImage.Get(), ItemSprites::luckybox);
            HideGradeWord();
            break;
        case 17:
            ShowPicture(itemImage.Get(), ItemSprites::spuppybox);
            HideGradeWord();
            break;
        case 18:
            ShowPicture(itemImage.Get(), ItemSprites::rouletteticket);
            HideGradeWord();
            break;
        case 19:
            if (const DBManager* store = DBManager::Instance())
                ShowPicture(itemImage.Get(), store->GetProfileSprite(itemIndex, true));
            HideGradeWord();
            break;
        default:  // experience (7), 11-15 and unknown kinds draw no picture
            HidePictures();
            HideGradeWord();
            break;
    }
    // Comes after the switch so that the given sprite wins over the kind's own picture. It goes
    // into itemImage and hides puppyImage, so a puppy reward changes widgets too, while its grade
    // word stays.
    if (sprite) ShowPicture(itemImage.Get(), *sprite);
    if (gradeWordShown) {
        // The grade has passed IsGrade, so the parsed text is one of the GradeColors entries and
        // the result is dereferenced directly.
        if (TextMeshPro_OutlineObject* word = gradeText.Get()) word->SetColor(*Color::Parse(GradeColor(gradeIndex)));
    }
    if (gradeIndex <= 1) {
        HideBoxes();
    } else if (gradeIndex <= 3) {
        ShowBoxes(gradeIndex);
        // Written on every fill that shows boxes here, so a cell filled during a pause returns to
        // speed 1 when filled again afterwards.
        const float speed = GameManager::pauseClaim ? PausedBoxSpeed : 1.0f;
        for (const auto& box : {backgroundSpine, forgroundSpine})
            if (SkeletonAnimator* animator = box.Get()) animator->timeScale = speed;
    }
    SetShown(new_image, isNew);
    if (TextMeshPro_OutlineObject* stock = stockText.Get()) stock->SetText(Formatter::FormatNumber(value, "N0"));
    return true;
}

// The amount is accepted but not used, and the amount label is emptied at the end so that none
// from an earlier reward fill remains.
void Item_Object::InitializeObjectBySummon(int index, int equipmentType, int gradeIndex, int itemIndex,
                                           int64_t /*value*/, bool isNew) {
    SetShown(sg_appearence, false);
    SetShown(sg_leave, false);
    SetShown(rewardSpine, false);
    SetShown(lockGo.Get(), false);
    // The routine is started only on a cell that is active in the hierarchy; an inactive one is
    // filled without the effect. This comes before the grade check, so the effect also plays for a
    // grade that is then refused.
    if (gameObject().activeInHierarchy()) StartCoroutine(PlayNoEffect());
    if (!IsGrade(gradeIndex)) {
        Debug::LogWarning("Item_Object: no grade " + std::to_string(gradeIndex));
        return;
    }
    if (Image* background = background_image.Get()) background->sprite = ItemSprites::Grade(gradeIndex);
    SetShown(gradeText, true);
    // Translates summon kinds to the reward kinds that SetUnit expects: summon kind 2, equipment,
    // becomes reward kind 4. An index outside 0-3 leaves picture and word as they were.
    static constexpr std::array<int, 4> RewardKindOfSummon = {2, 3, 4, 5};
    if (index >= 0 && index < static_cast<int>(RewardKindOfSummon.size()))
        SetUnit(RewardKindOfSummon[static_cast<std::size_t>(index)], equipmentType, itemIndex);
    SetShown(gradeText, true);
    if (TextMeshPro_OutlineObject* word = gradeText.Get()) word->SetColor(*Color::Parse(GradeColor(gradeIndex)));
    if (gradeIndex <= 1) {
        HideBoxes();
    } else {
        // Reached for grades 2 to 4.
        ShowBoxes(gradeIndex);
    }
    SetShown(expText.Get(), false);
    SetShown(new_image, isNew);
    if (TextMeshPro_OutlineObject* stock = stockText.Get()) stock->SetText("");
}

// The lock object is active while the appearance plays and goes off as the leave animation starts.
// The leave skeleton stays active when the routine ends; the next fill hides it.
Routine Item_Object::PlayNoEffect() {
    SetShown(lockGo.Get(), true);
    SetShown(sg_appearence, true);
    if (SkeletonAnimator* appearance = sg_appearence.Get()) appearance->SetAnimation(0, "appearance", false);
    co_await WaitForSeconds(AppearanceSeconds);
    SetShown(sg_appearence, false);
    SetShown(sg_leave, true);
    SetShown(lockGo.Get(), false);
    if (SkeletonAnimator* leave = sg_leave.Get()) leave->SetAnimation(0, "leave", false);
}

// Takes one of the cell's two picture widgets, shows it and hides the other, so an old picture
// cannot remain beneath the new one.
void Item_Object::ShowPicture(Image* image, const std::string& sprite) {
    SetShown(itemImage, image == itemImage.Get());
    SetShown(puppyImage, image == puppyImage.Get());
    if (image) image->sprite = sprite;
}

void Item_Object::HidePictures() {
    SetShown(itemImage, false);
    SetShown(puppyImage, false);
}

// Sets the text and visibility but not the colour, which the fill methods apply afterwards from
// the grade they were given.
void Item_Object::ShowGradeWord(const std::string& word) {
    if (TextMeshPro_OutlineObject* shown = gradeText.Get()) {
        shown->gameObject().SetActive(true);
        shown->SetText(word);
    }
}

void Item_Object::HideGradeWord() {
    SetShown(gradeText, false);
}

// Fills picture and grade word from the tables. The result is false without a store or for an
// unknown equipment type, and in both cases no widget has been touched. The word comes from the
// table row, whereas its colour comes from the caller's gradeIndex.
bool Item_Object::SetUnit(int rewardKind, int equipmentType, int itemIndex) {
    const DBManager* store = DBManager::Instance();
    if (!store) {
        Debug::LogWarning("Item_Object: no table store");
        return false;
    }
    // Stays empty when the position names no row, and the label is then shown with empty text.
    std::string grade;
    switch (rewardKind) {
        case 2: {
            const int position = store->GetConvertUnitIndex(itemIndex);
            ShowPicture(puppyImage.Get(), ItemSprites::Puppy(position));
            if (const auto* row = RowAt(store->puppyInfoList, position)) grade = row->grade;
            break;
        }
        case 3: {
            const int position = store->GetConvertUnitIndex(itemIndex);
            ShowPicture(itemImage.Get(), ItemSprites::Mate(position));
            if (const auto* row = RowAt(store->mateDataList, position)) grade = row->grade;
            break;
        }
        case 4: {
            int position = 0;
            // Each equipment type searches its own list, since an item index is meaningful only
            // within the list it belongs to. The position found also picks the sprite.
            if (equipmentType == 0) {
                position = DBManager::GetConvertEquipmentIndex(store->weaponList, itemIndex);
                if (const auto* row = RowAt(store->weaponList, position)) grade = row->grade;
            } else if (equipmentType == 1) {
                position = DBManager::GetConvertEquipmentIndex(store->armorList, itemIndex);
                if (const auto* row = RowAt(store->armorList, position)) grade = row->grade;
            } else if (equipmentType == 2) {
                position = DBManager::GetConvertEquipmentIndex(store->accessoryList, itemIndex);
                if (const auto* row = RowAt(store->accessoryList, position)) grade = row->grade;
            } else {
                // Leaves before ShowPicture and ShowGradeWord, which is how the previous picture
                // and word survive.
                return false;
            }
            ShowPicture(itemImage.Get(), ItemSprites::Equipment(equipmentType, position));
            break;
        }
        // Skills, reward kind 5; the callers in this class pass nothing beyond 2 to 5.
        default: {
            const int position = store->GetConvertSkillIndex(itemIndex);
            ShowPicture(itemImage.Get(), ItemSprites::Skill(position));
            if (const auto* row = RowAt(store->skillDataList, position)) grade = row->grade;
            break;
        }
    }
    ShowGradeWord(grade);
    return true;
}

void Item_Object::ShowBoxes(int gradeIndex) {
    // Skins are numbered from 1 for the lowest boxed grade: grade 2 uses skin "1", grade 3 skin
    // "2", grade 4 skin "3".
    const std::string skin = std::to_string(gradeIndex - 1);
    const std::pair<const ObjectRef<SkeletonAnimator>*, const char*> boxes[] = {{&backgroundSpine, "shop_box_back"},
                                                                                {&forgroundSpine, "shop_box_main"}};
    for (const auto& [box, animation] : boxes) {
        SkeletonAnimator* animator = box->Get();
        if (!animator) continue;
        animator->gameObject().SetActive(true);
        animator->skin = skin;
        // Both boxes drop their old tracks and restart their loops in the same call, so the back
        // and front halves begin together.
        animator->ClearTracks();
        animator->SetAnimation(0, animation, true);
    }
}

void Item_Object::HideBoxes() {
    SetShown(backgroundSpine, false);
    SetShown(forgroundSpine, false);
}
