/*
 * Builds the bottom bar when it has no buttons yet, connects the clicks and lights the icon of the
 * active entry. Awake fills the lists of buttons, icons and sprite names in parallel, so one index
 * addresses all of them, and Start binds the clicks by that index and therefore needs the lists
 * filled. The first six buttons call the UI root, ramble calls its own menu, and alchemy and PvP
 * toggle pop-ups, each putting the other's away before it opens its own.
 */
#include "ui/Bottom_panel.h"

#include <string_view>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "growth/AlchemyPanel.h"
#include "guide/Blind.h"
#include "guide/UnlockPop.h"
#include "minigames/RambleMenu.h"
#include "ui/AlarmRed.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PopupSortOrder = 50;
constexpr const char* NotYetOpen = "This content opens after STAGE {0}";
// The order must match ButtonIndex, since the position in this array becomes the button's index.
// The names also form the layout keys.
constexpr const char* ButtonNames[Bottom_panel::ButtonCount] = {
    "upgradeButton", "libraryButton", "skillButton", "mateButton",    "dungeonButton",
    "shopButton",    "rambleButton",  "button7",     "alchemyButton", "pvpButton",
};

// The red and blue dot of each bottom button.
struct ButtonDot {
    std::vector<AlarmType> types;
    std::vector<BlueAlarmType> blueTypes;
};
// Rows follow ButtonIndex as well. A row with both lists empty, as for button 7 and PvP, gets no
// dot.
const ButtonDot ButtonDots[Bottom_panel::ButtonCount] = {
    {{AlarmType::Tuto_Atkup, AlarmType::Tuto_Hpup, AlarmType::Tuto_Atsup, AlarmType::Tuto_crup, AlarmType::Tuto_cdup},
     {}},
    {{AlarmType::PuppyMerge, AlarmType::PuppyStatus, AlarmType::PuppySlot, AlarmType::EquipMerge,
      AlarmType::WeaponCompare, AlarmType::ArmorCompare, AlarmType::AccessoryCompare},
     {}},
    {{AlarmType::SkillMerge, AlarmType::SkillSlot}, {}},
    {{AlarmType::MateMerge, AlarmType::MateSlot}, {}},
    {{AlarmType::Dungeon_Mine}, {}},
    {{AlarmType::ShopFreeMeat, AlarmType::SummonGift_Puppy, AlarmType::SummonGift_Equip, AlarmType::SummonGift_Skill,
      AlarmType::GochaPuppy, AlarmType::GochaEquip, AlarmType::GochaSkill, AlarmType::SummonTicketPuppy,
      AlarmType::SummonTicketEquip, AlarmType::SummonTicketSkill},
     {BlueAlarmType::MeatAD}},
    {{AlarmType::Ramble, AlarmType::ConcenGame, AlarmType::RecruitGame, AlarmType::SkillGame}, {}},
    {{}, {}},
    {{AlarmType::Alchemy}, {}},
    {{}, {}},
};

// The buttons of contents that open with progress carry a cover while they are locked.
constexpr struct {
    Bottom_panel::ButtonIndex button;
    UnlockContentType content;
} LockedButtons[] = {
    {Bottom_panel::SkillButton, UnlockContentType::Skill},
    {Bottom_panel::MateButton, UnlockContentType::Mate},
    {Bottom_panel::DungeonButton, UnlockContentType::Dungeon},
    {Bottom_panel::ShopButton, UnlockContentType::Shop},
    {Bottom_panel::RambleButton, UnlockContentType::Ramble},
    {Bottom_panel::AlchemyButton, UnlockContentType::Alchemy1},
    {Bottom_panel::PvpButton, UnlockContentType::PVP},
};

// The pop-up, when its subsystem has registered one; fetching creates it.
Popups* FetchRegistered(std::string_view name) {
    PopupRef* registry = PopupRef::inst();
    // The registration is tested first, so a name that no subsystem has registered gives null and
    // GetPopup is not called for it.
    if (!registry || !PopupRegistry::Find(name)) return nullptr;
    return registry->GetPopup(name);
}

bool IsOpen(const Popups* popup) {
    // A pop-up that exists but is hidden, or sits under an inactive parent, counts as closed.
    return popup && popup->gameObject().activeInHierarchy();
}

void ShowNotYetOpen(UnlockContentType type) {
    UIManager* root = UIManager::Instance();
    if (!root) return;
    // The text is translated before the stage is filled in, so the lookup uses the constant key
    // and each translation must keep the {0}.
    const std::string message = LanguageManager::TranslateSingleWord(NotYetOpen);
    root->SetVisibleSimpleNotice(Formatter::Format(message, {UnlockPop::GetOpenStageString(type)}));
}

template <typename Action>
void Bind(Button* button, Bottom_panel& panel, Action action) {
    if (!button) return;
    // The listener holds an ObjectRef and resolves it at each click, so a click does nothing once
    // the reference yields no bar. A missing button is skipped above, which lets Start bind a
    // shorter list.
    button->onClick.AddListener([self = ObjectRef<Bottom_panel>(&panel), action] {
        if (Bottom_panel* bar = self.Get()) action(*bar);
    });
}
}  // namespace

void Bottom_panel::Awake() {
    // Buttons supplied by the scene are kept; building on top of them would shift the indices.
    if (list_bottom_menu_button.empty()) BuildButtons();
}

void Bottom_panel::BuildButtons() {
    for (int i = 0; i < ButtonCount; ++i) {
        GameObject& object = GameObject::Create(ButtonNames[i], &gameObject());
        Image& face = object.AddComponent<Image>();
        UiLayout::Place(face.rectTransform(), std::string("Bottom_panel.") + ButtonNames[i]);
        Button& button = object.AddComponent<Button>();
        Image& icon = GameObject::Create("icon", &object).AddComponent<Image>();
        // The icon is stretched over the whole button, so it must let pointer hits through to the
        // button's own image.
        icon.raycastTarget = false;
        UiLayout::Stretch(icon.rectTransform());
        const ButtonDot& dot = ButtonDots[i];
        if (!dot.types.empty() || !dot.blueTypes.empty()) AlarmRed::Attach(object, dot.types, dot.blueTypes);
        list_bottom_menu_button.emplace_back(&button);
        list_bottom_menu_icon.emplace_back(&icon);
        // The sprite names carry the button index: button 3 uses bottom_menu_on_3 and
        // bottom_menu_off_3.
        botomMenuOnImageList.push_back("bottom_menu_on_" + std::to_string(i));
        botomMenuOffImageList.push_back("bottom_menu_off_" + std::to_string(i));
    }
    // The covers are added after the loop because they look up finished buttons by index.
    for (const auto& locked : LockedButtons)
        Blind::Create(list_bottom_menu_button[locked.button]->gameObject(), locked.content);
    // The bar shows its nine bound buttons; the unbound slot would be a button that does nothing.
    list_bottom_menu_button[UnboundButton]->gameObject().SetActive(false);
    // The tutorial targets are set only here, so a bar with scene-supplied buttons keeps the
    // targets it came with.
    puppyTutoTarget = &list_bottom_menu_button[LibraryButton]->gameObject();
    skillTutoTarget = &list_bottom_menu_button[SkillButton]->gameObject();
    dungeonTutoTarget = &list_bottom_menu_button[DungeonButton]->gameObject();
    shopTutoTarget = &list_bottom_menu_button[ShopButton]->gameObject();
    alchemyTutoTarget = &list_bottom_menu_button[AlchemyButton]->gameObject();
}

void Bottom_panel::Start() {
    auto button = [this](int index) -> Button* {
        return index < static_cast<int>(list_bottom_menu_button.size()) ? list_bottom_menu_button[index].Get()
                                                                        : nullptr;
    };
    using Switch = void (UIManager::*)();
    // The order must match indices 0 to 5, because the loop binds entry i to button i.
    constexpr Switch Switches[] = {&UIManager::OnClickUpgradePanel, &UIManager::OnClickLibraryPanel,
                                   &UIManager::OnClickSkillPanel,   &UIManager::OnClickMatePanel,
                                   &UIManager::OnClickDungeonPanel, &UIManager::OnClickShopPanel};
    for (int i = 0; i < static_cast<int>(std::size(Switches)); ++i) {
        // The method pointer is copied into the action, since the loop variable is gone by the
        // time of a click.
        Bind(button(i), *this, [open = Switches[i]](Bottom_panel&) {
            if (UIManager* root = UIManager::Instance()) (root->*open)();
        });
    }
    Bind(button(RambleButton), *this, [](Bottom_panel&) {
        if (RambleMenu* menu = RambleMenu::Find()) menu->BottomRambleButton();
    });
    Bind(button(AlchemyButton), *this, [](Bottom_panel& bar) { bar.OnAlchemyButton(); });
    Bind(button(PvpButton), *this, [](Bottom_panel& bar) { bar.OnPvpButton(); });
    // The bar starts with upgrades lit; this only sets the icons and does not open the panel.
    On_button_setting(UpgradeButton);
}

void Bottom_panel::OnAlchemyButton() {
    // An open PvP pop-up is hidden first, whether alchemy is about to open or to close.
    if (Popups* pvp = FetchRegistered("pvpPop"); IsOpen(pvp)) pvp->Hide();
    if (IsOpen(FetchRegistered("alchemyPanel"))) {
        AlchemyPanel::_OnClickCloseButton();
    } else {
        AlchemyPanel::_OnClickBottomButton();
    }
}

void Bottom_panel::OnPvpButton() {
    // The lock is tested before anything else, so a click on locked PvP shows the notice and
    // leaves an open alchemy panel alone.
    if (!UnlockPop::IsUnlock(UnlockContentType::PVP)) {
        ShowNotYetOpen(UnlockContentType::PVP);
        return;
    }
    if (Popups* alchemy = FetchRegistered("alchemyPanel"); IsOpen(alchemy)) alchemy->Hide();
    Popups* pvp = FetchRegistered("pvpPop");
    if (!pvp) return;
    if (IsOpen(pvp)) {
        // The lobby's own close: back on the upgrades (which puts the lobby away).
        if (UIManager* root = UIManager::Instance()) root->OnClickUpgradePanel();
        // The state is tested again because the root may be missing or the switch above may
        // already have closed the pop-up.
        if (IsOpen(pvp)) pvp->Hide();
        return;
    }
    // The pop-up is shown before its button is lit; the closing path returns earlier and never
    // lights PvP.
    pvp->Show(PopupSortOrder);
    On_button_setting(PvpButton);
}

void Bottom_panel::On_button_setting(int index) {
    active_bottom_menu = index;
    // Switching all icons off first guarantees that at most one is lit afterwards. The size test
    // covers scene-supplied icons with fewer sprite names than icons.
    for (std::size_t i = 0; i < list_bottom_menu_icon.size(); ++i) {
        if (Image* icon = list_bottom_menu_icon[i].Get(); icon && i < botomMenuOffImageList.size())
            icon->sprite = botomMenuOffImageList[i];
    }
    for (const ObjectRef<Button>& button : list_bottom_menu_button) {
        if (Button* shown = button.Get()) shown->interactable = true;
    }
    // An index outside the list leaves every icon off, yet active_bottom_menu still keeps the
    // value that was passed.
    if (index < 0 || index >= static_cast<int>(list_bottom_menu_icon.size())) return;
    if (Image* icon = list_bottom_menu_icon[index].Get(); icon && index < static_cast<int>(botomMenuOnImageList.size()))
        icon->sprite = botomMenuOnImageList[index];
}

bool Bottom_panel::IsIconOn(int index) const {
    if (index < 0 || index >= static_cast<int>(list_bottom_menu_icon.size()) ||
        index >= static_cast<int>(botomMenuOnImageList.size()))
        return false;
    const Image* icon = list_bottom_menu_icon[index].Get();
    // The answer comes from the sprite actually shown and not from active_bottom_menu, so it also
    // notices an icon changed elsewhere.
    return icon && icon->sprite == botomMenuOnImageList[index];
}
