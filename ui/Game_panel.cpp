/*
 * Builds and runs the battle HUD: stage caption, boss timer, shortcut buttons, speed and ad-buff
 * buttons, package offers and unlock lines. Template creates the object tree, stores references to
 * it in the panel and binds most taps; Awake adds the remaining two listeners and Start moves some
 * objects to other parents. CheckSystemUnlocked then shows what progress has opened, while Update
 * refreshes the ad buff and looks for taps on the field. Many tap handlers open a pop-up by its
 * registered name.
 */
#include "ui/Game_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backend/EventSettings.h"
#include "backend/ServerManager.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/MonsterLifeBarObject.h"
#include "battle/OrthoCamera.h"
#include "battle/TouchFX.h"
#include "battle/X2Panel.h"
#include "data/Data.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/text/Formatter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiInput.h"
#include "events/PlaytimePanel.h"
#include "growth/CollectionPanel.h"
#include "guide/UnlockData.h"
#include "guide/UnlockLine.h"
#include "guide/UnlockPop.h"
#include "shop/AdBuffPanel.h"
#include "social/RankPop.h"
#include "ui/AlarmRed.h"
#include "ui/BossButtonTutorial.h"
#include "ui/EnterStageBossPanel.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/StageBarObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PopupSortOrder = 50;
constexpr int TopSortOrder = 32000;

NewUserInfo& User() {
    return Data::pbData.newUserInfo;
}

bool Unlocked(UnlockContentType type) {
    return UnlockPop::IsUnlock(type);
}

// The references are passed by value, so they live in the coroutine while it waits. Each is tested
// afterwards because an effect may have been destroyed in the meantime.
Routine HideAfter(ObjectRef<SkeletonAnimator> left, ObjectRef<SkeletonAnimator> right, double seconds) {
    co_await WaitForSeconds(seconds);
    if (left) left->gameObject().SetActive(false);
    if (right) right->gameObject().SetActive(false);
}

// Screens of other subsystems open only once they are registered; a tap before that says so in the log.
Popups* Registered(std::string_view name) {
    // A missing registry or an unregistered name gives null, which ShowRegistered takes as nothing
    // to open.
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find(name)) {
        Debug::LogWarning("Game_panel: no pop-up \"" + std::string(name) + "\" to open");
        return nullptr;
    }
    return registry->GetPopup(name);
}

void ShowRegistered(std::string_view name, int sortOrder = PopupSortOrder) {
    if (Popups* popup = Registered(name)) popup->Show(sortOrder);
}

// A shortcut button inside the holder whose visibility the unlocks switch.
Button& HeldButton(GameObject& parent, const std::string& name) {
    // The holder takes the layout row and the button fills it. SetHolder switches the holder and
    // leaves the button's own active flag alone, which is why CheckSystemUnlocked tests both
    // before it starts the idle clock.
    GameObject& holder = GameObject::Create(name + "Holder", &parent);
    UiLayout::Place(RectTransform::Of(holder), "Game_panel." + name);
    GameObject& object = GameObject::Create(name, &holder);
    object.AddComponent<Image>().sprite = name;
    Button& button = object.AddComponent<Button>();
    UiLayout::Stretch(button.rectTransform());
    return button;
}

// A button drawn as the sprite of its name, placed by its own row; its picture is what a tap hits.
Button& PlacedButton(GameObject& parent, const std::string& name) {
    Image& image = UiLayout::AddPlaced<Image>(parent, name, "Game_panel." + name);
    image.sprite = name;
    return image.gameObject().AddComponent<Button>();
}

// Takes any component on the held object, so the roulette's RectTransform works as well as a
// Button. A null child has no holder, and SetHolder then does nothing.
GameObject* Holder(Component* child) {
    if (!child) return nullptr;
    return child->gameObject().parent();
}

void SetHolder(Component* child, bool shown) {
    if (GameObject* holder = Holder(child)) holder->SetActive(shown);
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

std::string TwoDigits(double value) {
    return Formatter::FormatNumber(value, "00");
}

// The HUD's own enemy life bar, kept where it is placed.
MonsterLifeBarObject& BossBar(GameObject& parent, const char* name) {
    // The component is dereferenced below, so MonsterLifeBarObject::Template must put it on the
    // root object itself, not on a child.
    GameObject& bar = GameObject::Instantiate(MonsterLifeBarObject::Template, &parent);
    bar.name = name;
    return *bar.GetComponent<MonsterLifeBarObject>();
}
}  // namespace

// Parents are built before their children, as later steps hang objects under references stored by
// earlier ones. The gauge, the timer text and both boss bars sit under bossTimerImage, so hiding
// that image hides them all.
void Game_panel::Template(GameObject& root) {
    root.name = "game_panel";
    Game_panel& hud = root.AddComponent<Game_panel>();
    UiLayout::Stretch(hud.rectTransform());
    hud.stageText = &TextMeshPro_OutlineObject::Create("stageText", root);
    UiLayout::Place(hud.stageText->rectTransform(), "Game_panel.stageText");
    hud.stageTextAlign = &hud.stageText->rectTransform();
    hud.stageProgressImage = &UiLayout::AddPlaced<Image>(root, "stageProgressImage", "Game_panel.stageProgressImage");
    hud.stageLoopImage = &UiLayout::AddPlaced<Image>(root, "stageLoopImage", "Game_panel.stageLoopImage");
    hud.stageBarObject = &StageBarObject::Create(hud.stageProgressImage->gameObject());
    hud.bossTimerImage = &UiLayout::AddPlaced<Image>(root, "bossTimerImage", "Game_panel.bossTimerImage");
    Image& guage =
        UiLayout::AddPlaced<Image>(hud.bossTimerImage->gameObject(), "bossTimerGuage", "Game_panel.bossTimerGuage");
    guage.type = Image::Type::Filled;
    guage.fillMethod = Image::FillMethod::Horizontal;
    hud.bossTimerGuage = &guage;
    hud.bossTimerText =
        &UiLayout::AddPlaced<Text>(hud.bossTimerImage->gameObject(), "bossTimerText", "Game_panel.bossTimerText");
    hud.bossLifeBar = &BossBar(hud.bossTimerImage->gameObject(), "bossLifeBar");
    hud.bossHpBar = &BossBar(hud.bossTimerImage->gameObject(), "bossHpBar");
    GameObject& bossEnter = GameObject::Create("bossEnterButton", &root);
    // The picture is what a tap hits: a button without one could never be tapped.
    bossEnter.AddComponent<Image>().sprite = "bossEnterButton";
    hud.bossEnterButton = &bossEnter.AddComponent<Button>();
    hud.bossTutoTarget = &bossEnter;
    UiLayout::Place(hud.bossEnterButton->rectTransform(), "Game_panel.bossEnterButton");
    GameObject& hint = GameObject::Create("bossButtonTutorial", &hud.bossEnterButton->gameObject());
    UiLayout::Place(RectTransform::Of(hint), "Game_panel.bossButtonTutorial");
    hud.bossButtonTutorial = &hint;
    hud.bbuton_text = &GameObject::Create("bbuton_text", &hint).AddComponent<Text>();
    hint.AddComponent<BossButtonTutorial>();
    // A half sine: up and back down once a cycle.
    hud.bbutton_curve = [](float t) { return std::sin(t * 3.14159265f); };
    // Built under the HUD here, but Start moves it to the main canvas's safe area when there is
    // one.
    GameObject& banner = GameObject::Create("enterStageBossPanel", &root);
    UiLayout::Stretch(RectTransform::Of(banner));
    hud.enterStageBossPanel = &banner;
    EnterStageBossPanel::Build(banner);

    GameObject& shortcuts = GameObject::Create("shortcuts", &root);
    UiLayout::Stretch(RectTransform::Of(shortcuts));
    hud.dailyQuestButton = &HeldButton(shortcuts, "dailyQuestButton");
    hud.collectionButton = &HeldButton(shortcuts, "collectionButton");
    hud.idleButton = &HeldButton(shortcuts, "idleButton");
    hud.passButton = &HeldButton(shortcuts, "passButton");
    hud.newbieMissionButton = &HeldButton(shortcuts, "newbieMissionButton");
    hud.rankingBtn = &HeldButton(shortcuts, "rankingBtn");
    hud.PlaytimeButton = &HeldButton(shortcuts, "PlaytimeButton");
    Button& roulette = HeldButton(shortcuts, "rulletEventIcon");
    hud.rulletEventIcon = &roulette.rectTransform();
    hud.vipButton = &PlacedButton(shortcuts, "vipButton");
    hud.openEventButton = &PlacedButton(shortcuts, "openEventButton");
    hud.chatButton = &PlacedButton(root, "chatButton");
    // The chat line comes from an optional hook. Without it the button is still built, and
    // chatLinesUnbuilt counts such HUDs until ResetStatics clears it.
    if (buildChatLine) {
        buildChatLine(*hud.chatButton);
    } else {
        ++chatLinesUnbuilt;
        Debug::LogWarning("HUD: the chat line has no builder; its button does nothing");
    }
    hud.passAlarm = &GameObject::Create("passAlarm", &hud.passButton->gameObject()).AddComponent<Image>();
    UiLayout::Place(hud.passAlarm->rectTransform(), "AlarmRed.redDot");
    hud.passButtonSkelUI = &hud.passAlarm->gameObject().AddComponent<SkeletonAnimator>();
    hud.passButtonSkelUI->SetSkeletonData("alarm_dot");
    hud.passAlarm->gameObject().SetActive(false);

    Image& x2 = UiLayout::AddPlaced<Image>(root, "x2Button", "Game_panel.x2Button");
    x2.gameObject().AddComponent<Button>();
    // The Image is kept rather than the Button, because UpdateX2State swaps its sprite; the Button
    // is fetched from the same object when the taps are bound. The sprite list is read by index: 0
    // is off, 1 is on.
    hud.x2Button = &x2;
    hud.x2ButtonSprite = {"x2_off", "x2_on"};
    x2.sprite = hud.x2ButtonSprite[0];
    hud.x2ButtonText = &CTmp::Create("x2ButtonText", x2.gameObject());

    GameObject& buff = PlacedButton(root, "adBuffIcon").gameObject();
    hud.adBuffIcon = &buff;
    hud.adBuffAlarm = &GameObject::Create("adBuffAlarm", &buff);
    // The order of these icons matters: UpdateAdBuff pairs icon i with entry i of the manager's
    // adBuffTimeArray and stops at the end of the shorter list.
    for (int i = 0; i < 3; ++i) {
        Image& off = GameObject::Create("adBuffOffIcon" + std::to_string(i), &buff).AddComponent<Image>();
        hud.adBuffOffIcon.push_back(&off);
    }
    hud.adBuffText = &TextMeshPro_OutlineObject::Create("adBuffText", buff);
    hud.buffUpgradeSpine = &GameObject::Create("buffUpgradeSpine", &buff);
    hud.buffUpgradeSpine->SetActive(false);

    hud.levelupLeft = &GameObject::Create("levelupLeft", &root).AddComponent<SkeletonAnimator>();
    hud.levelupRight = &GameObject::Create("levelupRight", &root).AddComponent<SkeletonAnimator>();
    for (SkeletonAnimator* effect : {hud.levelupLeft.Get(), hud.levelupRight.Get()}) {
        effect->SetSkeletonData("levelup_popper");
        effect->gameObject().SetActive(false);
    }

    // The unlock lines stack in a box of their own that scrolls once they outgrow it.
    GameObject& linesView = GameObject::Create("unlockLineView", &root);
    UiLayout::Place(RectTransform::Of(linesView), "Game_panel.unlockLineView");
    linesView.AddComponent<RectMask2D>();
    GameObject& lines = GameObject::Create("unlockLineAlign", &linesView);
    UiLayout::Place(RectTransform::Of(lines), "Game_panel.unlockLineAlign");
    // With the pivot on the top edge, the box grows downwards as lines are added and its first
    // line keeps its place.
    RectTransform::Of(lines).pivot = {0.5f, 1.0f};
    linesView.AddComponent<ScrollRect>().content = &RectTransform::Of(lines);
    hud.unlockLineAlign = &RectTransform::Of(lines);
    hud.unlocklineprefab = UnlockLine::Template;

    GameObject& packages = GameObject::Create("packagePanel", &root);
    UiLayout::Place(RectTransform::Of(packages), "Game_panel.packagePanel");
    hud.packagePanel = &packages;
    hud.firstTimeBtn = &HeldButton(packages, "firstTimeBtn");
    hud.firstTimeBtnText =
        &GameObject::Create("firstTimeBtnText", &hud.firstTimeBtn->gameObject()).AddComponent<Text>();
    hud.hardTimeBtn = &HeldButton(packages, "hardTimeBtn");
    hud.hardTimeSpan = &hud.hardTimeBtn->gameObject().AddComponent<HardPackageButton>();
    hud.superTimeBtn = &HeldButton(packages, "superTimeBtn");
    hud.superTimeSpan = &hud.superTimeBtn->gameObject().AddComponent<SuperSummonPackageButton>();
    hud.mateTimeBtn = &HeldButton(packages, "mateTimeBtn");
    hud.mateTimeSpan = &hud.mateTimeBtn->gameObject().AddComponent<MatePackageButton>();
    // Hangs under root, not under packagePanel, so CheckSystemUnlocked can shift it sideways
    // without moving the package buttons.
    GameObject& removeAd = GameObject::Create("removeAdPanel", &root);
    UiLayout::Place(RectTransform::Of(removeAd), "Game_panel.removeAdPanel");
    hud.removeAdPanel = &RectTransform::Of(removeAd);
    hud.removeAdTimer = &PlacedButton(removeAd, "removeAdTimer");
    hud.removeAdTimerText = &TextMeshPro_OutlineObject::Create("removeAdTimerText", hud.removeAdTimer->gameObject());
    hud.experienceRemoveAdButton = &PlacedButton(removeAd, "experienceRemoveAdButton");

    // Everything that progress opens starts hidden; the first unlock check shows what is open.
    for (Component* held : std::initializer_list<Component*>{
             hud.dailyQuestButton.Get(), hud.collectionButton.Get(), hud.idleButton.Get(), hud.passButton.Get(),
             hud.newbieMissionButton.Get(), hud.rankingBtn.Get(), hud.PlaytimeButton.Get(), hud.rulletEventIcon.Get(),
             hud.firstTimeBtn.Get(), hud.hardTimeBtn.Get(), hud.superTimeBtn.Get(), hud.mateTimeBtn.Get()})
        SetHolder(held, false);
    // These have no holder of their own, so the objects themselves are hidden. SetHolder would act
    // on the parent instead: for vipButton that is the whole shortcuts group, for x2Button the HUD
    // root.
    for (Component* own : std::initializer_list<Component*>{hud.vipButton.Get(), hud.x2Button.Get(),
                                                            hud.removeAdTimer.Get(), hud.stageLoopImage.Get(),
                                                            hud.bossTimerImage.Get(), hud.bossEnterButton.Get()})
        SetShown(own, false);
    hud.adBuffAlarm->SetActive(false);
    buff.SetActive(false);
    packages.SetActive(false);
    hint.SetActive(false);
    banner.SetActive(false);

    // The red dots of the shortcut buttons; the pass button's dot is passAlarm.
    const struct {
        Component* button;
        std::vector<AlarmType> types;
    } dots[] = {
        {hud.dailyQuestButton.Get(), {AlarmType::DailyQuest, AlarmType::WeeklyQuest}},
        {hud.collectionButton.Get(),
         {AlarmType::Collection_Puppy, AlarmType::Collection_Mate, AlarmType::Collection_Equip,
          AlarmType::Collection_Skill}},
        {hud.idleButton.Get(), {AlarmType::IdleFull}},
        {hud.newbieMissionButton.Get(),
         {AlarmType::StartMission1, AlarmType::StartMission2, AlarmType::StartMission3, AlarmType::StartMission4,
          AlarmType::StartMission5, AlarmType::StartMission6, AlarmType::StartMission7,
          AlarmType::StartMissionComplete}},
        {hud.rankingBtn.Get(), {AlarmType::Rank}},
        {hud.PlaytimeButton.Get(),
         {AlarmType::PlayTime1, AlarmType::PlayTime2, AlarmType::PlayTime3, AlarmType::PlayTime4, AlarmType::PlayTime5,
          AlarmType::PlayTime6}},
        {&roulette, {AlarmType::RulletEvent}},
        {hud.openEventButton.Get(), {AlarmType::OpenEvent}},
        {hud.firstTimeBtn.Get(), {AlarmType::FirstPurchaseReward}},
    };
    // Each button is dereferenced here, so a new row in the table must name one that was created
    // above.
    for (const auto& dot : dots) AlarmRed::Attach(dot.button->gameObject(), dot.types);

    // The listener holds an ObjectRef and looks the panel up at each tap, so a tap that arrives
    // after the panel is gone does nothing. A null button is skipped.
    auto bind = [&hud](Button* button, void (Game_panel::*handler)()) {
        if (!button) return;
        ObjectRef<Game_panel> self = &hud;
        button->onClick.AddListener([self, handler] {
            if (Game_panel* panel = self.Get()) (panel->*handler)();
        });
    };
    // The daily quest and boss buttons are missing from this list because Awake binds them;
    // binding them here as well would run their action twice for one tap.
    bind(hud.collectionButton.Get(), &Game_panel::OnClickCollection);
    bind(hud.idleButton.Get(), &Game_panel::OnClickIdleReward);
    bind(hud.passButton.Get(), &Game_panel::OnClickPassPopup);
    bind(hud.newbieMissionButton.Get(), &Game_panel::_OnClickStartMission);
    bind(hud.rankingBtn.Get(), &Game_panel::_OnClickRank);
    bind(hud.PlaytimeButton.Get(), &Game_panel::OnClickPlaytimePopup);
    bind(&roulette, &Game_panel::OnClickRoulettePopup);
    bind(hud.vipButton.Get(), &Game_panel::_OnClickPuppyclub);
    bind(hud.openEventButton.Get(), &Game_panel::OnClickOpenEvent);
    bind(x2.gameObject().GetComponent<Button>(), &Game_panel::_OnClickX2);
    bind(buff.GetComponent<Button>(), &Game_panel::OnClickAdBuff);
    bind(hud.firstTimeBtn.Get(), &Game_panel::OnClickFirstTimePopup);
    bind(hud.hardTimeBtn.Get(), &Game_panel::OnClickHardPopup);
    bind(hud.superTimeBtn.Get(), &Game_panel::OnClickSuperSummonPopup);
    bind(hud.mateTimeBtn.Get(), &Game_panel::OnClickMatePopup);
    bind(hud.removeAdTimer.Get(), &Game_panel::_OnClickRemoveAdTimer);
    bind(hud.experienceRemoveAdButton.Get(), &Game_panel::_OnClickExperienceRemoveAd);
    instance = &hud;
}

// Relies on the button references that Template fills in; a button that is still null simply gets
// no listener.
void Game_panel::Awake() {
    instance = this;
    if (Button* button = bossEnterButton.Get()) {
        // The manager is looked up at the tap instead of being captured, so the listener holds no
        // pointer that could go stale. Without a manager the tap does nothing.
        button->onClick.AddListener([] {
            if (GameManager* manager = GameManager::Instance())
                manager->ChangeGameMode(static_cast<int>(GameManager::GAMEMODE::STAGEBOSSMODE));
        });
    }
    if (Button* button = dailyQuestButton.Get()) {
        ObjectRef<Game_panel> self = this;
        button->onClick.AddListener([self] {
            if (Game_panel* panel = self.Get()) panel->OnClickDailyQuest();
        });
    }
}

void Game_panel::Start() {
    // Needs the main canvas holder, which therefore has to exist before this panel starts;
    // otherwise the banner stays under the HUD. Once moved, it no longer follows the HUD's own
    // active state.
    if (MainCanvasRef* holder = MainCanvasRef::instance(); holder && holder->safeAreaRect && enterStageBossPanel) {
        enterStageBossPanel->SetParent(&holder->safeAreaRect->gameObject(), false);
        enterStageBossPanel->SetAsFirstSibling();
    }
    if (GameObject* parent = gameObject().parent()) SetParentLifeAndDamageText(*parent);
}

void Game_panel::SetParentLifeAndDamageText(GameObject& parent) {
    // Each holder is put first in turn, so the last one moved ends up in front of the others in
    // the child list: the damage panel, then the monster life bars, then the player's life bar.
    // Null holders are skipped.
    for (GameObject* holder : {playerLifeBarObject.Get(), poolMonsterLifeBarStorage.Get(), pool_damage_panel.Get()}) {
        if (!holder) continue;
        holder->SetParent(&parent, false);
        holder->SetAsFirstSibling();
    }
    if (GameObject* clear = dungeonClearPanel.Get()) {
        clear->SetParent(&parent, false);
        clear->SetAsLastSibling();
    }
}

void Game_panel::OnDestroy() {
    // Another panel may have taken over instance by now; the check keeps this one from clearing a
    // reference that is not its own.
    if (instance == this) instance = nullptr;
}

// Has to run every frame: TapCheck reacts only to the Began phase of a touch, which would be
// missed by a slower poll.
void Game_panel::Update() {
    UpdateAdBuff();
    IconCheck();
    CheckTime();
    TapCheck();
}

// Three cases once ad buffs are unlocked: an automatic buff shows a fixed text, a running wait is
// counted down, and when the wait is over the icons and the time are read afresh from the manager.
void Game_panel::UpdateAdBuff() {
    if (!Unlocked(UnlockContentType::AdBuff)) {
        SetShown(adBuffAlarm.Get(), false);
        return;
    }
    TextMeshPro_OutlineObject* text = adBuffText.Get();
    const bool autoBuff = AdBuffPanel::CheckAutoBuff();
    if (autoBuff) {
        // The text doubles as the marker that this state is already set up, so the icons are
        // switched only when the automatic buff begins.
        if (text && text->text && text->text->text != AutoBuffText) {
            text->SetText(AutoBuffText);
            text->gameObject().SetActive(true);
            for (auto& icon : adBuffOffIcon) SetShown(icon.Get(), false);
        }
    } else if (checkBuffTime > 0) {
        checkBuffTime -= Time::deltaTime();
    } else {
        GameManager* manager = GameManager::Instance();
        // Gives the reference below something to bind to when there is no manager; the icons are
        // then left alone and the time counts as 0.
        const std::vector<float> none;
        const std::vector<float>& times = manager ? manager->adBuffTimeArray : none;
        bool running = false;
        for (std::size_t i = 0; i < adBuffOffIcon.size() && i < times.size(); ++i) {
            const bool on = times[i] > 0;
            SetShown(adBuffOffIcon[i].Get(), !on);
            running = running || on;
        }
        // The text shows the longest of the buff times. The empty case is handled apart because
        // max_element would return the end iterator, which must not be read. A longest time of 125
        // seconds gives 2 whole minutes and 5 left over, shown as "02:05".
        const float longest = times.empty() ? 0.0f : *std::max_element(times.begin(), times.end());
        if (text) {
            text->gameObject().SetActive(running);
            text->SetText(TwoDigits(std::floor(longest / 60.0f)) + ":" +
                          TwoDigits(std::floor(std::fmod(longest, 60.0f))));
        }
        // The icons and the time are refreshed only once per this interval, not every frame.
        checkBuffTime = BuffRefreshSeconds;
    }
    SetShown(buffUpgradeSpine.Get(), User().buffUpgrade > 0);
}

// Turns a fresh touch on the field into an interaction with the character under it. Any open
// pop-up or active bottom panel blocks it, so a tap meant for the UI does not reach the field as
// well.
void Game_panel::TapCheck() {
    PopupRef* registry = PopupRef::inst();
    // Children under showRect count as open pop-ups.
    if (registry && registry->showRect && registry->showRect->gameObject().childCount() > 0) return;
    if (UIManager* root = UIManager::Instance(); root && root->active_bottom_panel) return;
    if (UiInput::touchCount() == 0) return;
    const UiInput::Touch touch = UiInput::GetTouch(0);
    if (touch.phase != UiInput::TouchPhase::Began) return;
    // The tap looks into the field through the stage camera.
    GameManager* manager = GameManager::Instance();
    GameObject* stageCamera = manager ? manager->mainCamera.Get() : nullptr;
    const OrthoCamera* view = stageCamera ? stageCamera->GetComponent<OrthoCamera>() : nullptr;
    if (!view) return;
    const int player = LayerMask::NameToLayer("Player");
    // An unknown layer name gives a negative number, which must not reach the shift that builds
    // the mask below.
    if (player < 0) return;
    const Vector3 world = TouchFX::ScreenToWorld(view, touch.position.x, touch.position.y);
    // The zero direction turns the ray into a test of the single point under the finger, and the
    // mask limits it to the Player layer.
    const RaycastHit2D hit = Physics2D::Raycast({world.x, world.y}, {0, 0}, TapRayLength, 1 << player);
    if (!hit || hit.collider->gameObject().layer != player) return;
    if (Character* character = hit.collider->gameObject().GetComponent<Character>()) character->InteractionCheck();
}

void Game_panel::StageTextUpdate(int chapter, int stage) {
    // Chapter 3, stage 7 reads "STAGE 3-7".
    if (TextMeshPro_OutlineObject* caption = stageText.Get())
        caption->SetText("STAGE " + std::to_string(chapter) + "-" + std::to_string(stage));
    // The coroutine is started only while the panel is active in the hierarchy; the caption itself
    // is set either way.
    if (gameObject().activeInHierarchy()) StartCoroutine(StageTextAlign());
}

Routine Game_panel::StageTextAlign() {
    co_await NextFrame();
    // The caption box has no layout group of its own; the renderer sizes it from the text.
}

void Game_panel::SetStageGuage(float value) {
    if (StageBarObject* bar = stageBarObject.Get()) bar->SetStageGuage(value);
}

std::string Game_panel::BossTimerText(float seconds) {
    // Two decimals are kept at all times: 7.5 gives "7.50".
    return Formatter::Format("{0:0.00}", {seconds});
}

void Game_panel::SetBossTimer(float seconds) {
    if (Text* text = bossTimerText.Get()) text->text = BossTimerText(seconds);
}

std::string Game_panel::MinutesSeconds(TimeSpan span) {
    // The backslash makes the colon a literal character in the time format; 65 seconds gives
    // "01:05".
    return Formatter::Format("{0:mm\\:ss}", {span});
}

// Brings the game speed, the button's picture and the remaining time in line with isX2. The speed
// is raised in stage mode only, and a missing manager counts as stage mode.
void Game_panel::UpdateX2State() {
    GameManager* manager = GameManager::Instance();
    const bool stage = !manager || manager->currentGameMode == GameManager::GAMEMODE::STAGEMODE;
    X2Panel::ChangeSpeedForce(isX2 && stage ? X2Speed : 1.0f);
    if (Image* button = x2Button.Get(); button && x2ButtonSprite.size() >= 2) {
        const std::string& wanted = x2ButtonSprite[isX2 ? 1 : 0];
        // The sprite and its native size are set only on a change, so repeated calls do not resize
        // the button.
        if (button->sprite != wanted) {
            button->sprite = wanted;
            button->SetNativeSize();
        }
    }
    CTmp* text = x2ButtonText.Get();
    // Club members get no countdown, and this branch comes first so that a missing or finished
    // period does not switch their double speed off.
    if (User().isPuppyclub) {
        if (text) text->SetText("");
    } else if (!X2Panel::IsPeriod()) {
        // Without a running period the speed set above is taken back and isX2 is cleared, so the
        // next call starts from normal speed.
        if (text) text->SetText("");
        X2Panel::ChangeSpeedForce(1.0f);
        isX2 = false;
    } else if (text) {
        // Both values are in ticks, and their difference is the time left.
        text->SetText(MinutesSeconds(TimeSpan(User().x2endtime - ServerManager::ServerTime().Ticks())));
    }
}

bool Game_panel::ValidPass(bool onlyTime) {
    // With onlyTime set the unlock is not asked and the answer is true.
    return onlyTime || Unlocked(UnlockContentType::Pass);
}

// Sets the visibility of each shortcut from its unlock state. The chapter and stage arguments are
// not used; the answers come from UnlockPop. It can be called repeatedly, since the start times
// below are written only while unset.
void Game_panel::CheckSystemUnlocked(int /*currentChapter*/, int /*currentStage*/) {
    SetHolder(dailyQuestButton.Get(), true);
    SetShown(packagePanel.Get(), true);
    // The offers check also returns the sideways position for the remove-ad panel, which is
    // applied a few lines down.
    const float x = CheckPackageOffers();
    // While the event is locked the icon is not touched, so it stays hidden as Template left it.
    if (Unlocked(UnlockContentType::OperationEvent))
        SetHolder(rulletEventIcon.Get(), EventSettings::GetBool("rullet_s_puppy"));
    // Sideways only: its height is the layout row's, below our top bar, whose figures lie where it would.
    if (RectTransform* panel = removeAdPanel.Get()) panel->anchoredPosition.x = x;
    Data::SaveLocal();

    SetHolder(passButton.Get(), ValidPass(false));
    SetHolder(rankingBtn.Get(), Unlocked(UnlockContentType::Ranking));
    SetHolder(idleButton.Get(), Unlocked(UnlockContentType::IdleGift));
    // A start time of 0 means that idling has not begun. It is stamped the first time the button
    // and its holder are both active, and later calls keep that value.
    if (idleButton && idleButton->gameObject().activeSelf() && Holder(idleButton.Get())->activeSelf() &&
        User().idlestartTime == 0)
        User().idlestartTime = ServerManager::ServerTime().Ticks();
    SetHolder(collectionButton.Get(), Unlocked(UnlockContentType::Collection));
    SetHolder(PlaytimeButton.Get(), Unlocked(UnlockContentType::PlayTimeReward));
    SetShown(vipButton.Get(), Unlocked(UnlockContentType::VIP));

    // Hidden first and shown again only inside the mission period, so a period that has run out
    // needs no branch of its own.
    SetHolder(newbieMissionButton.Get(), false);
    if (Unlocked(UnlockContentType::NewbieMission)) {
        const DateTime now = ServerManager::ServerTime();
        DateTime& start = User().userStartMissionData.startTime;
        // The period counts from midnight of the first day, not from the moment of the check: a
        // first check at 23:00 leaves one hour of that day.
        if (start == DateTime::MinValue()) start = now.Date();
        if (start.AddDays(NewbieMissionDays) > now) SetHolder(newbieMissionButton.Get(), true);
    }

    SetShown(x2Button.Get(), Unlocked(UnlockContentType::X2Speed));
    SetShown(adBuffIcon.Get(), Unlocked(UnlockContentType::AdBuff));
    // The counterpart of the locked case in UpdateAdBuff, which hides this marker.
    if (adBuffIcon && adBuffIcon->activeSelf() && adBuffAlarm && !adBuffAlarm->activeSelf())
        adBuffAlarm->SetActive(true);
}

void Game_panel::ShowLevelUp() {
    for (SkeletonAnimator* effect : {levelupLeft.Get(), levelupRight.Get()}) {
        if (!effect) continue;
        effect->gameObject().SetActive(true);
        // The animation is looked up first, so skeleton data without it shows the object but
        // starts nothing.
        if (effect->skeletonData() && effect->skeletonData()->FindAnimation("LV_partypoper"))
            effect->SetAnimation(0, "LV_partypoper", false);
    }
    // The manager runs the wait, not this panel, so it does not hang on the HUD object staying
    // active.
    if (GameManager* manager = GameManager::Instance())
        manager->StartCoroutine(HideAfter(levelupLeft, levelupRight, LevelUpSeconds));
}

// Only hides the hint; nothing here shows it.
void Game_panel::SetActiveBossTuto() {
    SetShown(bossButtonTutorial.Get(), false);
}

UnlockLine& Game_panel::GetUnlockLine() {
    // A pooled line may have been destroyed since it was returned. Such a front entry is dropped
    // and a new line is made in its place; an empty pool leads to the same step.
    if (unlockLinepool.empty() || !unlockLinepool.front()) {
        if (!unlockLinepool.empty()) unlockLinepool.pop_front();
        GameObject& line = GameObject::Instantiate(unlocklineprefab, &unlockLineAlign->gameObject());
        return *line.GetComponent<UnlockLine>();
    }
    UnlockLine& line = *unlockLinepool.front();
    unlockLinepool.pop_front();
    // A reused line still has its old place among the children, so it is moved to the end, below
    // the lines already showing.
    line.gameObject().SetAsLastSibling();
    return line;
}

// The line is hidden and queued for GetUnlockLine. It must be returned once only: a second entry
// for the same line would let two notices share it.
void Game_panel::ReturnUnlockLine(UnlockLine& target) {
    target.gameObject().SetActive(false);
    unlockLinepool.push_back(&target);
}

void Game_panel::ShowUnlockNotice(const UnlockData& data) {
    GetUnlockLine().Setup(data);
}

void Game_panel::OnClickDailyQuest() {
    ShowRegistered("dailyQuestPanel");
}
void Game_panel::OnClickCollection() {
    if (CollectionPanel* collections = CollectionPanel::Get()) collections->SetVisiblePanel(1);
}
void Game_panel::OnClickAdBuff() {
    if (UIManager* root = UIManager::Instance()) root->OnAdBuffPanel();
}
void Game_panel::OnClickPassPopup() {
    ShowRegistered("passPopup");
}
void Game_panel::OnClickIdleReward() {
    ShowRegistered("idleRewardPanel");
}
void Game_panel::OnClickPlaytimePopup() {
    ShowRegistered("playtimePanel");
    // Looked up after the pop-up is shown, and refreshed only if there is a panel.
    if (PlaytimePanel* panel = PlaytimePanel::Instance()) {
        panel->PlaytimeObjectInitialized();
        panel->PlaytimePaneUpdate();
    }
    // Raised even when no pop-up could be opened, since ShowRegistered reports nothing back.
    UnlockLine::CloseLine.Invoke(UnlockContentType::PlayTimeReward);
}
void Game_panel::OnClickRoulettePopup() {
    // Shown at 32000 instead of the default 50, so it sorts above the other pop-ups opened from
    // here.
    ShowRegistered("rulletEventPop", TopSortOrder);
}
void Game_panel::_OnClickPuppyclub() {
    ShowRegistered("puppyClubPopup");
}
void Game_panel::_OnClickStartMission() {
    ShowRegistered("startMissionPop");
}
void Game_panel::_OnClickX2() {
    X2Panel::OnClickX2();
}
void Game_panel::OnClickOpenEvent() {
    ShowRegistered("eventPop");
}
void Game_panel::OnClickMonthAttend() {
    ShowRegistered("monthAttendPop");
}

void Game_panel::_OnClickRank() {
    if (Unlocked(UnlockContentType::Ranking)) {
        RankPop::Setup(RankPop::RTYPE_POWER_RANKING);
        return;
    }
    // While the ranking is locked, the tap gives a notice built from the translated text and the
    // stage that opens it.
    const std::string message = Formatter::Format(LanguageManager::TranslateSingleWord(NotYetOpen),
                                                  {UnlockPop::GetOpenStageString(UnlockContentType::Ranking)});
    if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice(message);
}

// Clears values shared by all panels, so a new run does not inherit double speed, the chat count
// or a pointer to an old panel. The buildChatLine hook is left in place.
void Game_panel::ResetStatics() {
    isX2 = false;
    chatLinesUnbuilt = 0;
    instance = nullptr;
}
