/*
 * Builds the splash, loading, comic and game scenes in code instead of loading them from assets.
 * Register() hands the builders to the scene manager and the menu panels to their registry; each
 * Build function then creates its scene's objects and wires their pointers together. In the splash
 * and loading scenes, behaviours that need wiring sit on inactive objects until their fields are
 * set, and a closing SetActive(true) starts them. Some objects outlive their scene, so later
 * builders look for them before making or using them.
 */
#include "app/Scenes.h"

#include <string>

#include "app/LoadingManager.h"
#include "app/LoadingSceneController.h"
#include "app/Loading_panel.h"
#include "app/SflashManager.h"
#include "app/SingletonManager.h"
#include "backend/QuorFunnel.h"
#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/BattleScene.h"
#include "battle/GameManager.h"
#include "battle/RunEffectBg.h"
#include "battle/StageChanger.h"
#include "battle/StageController.h"
#include "battle/TouchFX.h"
#include "data/DBManager.h"
#include "data/ExcelLoadForService.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "growth/Library_panel.h"
#include "growth/MatePanel.h"
#include "growth/SummonManager.h"
#include "growth/Summon_result_panel.h"
#include "guide/ComicManager.h"
#include "guide/TutorialQuestManager.h"
#include "minigames/ConcenGame.h"
#include "minigames/DrawingGame.h"
#include "minigames/DronePanel.h"
#include "minigames/RecruitGame.h"
#include "minigames/WalkPanel.h"
#include "modes/Dungeon_panel.h"
#include "modes/GoldDungeonObject.h"
#include "modes/MateRescueDungeonObject.h"
#include "modes/PvpManager.h"
#include "modes/PvpScene.h"
#include "shop/ADManager.h"
#include "shop/IAPFunctions.h"
#include "shop/New_shop_panel.h"
#include "shop/PassPopup.h"
#include "skills/SkillManager.h"
#include "skills/screen/Skill_select_panel.h"
#include "social/Friend.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/GameSceneUi.h"
#include "ui/MenuPanelRegistry.h"
#include "ui/PopupRef.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/SoundManager.h"
#include "ui/TermsPanel.h"
#include "ui/UiLayout.h"

namespace {
// The returned reference belongs to the new object under parent; callers store its address but do
// not own it.
Image& AddImage(const std::string& name, GameObject& parent, const std::string& sprite) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    image.sprite = sprite;
    return image;
}

// A button of the start-up screens, placed by its row "LoadingScreen.<name>" so no two lie on one another.
Button& AddButton(const std::string& name, GameObject& parent, std::function<void()> onClick) {
    GameObject& object = AddImage(name, parent, "button").gameObject();
    // The name is both the object's name and the key of its layout row: GuestButton is placed by
    // "LoadingScreen.GuestButton", so renaming a button means renaming its row.
    UiLayout::Place(RectTransform::Of(object), "LoadingScreen." + name);
    Button& button = object.AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

// A root object that starts inactive, so its behaviour wakes only when the start-up object switches it on.
GameObject& Dormant(const std::string& name) {
    GameObject& object = GameObject::Create(name);
    // Has to happen before a component is added, since one added to an active object would wake at
    // once, before the caller has set its fields.
    object.SetActive(false);
    return object;
}

// Null while no loading manager exists, so the click handlers test the result.
LoadingManager* Screen() {
    return LoadingManager::Instance();
}

// The touch effect outlives its scene, so the first scene makes it and the later ones find it.
void EnsureTouchFX() {
    // The argument true includes inactive objects in the search, so an effect that is switched off
    // is not made a second time.
    if (!Object::FindObjectOfType<TouchFX>(true)) GameObject::Instantiate(TouchFX::Template);
}
}  // namespace

// The Find tests leave a name alone once it is registered, so calling this again does not register
// those panels twice. The skill and walk panels go through Register functions of their own.
void Scenes::Register() {
    // The bottom-menu panels.
    if (!MenuPanelRegistry::Find("new_shop_Panel"))
        MenuPanelRegistry::Register("new_shop_Panel", New_shop_panel::Template, New_shop_panel::SetVisible);
    Skill_select_panel::Register();
    if (!MenuPanelRegistry::Find("dungeon_panel"))
        MenuPanelRegistry::Register("dungeon_panel", Dungeon_panel::Template, Dungeon_panel::SetVisible);
    // The library and mate screens.
    if (!MenuPanelRegistry::Find("libraryPanel")) MenuPanelRegistry::Register("libraryPanel", Library_panel::Template);
    if (!MenuPanelRegistry::Find("matePanel"))
        MenuPanelRegistry::Register("matePanel", MatePanel::Template, MatePanel::SetVisible);
    // The concentration and recruit games.
    if (!MenuPanelRegistry::Find("concengame")) MenuPanelRegistry::Register("concengame", ConcenGame::Template);
    if (!MenuPanelRegistry::Find("recruitGame")) MenuPanelRegistry::Register("recruitGame", RecruitGame::Template);
    WalkPanel::Register();
    if (!MenuPanelRegistry::Find("drawingGame")) MenuPanelRegistry::Register("drawingGame", DrawingGame::Template);
    // The lambdas drop the scene they are given, because the builders create objects without
    // naming one.
    SceneManager::Register(Splash, [](Scene&) { BuildSplash(); });
    SceneManager::Register(Loading, [](Scene&) { BuildLoading(); });
    SceneManager::Register(Comic, [](Scene&) { BuildComic(); });
    SceneManager::Register(Game, [](Scene&) { BuildGame(); });
}

void Scenes::BuildSplash() {
    EnsureTouchFX();
    GameObject& canvas = GameObject::Create("SplashCanvas");
    canvas.AddComponent<Canvas>();
    // Stays inactive while the logos are attached; switched on earlier, the manager could wake
    // with both pointers unset.
    GameObject& splash = Dormant("SflashManager");
    SflashManager& manager = splash.AddComponent<SflashManager>();
    manager.logo_01 = &AddImage("logo_01", canvas, "logo_01");
    manager.logo_02 = &AddImage("logo_02", canvas, "logo_02");
    splash.SetActive(true);
}

void Scenes::BuildLoading() {
    EnsureTouchFX();
    // The managers that outlive the scene, each waiting for the start-up object.
    GameObject& language = Dormant("LanguageManager");
    language.AddComponent<LanguageManager>();
    // Unlike the four managers made around them, these two are created active and are not handed
    // to SingletonManager, so they do not wait for it.
    GameObject::Create("QuorFunnel").AddComponent<QuorFunnel>();
    GameObject::Create("ADManager").AddComponent<ADManager>();
    // ServerManager and QuorServer share one object, so a single switch wakes both.
    GameObject& server = Dormant("ServerManager");
    ServerManager& serverManager = server.AddComponent<ServerManager>();
    server.AddComponent<QuorServer>();
    GameObject& sound = Dormant("SoundManager");
    sound.AddComponent<SoundManager>();
    GameObject& store = Dormant("DBManager");
    store.AddComponent<DBManager>();

    // The loading screen. Its manager and panels outlive the scene; its art belongs to the scene and goes with it,
    // which ends the bar routine.
    GameObject& screen = Dormant("LoadingManager");
    // While screen is inactive, the children added below are inactive with it, whatever their own
    // flag says. That is why their fields can be filled after AddComponent.
    screen.AddComponent<Canvas>();
    LoadingManager& loading = screen.AddComponent<LoadingManager>();
    // A root object, since a child of screen would live on together with it.
    GameObject& art = GameObject::Create("LoadingArt");
    UiLayout::AddCanvas(art, "LoadingArt.canvas");
    // Capturing art by reference holds because the lambda is used only within this function. The
    // name also picks the layout row, so "title" is placed by "LoadingArt.title".
    const auto AddArt = [&art](const std::string& name, const std::string& sprite) -> Image& {
        Image& image = AddImage(name, art, sprite);
        UiLayout::Place(image.rectTransform(), "LoadingArt." + name);
        return image;
    };
    loading.loading_bg = &AddArt("loading_bg", "loading_bg");
    loading.title = &AddArt("title", "title");
    loading.loadingLogo = &AddArt("loadingLogo", "loading_logo");
    Image& bar = AddArt("loading_bar", "loading_bar");
    // In filled mode the visible part follows the fill amount: 0 shows nothing of the bar and 0.5
    // shows half.
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.SetFillAmount(0.0f);
    loading.loading_bar = &bar;
    Text& barText = GameObject::Create("loading_text", &art).AddComponent<Text>();
    UiLayout::Place(barText.rectTransform(), "LoadingArt.loading_text");
    loading.loading_text = &barText;

    GameObject& loginPanel = GameObject::Create("Login_panel", &screen);
    // Guest login takes two steps: this opens the popup, and StartButton in the guest panel below
    // calls the server manager. Each handler looks its manager up at the click, so it holds no
    // pointer that could go stale.
    AddButton("GuestButton", loginPanel, [] {
        if (LoadingManager* manager = Screen()) manager->Guest_login_popup_open();
    });
    AddButton("GoogleButton", loginPanel, [] {
        if (ServerManager* manager = ServerManager::Instance()) manager->On_google_login_button();
    });
    // Switched off by its own flag, so it stays hidden when screen is switched on at the end.
    loginPanel.SetActive(false);
    // Both fields refer to the same object, so hiding it through one hides it for the other.
    loading.Login_panel = &loginPanel;
    loading.Login_panel_object = &loginPanel;

    GameObject& guestPanel = GameObject::Create("Guest_login_panel", &screen);
    AddButton("StartButton", guestPanel, [] {
        if (ServerManager* manager = ServerManager::Instance()) manager->On_guest_login_button();
    });
    AddButton("DeclineButton", guestPanel, [] {
        if (LoadingManager* manager = Screen()) manager->Off_terms_button();
    });
    guestPanel.SetActive(false);
    loading.Guest_login_panel_object = &guestPanel;

    // Each pair carries the address of a pointer in loading, and the loop fills that pointer
    // through *field. The fields must all have the same type for this list to compile. Another
    // plain hidden panel needs only another pair.
    for (auto [name, field] : {std::pair{"customLoginPanel", &loading.customLoginPanelObject},
                               std::pair{"customLoginFailedPanel", &loading.customLoginFailedPanelObject},
                               std::pair{"Version_popup_panel", &loading.Version_popup_panel_object},
                               std::pair{"Network_popup_panel", &loading.Network_popup_panel_object},
                               std::pair{"maintenancePop", &loading.maintenancePop}}) {
        GameObject& panel = GameObject::Create(name, &screen);
        panel.SetActive(false);
        *field = &panel;
    }

    GameObject& box = GameObject::Create("Pubilc_popup_panel", &screen);
    Pubilc_popup_panel::Template(box);
    // Template sets up the object it is given, so the component is read back from there. The
    // loading manager and the table step below share this one popup.
    Pubilc_popup_panel* message = box.GetComponent<Pubilc_popup_panel>();
    loading.public_popup_panel = message;

    // Not a child of screen, so it is active at once, while the popup it points to still waits for
    // screen.
    GameObject& tables = GameObject::Create("ExcelLoadForService");
    ExcelLoadForService& tableStep = tables.AddComponent<ExcelLoadForService>();
    tableStep.public_popup_panel = message;

    GameObject& cover = GameObject::Create("Loading_panel", &screen);
    Loading_panel& pending = cover.AddComponent<Loading_panel>();
    pending.loading_cover = &AddImage("loading_cover", cover, "loading_cover");
    pending.loading_icon = &AddImage("loading_icon", cover, "loading_icon").gameObject();

    GameObject& terms = GameObject::Create("TermsPanel", &screen);
    terms.SetActive(false);
    TermsPanel& termsPanel = terms.AddComponent<TermsPanel>();
    // The handlers keep an ObjectRef and test it at each click, so a click after the panel is gone
    // does nothing.
    const ObjectRef<TermsPanel> termsRef(&termsPanel);
    AddButton("AllAgreeButton", terms, [termsRef] {
        if (TermsPanel* panel = termsRef.Get()) panel->_OnClickAllAgree();
    });
    // The panel's agreeButton is this NextButton, which calls _OnClickNext, and not the
    // AllAgreeButton above.
    termsPanel.agreeButton = &AddButton("NextButton", terms, [termsRef] {
        if (TermsPanel* panel = termsRef.Get()) panel->_OnClickNext();
    });
    serverManager.termsPanel = &termsPanel;

    // This function never switches the controller on; it passes the inactive object to
    // ServerManager.
    GameObject& controller = Dormant("LoadingSceneController");
    controller.AddComponent<LoadingSceneController>();
    serverManager.loadSceneController = &controller;
    GameObject& selector = GameObject::Create("SaveFileSelector", &screen);
    selector.SetActive(false);
    serverManager.saveFileSelector = &selector;

    // Set before screen is switched on, so the hook is in place whenever the loading manager
    // starts. The server object is still inactive here, hence the lookup when the hook runs. The
    // coroutine is started on the server manager, so it is tied to that object and not to the
    // loading screen.
    LoadingManager::onStart = [] {
        if (ServerManager* manager = ServerManager::Instance()) manager->StartCoroutine(manager->GetTranslateData());
    };
    screen.SetActive(true);

    // The start-up object switches the managers on: language, server, sound, then the table store.
    GameObject& startUp = Dormant("SingletonManager");
    // The four pointers must be set before startUp is switched on, as the manager needs them to
    // wake the objects. By then screen is already active, so the loading screen is up before the
    // server manager runs.
    SingletonManager& singletons = startUp.AddComponent<SingletonManager>();
    singletons.languageManager = &language;
    singletons.ServerManager = &server;
    singletons.SoundManager = &sound;
    singletons.DBManager = &store;
    startUp.SetActive(true);
}

void Scenes::BuildComic() {
    EnsureTouchFX();
    // Assigned before the comic is built, so the first stage it reports already finds the hook.
    // The funnel object is made in BuildLoading; if none exists, the report is dropped.
    ComicManager::newUserLog = [](NewUserStage stage) {
        if (QuorFunnel::inst()) QuorFunnel::NewUserLog(stage);
    };
    ComicManager::Template(GameObject::Create("ComicScene"));
}

void Scenes::BuildGame() {
    EnsureTouchFX();
    // Created active, because this scene has no start-up object to switch it on.
    GameObject::Create("LanguageManager").AddComponent<LanguageManager>();
    // Placed ahead of the PopupRef and CanvasRef_Sort_5 lookups further down, which both skip
    // their step on null.
    GameSceneUi::Build();

    // The services the manager finds by tag, and the stand-ins of the subsystems still to come.
    GameObject& skills = GameObject::Create("SkillManager");
    // The tag goes on before the component, so the object can already be found by it when the
    // component wakes.
    skills.tag = "SkillManager";
    skills.AddComponent<SkillManager>();
    GameObject& summons = GameObject::Create("SummonManager");
    summons.tag = "SummonManager";
    summons.AddComponent<SummonManager>();
    Summon_result_panel::Create();
    GameObject::Create("StageChanger").AddComponent<StageChanger>();
    GameObject& services = GameObject::Create("Services");
    services.AddComponent<IAPFunctions>();
    // Made hidden now, so their progress reports count before they first open.
    if (PopupRef* popups = PopupRef::inst()) {
        // Called for its effect only; the returned popup is not needed here.
        popups->GetPopup(StartMissionPop::Name);
        popups->GetPopup(DailyQuestPanel::Name);
    }
    services.AddComponent<Friend>();
    // Kept in a reference because PvpScene::Build needs this same manager at the end.
    PvpManager& pvp = services.AddComponent<PvpManager>();
    services.AddComponent<DronePanel>();

    // The manager and, on its object, the stage loop it runs in the stage modes.
    GameObject& managerObject = GameObject::Create("GameManager");
    GameManager& manager = managerObject.AddComponent<GameManager>();
    StageController& stageLoop = managerObject.AddComponent<StageController>();
    // The one StageController goes in twice, as a pointer and as a reference. It shares the
    // manager's object, so switching that object off stops both.
    manager.SetStageLoop(&stageLoop, stageLoop);
    manager.adventureRunEffect = &GameObject::Create("adventureRunEffect").AddComponent<RunEffectBg>();
    manager.bossRunEffect = &GameObject::Create("bossRunEffect").AddComponent<RunEffectBg>();
    GameObject& gold = GameObject::Instantiate(GoldDungeonObject::Template);
    // The manager takes its pointer here and the object is then only hidden, not destroyed, so the
    // pointer stays good while the dungeon is out of sight. The mate rescue object below is
    // handled the same way.
    manager.goldDungeonObject = gold.GetComponent<GoldDungeonObject>();
    gold.SetActive(false);

    GameObject& rescue = GameObject::Instantiate(MateRescueDungeonObject::Template);
    manager.mateRescueDungeon = rescue.GetComponent<MateRescueDungeonObject>();
    rescue.SetActive(false);

    // Comes after the manager has its stage loop, run effects and dungeon objects, so whatever is
    // built from here on finds them set.
    BattleScene::Build();
    PvpScene::Build(pvp);
    // The new player's quest chain, in front of the HUD bars.
    if (CanvasRef_Sort_5* hud = CanvasRef_Sort_5::inst())
        GameObject::Instantiate(TutorialQuestManager::Template, &hud->gameObject());
}
