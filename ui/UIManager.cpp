/*
 * Switches the main screen between the home panel and the library, skill, mate, dungeon and shop
 * panels, and shows notices, errors, the exit question, damage numbers and a fade through black.
 * Panels are looked up in the MainCanvasRef at each use, while Template builds the notice bar and
 * the error box. The skill, mate, dungeon and shop handlers toggle: opening hides the panel held
 * in active_bottom_panel, records and shows the new one and lights its bottom button, and closing
 * clears the record and lights the home button. lastLibraryPanel lets the library button return to
 * the page used last.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "battle/Damage_text.h"
#include "battle/GameManager.h"
#include "battle/ObjectpoolManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "engine/ui/ScrollRect.h"
#include "growth/RelicPanel.h"
#include "guide/DialogueManager.h"
#include "guide/TutorialManager.h"
#include "guide/UnlockLine.h"
#include "modes/BossDungeonInfoPanel.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "social/ConfigPop.h"
#include "ui/Bottom_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/SoundManager.h"
#include "ui/Top_panel.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr const char* Unavailable = "Currently unavailable.";
constexpr float NoticeHoldSeconds = 3.0f;
// SetTutorialIndex ignores this value, so the index held before it stays.
constexpr int32_t UnstoredTutorialIndex = 120;
// Reaching one of these indices starts the summon and tutorial check; the numbers between them are
// just stored.
constexpr std::array<int32_t, 26> TutorialCheckpoints = {0,  4,  8,  12, 15, 18, 21, 25, 28, 32, 38, 41,  48,
                                                         55, 58, 63, 68, 75, 79, 82, 86, 90, 95, 99, 109, 115};
// Cover fade: ten steps of a tenth of full black each way.
constexpr int CoverSteps = 10;
constexpr float CoverStepAlpha = 0.1f;

// The bottom-button indices of Bottom_panel.
constexpr int HomeButton = 0;
constexpr int LibraryButton = 1;
constexpr int DungeonButton = 4;
constexpr int ShopButton = 5;

// Null while there is no holder, which the accessors below turn into a null panel or button.
MainCanvasRef* Holder() {
    return MainCanvasRef::instance();
}

// The pop-up, when its subsystem has registered one; fetching creates it.
Popups* FetchRegistered(std::string_view name) {
    PopupRef* registry = PopupRef::inst();
    // Looks in the registry first, so GetPopup is never asked for a name that no subsystem has
    // registered.
    if (!registry || !PopupRegistry::Find(name)) return nullptr;
    return registry->GetPopup(name);
}

void HideIfActive(std::string_view name) {
    Popups* popup = FetchRegistered(name);
    if (popup && popup->gameObject().activeInHierarchy()) popup->Hide();
}

void CloseAlchemyAndPvpPops() {
    HideIfActive("alchemyPanel");
    HideIfActive("pvpPop");
}

// A panel switched on under an inactive parent counts as inactive, and so does a null one. A true
// result therefore also proves that the panel exists.
bool IsActive(const GameObject* panel) {
    return panel && panel->activeInHierarchy();
}

// Raises CloseLine once for each type, in the order given.
void CloseLines(std::initializer_list<UnlockContentType> types) {
    for (UnlockContentType type : types) UnlockLine::CloseLine.Invoke(type);
}
}  // namespace

// Builds the manager with its own canvas. The tutorial, dialogue and notice objects start
// inactive, and the references set at the end are the ones the notice, error and tutorial methods
// read.
void UIManager::Template(GameObject& root) {
    root.name = "UIManager";
    UIManager& manager = root.AddComponent<UIManager>();
    GameObject& canvasObject = GameObject::Create("UiCanvas", &root);
    UiLayout::AddCanvas(canvasObject, "UIManager.canvas");

    GameObject& tutorial = GameObject::Create("tutorialPanel", &canvasObject);
    UiLayout::Stretch(RectTransform::Of(tutorial));
    tutorial.AddComponent<TutorialManager>();
    tutorial.SetActive(false);
    GameObject& dialogue = GameObject::Create("dialoguePanel", &canvasObject);
    UiLayout::Stretch(RectTransform::Of(dialogue));
    dialogue.SetActive(false);
    DialogueManager::Template(dialogue);

    GameObject& notice = GameObject::Create("simpleNoticeImage", &canvasObject);
    Image& bar = notice.AddComponent<Image>();
    bar.sprite = "notice_bar";
    UiLayout::Place(bar.rectTransform(), "UIManager.simpleNoticeImage");
    GameObject& noticeTextObject = GameObject::Create("simpleNoticeText", &notice);
    RichText& noticeText = noticeTextObject.AddComponent<RichText>();
    // Keeps the text from catching touches meant for what lies beneath it.
    noticeText.raycastTarget = false;
    UiLayout::Stretch(noticeText.rectTransform());
    notice.SetActive(false);

    GameObject& box = GameObject::Create("public_popup_panel", &canvasObject);
    Pubilc_popup_panel::Template(box);

    manager.public_popup_panel = box.GetComponent<Pubilc_popup_panel>();
    manager.simpleNoticeImage = &notice;
    manager.simpleNoticeText = &noticeText;
    manager.tutorialPanel = &tutorial;
    manager.dialoguePanel = &dialogue;
}

void UIManager::Awake() {
    // The newest manager wins: an earlier one is destroyed together with its whole object, and the
    // static instance then points here.
    if (UIManager* earlier = instance.Get(); earlier && earlier != this) Object::Destroy(earlier->gameObject());
    instance = this;
    // Done only for a root object; under a parent, the parent decides how long this object lives.
    if (!gameObject().parent()) Object::DontDestroyOnLoad(gameObject());
}

void UIManager::Start() {
    if (GameObject* animations = GameObject::Find("Ui_animation_controller")) {
        if (auto* controller = animations->GetComponent<Uianimation_contorller>()) animation_contorller = controller;
    }
    // Zero means that no index has been set in this run, so the saved one is taken. Any other
    // value is newer than the save and is kept.
    if (tutoIndex == 0) tutoIndex = Data::pbData.userTutorialData.Index;
    if (Button* exit = exitButton()) {
        // The listener holds a checked reference instead of a bare this, because the button
        // belongs to another object and may be clicked after this manager has gone.
        exit->onClick.AddListener([self = ObjectRef<UIManager>(this)] {
            if (UIManager* root = self.Get()) root->ApplicationQuit();
        });
    }
    if (Button* cancel = exitCancelButton()) {
        cancel->onClick.AddListener([self = ObjectRef<UIManager>(this)] {
            if (UIManager* root = self.Get()) root->SetVisibleExitPanel(0);
        });
    }
}

void UIManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) GameManager::BackKeyAction(true);
}

// Stores the tutorial's progress and, at a checkpoint, starts the check for what comes next. With
// the overlay closed, 13 is merely stored, while 12 is stored and starts the check; 120 or the
// present value changes nothing.
void UIManager::SetTutorialIndex(int32_t value) {
    if (value == tutoIndex || value == UnstoredTutorialIndex) return;
    if (std::find(TutorialCheckpoints.begin(), TutorialCheckpoints.end(), value) == TutorialCheckpoints.end()) {
        tutoIndex = value;
        return;
    }
    UIManager* root = Instance();
    GameObject* overlay = root ? root->tutorialPanel.Get() : nullptr;
    // While the overlay is open a checkpoint is dropped without being stored, so a caller can't
    // take it for granted that tutoIndex now equals its value.
    if (IsActive(overlay)) return;
    // Stored before the coroutine starts, so that the check already sees the new index. It stays
    // stored even when there is no tutorial or game manager to run the check.
    tutoIndex = value;
    TutorialManager* tutorial = overlay ? overlay->GetComponent<TutorialManager>() : nullptr;
    GameManager* manager = GameManager::Instance();
    // Runs on the GameManager, so the check's lifetime is tied to that object and not to this one.
    if (tutorial && manager) manager->StartCoroutine(tutorial->CheckSummonAndTuto());
}

// This and the accessors below ask the holder afresh on each call and keep no pointer, so they
// follow a change of holder. Callers must expect null.
GameObject* UIManager::skill_select_panel() {
    return Holder() ? Holder()->skill_select_panel() : nullptr;
}
GameObject* UIManager::walkPanel() {
    return Holder() ? Holder()->walkPanel() : nullptr;
}
GameObject* UIManager::new_shop_Panel() {
    return Holder() ? Holder()->new_shop_Panel() : nullptr;
}
GameObject* UIManager::dungeon_panel() {
    return Holder() ? Holder()->dungeon_panel() : nullptr;
}
GameObject* UIManager::libraryPanel() {
    return Holder() ? Holder()->libraryPanel() : nullptr;
}
GameObject* UIManager::matePanel() {
    return Holder() ? Holder()->matePanel() : nullptr;
}
GameObject* UIManager::deadPanel() {
    return Holder() ? Holder()->deadPanel.Get() : nullptr;
}
Canvas* UIManager::canvas() {
    return Holder() ? Holder()->canvas.Get() : nullptr;
}
GameObject* UIManager::upgrade_panel() {
    return Holder() ? Holder()->upgrade_panel.Get() : nullptr;
}
Bottom_panel* UIManager::bottom_panel() {
    return Holder() ? Holder()->bottom_panel.Get() : nullptr;
}
GameObject* UIManager::exit_popup_panel() {
    return Holder() ? Holder()->exit_popup_panel.Get() : nullptr;
}
Button* UIManager::exitButton() {
    return Holder() ? Holder()->exitButton.Get() : nullptr;
}
Button* UIManager::exitCancelButton() {
    return Holder() ? Holder()->exitCancleButton.Get() : nullptr;
}
GameObject* UIManager::dungeonExitPanel() {
    return Holder() ? Holder()->dungeonExitPanel.Get() : nullptr;
}
GameObject* UIManager::dungeonExitMainPanel() {
    return Holder() ? Holder()->dungeonExitMainPanel.Get() : nullptr;
}
Button* UIManager::dungeonExitButton() {
    return Holder() ? Holder()->dungeonExitButton.Get() : nullptr;
}
Button* UIManager::dungeonExitPanelCloseButton() {
    return Holder() ? Holder()->dungeonExitPanelCloseButton.Get() : nullptr;
}
GameObject* UIManager::damage_text_panel() {
    return Holder() ? Holder()->damage_text_panel.Get() : nullptr;
}
Image* UIManager::cover_panel() {
    return Holder() ? Holder()->cover_panel.Get() : nullptr;
}

bool UIManager::IsNormalPlay() {
    GameManager* manager = GameManager::Instance();
    // Without a GameManager play counts as normal, so the bottom buttons still work.
    return !manager || manager->IsNormalPlay();
}

void UIManager::LightButton(int index) {
    if (Bottom_panel* bar = bottom_panel()) bar->On_button_setting(index);
}

void UIManager::CloseActiveBottomPanel() {
    if (GameObject* open = active_bottom_panel.Get()) open->SetActive(false);
    active_bottom_panel = nullptr;
}

// Hides the recorded panel and records the new one, but leaves showing it to the caller. A null
// panel still closes the old one and leaves nothing recorded.
void UIManager::SwitchTo(GameObject* panel) {
    if (GameObject* open = active_bottom_panel.Get()) open->SetActive(false);
    active_bottom_panel = panel;
}

// Returns to the home panel from whichever bottom panel is open. Outside normal play it only shows
// a notice.
void UIManager::OnClickUpgradePanel() {
    SoundManager::PlayButtonClick();
    if (!IsNormalPlay()) {
        SetVisibleSimpleNotice(Unavailable);
        return;
    }
    CloseAlchemyAndPvpPops();
    CloseActiveBottomPanel();
    if (GameObject* home = upgrade_panel()) {
        home->SetActive(true);
        // A normalized position of 1 is the top of the list, so the panel opens scrolled to its
        // start.
        if (auto* list = home->GetComponentInChildren<ScrollRect>(true)) list->SetVerticalNormalizedPosition(1.0f);
    }
    LightButton(HomeButton);
}

// Goes home like OnClickUpgradePanel, but without the click sound, the check for normal play, the
// closing of pop-ups or the scroll to the top. Code that must get home in any mode can call it.
void UIManager::CloseBottomPanel() {
    CloseActiveBottomPanel();
    if (GameObject* home = upgrade_panel()) home->SetActive(true);
    LightButton(HomeButton);
}

// Acts as a toggle for the whole library group, judged by the lit icon and not by one panel, since
// the library, skill, mate and relic pages share this button.
void UIManager::OnClickLibraryPanel() {
    if (!IsNormalPlay()) {
        SetVisibleSimpleNotice(Unavailable);
        return;
    }
    CloseAlchemyAndPvpPops();
    Bottom_panel* bar = bottom_panel();
    if (bar && bar->IsIconOn(LibraryButton)) {
        // The record is cleared and every page is hidden directly, because any of them may be the
        // open one.
        active_bottom_panel = nullptr;
        for (GameObject* panel : {libraryPanel(), skill_select_panel(), matePanel()}) {
            if (panel) panel->SetActive(false);
        }
        if (Popups* relic = FetchRegistered("relicPanel")) relic->Hide();
        LightButton(HomeButton);
        return;
    }
    // Reopens the page used last: after the mate page the value is 2, so the mate page comes back.
    // A value without a case, such as 3, opens nothing.
    switch (lastLibraryPanel) {
        case 0:
            OnLibraryPanel();
            break;
        case 1:
            OnClickSkillPanel();
            break;
        case 2:
            OnClickMatePanel();
            break;
        case 4:
            RelicPanel::_OnClickRelic();
            break;
        default:
            break;
    }
}

void UIManager::OnLibraryPanel() {
    lastLibraryPanel = 0;
    GameObject* library = libraryPanel();
    SwitchTo(library);
    // Must follow SwitchTo: if the library is already the recorded panel, SwitchTo has just turned
    // it off, and this turns it on again.
    if (library) library->SetActive(true);
    LightButton(LibraryButton);
}

void UIManager::OnClickSkillPanel() {
    if (!IsNormalPlay()) {
        SetVisibleSimpleNotice(Unavailable);
        return;
    }
    // Set before the toggle below, so closing the page also makes it the one that the library
    // button reopens.
    lastLibraryPanel = 1;
    GameObject* skills = skill_select_panel();
    if (IsActive(skills)) {
        active_bottom_panel = nullptr;
        // The holder needs no null check here or in the similar calls below: a non-null panel can
        // only have come from an existing holder.
        Holder()->SetPanelVisible("skill_select_panel", 0);
        LightButton(HomeButton);
        return;
    }
    SwitchTo(skills);
    if (skills) Holder()->SetPanelVisible("skill_select_panel", 1);
    LightButton(LibraryButton);
    // Opening the page closes the unlock lines that belong to it; closing the page leaves them as
    // they are.
    CloseLines({UnlockContentType::Skill, UnlockContentType::Skill1, UnlockContentType::Skill2,
                UnlockContentType::Skill3, UnlockContentType::Skill4, UnlockContentType::Skill5});
}

// Works like OnClickSkillPanel, with page number 2 and the mate unlock lines.
void UIManager::OnClickMatePanel() {
    if (!IsNormalPlay()) {
        SetVisibleSimpleNotice(Unavailable);
        return;
    }
    lastLibraryPanel = 2;
    // Read once, so the test, the switch and the show all work on the same panel.
    GameObject* mates = matePanel();
    if (IsActive(mates)) {
        active_bottom_panel = nullptr;
        Holder()->SetPanelVisible("matePanel", 0);
        LightButton(HomeButton);
        return;
    }
    SwitchTo(mates);
    if (mates) Holder()->SetPanelVisible("matePanel", 1);
    LightButton(LibraryButton);
    CloseLines({UnlockContentType::Mate, UnlockContentType::Mate1, UnlockContentType::Mate2, UnlockContentType::Mate3});
}

void UIManager::OnClickDungeonPanel() {
    SoundManager::PlayButtonClick();
    GameObject* hub = dungeon_panel();
    if (!IsNormalPlay()) {
        // Outside normal play the hub can be closed but not opened. No notice appears, and the lit
        // button and the recorded panel stay as they were.
        if (IsActive(hub)) Holder()->SetPanelVisible("dungeon_panel", 0);
        return;
    }
    CloseAlchemyAndPvpPops();
    // Opening comes first and returns; everything after this block closes the hub.
    if (!IsActive(hub)) {
        SwitchTo(hub);
        if (hub) Holder()->SetPanelVisible("dungeon_panel", 1);
        LightButton(DungeonButton);
        CloseLines({UnlockContentType::Dungeon, UnlockContentType::Dungeon_Boss, UnlockContentType::Dungeon_Gold,
                    UnlockContentType::Dungeon_Mate, UnlockContentType::Dungeon_Mystery});
        return;
    }
    // From here on the hub is open, and the windows that belong to it are hidden before the hub
    // itself.
    active_bottom_panel = nullptr;
    // The friend profiles and the friend pick live in social/, reached by name.
    if (PopupRef* registry = PopupRef::inst()) {
        for (const char* name : {"friendProfilePanel", "friendProfilePanelBoss", "instanceFrendPanel"})
            if (Popups* pop = registry->Existing(name); pop && pop->state == PopupState::Show) pop->Hide();
    }
    if (BossDungeonInfoPanel* boss = BossDungeonInfoPanel::Existing()) boss->SetVisiblePanel(0);
    if (GoldDungeonInfoPanel* gold = GoldDungeonInfoPanel::Existing()) gold->SetVisiblePanel(0);
    Holder()->SetPanelVisible("dungeon_panel", 0);
    LightButton(HomeButton);
}

void UIManager::OnClickShopPanel() {
    SoundManager::PlayButtonClick();
    if (!IsNormalPlay()) {
        SetVisibleSimpleNotice(Unavailable);
        return;
    }
    // Runs before the toggle, so these pop-ups close whether the shop is about to open or to
    // close.
    CloseAlchemyAndPvpPops();
    GameObject* shop = new_shop_Panel();
    if (IsActive(shop)) {
        active_bottom_panel = nullptr;
        Holder()->SetPanelVisible("new_shop_Panel", 0);
        LightButton(HomeButton);
        return;
    }
    // The old panel is hidden even when there is no shop panel to show, and the shop button is lit
    // in either case.
    SwitchTo(shop);
    if (shop) Holder()->SetPanelVisible("new_shop_Panel", 1);
    LightButton(ShopButton);
    CloseLines({UnlockContentType::Shop});
}

void UIManager::OnAdBuffPanel() {
    SoundManager::PlayButtonClick();
    // Nothing but the click sound happens while no subsystem has registered this pop-up.
    if (Popups* buffs = FetchRegistered("buffAdPanel")) {
        buffs->gameObject().SetActive(true);
        buffs->Show(50);
    }
}

// Only 1 opens the exit question; 0, which the cancel button passes, and any other value close it.
void UIManager::SetVisibleExitPanel(int toggle) {
    SoundManager::PlayButtonClick();
    if (GameObject* exitPanel = exit_popup_panel()) exitPanel->SetActive(toggle == 1);
}

void UIManager::ApplicationQuit() {
    // Saved first, because nothing after Quit can be relied on to run.
    Data::SaveLocal();
    Application::Quit();
}

// Shows a short message in the notice bar. The text is translated here, so callers pass the
// untranslated wording, as with Unavailable. A second call replaces the text of the first.
void UIManager::SetVisibleSimpleNotice(const std::string& message) {
    GameObject* bar = simpleNoticeImage.Get();
    if (!bar) return;
    bar->SetActive(true);
    if (Uianimation_contorller* animations = animation_contorller.Get()) {
        // The animation gets the bar's transform and the hold time; without a controller the bar
        // and its text are still set.
        animations->Play_Popup_animation(&RectTransform::Of(*bar), NoticeHoldSeconds);
    }
    if (RichText* text = simpleNoticeText.Get()) text->text = LanguageManager::TranslateSingleWord(message);
}

void UIManager::SetVisibleErrorWindow(const std::string& message) {
    // Unlike the simple notice, the message goes to the box as it is, without a translation here.
    if (Pubilc_popup_panel* box = public_popup_panel.Get()) box->SetVisiblePanel(1, message, "Error");
}

// Hides the panel whatever the argument is.
void UIManager::SetVisibleDeadPanel(int /*toggle*/) {
    SoundManager::PlayButtonClick();
    if (GameObject* advice = deadPanel()) advice->SetActive(false);
}

void UIManager::Cover_animation() {
    StartCoroutine(cover_animation());
}

// Fades to black and back, one step per frame: alpha 0 to 0.9, then 1, then 0.9 down to 0, which
// makes 21 frames. Its length in seconds therefore depends on the frame rate.
Routine UIManager::cover_animation() {
    Image* cover = cover_panel();
    if (!cover) co_return;
    // The image may be destroyed while the routine waits between frames, so each later use goes
    // through this reference and skips a missing image.
    ObjectRef<Image> coverRef(cover);
    cover->gameObject().SetActive(true);
    auto setAlpha = [&coverRef](float alpha) {
        if (Image* image = coverRef.Get()) image->color = Color::black().WithAlpha(alpha);
    };
    for (int i = 0; i < CoverSteps; ++i) {
        setAlpha(static_cast<float>(i) * CoverStepAlpha);
        co_await NextFrame();
    }
    // The loop ends at 9 * 0.1 = 0.9, so full black needs its own step.
    setAlpha(1.0f);
    co_await NextFrame();
    for (int i = CoverSteps - 1; i >= 0; --i) {
        setAlpha(static_cast<float>(i) * CoverStepAlpha);
        co_await NextFrame();
    }
    // Switched off at the end, so that the fully transparent cover doesn't stay active over the
    // screen.
    if (Image* image = coverRef.Get()) image->gameObject().SetActive(false);
}

// Puts the saved profile picture into the top bar. Without a Top_panel it does nothing, so the bar
// must exist before this call.
void UIManager::InitializeMainUi() {
    Top_panel* top = Top_panel::Instance();
    if (!top) return;
    top->ProfileSetting(Data::pbData.newUserInfo.profileImageIndex);
}

// Shows a floating number near the given object. Text, colour and particle are all written anew
// because the number comes from a pool and may still carry its last use.
void UIManager::Damage_text_init(const GameObject& pos, const std::string& value, bool isCritical,
                                 bool isPlayerTakeDamaged) {
    // Checked before the pool is touched, so the low-spec setting also saves taking an object from
    // it.
    if (ConfigPop::config.lowspec) return;
    ObjectpoolManager* pools = ObjectpoolManager::Instance();
    if (!pools) return;
    const Vector3 at = pos.position();
    // Scatters numbers so that quick hits don't cover each other: for a target at x 2, y 3 the
    // number appears at x 1.8 to 2.2 and y 3.5 to 4.
    const float dx = Random::Range(-0.2f, 0.2f);
    const float dy = Random::Range(0.0f, 0.5f);
    GameObject& object = pools->Get_damage({at.x + dx, at.y + 0.5f + dy, at.z});
    Damage_text* number = object.GetComponent<Damage_text>();
    if (!number) return;
    Color color = Color::white();
    // A critical hit takes precedence, so a critical hit on the party shows in the critical
    // colour. Each parsed colour has a fallback in case its string can't be read.
    if (isCritical) {
        color = Color::Parse(Damage_text::CriticalColor).value_or(Color::red());
    } else if (isPlayerTakeDamaged) {
        color = Color::Parse(Damage_text::PartyHitColor).value_or(Color::white());
    }
    if (number->damageValueText) {
        number->damageValueText->text = value;
        number->damageValueText->color = color;
    }
    // Set both ways, since a reused number may still have its particle on from a critical hit.
    if (number->particle) number->particle->SetActive(isCritical);
}

std::string UIManager::ChangeNum(int64_t num) const {
    return Formatter::FormatNumber(num, "N0");
}

std::string UIManager::GetThousandCommaText(int64_t data) {
    return Formatter::Format("{0:#,###}", {data});
}

// Scales the rect to the largest size within both limits, keeping its proportions. With limits of
// 100 by 100, a rect of 200 by 50 gets min(0.5, 2) = 0.5 and becomes 100 by 25; one of 50 by 20 is
// enlarged by 2 to 100 by 40.
void UIManager::SetRectSize(float xLimit, float yLimit, RectTransform& rt) {
    // Read once before any change, so the height is scaled from the original size and not from a
    // rect already resized.
    const Vector2 size = rt.rect().size();
    // An empty side would mean a division by zero below, so such a rect is left unchanged.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const float scale = std::min(xLimit / size.x, yLimit / size.y);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x * scale);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y * scale);
}

// Back at 0, tutoIndex makes the next Start read the saved index again, and the library button
// opens the library page.
void UIManager::ResetStatics() {
    tutoIndex = 0;
    lastLibraryPanel = 0;
}
