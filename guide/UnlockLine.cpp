/*
 * Turns an opened content into a HUD line that leads to the content's screen when touched. Setup
 * copies the row, writes its text and restacks the lines; a touch, or CloseLine raised with the
 * row's type, gives the line back to the HUD and restacks the rest. After a touch OpenContent
 * picks the route by type: a bottom panel through UIManager, a registered pop-up, an entry of the
 * side menu, or the listeners of an existing button. A route that lacks the object it acts on ends
 * in Unrouted.
 */
#include "guide/UnlockLine.h"

#include <string_view>

#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "growth/Library_panel.h"
#include "modes/Dungeon_panel.h"
#include "shop/New_shop_panel.h"
#include "ui/Bottom_panel.h"
#include "ui/CTmp.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/Menu_Hamberg.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
using Type = UnlockContentType;
// Same value as UnlockPop::PopupSortOrder but a separate constant, so changing one leaves the
// other as it is.
constexpr int PopupSortOrder = 50;
// The dungeon tab's mini-game and walk view.
constexpr int MiniGameView = 1;

// Both ends count. The test compares enumerator numbers, so inserting or moving an entry in
// UnlockContentType can change which types a range in OpenContent covers.
bool Between(Type type, Type first, Type last) {
    return static_cast<int>(type) >= static_cast<int>(first) && static_cast<int>(type) <= static_cast<int>(last);
}

// A touch whose screen is missing from the scene still shows in the log and the count.
void Unrouted(std::string_view screen) {
    ++UnlockLine::unroutedTouches;
    Debug::LogWarning("UnlockLine: no " + std::string(screen) + " to open");
}

// The screens of other subsystems open by their registered names.
void ShowRegistered(std::string_view name) {
    PopupRef* registry = PopupRef::inst();
    // Find comes first, so GetPopup is asked only for registered names. No registry, an unknown
    // name and a null from GetPopup all end as a null popup.
    Popups* popup = registry && PopupRegistry::Find(name) ? registry->GetPopup(name) : nullptr;
    if (!popup) {
        Unrouted(name);
        return;
    }
    popup->Show(PopupSortOrder);
}

// The bottom-menu switches toggle; a panel that is open already stays open.
void OpenBottomPanel(const char* panel, void (UIManager::*open)()) {
    UIManager* root = UIManager::Instance();
    if (!root) {
        Unrouted(panel);
        return;
    }
    MainCanvasRef* holder = MainCanvasRef::instance();
    // Without a holder or a panel of this name, shown is null and the switch is still called. A
    // panel under an inactive parent counts as closed.
    GameObject* shown = holder ? holder->GetPanel(panel) : nullptr;
    if (shown && shown->activeInHierarchy()) return;
    (root->*open)();
}

// The library on one of its tabs: 0 the puppies, 1 the equipment.
void OpenLibrary(int menu) {
    UIManager::lastLibraryPanel = 0;
    OpenBottomPanel("libraryPanel", &UIManager::OnClickLibraryPanel);
    // Runs also when OpenBottomPanel returned early because the library was open, so the touch
    // still changes the tab.
    if (Library_panel* library = Library_panel::Instance()) {
        library->OnClickMenuButton(menu);
    } else {
        Unrouted("libraryPanel");
    }
}

void SideMenuEntry(void (Menu_Hamberg::*entry)()) {
    PopupRef* registry = PopupRef::inst();
    if (Menu_Hamberg* menu = registry ? registry->Get<Menu_Hamberg>("hambergerMenu") : nullptr) {
        (menu->*entry)();
    } else {
        Unrouted("hambergerMenu");
    }
}
}  // namespace

void UnlockLine::Template(GameObject& root) {
    root.name = "unlockLine";
    UnlockLine& line = root.AddComponent<UnlockLine>();
    UiLayout::Place(line.rectTransform(), "UnlockLine.line");
    // With the pivot on the top edge, the y that StackShownLines sets is where the line's top
    // lies.
    line.rectTransform().pivot = {0.5f, 1.0f};
    Button& button = root.AddComponent<Button>();
    root.AddComponent<Image>().sprite = "unlock_line";
    line.unlocknoticeTxt = &CTmp::Create("unlocknoticeTxt", root);
    UiLayout::Stretch(line.unlocknoticeTxt->rectTransform());
    ObjectRef<UnlockLine> self = &line;
    button.onClick.AddListener([self] {
        if (UnlockLine* tapped = self.Get()) tapped->OnClickUnlockNotice();
    });
}

void UnlockLine::Start() {
    ObjectRef<UnlockLine> self = this;
    // CloseLine is static and outlives the line, so the id is kept for OnDestroy to remove the
    // listener.
    listener = CloseLine.AddListener([self](UnlockContentType type) {
        if (UnlockLine* shown = self.Get()) shown->CloseAtOpen(type);
    });
}

void UnlockLine::OnDestroy() {
    CloseLine.RemoveListener(listener);
}

// The line must be active before StackShownLines runs, because inactive lines are skipped there
// and would get no place.
void UnlockLine::Setup(const UnlockData& row) {
    gameObject().SetActive(true);
    thisdata = row;
    hasData = true;
    if (CTmp* text = unlocknoticeTxt.Get()) text->SetText(LanguageManager::TranslateSingleWord(row.desEn));
    StackShownLines();
}

void UnlockLine::StackShownLines() const {
    GameObject* container = gameObject().parent();
    if (!container) return;
    float top = 0.0f;
    for (int i = 0; i < container->childCount(); ++i) {
        GameObject* child = container->GetChild(i);
        if (!child->activeSelf() || !child->GetComponent<UnlockLine>()) continue;
        RectTransform& rect = RectTransform::Of(*child);
        rect.anchoredPosition.y = top;
        top -= rect.sizeDelta.y;
    }
    // The container is the content of the HUD's line box, as tall as its lines.
    RectTransform::Of(*container).sizeDelta.y = -top;
}

void UnlockLine::CloseAtOpen(UnlockContentType type) {
    // A returned line keeps its row and its CloseLine listener, so the active test stops a later
    // event from returning an inactive line again.
    if (hasData && gameObject().activeSelf() && thisdata.type == type) ReturnToPool();
}

void UnlockLine::ReturnToPool() {
    if (Game_panel* hud = Game_panel::Instance()) {
        hud->ReturnUnlockLine(*this);
    } else {
        gameObject().SetActive(false);
    }
    // Comes after the line was given back: a line still active would keep its place in the stack.
    StackShownLines();
}

void UnlockLine::OnClickUnlockNotice() {
    ReturnToPool();
    if (!hasData) return;
    PopupRef* registry = PopupRef::inst();
    Popups* drone = registry ? registry->Existing("dronePopUp") : nullptr;
    // Closing comes before OpenContent; the other way round it could also close the pop-up the
    // touch has just opened.
    Popups::CloseAllExcept({drone});
    OpenContent();
}

// Reads thisdata after ReturnToPool has run, so returning a line must leave its row intact. The
// first matching branch wins, and a type that no branch covers opens nothing and is not counted as
// unrouted.
void UnlockLine::OpenContent() const {
    const Type type = thisdata.type;
    if (type == Type::Puppy2 || type == Type::Puppy3) {
        OpenLibrary(0);
    } else if (type == Type::Equip || Between(type, Type::Equip1, Type::Equip3)) {
        OpenLibrary(1);
    } else if (Between(type, Type::Mate, Type::Mate3)) {
        OpenBottomPanel("matePanel", &UIManager::OnClickMatePanel);
    } else if (Between(type, Type::Skill, Type::Skill5)) {
        OpenBottomPanel("skill_select_panel", &UIManager::OnClickSkillPanel);
    } else if (Between(type, Type::Dungeon, Type::Dungeon_Mystery)) {
        OpenBottomPanel("dungeon_panel", &UIManager::OnClickDungeonPanel);
    } else if (Between(type, Type::Ramble, Type::SkillGame)) {
        OpenBottomPanel("dungeon_panel", &UIManager::OnClickDungeonPanel);
        if (Dungeon_panel* hub = Dungeon_panel::Instance()) {
            hub->_OnClickTopBtn(MiniGameView);
        } else {
            Unrouted("dungeon_panel");
        }
    } else if (type == Type::Shop || Between(type, Type::Shop_Skill, Type::Shop_Puppy) || type == Type::Shop_Bone) {
        OpenBottomPanel("new_shop_Panel", &UIManager::OnClickShopPanel);
        New_shop_panel* shop = New_shop_panel::Instance();
        // Shop itself leaves the shop's menu alone; Shop_Bone picks BoneMenu and the types of the
        // range pick SummonMenu.
        if (type != Type::Shop && shop) {
            shop->On_Click_menu(type == Type::Shop_Bone ? New_shop_panel::BoneMenu : New_shop_panel::SummonMenu, true);
        } else if (type != Type::Shop) {
            Unrouted("new_shop_Panel");
        }
    } else if (type == Type::Pass) {
        ShowRegistered("passPopup");
    } else if (type == Type::Friend) {
        ShowRegistered("friendPanelV2");
    } else if (type == Type::eventIcon) {
        ShowRegistered("eventPop");
    } else if (type == Type::IdleGift) {
        ShowRegistered("idleRewardPanel");
    } else if (type == Type::Collection) {
        SideMenuEntry(&Menu_Hamberg::_OnClickCollection);
    } else if (type == Type::MonthAttend) {
        SideMenuEntry(&Menu_Hamberg::_OnClickMonthAttend);
    } else if (type == Type::PlayTimeReward) {
        if (Game_panel* hud = Game_panel::Instance()) {
            hud->OnClickPlaytimePopup();
        } else {
            Unrouted("game_panel");
        }
    } else if (type == Type::Ranking) {
        SideMenuEntry(&Menu_Hamberg::_OnClickRanking);
    } else if (type == Type::PVP) {
        // The lobby opens as the bottom bar's PvP button opens it.
        UIManager* root = UIManager::Instance();
        Bottom_panel* bar = root ? root->bottom_panel() : nullptr;
        const auto pvp = static_cast<std::size_t>(Bottom_panel::PvpButton);
        if (bar && pvp < bar->list_bottom_menu_button.size() && bar->list_bottom_menu_button[pvp]) {
            bar->list_bottom_menu_button[pvp]->onClick.Invoke();
        } else {
            Unrouted("bottom_panel");
        }
    } else if (type == Type::Chat) {
        // As a touch on the HUD's chat line, which opens the chat.
        Game_panel* hud = Game_panel::Instance();
        if (Button* chat = hud ? hud->chatButton.Get() : nullptr) {
            chat->onClick.Invoke();
        } else {
            Unrouted("chat line");
        }
    }
}
