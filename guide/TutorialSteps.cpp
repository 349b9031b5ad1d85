/*
 * Holds the tutorial's steps as a table sorted by step number and runs one row of it on the
 * overlay at a time. Run finds the row, clears the screen if asked, does the row's action, sets up
 * figure, cover, hint and text, awaits the row's wait, then ends the segment if asked and sets the
 * next index. The helpers above the table look up panels and controls as a step runs and give null
 * for a missing one, so that a step can go on without it. Steps hand over to each other through
 * UIManager::tutoIndex and through the clear list in the save, which also keeps gifts from being
 * paid twice. Code that continues after a wait fetches the overlay anew, since it may be gone by
 * then.
 */
#include "guide/TutorialSteps.h"

#include <algorithm>
#include <string>

#include "backend/EventSettings.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "events/EventPop.h"
#include "events/OpenEventPop.h"
#include "growth/AlchemyObject.h"
#include "growth/AlchemyPanel.h"
#include "growth/AlchemyPuppySlot.h"
#include "growth/Info_ui_panel.h"
#include "growth/Library_panel.h"
#include "growth/MatePanel.h"
#include "growth/MateSlotObject.h"
#include "growth/New_summon_object.h"
#include "growth/Puppy_slot_object.h"
#include "growth/SummonPanel.h"
#include "growth/Summon_result_panel.h"
#include "growth/Upgrade_object.h"
#include "growth/Upgrade_panel.h"
#include "guide/TutorialManager.h"
#include "guide/TutorialQuestManager.h"
#include "guide/TutorialTouchAnim.h"
#include "guide/TutotrialCover.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "shop/New_shop_panel.h"
#include "skills/SkillManager.h"
#include "skills/screen/Skill_Object.h"
#include "skills/screen/Skill_select_panel.h"
#include "social/ProfilePanel.h"
#include "social/ProfileUpgradeObject.h"
#include "ui/Bottom_panel.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/Menu_Hamberg.h"
#include "ui/PopupRef.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"

namespace {
using S = TutorialSteps;
using Clear = S::Clear;
using Figure = S::Figure;
using Cover = S::Cover;
using Finish = S::Finish;
using T = TutorialManager;

// The upgrade panel's third quantity button and its two rows the steps press.
constexpr int QuantityButton = 2;
// These are compared with a row's upgradeIndex, not used as positions in the panel's list, so
// reordering the list does not change which row a step presses.
constexpr int AttackRow = 0;
constexpr int LifeRow = 4;
// Step 3 repeats until the attack upgrade passes this level.
constexpr int AttackLessonLevel = 9;
// GrantTickets uses this one number for both the save and the item log, so the two agree.
constexpr int SummonTicketsGiven = 10;
constexpr int EventCoinsGiven = 100;
// Text indexes given to Language_converter by step 58: the first for a nickname that starts with
// an underscore, the second for other names, the empty one included.
constexpr int NicknameUnderscoreText = 1809;
constexpr int NicknameText = 1383;

// Without a registry the result is nullptr, the same as for a pop-up that is not found, so callers
// need one check for both.
Popups* Registered(const char* name) {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->GetPopup(name) : nullptr;
}

// A pop-up counts as open only while its object is active in the hierarchy; one that exists but is
// hidden, or sits under a hidden parent, reads as closed.
bool IsOpen(const char* name) {
    PopupRef* registry = PopupRef::inst();
    Popups* popup = registry ? registry->Existing(name) : nullptr;
    return popup && popup->gameObject().activeInHierarchy();
}

// Searches depth first, root included, and stops at the first match. With two objects of the same
// name, the one met earlier in child order wins, so names used by the steps should be unique below
// the root they search.
GameObject* FindNamed(GameObject& root, std::string_view name) {
    if (root.name == name) return &root;
    for (GameObject* child : root.children()) {
        if (GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

bool IsShown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

// Passes null through, so a lookup such as ObjectOf(At(list, 0)) gives nullptr for a short list or
// an unset entry instead of dereferencing it.
template <typename C>
GameObject* ObjectOf(C* component) {
    return component ? &component->gameObject() : nullptr;
}

// Entry index of list, or nullptr when the list is too short.
template <typename V>
auto* At(V& list, std::size_t index) {
    // An entry within range can still be null when its reference is not set, so callers check the
    // result even if they know the length.
    return index < list.size() ? list[index].Get() : nullptr;
}

// Finds the row by its own upgradeIndex and skips entries whose object is gone; nullptr means no
// panel or no such row.
Upgrade_object* UpgradeRow(int index) {
    Upgrade_panel* panel = Upgrade_panel::Instance();
    if (!panel) return nullptr;
    for (const auto& row : panel->upgradeObject) {
        if (Upgrade_object* live = row.Get(); live && live->upgradeIndex == index) return live;
    }
    return nullptr;
}

// A missing row counts as level 0. Step 3 then goes round again, and step 90 shows its lesson
// instead of ending the segment.
int UpgradeLevel(int index) {
    Upgrade_object* row = UpgradeRow(index);
    return row ? row->GetUpgradeLevel() : 0;
}

// Sends press and release in one call, so the row gets a complete tap and is not left held down
// while the tutorial goes on.
void PressUpgradeRow(int index) {
    if (Upgrade_object* row = UpgradeRow(index)) {
        row->PointerDownUpgrade();
        row->PointerUpUpgrade();
    } else {
        Debug::LogWarning("Tutorial: no upgrade row " + std::to_string(index));
    }
}

void PressQuantityButton() {
    if (Upgrade_panel* panel = Upgrade_panel::Instance()) panel->_OnClickUUBtn(QuantityButton);
}

Bottom_panel* Bottom() {
    UIManager* root = UIManager::Instance();
    return root ? root->bottom_panel() : nullptr;
}

void BottomButton(int index) {
    if (Bottom_panel* bottom = Bottom()) bottom->On_button_setting(index);
}

void ShowQuestPanel() {
    CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst();
    if (GameObject* panel = hud ? hud->tutorialQuestPanel.Get() : nullptr) panel->SetActive(true);
}

void HideQuestPanel() {
    CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst();
    if (GameObject* panel = hud ? hud->tutorialQuestPanel.Get() : nullptr) panel->SetActive(false);
}

// Once-only gifts test this before they pay and call CheckTutorial right after, so a step that is
// played again does not pay again.
bool Cleared(int segment) {
    const auto& list = Data::pbData.newUserInfo.tutorialClearList;
    return std::find(list.begin(), list.end(), segment) != list.end();
}

// Opens the shop's summon tab on page, unless the shop is open already.
void OpenShopSummons(int page) {
    UIManager* root = UIManager::Instance();
    if (!root) return;
    // The shop is opened only when hidden, but the menu and page are set either way, so a shop
    // left on another menu still ends up on the wanted summon page. Pages are not ticket kinds:
    // step 19 opens page 0 for kind 3, step 27 page 1 for kind 0.
    if (!IsShown(root->new_shop_Panel())) root->OnClickShopPanel();
    BottomButton(Bottom_panel::ShopButton);
    New_shop_panel* shop = New_shop_panel::Instance();
    if (!shop) return;
    shop->Initialize_Summon_panel();
    shop->On_Click_menu(New_shop_panel::SummonMenu, true);
    if (SummonPanel* pages = shop->summonPanel.Get()) pages->SetSummonPageImmediatley(page);
}

// The library's first menu, the library opened first when none of its screens shows.
void OpenLibraryMenu0() {
    UIManager* root = UIManager::Instance();
    if (!root) return;
    // The mate and skill screens count as the library too. With one of them showing, the library
    // is not opened again; only the menu button is pressed, which must come last because it needs
    // the library panel's instance.
    if (!IsShown(root->libraryPanel()) && !IsShown(root->matePanel()) && !IsShown(root->skill_select_panel())) {
        root->OnLibraryPanel();
        BottomButton(Bottom_panel::LibraryButton);
    }
    if (Library_panel* library = Library_panel::Instance()) library->OnClickMenuButton(0);
}

void OpenSkillPanel() {
    UIManager* root = UIManager::Instance();
    if (root && !IsShown(root->skill_select_panel())) root->OnClickSkillPanel();
    BottomButton(Bottom_panel::LibraryButton);
}

// Adds the tickets to the save and logs the gift, unless logged is None: steps 25 and 40 pass
// None, while steps 20, 27 and 61 name an item type.
void GrantTickets(int kind, ItemInfoType logged) {
    Data::pbData.newUserInfo.GetSummonTicket(kind, SummonTicketsGiven);
    if (logged != ItemInfoType::None)
        QuorServer::GetItemLog(logged, SummonTicketsGiven, ItemRoute::TutorialQuest, std::nullopt);
}

// Presses the menu button only while the menu is closed, so a step that finds it already open
// leaves it open.
void OpenSideMenu() {
    if (!IsOpen("hambergerMenu")) {
        if (Top_panel* top = Top_panel::Instance()) top->_OnClickOpenMenu();
    }
}

// Gives null both when the menu does not exist and when the pop-up under this name has another
// type.
Menu_Hamberg* SideMenu() {
    PopupRef* registry = PopupRef::inst();
    return registry ? dynamic_cast<Menu_Hamberg*>(registry->Existing("hambergerMenu")) : nullptr;
}

// Waits until the side menu reports isComplete. Targets inside the menu are looked up only after
// this, which is why the steps that use it point from their wait routine and not through the row's
// hint.
Routine WaitSideMenu() {
    RoutineWait opened = WaitUntil([] {
        Menu_Hamberg* menu = SideMenu();
        // A missing menu also ends the wait; otherwise the step would hang on a menu that never
        // completes.
        return !menu || menu->isComplete;
    });
    co_await opened;
}

EventPop* Events() {
    return dynamic_cast<EventPop*>(Registered(EventPop::PopupName));
}

// Shows the event pop-up first if it is hidden, then presses the tab, so a step may ask for a tab
// whether or not the player has closed the pop-up in between.
void EventTab(int tab) {
    if (EventPop* events = Events()) {
        if (!events->gameObject().activeInHierarchy()) events->Show(EventPop::SortOrder);
        events->_OnClickBtn(tab);
    }
}

// The friend pop-up is reached by its registered name and its controls by their names.
Popups* Friends() {
    return Registered("friendPanelV2");
}

// Fires the button's click event directly, without a touch. A missing object and an object without
// a Button both end in the warning, and the step goes on.
void PressNamed(GameObject* root, std::string_view name) {
    GameObject* object = root ? FindNamed(*root, name) : nullptr;
    if (Button* button = object ? object->GetComponent<Button>() : nullptr) {
        button->onClick.Invoke();
    } else {
        Debug::LogWarning("Tutorial: no control " + std::string(name));
    }
}

void ShowFriends() {
    Popups* friends = Friends();
    if (friends && !friends->gameObject().activeInHierarchy()) friends->Show(50);
}

// Builds the control's name from the number: menu 3 presses "bottomBtn3". The pop-up is shown
// first, so the step also works if the player closed it.
void FriendMenu(int menu) {
    ShowFriends();
    if (Popups* friends = Friends()) PressNamed(&friends->gameObject(), "bottomBtn" + std::to_string(menu));
}

// Centres the frame on the target's world rectangle. The scale is given in percent: step 51 passes
// {55, 125}, which becomes a local scale of 0.55 by 1.25. Without a target the frame is left as it
// was.
void ShowFrame(TutorialManager& t, GameObject* target, Vector2 scale) {
    TutotrialCover* frame = t.coverTarget.Get();
    if (!frame || !target) return;
    frame->Show(0, false);
    RectTransform& rect = RectTransform::Of(frame->gameObject());
    const Rect around = RectTransform::Of(*target).WorldRect();
    rect.SetPosition(around.center());
    rect.localScale = {scale.x / 100.0f, scale.y / 100.0f, 1.0f};
}

void FrameOff(TutorialManager& t) {
    if (TutotrialCover* frame = t.coverTarget.Get()) frame->gameObject().SetActive(false);
}

// Used as the action of steps 37 and 47, so the flag is already set when Run ends their segments
// and hides the overlay.
void SetNewTuto(TutorialManager&) {
    ServerManager::user_new_tuto = true;
}

// The first mate slot the player owns.
int FirstOwnedMateSlot() {
    // Owned means level 1 or more. The result is an index into mateSlotList, with unset entries
    // skipped but still counted; -1 means no panel or no owned mate, and callers must test for it
    // before indexing.
    MatePanel* mates = MatePanel::Instance();
    if (!mates) return -1;
    for (std::size_t i = 0; i < mates->mateSlotList.size(); ++i) {
        const MateSlotObject* slot = mates->mateSlotList[i].Get();
        if (slot && slot->level >= 1) return static_cast<int>(i);
    }
    return -1;
}

Routine WaitSummonDone() {
    // This first wait runs in game time, so SummonAndHandOver has to lift the pause through Leave
    // before the routine gets here.
    co_await WaitForSeconds(TutorialManager::AfterSummonSeconds);
    // The result has to be seen open before its closing is awaited. With the second wait alone, a
    // result that has not appeared yet would count as already closed and the next step would be
    // set too early.
    co_await WaitUntil([] { return Summon_result_panel::IsOpen(); });
    co_await WaitWhile([] { return Summon_result_panel::IsOpen(); });
}

// The card of kind pulls with its tickets; the game takes over until its result closes.
void SummonAndHandOver(TutorialManager& t, int kind) {
    // The pull is paid with the tickets an earlier step granted: step 20 for kind 3, step 25 or 27
    // for kind 0.
    if (New_summon_object* card = TutorialTouchAnim::SummonCard(kind)) {
        card->On_Click_summon(New_summon_object::TicketPull);
    } else {
        Debug::LogWarning("Tutorial: the shop has no summon card " + std::to_string(kind));
    }
    // Runs even when no card was found, so the game is not left paused behind the overlay. Leave
    // records nothing; the segments were already recorded by the steps that granted the tickets.
    t.Leave();
    ServerManager::user_new_tuto = true;
}

// Hint targets, looked up as the step runs.
GameObject* QuantityButtonTarget() {
    // A null panel or button ends in a null target, which PointAt takes as nothing to point at;
    // the step still shows its text.
    Upgrade_panel* panel = Upgrade_panel::Instance();
    return panel ? ObjectOf(At(panel->uu_buttons, QuantityButton)) : nullptr;
}
GameObject* AttackTarget() {
    Upgrade_panel* panel = Upgrade_panel::Instance();
    return panel ? panel->atkTutoTarget.Get() : nullptr;
}
GameObject* LifeTarget() {
    Upgrade_panel* panel = Upgrade_panel::Instance();
    return panel ? panel->hpTutoTarget.Get() : nullptr;
}
GameObject* ProfileTarget() {
    Top_panel* top = Top_panel::Instance();
    return top ? top->profileTutoTarget.Get() : nullptr;
}
GameObject* BossTarget() {
    Game_panel* hud = Game_panel::Instance();
    return hud ? hud->bossTutoTarget.Get() : nullptr;
}
// The second bottom button is picked by its place in the list, unlike the neighbouring targets,
// which the panel names itself.
GameObject* SecondBottomButton() {
    Bottom_panel* bottom = Bottom();
    return bottom ? ObjectOf(At(bottom->list_bottom_menu_button, Bottom_panel::LibraryButton)) : nullptr;
}
GameObject* ShopTarget() {
    Bottom_panel* bottom = Bottom();
    return bottom ? bottom->shopTutoTarget.Get() : nullptr;
}
GameObject* DungeonTarget() {
    Bottom_panel* bottom = Bottom();
    return bottom ? bottom->dungeonTutoTarget.Get() : nullptr;
}
GameObject* PuppyTarget() {
    Bottom_panel* bottom = Bottom();
    return bottom ? bottom->puppyTutoTarget.Get() : nullptr;
}
GameObject* AlchemyTarget() {
    Bottom_panel* bottom = Bottom();
    return bottom ? bottom->alchemyTutoTarget.Get() : nullptr;
}
GameObject* SkillSelectTarget() {
    Skill_select_panel* skills = Skill_select_panel::Instance();
    return skills ? skills->tutoTarget.Get() : nullptr;
}
// Card 0 is the card step 13 opens and the skill step 12 unlocks if needed, so these must stay on
// the same index.
GameObject* FirstSkillCard() {
    Skill_select_panel* skills = Skill_select_panel::Instance();
    return skills ? ObjectOf(At(skills->skillObjectList, 0)) : nullptr;
}
GameObject* EquipItemTarget() {
    Library_panel* library = Library_panel::Instance();
    return library ? library->equipitemTutoTarget.Get() : nullptr;
}
GameObject* LibrarySkillTarget() {
    Library_panel* library = Library_panel::Instance();
    return library ? library->skillTutoTarget.Get() : nullptr;
}
GameObject* LibraryMateTarget() {
    Library_panel* library = Library_panel::Instance();
    return library ? library->mateTutoTarget.Get() : nullptr;
}
// Index 1 is the slot that step 100 highlights and step 101 clicks; change the three together.
GameObject* SecondPuppySlot() {
    Library_panel* library = Library_panel::Instance();
    return library ? ObjectOf(At(library->puppySlotList, 1)) : nullptr;
}
GameObject* AdBuffIcon() {
    Game_panel* hud = Game_panel::Instance();
    return hud ? ObjectOf(At(hud->adBuffOffIcon, 0)) : nullptr;
}
// The menu has to be open before this is called, so step 48 asks for it only after WaitSideMenu.
GameObject* FriendMenuTarget() {
    Menu_Hamberg* menu = SideMenu();
    return menu ? menu->friendTutoTarget.Get() : nullptr;
}
GameObject* EventMenuTarget() {
    Menu_Hamberg* menu = SideMenu();
    return menu ? menu->eventTutoTarget.Get() : nullptr;
}
GameObject* EventPopTarget() {
    EventPop* events = Events();
    return events ? events->tutoTarget.Get() : nullptr;
}
GameObject* MonthEventTarget() {
    EventPop* events = Events();
    return events ? events->monthTutoTarget.Get() : nullptr;
}
GameObject* OpenEventReceive() {
    OpenEventPop* coins = OpenEventPop::Instance();
    return coins ? ObjectOf(coins->reiceveButton.Get()) : nullptr;
}
GameObject* BoneShopTarget() {
    New_shop_panel* shop = New_shop_panel::Instance();
    return shop ? shop->boneShopTarget.Get() : nullptr;
}
// A missing panel and a missing button fall together into ObjectOf's null case.
GameObject* QuestRewardTarget() {
    TutorialQuestManager* quests = TutorialQuestManager::Instance();
    return ObjectOf(quests ? quests->tutorialRewardButton.Get() : nullptr);
}
GameObject* AlchemyPanelTarget() {
    auto* alchemy = dynamic_cast<AlchemyPanel*>(Registered("alchemyPanel"));
    return alchemy ? alchemy->alchemyTutoTarget.Get() : nullptr;
}
GameObject* AlchemyChoiceTarget() {
    auto* alchemy = dynamic_cast<AlchemyPanel*>(Registered("alchemyPanel"));
    return alchemy ? alchemy->choiceTutoTarget.Get() : nullptr;
}
// Skips slots that are hidden, so the index depends on what the panel shows at that moment. Step
// 124 uses it to point and step 125 to select; both search afresh and agree as long as the shown
// slots have not changed. -1 means no panel or nothing shown.
int FirstShownAlchemyPuppy() {
    auto* alchemy = dynamic_cast<AlchemyPanel*>(Registered("alchemyPanel"));
    if (!alchemy) return -1;
    for (std::size_t i = 0; i < alchemy->puppySlotList.size(); ++i) {
        const AlchemyPuppySlot* slot = alchemy->puppySlotList[i].Get();
        if (slot && slot->gameObject().activeInHierarchy()) return static_cast<int>(i);
    }
    return -1;
}
GameObject* FirstAlchemyPuppy() {
    auto* alchemy = dynamic_cast<AlchemyPanel*>(Registered("alchemyPanel"));
    const int slot = FirstShownAlchemyPuppy();
    // The index is tested before the cast to size_t, because -1 would turn into a huge unsigned
    // value.
    return alchemy && slot >= 0 ? ObjectOf(At(alchemy->puppySlotList, static_cast<std::size_t>(slot))) : nullptr;
}

// Steps whose work differs from the rows' vocabulary.
void Step1(T& t) {
    // Number 1 is not the first step of a segment; it is put in the same clear list only to mark
    // this gift of 500 gold as paid. The local save follows at once, so the gold and the mark are
    // stored together.
    if (!Cleared(1)) {
        if (Player* party = Player::Instance()) party->UserGetGold(500);
        t.CheckTutorial(1);
        Data::SaveLocal();
    }
}

void Step3(T& t) {
    PressUpgradeRow(AttackRow);
    // The test comes after the press and is strict: at level 9 the lesson goes back to step 2, at
    // level 10 it ends segment 0.
    if (UpgradeLevel(AttackRow) > AttackLessonLevel) {
        t.EndSegment(0);
        return;
    }
    // The index must be set before RunAgain, which starts the routine for whatever tutoIndex
    // holds. Run then sees rerun and stops, so the old run does not draw over step 2.
    UIManager::tutoIndex = 2;
    t.RunAgain();
}

void Step4(T& t) {
    // Puts the overlay's own image where the real profile grade is, with the same sprite, so that
    // it shows on the overlay while the real one stays dimmed below.
    Top_panel* top = Top_panel::Instance();
    Image* copy = t.profileButton.Get();
    if (top && copy) {
        if (Image* grade = top->profileGradeImage.Get()) {
            copy->sprite = grade->sprite;
            copy->rectTransform().SetPosition(grade->rectTransform().WorldRect().center());
        }
        copy->gameObject().SetActive(true);
    }
    t.FullCoverBlocks();
}

// Hides the hint's first child and leaves the hint itself alone. Run calls this for step 4 only,
// after PointAt has placed the hint.
void HideHintArrow(T& t) {
    if (Button* hint = t.stage0TouchAnimation.Get()) {
        auto& children = hint->gameObject().children();
        if (!children.empty()) children.front()->SetActive(false);
    }
}

// Uses the existing profile pop-up, so this is null until the profile has been opened; step 55
// therefore calls OpenProfile first.
GameObject* ProfileUserButtons() {
    ProfilePanel* profile = ProfilePanel::Existing();
    return profile ? profile->tutorialUserTarget.Get() : nullptr;
}

void ShowNicknameButton() {
    if (GameObject* layout = ProfileUserButtons()) layout->SetActive(true);
}

// Does nothing while the profile is open. Step 55 relies on that, since its row keeps the profile
// pop-up when it clears the screen.
void OpenProfile(T&) {
    if (!IsOpen("profilePanel")) {
        if (Top_panel* top = Top_panel::Instance()) top->_OnClickProfile();
    }
}

void Step5(T& t) {
    if (TutotrialCover* circle = t.coverCircleTarget.Get()) circle->gameObject().SetActive(false);
    t.FullCoverOff();
    OpenProfile(t);
}

// Taps the first profile upgrade for the player. The segment ends even when the row is missing, so
// the pause is lifted in either case.
void Step7(T& t) {
    ProfilePanel* profile = ProfilePanel::Existing();
    if (ProfileUpgradeObject* row = profile ? At(profile->upgradeObjects, 0) : nullptr) {
        row->PointerDownUpgrade();
        row->PointerUpUpgrade();
    }
    t.EndSegment(4);
}

// Steps 9 and 10 both call this, so the copy is placed on the boss button's current position each
// time.
void BossCopy(T& t) {
    Game_panel* hud = Game_panel::Instance();
    Image* copy = t.bossButton.Get();
    Button* boss = hud ? hud->bossEnterButton.Get() : nullptr;
    if (!copy || !boss) return;
    copy->rectTransform().SetPosition(boss->rectTransform().WorldRect().center());
    copy->gameObject().SetActive(true);
}

void BottomCover(T& t) {
    if (Image* cover = t.tutorialBottomCover.Get()) cover->gameObject().SetActive(true);
}

void Step12(T& t) {
    BottomCover(t);
    auto& skills = Data::pbData.userSkillDataList;
    // Unlocks the first skill only if it is not owned yet, so that steps 119, 13 and 14 have a
    // card to open and equip. A skill at level 1 or more keeps its level and stock.
    if (!skills.empty() && skills[0].level <= 0) {
        skills[0].isActivated = true;
        skills[0].level = 1;
        skills[0].stock = 1;
    }
}

Routine Step13(T&) {
    Skill_select_panel* skills = Skill_select_panel::Instance();
    if (Skill_Object* card = skills ? At(skills->skillObjectList, 0) : nullptr) card->OnClickInfo();
    // Waits until the info panel has grown to full size; a hint placed earlier would use a centre
    // that is still moving. A panel that is missing or hidden ends the wait as well, so the step
    // cannot hang on it.
    RoutineWait grown = WaitUntil([] {
        Skill_select_panel* panel = Skill_select_panel::Instance();
        GameObject* info = panel ? panel->skillInfoPanel.Get() : nullptr;
        return !info || !info->activeInHierarchy() || RectTransform::Of(*info).localScale.x >= 1.0f;
    });
    co_await grown;
    // The overlay is fetched again because it may have gone during the wait; the parameter is not
    // used after a suspension.
    if (TutorialManager* overlay = TutorialManager::inst()) overlay->PointAt(SkillSelectTarget());
}

void Step14(T& t) {
    if (Skill_select_panel* skills = Skill_select_panel::Instance()) {
        // Equips first and closes the info panel afterwards, as the equip action belongs to the
        // skill shown in that panel.
        skills->OnClickInfoEquip();
        skills->SetVisibleInfoPanel(0);
    }
    t.HideFigures();
    GameManager* manager = GameManager::Instance();
    if (SkillManager* skills = manager ? manager->skillManager.Get() : nullptr) {
        // Pressed only while auto use is off, so a player who has already turned it on keeps that
        // setting.
        if (!skills->isAuto) skills->OnClickUseAuto();
    }
    t.EndSegment(12);
}

void Step20(T& t) {
    // The tickets are added before Initialize_Summon_panel, so the panel is set up with the new
    // count already in the save.
    GrantTickets(3, ItemInfoType::SkillSummon);
    if (New_shop_panel* shop = New_shop_panel::Instance()) {
        shop->Set_Visible_probability_panel(0);
        shop->Initialize_Summon_panel();
    }
    if (TutorialTouchAnim* hint = t.tutorialGuideTouchAnimation.Get()) hint->Show(3);
    // Recorded here and not at the end, because step 59 hands over to the summon with Leave, which
    // records nothing.
    t.CheckTutorial(18);
}

void Step22(T&) {
    OpenLibraryMenu0();
}

Routine Step23(T&) {
    Info_ui_panel* info = Info_ui_panel::Get();
    // A puppy info panel that is already open is kept as it is. The frame that follows lets a
    // newly opened panel take effect before Run sets the next index.
    if (info && !info->gameObject().activeInHierarchy()) {
        info->InitPuppyInfoPanel(2);
        info->CallPuppyInfo(1);
    }
    co_await NextFrame();
}

void Step25(T& t) {
    // Steps 25 and 27 share the mark 25: whichever runs first pays the tickets, and the other
    // finds the mark and skips the gift. Playing 25 and then 27 gives 10 tickets, not 20.
    if (!Cleared(25)) {
        GrantTickets(0, ItemInfoType::None);
        t.CheckTutorial(25);
    }
    FrameOff(t);
    if (UIManager* root = UIManager::Instance()) root->OnClickUpgradePanel();
    BottomButton(0);
    BottomCover(t);
}

void Step27(T& t) {
    UIManager* root = UIManager::Instance();
    if (root && !IsShown(root->new_shop_Panel())) root->OnClickShopPanel();
    if (!Cleared(25)) {
        GrantTickets(0, ItemInfoType::PuppySummon);
        t.CheckTutorial(25);
    }
    // Comes after the gift, because it initialises the summon panel again and the tickets should
    // be in the save by then.
    OpenShopSummons(1);
    t.TextBoxRaised(900.0f);
    if (TutorialTouchAnim* hint = t.tutorialGuideTouchAnimation.Get()) hint->Show(0);
}

void Step30(T&) {
    GoldDungeonInfoPanel* gold = GoldDungeonInfoPanel::Existing();
    // With the gold dungeon's info already on screen there is nothing to open, and the dungeon
    // panel below it is left alone.
    if (gold && gold->gameObject().activeInHierarchy()) return;
    UIManager* root = UIManager::Instance();
    if (root && !IsShown(root->dungeon_panel())) root->OnClickDungeonPanel();
    if (GoldDungeonInfoPanel* info = GoldDungeonInfoPanel::Get()) info->SetVisiblePanel(1);
}

void Step33(T& t) {
    auto& weapons = Data::pbData.userWeaponList;
    // Raises the first weapon to level 1 only when it is not owned, so a higher level is never
    // lowered.
    if (!weapons.empty() && weapons[0].level <= 0) weapons[0].level = 1;
    if (GameObject* weapon = t.weaponImage.Get()) weapon->SetActive(true);
}

Routine Step35(T& t) {
    UIManager* root = UIManager::Instance();
    if (root && !IsShown(root->libraryPanel())) {
        UIManager::lastLibraryPanel = 0;
        root->OnLibraryPanel();
        BottomButton(Bottom_panel::LibraryButton);
    }
    UIManager::tutoIndex = 36;
    // The row has its own text turned off, so the text is set here, before the wait, and can be
    // read while the library opens.
    t.SetStepText(35);
    // Counted in real time, so it passes at the same speed whatever the game clock does. The
    // target is looked up only afterwards, when the library has had time to open.
    co_await WaitForSecondsRealtime(0.7);
    if (TutorialManager* overlay = TutorialManager::inst()) overlay->PointAt(EquipItemTarget());
}

void Step36(T&) {
    BottomButton(Bottom_panel::LibraryButton);
    if (Library_panel* library = Library_panel::Instance()) library->OnClickMenuButton(1);
}

void Step40(T& t) {
    // The same arrangement as for the puppy tickets: steps 40 and 61 share the mark 38, so only
    // the first of them to run pays.
    if (!Cleared(38)) {
        GrantTickets(2, ItemInfoType::None);
        t.CheckTutorial(38);
    }
    OpenShopSummons(2);
    if (TutorialTouchAnim* hint = t.tutorialGuideTouchAnimation.Get()) hint->Show(2);
}

void Step43(T&) {
    if (UIManager* root = UIManager::Instance()) root->OnAdBuffPanel();
}

Routine Step45(T&) {
    // The clear has to wait for this frame, so the row names neither a clear nor a figure, and
    // both are done here in that order.
    co_await NextFrame();
    if (TutorialManager* overlay = TutorialManager::inst()) {
        overlay->ClearScreen();
        overlay->ShowPuppy();
    }
}

Routine Step48(T& t) {
    // Must come before the menu is opened: ClearScreen closes pop-ups, and the side menu is one of
    // them.
    t.ClearScreen();
    OpenSideMenu();
    co_await WaitSideMenu();
    if (TutorialManager* overlay = TutorialManager::inst()) {
        overlay->ShowChick();
        overlay->PointAt(FriendMenuTarget());
    }
}

void Step49(T&) {
    ShowFriends();
}

void Step50(T& t) {
    // The friend pop-up must be on this menu before the frame is placed, because the frame takes
    // the input field's rectangle as it is now.
    FriendMenu(3);
    Popups* friends = Friends();
    ShowFrame(t, friends ? FindNamed(friends->gameObject(), "findNickInput") : nullptr, {100.0f, 100.0f});
}

void Step51(T& t) {
    Popups* friends = Friends();
    GameObject* refresh = friends ? FindNamed(friends->gameObject(), "refreshButton") : nullptr;
    ShowFrame(t, refresh, {55.0f, 125.0f});
}

void Step52(T& t) {
    // Takes away the frame that steps 50 and 51 put up, which would otherwise stay over the first
    // friend menu.
    FrameOff(t);
    FriendMenu(0);
}

Routine Step55(T& t) {
    OpenProfile(t);
    ShowNicknameButton();
    // Gives the profile time to open, in real time, before the buttons' position is read. The hint
    // is then moved 150 to the side of their centre.
    co_await WaitForSecondsRealtime(0.35);
    if (TutorialManager* overlay = TutorialManager::inst())
        overlay->PointAt(ProfileUserButtons(), {-150.0f, 0.0f});
}

void Step56(T&) {
    if (ProfilePanel* profile = ProfilePanel::Existing()) profile->OnClickCreateNicknamePanelOpenButton();
}

// The player types the nickname under the pause; closing the panel starts 58, which lifts it. Without a profile
// pop-up to type in, nothing would: the pause ends here.
void Step57(T& t) {
    t.ShowOverlay(false);
    if (!IsOpen("profilePanel")) {
        Debug::LogWarning("Tutorial: no profile pop-up for the nickname; the game goes on");
        GameManager::ForcePause(false);
    }
}

void Step58(T& t) {
    const std::string nick = QuorServer::userNickname;
    DBManager* store = DBManager::Instance();
    // A nickname such as "_abc" takes the underscore text; "abc" and an empty nickname take the
    // other one. The front of the string is read only after the empty check.
    const int index = !nick.empty() && nick.front() == '_' ? NicknameUnderscoreText : NicknameText;
    if (store) t.tutorialText[58] = store->Language_converter(index);
    // The formatted line goes straight into stepText. The row turns its own text off because
    // SetStepText in Run would come later and put the slot in place of this line.
    t.stepText = Formatter::Format(t.tutorialText[58], {nick});
    ShowNicknameButton();
    // Records the segment under its first step, 55; step 62 then only has to leave.
    t.CheckTutorial(55);
}

Routine Step59(T& t) {
    SummonAndHandOver(t, 3);
    // Keeps the routine running until the summon result has closed. In step 60 this is also what
    // holds back index 95 until the player is done with the result.
    co_await WaitSummonDone();
}

Routine Step60(T& t) {
    SummonAndHandOver(t, 0);
    co_await WaitSummonDone();
}

void Step61(T& t) {
    if (!Cleared(38)) {
        GrantTickets(2, ItemInfoType::EquipSummon);
        t.CheckTutorial(38);
    }
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->Initialize_Summon_panel();
    // Leave is enough here, because segment 38 is in the clear list by now, either from step 40 or
    // from the lines above.
    t.Leave();
}

void Step63(T&) {
    T::GiveStarterPuppy();
}

void Step67(T& t) {
    // The quest panel is made active first, so the highlight is laid around a panel that is on
    // screen.
    ShowQuestPanel();
    CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst();
    if (GameObject* panel = hud ? hud->tutorialQuestPanel.Get() : nullptr) t.SetEmphasisCover(*panel, 1.0f, false);
}

void Step69(T&) {
    // Claims before hiding the panel. The segment is recorded one step later, by step 70.
    if (TutorialQuestManager* quests = TutorialQuestManager::Instance()) quests->OnClickRewardButton();
    HideQuestPanel();
}

void Step72(T&) {
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->Initialize_Probability_panel(3, false, 0);
}

void Step76(T&) {
    UIManager* root = UIManager::Instance();
    // An open shop is left on whatever menu it shows, unlike OpenShopSummons, which would switch
    // it to the summon menu.
    if (!root || !IsShown(root->new_shop_Panel())) OpenShopSummons(1);
}

void Step77(T&) {
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->On_Click_menu(New_shop_panel::BoneMenu, true);
}

Routine Step79(T&) {
    OpenSideMenu();
    co_await WaitSideMenu();
    if (TutorialManager* overlay = TutorialManager::inst()) overlay->PointAt(EventMenuTarget());
}

Routine Step82(T& t) {
    // With the event switched off the segment is recorded as cleared without being shown. The row
    // has no next step, so the index is not moved to 83 on this path.
    if (!EventSettings::GetBool("open_coin")) {
        t.EndSegment(82);
        t.stepText.clear();
        co_return;
    }
    t.ClearScreen();
    OpenSideMenu();
    co_await WaitSideMenu();
    if (TutorialManager* overlay = TutorialManager::inst()) {
        overlay->PointAt(EventMenuTarget());
        // Set only once the menu is open and the overlay still exists, which is why the next step
        // is named here and not in the row.
        UIManager::SetTutorialIndex(83);
    }
}

void Step84(T& t) {
    EventTab(2);
    // The coins are added before the panel is initialised, so it shows the new total. Recording
    // the segment and saving come right after, which stores the coins and the mark together; step
    // 85 then only leaves.
    Data::pbData.openEventData.coinCount += EventCoinsGiven;
    if (OpenEventPop* coins = OpenEventPop::Instance()) coins->InitializePanel();
    t.CheckTutorial(82);
    Data::SaveLocal();
}

Routine Step86(T&) {
    OpenSideMenu();
    co_await WaitSideMenu();
    if (TutorialManager* overlay = TutorialManager::inst()) overlay->PointAt(EventMenuTarget());
}

void Step88(T& t) {
    // Recorded before leaving, as Leave does not add to the clear list and the row names no
    // segment to end.
    t.CheckTutorial(86);
    EventTab(3);
    t.Leave();
}

Routine Step89(T&) {
    UIManager* root = UIManager::Instance();
    // Goes back to the first menu only if the library itself is showing; after that a frame
    // passes, so the skill button's position is read from the menu now on screen.
    if (root && IsShown(root->libraryPanel())) {
        if (Library_panel* library = Library_panel::Instance()) library->OnClickMenuButton(0);
    }
    co_await NextFrame();
    if (TutorialManager* overlay = TutorialManager::inst()) overlay->PointAt(LibrarySkillTarget());
}

void Step90(T& t) {
    ShowQuestPanel();
    // A player who has already bought a life upgrade needs no lesson. noText makes Run stop here,
    // so no figure, cover or text is put up after the segment has ended.
    if (UpgradeLevel(LifeRow) >= 1) {
        t.EndSegment(90);
        t.noText = true;
        return;
    }
    t.ClearScreen();
    // Called again because ClearScreen has just rearranged the screen.
    ShowQuestPanel();
    t.ShowPuppy();
    Upgrade_panel* panel = Upgrade_panel::Instance();
    Button* quantity = panel ? At(panel->uu_buttons, QuantityButton) : nullptr;
    const Image* look = quantity ? quantity->GetComponent<Image>() : nullptr;
    // The button's state is read from its picture: the same sprite as uu_onoff[0] means not
    // selected. If the panel, button or sprite list is missing, this is false and step 91 is
    // skipped.
    const bool unselected = look && panel && !panel->uu_onoff.empty() && look->sprite == panel->uu_onoff[0];
    // The row has no next step, so this choice stands: 91 points at the quantity button, 92 goes
    // straight on to the life upgrade.
    UIManager::SetTutorialIndex(unselected ? 91 : 92);
}

void Step91(T& t) {
    if (GameObject* box = t.tutorialInfoBg.Get()) box->SetActive(false);
}

void Step93(T& t) {
    // Skipped when the upgrade has been bought in the meantime, so the player does not pay for a
    // second level.
    if (UpgradeLevel(LifeRow) <= 0) PressUpgradeRow(LifeRow);
    t.EndSegment(90);
}

void Step94(T& t) {
    if (GameObject* box = t.tutorialInfoBg.Get()) box->SetActive(false);
}

Routine Step95(T&) {
    // Follows the summon of step 60. The clear waits one frame, and the overlay is fetched again
    // afterwards because it may be gone.
    co_await NextFrame();
    TutorialManager* overlay = TutorialManager::inst();
    if (!overlay) co_return;
    overlay->ClearScreen();
    T::GiveStarterPuppy();
    if (UIManager* root = UIManager::Instance()) root->OnClickUpgradePanel();
    BottomButton(0);
    overlay->ShowChick();
}

// Used by steps 71 and 97, the last ones with text in their segments, so the game already runs
// while their line is still shown.
void LiftPause(T&) {
    GameManager::ForcePause(false);
}

void Step99(T&) {
    if (UIManager* root = UIManager::Instance()) root->OnClickUpgradePanel();
    OpenLibraryMenu0();
    T::GiveStarterPuppy();
    Library_panel* library = Library_panel::Instance();
    // 1.0 is the top of the list. Scrolling there brings the second puppy slot into view for step
    // 100.
    if (ScrollRect* list = library ? library->gameObject().GetComponentInChildren<ScrollRect>(true) : nullptr)
        list->SetVerticalNormalizedPosition(1.0f);
}

void Step100(T& t) {
    // The last argument marks the target as a slot, which selects the highlight's finer sprite
    // scale of 1.6 instead of 1.
    if (GameObject* slot = SecondPuppySlot()) t.SetEmphasisCover(*slot, 1.0f, true);
}

void Step101(T&) {
    Library_panel* library = Library_panel::Instance();
    if (Puppy_slot_object* slot = library ? At(library->puppySlotList, 1) : nullptr) slot->OnClickImage();
}

Routine Step102(T&) {
    // Step 101 has just opened the info panel by clicking the slot. One frame later its layout can
    // be measured for the highlight.
    co_await NextFrame();
    Info_ui_panel* info = Info_ui_panel::Get();
    if (Image* nature = info ? info->puppy_nature_image.Get() : nullptr) {
        if (TutorialManager* overlay = TutorialManager::inst())
            overlay->SetEmphasisCover(nature->gameObject(), 1, false);
    }
}

void Step104(T& t) {
    Info_ui_panel* info = Info_ui_panel::Get();
    if (Button* reset = info ? info->puppyResetButton.Get() : nullptr)
        t.SetEmphasisCover(reset->gameObject(), 1, false);
}

void Step105(T& t) {
    Info_ui_panel* info = Info_ui_panel::Get();
    if (GameObject* box = info ? info->puppyInfoBox.Get() : nullptr) t.SetEmphasisCover(*box, 1, false);
}

void Step109(T&) {
    PopupRef* registry = PopupRef::inst();
    // Closes the pop-ups without ClearScreen, which would also open the upgrade panel and light
    // bottom button 0. The drone and buff pop-ups are left open.
    Popups::CloseAllExcept({registry ? registry->Existing("dronePopUp") : nullptr,
                            registry ? registry->Existing("buffAdPanel") : nullptr});
}

Routine Step111(T& t) {
    if (UIManager* root = UIManager::Instance()) root->OnClickUpgradePanel();
    OpenLibraryMenu0();
    t.ShowChick();
    // Set before the wait, since the row has no text of its own; the line is on screen while the
    // library opens.
    t.SetStepText(111);
    co_await WaitForSecondsRealtime(0.75);
    if (TutorialManager* overlay = TutorialManager::inst()) overlay->PointAt(LibraryMateTarget());
}

Routine Step112(T&) {
    UIManager* root = UIManager::Instance();
    if (root && !IsShown(root->matePanel())) root->OnClickMatePanel();
    MatePanel* mates = MatePanel::Instance();
    const int owned = FirstOwnedMateSlot();
    MateSlotObject* slot = mates && owned >= 0 ? At(mates->mateSlotList, static_cast<std::size_t>(owned)) : nullptr;
    // Scrolls to the first owned mate, then waits a frame, so that the hint lands on the slot's
    // place after the scroll. Without an owned mate nothing is pointed at and the step goes on.
    if (slot) mates->LookAtMateSlot(slot);
    co_await NextFrame();
    TutorialManager* overlay = TutorialManager::inst();
    if (!overlay) co_return;
    if (slot) overlay->PointAt(&slot->gameObject(), {-15.0f, -15.0f});
    overlay->ShowChick();
    co_await NextFrame();
}

Routine Step113(T& t) {
    MatePanel* mates = MatePanel::Instance();
    // Searched again instead of being carried over from step 112. It finds the same slot as long
    // as the first owned mate has not changed.
    const int owned = FirstOwnedMateSlot();
    if (mates && owned >= 0) mates->OnClickMateSlot(owned);
    t.SetStepText(113);
    co_await WaitForSecondsRealtime(0.75);
    // Panel and overlay are both looked up after the wait, as either may have gone in the
    // meantime. The figure is shown even if there is nothing to highlight.
    Info_ui_panel* info = Info_ui_panel::Get();
    TutorialManager* overlay = TutorialManager::inst();
    if (overlay && info && info->mateBuddyGradeImage)
        overlay->SetEmphasisCover(info->mateBuddyGradeImage->gameObject(), 1, false);
    if (overlay) overlay->ShowChick();
}

Routine Step115(T& t) {
    t.SetStepText(115);
    // The highlight is placed one frame after the row's clear, so the play time button is measured
    // on the settled screen.
    co_await NextFrame();
    Game_panel* hud = Game_panel::Instance();
    TutorialManager* overlay = TutorialManager::inst();
    if (overlay && hud && hud->PlaytimeButton) overlay->SetEmphasisCover(hud->PlaytimeButton->gameObject(), 1, false);
}

void Step116(T&) {
    if (Game_panel* hud = Game_panel::Instance()) hud->OnClickPlaytimePopup();
}

Routine Step119(T& t) {
    OpenSkillPanel();
    Skill_select_panel* skills = Skill_select_panel::Instance();
    // Scrolls to the top so that the first card is visible before it is measured one frame later.
    if (ScrollRect* list = skills ? skills->scrollRect.Get() : nullptr) list->SetVerticalNormalizedPosition(1.0f);
    t.SetStepText(119);
    co_await NextFrame();
    TutorialManager* overlay = TutorialManager::inst();
    GameObject* card = FirstSkillCard();
    if (overlay && card) {
        // Highlight and hint go on the same card, the one step 13 opens next. Without a card both
        // are skipped, so a highlight never shows without its hint.
        overlay->SetEmphasisCover(*card, 1.04f, true);
        overlay->PointAt(card, {0.0f, -35.0f});
    }
}

void Step121(T&) {
    AlchemyPanel::_OnClickBottomButton();
}

Routine Step123(T& t) {
    auto* alchemy = dynamic_cast<AlchemyPanel*>(Registered("alchemyPanel"));
    // Chooses the first alchemy option; its item panel is highlighted further down, once the panel
    // has had 0.7 seconds of real time to change.
    if (AlchemyObject* option = alchemy ? At(alchemy->alchemyObjectList, 0) : nullptr) option->_OnClickButton();
    t.SetStepText(123);
    co_await WaitForSecondsRealtime(0.7);
    // Looked up a second time because the pointer from before the wait may no longer be valid.
    auto* still = dynamic_cast<AlchemyPanel*>(Registered("alchemyPanel"));
    TutorialManager* overlay = TutorialManager::inst();
    if (overlay && still && still->itemPanel) overlay->SetEmphasisCover(*still->itemPanel, 1.6666f, false);
    if (overlay) overlay->ShowChick();
}

void Step125(T&) {
    auto* alchemy = dynamic_cast<AlchemyPanel*>(Registered("alchemyPanel"));
    // Selects the puppy that step 124 pointed at. The action runs before the row's hint is placed,
    // so the choice button is looked up with the puppy already selected.
    if (const int slot = FirstShownAlchemyPuppy(); alchemy && slot >= 0) alchemy->SelectPuppy(slot);
}

void Step126(T& t) {
    // Confirms the choice, then records the segment under its first step, 120, and leaves; the row
    // itself names no finish.
    if (auto* alchemy = dynamic_cast<AlchemyPanel*>(Registered("alchemyPanel"))) alchemy->_OnClickChoiceButton();
    t.CheckTutorial(120);
    t.Leave();
}

const Vector2 Lower35{0.0f, -35.0f};

// A row names only the fields it sets; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
const std::vector<S::Step> Rows = {
    {.step = 0, .clear = Clear::All, .figure = Figure::Puppy, .next = 1, .action = [](T&) { ShowQuestPanel(); }},
    {.step = 1, .figure = Figure::Puppy, .cover = Cover::Off, .textTop = true, .next = 2,
     .hint = QuantityButtonTarget, .hintOffset = Lower35, .action = Step1},
    {.step = 2, .figure = Figure::Puppy, .cover = Cover::Off, .textTop = true, .next = 3, .hint = AttackTarget,
     .action = [](T&) { PressQuantityButton(); }},
    {.step = 3, .text = false, .action = Step3},
    {.step = 4, .clear = Clear::All, .figure = Figure::Puppy, .next = 5, .hint = ProfileTarget, .action = Step4},
    {.step = 5, .figure = Figure::Puppy, .next = 6, .action = Step5},
    {.step = 6, .figure = Figure::Puppy, .cover = Cover::Off, .next = 7,
     .hint = [] {
         ProfilePanel* profile = ProfilePanel::Existing();
         return profile ? profile->tutorialStatTarget.Get() : nullptr;
     }},
    {.step = 7, .text = false, .action = Step7},
    {.step = 8, .clear = Clear::All, .figure = Figure::Puppy, .next = 9},
    {.step = 9, .figure = Figure::Puppy, .next = 10, .action = BossCopy},
    {.step = 10, .figure = Figure::Puppy, .next = 11, .hint = BossTarget, .action = BossCopy},
    {.step = 11, .text = false, .action = FrameOff, .finish = Finish::Segment, .segment = 8},
    {.step = 12, .clear = Clear::All, .figure = Figure::Puppy, .next = 89, .hint = SecondBottomButton,
     .hintOffset = {-50.0f, 0.0f}, .action = Step12},
    {.step = 13, .figure = Figure::Puppy, .cover = Cover::Off, .textTop = true, .next = 14, .wait = Step13},
    {.step = 14, .text = false, .action = Step14},
    {.step = 18, .clear = Clear::All, .figure = Figure::Puppy, .next = 19, .hint = ShopTarget, .action = BottomCover},
    {.step = 19, .figure = Figure::Puppy, .cover = Cover::Off, .next = 72, .action = [](T&) { OpenShopSummons(0); }},
    {.step = 20, .figure = Figure::Puppy, .cover = Cover::Off, .textTop = true, .next = 59, .action = Step20},
    {.step = 21, .clear = Clear::All, .figure = Figure::Chick, .next = 22,
     .action = [](T&) { T::GiveStarterPuppy(); }},
    {.step = 22, .figure = Figure::Chick, .cover = Cover::Off, .next = 23, .action = Step22},
    {.step = 23, .figure = Figure::Chick, .cover = Cover::Off, .next = 24, .wait = Step23},
    {.step = 24, .text = false, .action = FrameOff, .finish = Finish::Segment, .segment = 21},
    {.step = 25, .clear = Clear::All, .figure = Figure::Puppy, .next = 27, .hint = ShopTarget, .action = Step25},
    {.step = 27, .figure = Figure::Puppy, .cover = Cover::Off, .next = 60, .action = Step27},
    {.step = 28, .clear = Clear::All, .figure = Figure::Chick, .next = 29},
    {.step = 29, .figure = Figure::Chick, .textTop = true, .next = 30, .hint = DungeonTarget, .action = BottomCover},
    {.step = 30, .figure = Figure::Chick, .cover = Cover::Off, .next = 31, .action = Step30},
    {.step = 31, .text = false, .finish = Finish::Segment, .segment = 28},
    {.step = 32, .clear = Clear::All, .figure = Figure::Chick, .next = 33,
     .action = [](T& t) { t.sparkAnim->SetActive(true); }},
    {.step = 33, .figure = Figure::Chick, .next = 34, .action = Step33},
    {.step = 34, .figure = Figure::Chick, .textTop = true, .next = 35, .hint = PuppyTarget, .action = BottomCover},
    {.step = 35, .figure = Figure::Chick, .cover = Cover::Off, .text = false, .next = 37, .wait = Step35},
    {.step = 36, .figure = Figure::Chick, .cover = Cover::Off, .next = 37, .action = Step36},
    {.step = 37, .text = false, .action = SetNewTuto, .finish = Finish::Segment, .segment = 32},
    {.step = 38, .clear = Clear::All, .figure = Figure::Chick, .next = 40, .hint = ShopTarget, .action = BottomCover},
    {.step = 40, .figure = Figure::Chick, .cover = Cover::Off, .textTop = true, .next = 61, .action = Step40},
    {.step = 41, .clear = Clear::KeepAdBuff, .figure = Figure::Puppy, .next = 42},
    {.step = 42, .figure = Figure::Puppy, .cover = Cover::Off, .next = 43, .hint = AdBuffIcon,
     .hintOffset = {-18.0f, -19.0f}},
    {.step = 43, .figure = Figure::Puppy, .cover = Cover::Off, .next = 44, .action = Step43},
    {.step = 44, .text = false, .action = FrameOff, .finish = Finish::Segment, .segment = 41},
    {.step = 45, .next = 46, .wait = Step45},
    {.step = 46, .figure = Figure::Puppy, .cover = Cover::Off, .next = 71, .action = [](T&) { OpenSkillPanel(); }},
    {.step = 47, .text = false, .action = SetNewTuto, .finish = Finish::Segment, .segment = 45},
    {.step = 48, .next = 49, .wait = Step48},
    {.step = 49, .figure = Figure::Chick, .cover = Cover::Off, .next = 50, .action = Step49},
    {.step = 50, .figure = Figure::Chick, .cover = Cover::Off, .next = 51, .action = Step50},
    {.step = 51, .figure = Figure::Chick, .cover = Cover::Off, .next = 52, .action = Step51},
    {.step = 52, .figure = Figure::Chick, .cover = Cover::Off, .next = 53, .action = Step52},
    {.step = 53, .figure = Figure::Chick, .cover = Cover::Off, .next = 54},
    {.step = 54, .text = false, .action = FrameOff, .finish = Finish::Segment, .segment = 48},
    {.step = 55, .clear = Clear::KeepProfile, .figure = Figure::Puppy, .cover = Cover::Off, .next = 56,
     .wait = Step55},
    {.step = 56, .figure = Figure::Puppy, .cover = Cover::Off, .next = 57, .action = Step56},
    {.step = 57, .text = false, .action = Step57},
    {.step = 58, .figure = Figure::Puppy, .text = false, .next = 62, .action = Step58},
    {.step = 59, .text = false, .wait = Step59},
    {.step = 60, .text = false, .next = 95, .wait = Step60},
    {.step = 61, .text = false, .action = Step61},
    {.step = 62, .text = false, .finish = Finish::Leave},
    {.step = 63, .clear = Clear::All, .figure = Figure::Puppy, .cover = Cover::Off, .next = 64, .action = Step63},
    {.step = 64, .figure = Figure::Puppy, .cover = Cover::Off, .next = 65},
    {.step = 65, .figure = Figure::Puppy, .cover = Cover::Off, .next = 66},
    {.step = 66, .figure = Figure::Puppy, .cover = Cover::Off, .next = 67},
    {.step = 67, .figure = Figure::Puppy, .cover = Cover::Off, .next = 74, .action = Step67},
    {.step = 68, .clear = Clear::All, .figure = Figure::Puppy, .cover = Cover::Off, .next = 69,
     .hint = QuestRewardTarget, .hintOffset = Lower35},
    {.step = 69, .figure = Figure::Puppy, .cover = Cover::Off, .next = 70, .action = Step69},
    {.step = 70, .cover = Cover::Off, .text = false, .next = 71, .action = [](T& t) { t.CheckTutorial(68); },
     .finish = Finish::Leave},
    {.step = 71, .figure = Figure::Puppy, .cover = Cover::Off, .next = 47, .action = LiftPause},
    {.step = 72, .figure = Figure::Puppy, .cover = Cover::Off, .next = 73, .action = Step72},
    {.step = 73, .figure = Figure::Puppy, .cover = Cover::Off, .next = 94},
    {.step = 74, .cover = Cover::Off, .text = false, .finish = Finish::Segment, .segment = 63},
    {.step = 75, .clear = Clear::All, .figure = Figure::Chick, .next = 76, .hint = ShopTarget,
     .action = BottomCover},
    {.step = 76, .figure = Figure::Chick, .cover = Cover::Off, .next = 77, .hint = BoneShopTarget, .action = Step76},
    {.step = 77, .figure = Figure::Chick, .cover = Cover::Off, .next = 78, .action = Step77},
    {.step = 78, .cover = Cover::Off, .text = false, .finish = Finish::Segment, .segment = 75},
    {.step = 79, .clear = Clear::KeepAdBuff, .figure = Figure::Chick, .cover = Cover::Off, .text = false, .next = 80,
     .wait = Step79},
    {.step = 80, .figure = Figure::Chick, .cover = Cover::Off, .next = 81, .action = [](T&) { EventTab(1); }},
    {.step = 81, .cover = Cover::Off, .text = false, .finish = Finish::Segment, .segment = 79},
    {.step = 82, .figure = Figure::Chick, .text = false, .wait = Step82},
    {.step = 83, .figure = Figure::Chick, .cover = Cover::Off, .next = 84, .hint = EventPopTarget,
     .action = [](T&) { EventTab(1); }},
    {.step = 84, .figure = Figure::Chick, .cover = Cover::Off, .next = 85, .hint = OpenEventReceive,
     .action = Step84},
    {.step = 85, .cover = Cover::Off, .text = false, .finish = Finish::Leave},
    {.step = 86, .clear = Clear::KeepAdBuff, .figure = Figure::Chick, .cover = Cover::Off, .next = 87,
     .wait = Step86},
    {.step = 87, .figure = Figure::Chick, .cover = Cover::Off, .next = 88, .hint = MonthEventTarget,
     .action = [](T&) { EventTab(1); }},
    {.step = 88, .cover = Cover::Off, .text = false, .action = Step88},
    {.step = 89, .figure = Figure::Puppy, .cover = Cover::Off, .next = 119, .wait = Step89},
    {.step = 90, .action = Step90},
    {.step = 91, .cover = Cover::Off, .next = 92, .hint = QuantityButtonTarget, .hintOffset = Lower35,
     .action = Step91},
    {.step = 92, .figure = Figure::Puppy, .cover = Cover::Off, .textTop = true, .next = 93, .hint = LifeTarget,
     .action = [](T&) { PressQuantityButton(); }},
    {.step = 93, .text = false, .action = Step93},
    {.step = 94, .cover = Cover::Off, .text = false, .next = 20, .action = Step94},
    {.step = 95, .next = 96, .wait = Step95},
    {.step = 96, .figure = Figure::Chick, .cover = Cover::Off, .next = 97, .action = [](T&) { OpenLibraryMenu0(); }},
    {.step = 97, .figure = Figure::Chick, .cover = Cover::Off, .next = 98, .action = LiftPause},
    {.step = 98, .text = false, .finish = Finish::Segment, .segment = 95},
    {.step = 99, .clear = Clear::All, .figure = Figure::Chick, .next = 100, .action = Step99},
    {.step = 100, .figure = Figure::Chick, .cover = Cover::Off, .next = 101, .hint = SecondPuppySlot,
     .hintOffset = Lower35, .action = Step100},
    {.step = 101, .figure = Figure::Chick, .cover = Cover::Off, .next = 102, .action = Step101},
    {.step = 102, .figure = Figure::Chick, .cover = Cover::Off, .next = 103, .wait = Step102},
    {.step = 103, .figure = Figure::Chick, .cover = Cover::Off, .textTop = true, .next = 104},
    {.step = 104, .figure = Figure::Chick, .cover = Cover::Off, .textTop = true, .next = 105, .action = Step104},
    {.step = 105, .figure = Figure::Chick, .cover = Cover::Off, .next = 106, .action = Step105},
    {.step = 106, .figure = Figure::Chick, .cover = Cover::Off, .next = 107},
    {.step = 107, .figure = Figure::Chick, .cover = Cover::Off, .next = 108},
    {.step = 108, .text = false, .finish = Finish::Segment, .segment = 99},
    {.step = 109, .figure = Figure::Chick, .cover = Cover::Off, .next = 110, .action = Step109},
    {.step = 110, .figure = Figure::Chick, .cover = Cover::Off, .next = 111, .hint = PuppyTarget},
    {.step = 111, .cover = Cover::Off, .text = false, .next = 112, .wait = Step111},
    {.step = 112, .cover = Cover::Off, .next = 113, .wait = Step112},
    {.step = 113, .cover = Cover::Off, .text = false, .next = 114, .wait = Step113},
    {.step = 114, .cover = Cover::Off, .text = false, .action = [](T& t) { t.CheckTutorial(109); },
     .finish = Finish::Leave},
    {.step = 115, .clear = Clear::All, .figure = Figure::Chick, .cover = Cover::Off, .text = false, .next = 116,
     .wait = Step115},
    {.step = 116, .figure = Figure::Chick, .cover = Cover::Off, .next = 117, .action = Step116},
    {.step = 117, .figure = Figure::Chick, .cover = Cover::Off, .next = 118},
    {.step = 118, .text = false, .finish = Finish::Segment, .segment = 115},
    {.step = 119, .figure = Figure::Puppy, .text = false, .next = 13,
     .action = [](T& t) { t.tutoButton->gameObject().SetActive(false); }, .wait = Step119},
    {.step = 120, .figure = Figure::Chick, .cover = Cover::Off, .next = 121, .hint = AlchemyTarget},
    {.step = 121, .figure = Figure::Chick, .cover = Cover::Off, .next = 122, .action = Step121},
    {.step = 122, .figure = Figure::Chick, .cover = Cover::Off, .next = 123, .hint = AlchemyPanelTarget},
    {.step = 123, .cover = Cover::Off, .text = false, .next = 124, .wait = Step123},
    {.step = 124, .figure = Figure::Chick, .cover = Cover::Off, .next = 125, .hint = FirstAlchemyPuppy},
    {.step = 125, .figure = Figure::Chick, .cover = Cover::Off, .next = 126, .hint = AlchemyChoiceTarget,
     .action = Step125},
    {.step = 126, .cover = Cover::Off, .text = false, .action = Step126},
};
// clang-format on
#pragma GCC diagnostic pop
}  // namespace

const std::vector<TutorialSteps::Step>& TutorialSteps::All() {
    return Rows;
}

// A binary search, so Rows must stay in ascending order of step number; a row put in the wrong
// place may not be found. Numbers may be left out: 26 lands on row 27, the numbers differ, and the
// result is nullptr.
const TutorialSteps::Step* TutorialSteps::Find(int step) {
    const auto row =
        std::lower_bound(Rows.begin(), Rows.end(), step, [](const Step& r, int number) { return r.step < number; });
    return row != Rows.end() && row->step == step ? &*row : nullptr;
}

// The order inside is fixed: clear, action, figure, cover, text box, hint, text, wait, finish,
// next index. Actions and waits are written with this order in mind.
Routine TutorialSteps::Run(TutorialManager& overlay, int number) {
    const Step* step = Find(number);
    // A number without a row does nothing and leaves the index unchanged.
    if (!step) co_return;
    // Taken before the first suspension, so that the routine can find out later whether the
    // overlay still exists.
    const ObjectRef<TutorialManager> self = &overlay;
    // Clearing comes before the action because many actions open a panel or pop-up, which a later
    // clear would close or cover again.
    switch (step->clear) {
        case Clear::No:
            break;
        case Clear::All:
            overlay.ClearScreen();
            break;
        case Clear::KeepAdBuff:
            overlay.ClearScreen({"buffAdPanel"});
            break;
        case Clear::KeepProfile:
            overlay.ClearScreen({"profilePanel"});
            break;
    }
    if (step->action) step->action(overlay);
    // After a rerun the new run has already set up the screen, and after noText the overlay is
    // closed. Going on would draw the old step over it and could set a wrong next index.
    if (overlay.rerun || overlay.noText) co_return;
    if (step->figure == Figure::Puppy) overlay.ShowPuppy();
    if (step->figure == Figure::Chick) overlay.ShowChick();
    if (step->cover == Cover::Off) overlay.FullCoverOff();
    if (step->cover == Cover::Blocks) overlay.FullCoverBlocks();
    if (step->textTop) overlay.TextBoxTop();
    if (step->hint) {
        // The target is looked up after the action, since the action may be what opens its panel:
        // step 76 opens the shop first and then points inside it.
        overlay.PointAt(step->hint(), step->hintOffset);
        if (number == 4) HideHintArrow(overlay);
    }
    // The step number is also the text slot. Rows with text off either show no line or set one
    // themselves in their action or wait.
    if (step->text) overlay.SetStepText(number);
    // Finish and next index come after this, so a step with a long wait, such as 60, moves on only
    // when the wait is over.
    if (step->wait) co_await step->wait(overlay);
    TutorialManager* live = self.Get();
    // With the overlay gone, the segment is not ended and the index is not moved.
    if (!live) co_return;
    switch (step->finish) {
        case Finish::None:
            break;
        case Finish::Segment:
            live->EndSegment(step->segment);
            break;
        case Finish::Record:
            live->CheckTutorial(step->segment);
            break;
        case Finish::Leave:
            live->Leave();
            break;
    }
    // A row without a next step leaves the index alone, so a number chosen by the step's own code
    // stays in force, as 91 or 92 does after step 90. Only the number is set here; the next step
    // does not start from this line.
    if (step->next) UIManager::SetTutorialIndex(*step->next);
}
