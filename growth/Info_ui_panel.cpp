/*
 * Runs the detail pop-up for puppies, mates and equipment, three pages of which OpenPage shows one
 * at a time. Each Call method opens its page, then an Init method checks the index, remembers it
 * and fills the widgets from the design tables and the save. Later clicks act on that remembered
 * index: they pass the change to the library or mate panel, and upgrades then redraw the page from
 * the new save data. Holding a stat button repeats Upgrade from Update, while the party refresh
 * and the save wait for PointerUpUpgrade.
 */
#include "growth/Info_ui_panel.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/Character.h"
#include "battle/Main_Character.h"
#include "battle/Mate.h"
#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "growth/CurrentParty.h"
#include "growth/EquipmentSlotObject.h"
#include "growth/GrowthUi.h"
#include "growth/Library_panel.h"
#include "growth/MatePanel.h"
#include "guide/UnlockPop.h"
#include "ui/AlarmRed.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/SoundManager.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr const char* PopupName = "info_ui_panel";
constexpr int SortOrder = 50;
// Level cap shared by the three pages; at 100 the upgrade button stays off however many copies are
// held.
constexpr int MaxLevel = 100;
constexpr int FullRelationship = 10;
constexpr int IllustrationNote = 2454;
constexpr float UpgradeAnimationSeconds = 0.6f;

// Initialised while the program loads; the call is made for its effect of registering the template
// under PopupName, which Get later looks up, and the bool itself is not read.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, Info_ui_panel::Template);

// Falls back to the component on the UI root's panel object when no instance is set; callers must
// still expect nullptr, as the root or the component may be absent.
Library_panel* Library() {
    if (Library_panel* library = Library_panel::Instance()) return library;
    UIManager* root = UIManager::Instance();
    GameObject* panel = root ? root->libraryPanel() : nullptr;
    return panel ? panel->GetComponent<Library_panel>() : nullptr;
}

MatePanel* Mates() {
    if (MatePanel* mates = MatePanel::Instance()) return mates;
    UIManager* root = UIManager::Instance();
    GameObject* panel = root ? root->matePanel() : nullptr;
    return panel ? panel->GetComponent<MatePanel>() : nullptr;
}

void SetText(const ObjectRef<TextMeshPro_OutlineObject>& text, const std::string& value) {
    if (TextMeshPro_OutlineObject* live = text.Get()) live->SetText(value);
}

void SetButton(const ObjectRef<Button>& button, const std::string& sprite, bool interactable) {
    Button* live = button.Get();
    if (!live) return;
    live->interactable = interactable;
    if (Image* image = live->gameObject().GetComponent<Image>()) image->sprite = sprite;
}

void SetShown(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

bool ListedIn(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}

void PressAnimation(const ObjectRef<Button>& button) {
    GrowthUi::PlayButton(button.Get());
}

// The party unit (main or a sub) that shows this puppy, or nullptr.
Character* PartyUnitOf(int index) {
    Player* party = Player::Instance();
    if (!party) return nullptr;
    if (Main_Character* main = party->mainCharacter.Get(); main && main->UnitIndex() == index) return main;
    for (auto& sub : party->subCharacterArray) {
        if (Sub_Character* live = sub.Get(); live && live->UnitIndex() == index) return live;
    }
    return nullptr;
}
}  // namespace

Info_ui_panel* Info_ui_panel::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<Info_ui_panel>(PopupName) : nullptr;
}

void Info_ui_panel::OpenPage(GameObject* page, bool animate) {
    SetShown(puppy_info_panel.Get(), page == puppy_info_panel.Get());
    SetShown(mateInfoPanel.Get(), page == mateInfoPanel.Get());
    SetShown(equipmentInfoPanel.Get(), page == equipmentInfoPanel.Get());
    if (animate && page) {
        if (Uianimation_contorller* animations = Animations())
            animations->Play_Panel_animation(&RectTransform::Of(*page), 1.0f);
    }
    gameObject().SetActive(true);
    // Browsing from page to page keeps the one entry on the pop-up stack.
    if (state == PopupState::Show) {
        SetSortOrder(SortOrder);
    } else {
        Show(SortOrder);
    }
}

void Info_ui_panel::CallPuppyInfo(int index) {
    SetShown(ill_popup.Get(), false);
    OpenPage(puppy_info_panel.Get(), true);
    InitPuppyInfoPanel(index);
}

void Info_ui_panel::CallMateInfo(int index) {
    OpenPage(mateInfoPanel.Get(), true);
    InitMateInfoPanel(index);
}

void Info_ui_panel::CallEquipmentInfo(int index, EQUIPMENT_TYPE type) {
    // The opening animation plays only when the pop-up was not already visible; the test is
    // evaluated before OpenPage activates the object, so moving between items does not replay it.
    OpenPage(equipmentInfoPanel.Get(), !gameObject().activeInHierarchy());
    InitEquipmentInfoPanel(index, type);
}

void Info_ui_panel::ClosePuppyInfo() {
    SetShown(puppy_info_panel.Get(), false);
    SetShown(ill_popup.Get(), false);
    Hide();
}

void Info_ui_panel::CloseMateInfo() {
    SetShown(mateInfoPanel.Get(), false);
    Hide();
}

void Info_ui_panel::CloseEquipmentInfo() {
    SetShown(equipmentInfoPanel.Get(), false);
    Hide();
}

// A tap outside does not know which page is open, so it hides each page and the note before hiding
// the pop-up.
void Info_ui_panel::OnClickOutside() {
    SetShown(puppy_info_panel.Get(), false);
    SetShown(mateInfoPanel.Get(), false);
    SetShown(equipmentInfoPanel.Get(), false);
    SetShown(ill_popup.Get(), false);
    Hide();
}

// The bond is read from the mate at the position CurrentParty gives for this puppy; a negative
// position or one outside the mate list counts as level 0, which keeps the illustration locked.
int Info_ui_panel::MateRelationshipLevel() const {
    const auto& mates = Data::pbData.userMateList;
    const int at = CurrentParty::UnitPosition(puppyIndex < 0 ? -1 : puppyIndex);
    return at >= 0 && static_cast<std::size_t>(at) < mates.size()
               ? mates[static_cast<std::size_t>(at)].relationShipLevel
               : 0;
}

// Both the design row and the save record are needed, so an index outside either list returns
// before puppyIndex changes and the page keeps its former puppy. puppyIndex is stored before the
// passive, status and relationship steps because they read the member, not the argument.
void Info_ui_panel::InitPuppyInfoPanel(int index) {
    const DBManager* db = DBManager::Instance();
    const auto& owned = Data::pbData.userPuppyInfoList;
    if (!db || index < 0 || static_cast<std::size_t>(index) >= db->puppyInfoList.size() ||
        static_cast<std::size_t>(index) >= owned.size())
        return;
    puppyIndex = index;
    const NewPuppyInfo& row = db->puppyInfoList[static_cast<std::size_t>(index)];
    const NewUserPuppyInfo& own = owned[static_cast<std::size_t>(index)];
    if (Image* picture = puppy_skeleton.Get()) picture->sprite = ItemSprites::Puppy(index);
    if (Image* grade = puppy_grade_image.Get()) grade->sprite = ItemSprites::Grade(row.gradeIndex);
    SetText(puppy_grade_text, row.grade);
    if (Image* nature = puppy_nature_image.Get()) nature->sprite = "personality_" + std::to_string(row.personality);
    static const char* const Personalities[] = {"Active", "Honest", "Wacky"};
    if (row.personality >= 0 && row.personality <= 2)
        SetText(puppy_nature_text, GrowthUi::Tr(Personalities[row.personality]));
    if (Image* mateGrade = puppy_mate_grade_image.Get()) mateGrade->sprite = ItemSprites::Grade(row.gradeIndex);
    if (Image* mate = puppy_mate_image.Get()) mate->sprite = ItemSprites::Mate(index);
    SetText(puppy_name_text, row.NameTranslate());
    SetText(puppy_level_text, "Lv. " + std::to_string(own.level));
    // Level 3 needs 5 copies, so 4 held fill 0.8 of the gauge; at level 0 the divisor is 2, not
    // zero.
    if (Image* gauge = puppy_exp_guage_image.Get())
        gauge->SetFillAmount(static_cast<float>(own.exp) / static_cast<float>(own.level + 2));
    SetText(puppy_exp_text, std::to_string(own.exp) + " / " + std::to_string(own.level + 2));
    if (RichText* info = puppyInfoText.Get()) info->text = row.InfoTranslate();
    UpdatePassiveSlot(0);
    UpdateStatus();

    const Player* party = Player::Instance();
    bool isSub = false;
    bool isMain = false;
    if (party) {
        for (const auto& sub : party->subCharacterArray) {
            if (const Sub_Character* live = sub.Get(); live && live->UnitIndex() == index) isSub = true;
        }
        if (const Main_Character* main = party->mainCharacter.Get(); main && main->UnitIndex() == index) isMain = true;
    }
    // Index into the equip button sprites: 0 equip, 1 disabled, 2 unequip, 3 change. A puppy found
    // among the subs wins over the main one.
    const int sprite = isSub ? 2 : isMain ? 3 : 0;
    SetText(puppy_equip_button_text, GrowthUi::Tr(isSub ? "Unequip" : isMain ? "Change" : "Equip"));
    if (own.level < 1) {
        SetButton(puppy_equip_button, equipButtonImageArray[1], false);
        SetButton(puppy_upgrade_button, upgradeButtonImageArray[1], false);
        // UpdateStatus has already set this button from the points, so the unowned case must come
        // after it to have the last word.
        if (Button* reset = puppyResetButton.Get()) reset->interactable = false;
    } else {
        SetButton(puppy_equip_button, equipButtonImageArray[static_cast<std::size_t>(sprite)], true);
        const bool canLevel = own.exp >= own.level + 2 && own.level <= MaxLevel - 1;
        SetButton(puppy_upgrade_button, upgradeButtonImageArray[canLevel ? 0 : 1], canLevel);
    }
    // A redraw folds the illustration away, so stepping to another puppy does not leave the
    // previous one's picture open.
    SetShown(puppyIllustImage.Get(), false);
    const bool unlocked = MateRelationshipLevel() > FullRelationship - 1;
    if (Button* illust = puppyIllustButton.Get()) {
        if (Image* image = illust->gameObject().GetComponent<Image>())
            image->sprite = unlocked ? "illust_button_on" : "illust_button_off";
    }
    if (GameObject* picture = puppyIllustImage.Get()) {
        // Numbered by the same position that MateRelationshipLevel uses to find the mate; while
        // locked the sprite is left alone.
        if (Image* image = picture->GetComponent<Image>(); image && unlocked)
            image->sprite = "mate_rescue_illust_" + std::to_string(CurrentParty::UnitPosition(puppyIndex));
    }
}

void Info_ui_panel::UpdatePassiveSlot(int slot) {
    const DBManager* db = DBManager::Instance();
    // A negative puppyIndex turns into a huge unsigned number here, so this one test rejects
    // negative and too large indexes alike.
    if (!db || static_cast<std::size_t>(puppyIndex) >= db->puppyInfoList.size()) return;
    const NewPuppyInfo& row = db->puppyInfoList[static_cast<std::size_t>(puppyIndex)];
    currentPassiveSlot = slot;
    const int type = static_cast<std::size_t>(slot) < row.passiveTypeList.size()
                         ? row.passiveTypeList[static_cast<std::size_t>(slot)]
                         : -1;
    if (Image* picture = puppyPassiveTypeImage.Get()) {
        picture->gameObject().SetActive(type >= 0);
        // Three sprites per personality: personality 2 with type 1 gives passive_type_7. A slot
        // without a type hides the picture instead.
        if (type >= 0) picture->sprite = "passive_type_" + std::to_string(row.personality * 3 + type);
    }
    const auto& texts = row.PassiveInfoTranslate();
    if (RichText* passive = puppyPassiveText.Get(); passive && static_cast<std::size_t>(slot) < texts.size())
        passive->text = texts[static_cast<std::size_t>(slot)];
    for (std::size_t k = 0; k < passiveTapButtonImageList.size(); ++k) {
        if (Image* tab = passiveTapButtonImageList[k].Get())
            tab->sprite = static_cast<int>(k) == slot ? "passive_tab_on" : "passive_tab_off";
    }
}

void Info_ui_panel::UpdateStatus() {
    const DBManager* db = DBManager::Instance();
    const auto& owned = Data::pbData.userPuppyInfoList;
    if (!db || static_cast<std::size_t>(puppyIndex) >= db->puppyInfoList.size() ||
        static_cast<std::size_t>(puppyIndex) >= owned.size())
        return;
    const NewPuppyInfo& row = db->puppyInfoList[static_cast<std::size_t>(puppyIndex)];
    const NewUserPuppyInfo& own = owned[static_cast<std::size_t>(puppyIndex)];
    const int points = own.statPoint;
    for (auto& button : list_puppy_stat_upgrade_button) {
        if (Button* live = button.Get()) live->gameObject().SetActive(points > 0);
    }
    SetShown(alarmImage.Get(), points > 0);
    // Fewer free points than levels is taken to mean that some have been spent, so there is
    // something to reset.
    if (Button* reset = puppyResetButton.Get()) reset->interactable = points < own.level;
    // The first three rows have fixed meanings, attack, critical damage and hp, and the save's
    // statValueList and the table's statPerLevelList are read in the same order. Any further row
    // is named None and has a base of 0.
    for (std::size_t k = 0; k < list_puppy_stat_name_text.size(); ++k) {
        std::string name = "None";
        double base = 0.0;
        if (k == 0) {
            name = GrowthUi::Tr("Attack Damage");
            base = row.attack;
        } else if (k == 1) {
            name = GrowthUi::Tr("Critical Damage");
            base = row.criticalDamage;
        } else if (k == 2) {
            name = GrowthUi::Tr("Hp");
            base = row.hp;
        }
        const int spent = k < own.statValueList.size() ? own.statValueList[k] : 0;
        SetText(list_puppy_stat_name_text[k], Formatter::Format("{0}(+<color=#febc71>{1}</color>)", {name, spent}));
        const double perLevel = k < row.statPerLevelList.size() ? static_cast<double>(row.statPerLevelList[k]) : 0.0;
        // The per-level figure is a percentage of the base: base 50, 10 per level and 3 points
        // spent add 50 * 10 * 3 * 0.01 = 15, for a total of 65.
        const double bonus = base * perLevel * static_cast<double>(spent) * static_cast<double>(0.01f);
        SetPuppyStatValueText(static_cast<int>(k), name, base, bonus, base + bonus);
    }
    SetText(puppy_stat_point_text, std::to_string(points));
}

void Info_ui_panel::SetPuppyStatValueText(int textIndex, const std::string& /*name*/, double baseValue,
                                          double upgradeValue, double totalValue) {
    if (textIndex < 0 || static_cast<std::size_t>(textIndex) >= list_puppy_stat_value_text.size()) return;
    if (RichText* text = list_puppy_stat_value_text[static_cast<std::size_t>(textIndex)].Get()) {
        text->text =
            Formatter::Format("<color=#34BE8A>+ {0:#,0.##}</color> ({1:#,0.##} <color=#34BE8A>+ {2:#,0.##}</color>)%",
                              {totalValue, baseValue, upgradeValue});
    }
}

// A press spends one point at once and arms the repeat only if that succeeded. buttonIndex has to
// be set first, since Upgrade reads it.
void Info_ui_panel::PointerDownUpgrade(int index) {
    buttonIndex = index;
    if (!Upgrade()) return;
    upgradeInterval = UPGRADE_INTERVAL_MAX;
    upgradeTime = UPGRADE_INTERVAL_MAX;
    isClickUpgrade = true;
}

// One spend, used by the press and by each repeat. When no button is held, no point is left or the
// library is not found, it ends the hold through PointerUpUpgrade, which is how a long press stops
// by itself once the points run out.
bool Info_ui_panel::Upgrade() {
    const auto& owned = Data::pbData.userPuppyInfoList;
    const bool hasPoint = static_cast<std::size_t>(puppyIndex) < owned.size() &&
                          owned[static_cast<std::size_t>(puppyIndex)].statPoint > 0;
    Library_panel* library = Library();
    if (buttonIndex < 0 || !hasPoint || !library) {
        PointerUpUpgrade();
        return false;
    }
    if (static_cast<std::size_t>(buttonIndex) < list_puppy_stat_upgrade_button.size())
        PressAnimation(list_puppy_stat_upgrade_button[static_cast<std::size_t>(buttonIndex)]);
    PlayUpgradeEffect();
    library->PuppyStatUpgrade(puppyIndex, buttonIndex);
    if (SoundManager* sound = SoundManager::instance.Get()) sound->On_powerup_sfx_sound();
    UpdateStatus();
    return true;
}

// Repeats the upgrade while the button is held and the puppy page is visible. upgradeTime counts
// down to the next spend, and the interval shrinks by UPGRADE_INTERVAL_GAP per repeat until it
// reaches the minimum, so points go faster the longer the hold lasts.
void Info_ui_panel::Update() {
    const GameObject* page = puppy_info_panel.Get();
    if (!isClickUpgrade || !page || !page->activeInHierarchy()) return;
    upgradeTime -= Time::deltaTime();
    if (upgradeTime > 0.0f) return;
    Upgrade();
    if (upgradeInterval > UPGRADE_INTERVAL_MIN) {
        upgradeInterval -= UPGRADE_INTERVAL_GAP;
    } else if (upgradeInterval < UPGRADE_INTERVAL_MIN) {
        // A last subtraction may overshoot the minimum; the next repeat brings the interval back
        // to it.
        upgradeInterval = UPGRADE_INTERVAL_MIN;
    }
    upgradeTime = upgradeInterval;
}

// Ends a hold. Refreshing the party unit, the alarms, the library page and the save happens once
// here instead of after each point. A release without a running hold, such as after a refused
// press or when Upgrade has already ended it, only clears buttonIndex, so the work is not done
// twice.
void Info_ui_panel::PointerUpUpgrade() {
    buttonIndex = -1;
    if (!isClickUpgrade) return;
    isClickUpgrade = false;
    // Clears the wait so the next press plays its effect at once.
    uf_timegap = 0.0f;
    if (Character* unit = PartyUnitOf(puppyIndex)) {
        unit->UpdateUnitStatus();
        if (Player* party = Player::Instance()) party->PlayerInit(true);
    }
    AlarmRed::Check();
    if (Library_panel* library = Library()) library->InitPuppyPanel();
    Data::SaveLocal();
}

// Limits how often the burst is triggered during a hold: calls closer together than uf_timegap are
// ignored, and the gap is set to 0.6 / 2 = 0.3 seconds once a burst has begun.
void Info_ui_panel::PlayUpgradeEffect() {
    const auto now = static_cast<float>(Time::time());
    if (now - uf_lasttime < uf_timegap) return;
    uf_lasttime = now;
    SetShown(upgradeEffect.Get(), true);
    // The burst plays at double speed.
    uf_timegap = UpgradeAnimationSeconds / 2.0f;
}

void Info_ui_panel::OnClickReset() {
    PressAnimation(puppyResetButton);
    if (Library_panel* library = Library()) library->ResetPuppy(puppyIndex);
    UpdateStatus();
}

void Info_ui_panel::OnClickPuppyUpgrade() {
    PressAnimation(puppy_upgrade_button);
    if (Library_panel* library = Library()) library->LevelUpPuppy(puppyIndex);
    // The level-up is saved at once.
    Data::SaveLocal();
    InitPuppyInfoPanel(puppyIndex);
    PlayUpgradeEffect();
    AlarmRed::Check();
}

// Closes the page, then picks what to ask of the library. For the puppy in party slot 0 it enters
// change mode for that slot; otherwise puppyIndex is passed with the first empty slot, or with -1
// when there is none or it is still locked. A sub takes the same call, so this method does not
// tell equipping from removing.
void Info_ui_panel::OnClickPuppyEquipButton() {
    PressAnimation(puppy_equip_button);
    SetShown(puppy_info_panel.Get(), false);
    Hide();
    const PartySlotInfo* preset = CurrentParty::Preset();
    Library_panel* library = Library();
    if (!preset || !library) return;
    const std::vector<int32_t>& puppies = preset->puppyIndexList;
    if (CurrentParty::UnitPosition(CurrentParty::Entry(puppies, 0)) == puppyIndex) {
        library->PreviewChangeMode(0);
        return;
    }
    // An empty slot holds -1. With the list 4, -1, -1 the first hit is slot 1, and it counts only
    // when Puppy2 is unlocked; slot 2 asks for Puppy3.
    const auto empty = std::find(puppies.begin(), puppies.end(), -1);
    int slot = empty == puppies.end() ? -1 : static_cast<int>(empty - puppies.begin());
    if (slot == 2 && !UnlockPop::IsUnlock(UnlockContentType::Puppy3)) slot = -1;
    if (slot == 1 && !UnlockPop::IsUnlock(UnlockContentType::Puppy2)) slot = -1;
    library->OnClickEquipButton(puppyIndex, slot);
}

// Steps forward to the next puppy whose row id is in this build's list, wrapping at the end. The
// loop takes at most count steps, so with nothing listed it comes round to the starting puppy
// instead of running on.
void Info_ui_panel::_OnClickRightPuppyButton() {
    const DBManager* db = DBManager::Instance();
    if (!db || db->puppyInfoList.empty()) return;
    const int count = static_cast<int>(db->puppyInfoList.size());
    for (int step = 0; step < count; ++step) {
        puppyIndex = (puppyIndex + 1) % count;
        if (ListedIn(ENV::now().puppyList, db->puppyInfoList[static_cast<std::size_t>(puppyIndex)].index)) break;
    }
    InitPuppyInfoPanel(puppyIndex);
}

void Info_ui_panel::_OnClickLeftPuppyButton() {
    const DBManager* db = DBManager::Instance();
    if (!db || db->puppyInfoList.empty()) return;
    const int count = static_cast<int>(db->puppyInfoList.size());
    for (int step = 0; step < count; ++step) {
        // count is added because the remainder of a negative number is negative in C++: from 0 of
        // 10 this gives 9.
        puppyIndex = (puppyIndex - 1 + count) % count;
        if (ListedIn(ENV::now().puppyList, db->puppyInfoList[static_cast<std::size_t>(puppyIndex)].index)) break;
    }
    InitPuppyInfoPanel(puppyIndex);
}

// With a full bond the button toggles the picture; below that it opens the note with its
// translated text instead.
void Info_ui_panel::_OnClickIllustButton() {
    if (MateRelationshipLevel() > FullRelationship - 1) {
        if (GameObject* picture = puppyIllustImage.Get()) picture->SetActive(!picture->activeSelf());
        return;
    }
    SetShown(ill_popup.Get(), true);
    if (RichText* text = illDesText.Get()) text->text = LanguageManager::GetTranslate(IllustrationNote);
}

void Info_ui_panel::_OnClickHideIllPop() {
    SetShown(ill_popup.Get(), false);
}

void Info_ui_panel::_OnClickIllShortcut() {
    SetShown(ill_popup.Get(), false);
    PopupRef* registry = PopupRef::inst();
    // The drone pop-up is spared when it exists; the closing comes before the dungeon panel opens,
    // so the other pop-ups are not left lying over it.
    Popups::CloseAllExcept({registry ? registry->Existing("dronePopUp") : nullptr});
    if (UIManager* root = UIManager::Instance()) root->OnClickDungeonPanel();
}

// Same pattern as the puppy page: an index outside the table or the save changes nothing. The mate
// and its buddy puppy share one index, so the same number picks both pictures.
void Info_ui_panel::InitMateInfoPanel(int index) {
    const DBManager* db = DBManager::Instance();
    const auto& owned = Data::pbData.userMateList;
    if (!db || index < 0 || static_cast<std::size_t>(index) >= db->mateDataList.size() ||
        static_cast<std::size_t>(index) >= owned.size())
        return;
    mateIndex = index;
    const MateData& row = db->mateDataList[static_cast<std::size_t>(index)];
    const UserMateData& own = owned[static_cast<std::size_t>(index)];
    if (Image* picture = mateImage.Get()) picture->sprite = ItemSprites::Mate(index);
    if (Image* grade = mateGradeImage.Get()) grade->sprite = ItemSprites::Grade(row.gradeIndex);
    SetText(mateGradeText, row.grade);
    if (Image* buddyGrade = mateBuddyGradeImage.Get()) buddyGrade->sprite = ItemSprites::Grade(row.gradeIndex);
    if (Image* buddy = mateBuddyImage.Get()) buddy->sprite = ItemSprites::Puppy(index);
    SetText(mateNameText, row.NameTranslate());
    SetText(mateLevelText, "Lv. " + std::to_string(own.level));
    const float relationship = static_cast<float>(own.relationShipLevel) / static_cast<float>(FullRelationship);
    if (Image* gauge = mateExpGuageImage.Get()) gauge->SetFillAmount(relationship);
    // Seven significant digits at most, so 3 of 10 reads 30%.
    SetText(mateExpText, Formatter::FormatNumber(relationship * 100.0f, "0.#####") + "%");
    bool worn = false;
    if (const Player* party = Player::Instance()) {
        for (const auto& mate : party->mateArray) {
            if (const Mate* live = mate.Get(); live && live->unitIndex == index) worn = true;
        }
    }
    SetText(mateEquipButtonText, GrowthUi::Tr(worn ? "Unequip" : "Equip"));
    if (own.level < 1) {
        SetButton(mateEquipButton, equipButtonImageArray[1], false);
        SetButton(mateUpgradeButton, upgradeButtonImageArray[1], false);
    } else {
        SetButton(mateEquipButton, equipButtonImageArray[worn ? 2 : 0], true);
        const bool canLevel = own.exp >= own.level + 2 && own.level <= MaxLevel - 1;
        SetButton(mateUpgradeButton, upgradeButtonImageArray[canLevel ? 0 : 1], canLevel);
    }
    const auto level = static_cast<float>(own.level);
    const auto mount = static_cast<float>(row.mountValue);
    const auto retention = static_cast<float>(row.retentionValue);
    // Bonuses are a percentage of the base per level: a mount of 20 at 5 per level and level 4
    // adds 5 * 20 * 4 * 0.01 = 4, for 24 in total. At level 0 the bonus is 0 and the base stands
    // alone.
    const float mountBonus = row.mountPerLevel * mount * level * 0.01f;
    const float retentionBonus = row.retentionPerLevel * retention * level * 0.01f;
    const float buddyBonus = row.buddyValue * row.mountPerLevel * level * 0.01f;
    SetMateStatValueText(0, row.personality, mount, mountBonus, mount + mountBonus);
    SetMateStatValueText(1, 0, retention, retentionBonus, retention + retentionBonus);
    SetMateStatValueText(2, row.personality, row.buddyValue, buddyBonus, row.buddyValue + buddyBonus);
    // Row 3 shows the same figures as row 0; only row 2 changes its text colour with the bond.
    SetMateStatValueText(3, row.personality, mount, mountBonus, mount + mountBonus);
    const bool full = own.relationShipLevel == FullRelationship;
    if (Image* left = StatBar3Left.Get())
        left->color = full ? Color(0.5f, 0.4f, 0.3f, 1.0f) : Color(0.7f, 0.7f, 0.7f, 1.0f);
    if (Image* right = StatBar3Right.Get())
        right->color = full ? Color(0.3f, 0.23f, 0.15f, 1.0f) : Color(0.6f, 0.6f, 0.6f, 1.0f);
}

// Only row 2 depends on the bond: pink when full, white otherwise. A negative mateIndex becomes a
// huge unsigned value, fails the bounds test and reads as not full. The returned tag is left open;
// SetMateStatValueText closes it.
std::string Info_ui_panel::GetColorByStatindex(int statIndex) const {
    if (statIndex != 2) return "<color=#34BE8A>";
    const auto& owned = Data::pbData.userMateList;
    const bool full = static_cast<std::size_t>(mateIndex) < owned.size() &&
                      owned[static_cast<std::size_t>(mateIndex)].relationShipLevel == FullRelationship;
    return full ? "<color=#FF93AB>" : "<color=#FFFFFF>";
}

// Cases 0 and 3 share a name. Mates pass their personality here and equipment its kind, so the
// numbering has to suit both. An unknown index gives an empty name.
std::string Info_ui_panel::GetMountAbilityName(int nameIndex) {
    switch (nameIndex) {
        case 0:
        case 3:
            return GrowthUi::Tr("Attack Damage");
        case 1:
            return GrowthUi::Tr("Hp");
        case 2:
            return GrowthUi::Tr("Critical Damage");
        default:
            return {};
    }
}

void Info_ui_panel::SetMateStatValueText(int statIndex, int nameIndex, float baseValue, float upgradeValue,
                                         float totalValue) {
    if (statIndex < 0 || static_cast<std::size_t>(statIndex) >= mateStatValueTextList.size()) return;
    RichText* text = mateStatValueTextList[static_cast<std::size_t>(statIndex)].Get();
    if (!text) return;
    const std::string color = GetColorByStatindex(statIndex);
    const std::string format = "{0} " + color + "+ {1}</color> ({2} " + color + " + {3}</color>)%";
    const std::string name = GetMountAbilityName(nameIndex);
    // Attack and hp figures are shown as they are with one decimal. Critical figures are scaled by
    // 0.01 and get two, so 250 becomes 2.50. Any other index leaves the text untouched.
    if (nameIndex == 0 || nameIndex == 1) {
        text->text = Formatter::Format(
            format, {name, Formatter::FormatNumber(totalValue, "N1"), Formatter::FormatNumber(baseValue, "N1"),
                     Formatter::FormatNumber(upgradeValue, "N1")});
    } else if (nameIndex == 2) {
        text->text = Formatter::Format(format, {name, Formatter::FormatNumber(totalValue * 0.01f, "N2"),
                                                Formatter::FormatNumber(baseValue * 0.01f, "N2"),
                                                Formatter::FormatNumber(upgradeValue * 0.01f, "N2")});
    }
}

void Info_ui_panel::OnClickMateEquipButton() {
    PressAnimation(mateEquipButton);
    // Hides the page but keeps mateIndex, so the call below can still use it.
    CloseMateInfo();
    if (MatePanel* mates = Mates()) mates->OnClickEquipButton(mateIndex, -1);
}

void Info_ui_panel::OnClickMateUpgrade() {
    PressAnimation(mateUpgradeButton);
    if (MatePanel* mates = Mates()) mates->LevelUpMate(mateIndex);
    InitMateInfoPanel(mateIndex);
    if (Player* party = Player::Instance()) party->PlayerInit(true);
    Data::SaveLocal();
    AlarmRed::Check();
}

// Unlike the puppy arrows, the count and the row ids come from the save list, not from the design
// table.
void Info_ui_panel::_OnClickRightMateButton() {
    const auto& owned = Data::pbData.userMateList;
    if (owned.empty()) return;
    const int count = static_cast<int>(owned.size());
    for (int step = 0; step < count; ++step) {
        mateIndex = (mateIndex + 1) % count;
        if (ListedIn(ENV::now().mateList, owned[static_cast<std::size_t>(mateIndex)].index)) break;
    }
    InitMateInfoPanel(mateIndex);
}

void Info_ui_panel::_OnClickLeftMateButton() {
    const auto& owned = Data::pbData.userMateList;
    if (owned.empty()) return;
    const int count = static_cast<int>(owned.size());
    for (int step = 0; step < count; ++step) {
        mateIndex = (mateIndex - 1 + count) % count;
        if (ListedIn(ENV::now().mateList, owned[static_cast<std::size_t>(mateIndex)].index)) break;
    }
    InitMateInfoPanel(mateIndex);
}

namespace {
// Common shape for the three kinds, so the page needs one code path. found tells a real item from
// the defaults, since level 0 also occurs for an item the player does not own.
struct EquipmentView {
    std::string name;
    std::string grade;
    int gradeIndex = 0;
    float mount = 0.0f;
    float mountPerLevel = 0.0f;
    float retention = 0.0f;
    float retentionPerLevel = 0.0f;
    int level = 0;
    int exp = 0;
    bool found = false;
};

template <typename Row, typename Owned>
EquipmentView ViewOf(const std::vector<Row>& rows, const std::vector<Owned>& owned, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size() || static_cast<std::size_t>(index) >= owned.size())
        return {};
    const Row& row = rows[static_cast<std::size_t>(index)];
    const Owned& own = owned[static_cast<std::size_t>(index)];
    return {row.equipmentName,
            row.grade,
            row.gradeIndex,
            static_cast<float>(row.mountValue),
            row.mountPerLevel,
            static_cast<float>(row.retentionValue),
            row.retentionPerLevel,
            own.level,
            own.exp,
            true};
}

EquipmentView EquipmentOf(EQUIPMENT_TYPE type, int index) {
    const DBManager* db = DBManager::Instance();
    if (!db) return {};
    const PublicData& save = Data::pbData;
    switch (type) {
        case EQUIPMENT_TYPE::WEAPON:
            return ViewOf(db->weaponList, save.userWeaponList, index);
        case EQUIPMENT_TYPE::ARMOR:
            return ViewOf(db->armorList, save.userArmorList, index);
        case EQUIPMENT_TYPE::ACCESSORY:
            return ViewOf(db->accessoryList, save.userAccessoryList, index);
        default:
            return {};
    }
}
}  // namespace

// typeIndex and equipmentIndex are stored before CheckEquipItem runs, as that method reads the
// kind from the member. An item that is not found returns earlier, leaving the remembered item and
// the widgets as they were.
void Info_ui_panel::InitEquipmentInfoPanel(int index, EQUIPMENT_TYPE type) {
    const EquipmentView item = EquipmentOf(type, index);
    if (!item.found) return;
    equipmentIndex = index;
    typeIndex = type;
    if (Image* picture = equipmentImage.Get()) picture->sprite = ItemSprites::Equipment(static_cast<int>(type), index);
    if (Image* grade = equipmentGradeImage.Get()) grade->sprite = ItemSprites::Grade(item.gradeIndex);
    SetText(equipmentGradeText, item.grade);
    SetText(equipmentNameText, GrowthUi::Tr(item.name));
    SetText(equipmentLevelText, "Lv. " + std::to_string(item.level));
    if (Image* gauge = equipmentExpGuageImage.Get())
        gauge->SetFillAmount(static_cast<float>(item.exp) / static_cast<float>(item.level + 2));
    SetText(equipmentExpText, Formatter::Format("{0} / {1}", {item.exp, item.level + 2}));
    if (item.level <= 0) {
        SetButton(equipmentEquipButton, equipButtonImageArray[1], false);
        SetButton(equipmentUpgradeButton, upgradeButtonImageArray[1], false);
    } else {
        CheckEquipItem(index);
        if (Button* equip = equipmentEquipButton.Get()) equip->interactable = true;
        const bool canLevel = item.level < MaxLevel && item.exp >= item.level + 2;
        SetButton(equipmentUpgradeButton, upgradeButtonImageArray[canLevel ? 0 : 1], canLevel);
    }
    const auto level = static_cast<float>(item.level);
    // The two bonuses grow differently: mount takes a percentage of its base, retention a flat
    // amount. At level 4, a mount of 20 with 5 per level gains 4, while retention with 0.5 per
    // level gains 2 whatever its base.
    const float mountBonus = item.mountPerLevel * item.mount * level * 0.01f;
    const float retentionBonus = item.retentionPerLevel * level;
    // The kind's number doubles as the ability name index, so it must match the cases in
    // GetMountAbilityName.
    SetEquipmentStatValueText(0, static_cast<int>(type), item.mount, mountBonus, item.mount + mountBonus);
    SetEquipmentStatValueText(1, 0, item.retention, retentionBonus, item.retention + retentionBonus);
}

// Worn means the same slot holds both this index and this kind; the index alone is not enough,
// because a weapon and an armor can have the same one.
void Info_ui_panel::CheckEquipItem(int index) {
    bool worn = false;
    if (const Player* party = Player::Instance()) {
        for (std::size_t k = 0; k < 3; ++k)
            worn = worn || (party->equipmentArray[k] == index && party->equipmentTypeArray[k] == typeIndex);
    }
    SetButton(equipmentEquipButton, equipButtonImageArray[worn ? 2 : 0], true);
    SetText(equipmentEquipButtonText, GrowthUi::Tr(worn ? "Unequip" : "Equip"));
}

void Info_ui_panel::SetEquipmentStatValueText(int statIndex, int nameIndex, float baseValue, float upgradeValue,
                                              float totalValue) {
    if (statIndex < 0 || static_cast<std::size_t>(statIndex) >= equipmentStatValueTextList.size()) return;
    if (RichText* text = equipmentStatValueTextList[static_cast<std::size_t>(statIndex)].Get()) {
        text->text =
            Formatter::Format("{0} <color=#34BE8A>+ {1}</color> ({2} <color=#34BE8A>+ {3}</color>)%",
                              {GetMountAbilityName(nameIndex), Formatter::FormatNumber(totalValue, "N1"),
                               Formatter::FormatNumber(baseValue, "N1"), Formatter::FormatNumber(upgradeValue, "N1")});
    }
}

void Info_ui_panel::OnClickEquipmentEquipButton() {
    PressAnimation(equipmentEquipButton);
    CloseEquipmentInfo();
    // Equip1 plus the kind's number names the unlock entry, so the two enums must keep the same
    // order. The page has closed by now, and a locked kind ends in a notice with the opening
    // stage.
    const auto content =
        static_cast<UnlockContentType>(static_cast<int>(UnlockContentType::Equip1) + static_cast<int>(typeIndex));
    if (!UnlockPop::IsUnlock(content)) {
        if (UIManager* root = UIManager::Instance()) {
            root->SetVisibleSimpleNotice(Formatter::Format(GrowthUi::Tr("This slot opens after STAGE {0}"),
                                                           {UnlockPop::GetOpenStageString(content)}));
        }
        return;
    }
    if (Library_panel* library = Library()) library->OnClickEquipmentEquipButton(equipmentIndex, typeIndex, -1);
}

void Info_ui_panel::OnClickEquipmentUpgrade() {
    PressAnimation(equipmentUpgradeButton);
    if (Library_panel* library = Library()) library->LevelUpEquipment(equipmentIndex, typeIndex);
    InitEquipmentInfoPanel(equipmentIndex, typeIndex);
    if (Player* party = Player::Instance()) party->PlayerInit(true);
    Data::SaveLocal();
}

namespace {
// Walks the library's cells rather than the tables, so the arrows follow the order of the grid. An
// empty cell reference is passed over, and the walk stops at the first listed item or at a cell of
// some other kind; after count steps it ends where it began.
void StepEquipment(Info_ui_panel& info, int direction) {
    Library_panel* library = Library();
    if (!library || library->equipmentSlotList.empty()) return;
    const int count = static_cast<int>(library->equipmentSlotList.size());
    for (int step = 0; step < count; ++step) {
        info.equipmentListIndex = (info.equipmentListIndex + direction + count) % count;
        const EquipmentSlotObject* cell =
            library->equipmentSlotList[static_cast<std::size_t>(info.equipmentListIndex)].Get();
        if (!cell) continue;
        const EQUIPMENT_TYPE kind = cell->TypeIndex();
        if (kind != EQUIPMENT_TYPE::WEAPON && kind != EQUIPMENT_TYPE::ARMOR && kind != EQUIPMENT_TYPE::ACCESSORY) break;
        if (cell->IsListed()) break;
    }
    // Kept in a local and written back after the click, so whatever OnClickImage sets off in the
    // library, the arrows go on from the cell reached here.
    const int landed = info.equipmentListIndex;
    if (EquipmentSlotObject* cell = library->equipmentSlotList[static_cast<std::size_t>(landed)].Get()) {
        cell->OnClickImage();
        info.equipmentListIndex = landed;
    }
}
}  // namespace

void Info_ui_panel::_OnClickRightEquipmentButton() {
    StepEquipment(*this, 1);
}

void Info_ui_panel::_OnClickLeftEquipmentButton() {
    StepEquipment(*this, -1);
}
