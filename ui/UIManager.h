#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

class Bottom_panel;
class GameObject;
class Pubilc_popup_panel;
class Uianimation_contorller;

// The UI root of the game scene: switches the bottom-menu panels over the home view, turns the back key into the
// game manager's back-key handling and owns the exit question, shows the sliding notice, the error box and the
// cover fade, and forwards to the canvas holders. Kept across scene loads; a newer UI root replaces it.
class UIManager final : public Behaviour {
public:
    ObjectRef<Uianimation_contorller> animation_contorller;
    ObjectRef<Pubilc_popup_panel> public_popup_panel;
    ObjectRef<GameObject> simpleNoticeImage;
    ObjectRef<RichText> simpleNoticeText;
    // The tutorial overlay; carries the TutorialManager.
    ObjectRef<GameObject> tutorialPanel;
    ObjectRef<GameObject> dialoguePanel;
    // The bottom-menu panel now open; empty while the home view shows.
    ObjectRef<GameObject> active_bottom_panel;
    // The menu sub-panels opened through Menu_button_panel.
    std::vector<ObjectRef<GameObject>> list_active_popup;

    static inline int32_t tutoIndex = 0;
    // The last library tab: 0 library, 1 skill, 2 mate, 4 relic. Never saved.
    static inline int32_t lastLibraryPanel = 0;

    static UIManager* Instance() { return instance.Get(); }
    // The UI root with its canvas, message box, notice bar and tutorial overlay.
    static void Template(GameObject& root);

    static int32_t tutorialIndex() { return tutoIndex; }
    // 120 is never stored; a checkpoint is stored only while the overlay is off, and starts its tutorial step.
    static void SetTutorialIndex(int32_t value);

    // Forwards to the main canvas holder.
    GameObject* skill_select_panel();
    GameObject* walkPanel();
    GameObject* new_shop_Panel();
    GameObject* dungeon_panel();
    GameObject* libraryPanel();
    GameObject* matePanel();
    GameObject* deadPanel();
    Canvas* canvas();
    GameObject* upgrade_panel();
    Bottom_panel* bottom_panel();
    GameObject* exit_popup_panel();
    Button* exitButton();
    Button* exitCancelButton();
    GameObject* damage_text_panel();
    // The exit question shared by the dungeon battle screens.
    GameObject* dungeonExitPanel();
    GameObject* dungeonExitMainPanel();
    Button* dungeonExitButton();
    Button* dungeonExitPanelCloseButton();
    Image* cover_panel();

    // The bottom menu. Outside the stage and stage-boss modes the buttons answer "Currently unavailable." (the
    // dungeon button only closes an open dungeon hub).
    void OnClickUpgradePanel();
    void CloseBottomPanel();
    void OnClickLibraryPanel();
    void OnLibraryPanel();
    void OnClickSkillPanel();
    void OnClickMatePanel();
    void OnClickDungeonPanel();
    void OnClickShopPanel();
    void OnAdBuffPanel();

    // The exit question is open exactly while toggle is 1.
    void SetVisibleExitPanel(int toggle);
    // Saves locally, then quits.
    void ApplicationQuit();

    // Slides the translated message in from above; it leaves 3 seconds after it started.
    void SetVisibleSimpleNotice(const std::string& message);
    void SetVisibleErrorWindow(const std::string& message);
    void SetVisibleDeadPanel(int toggle);
    // The black cover fades in and out over 21 frames.
    void Cover_animation();
    Routine cover_animation();

    // The top panel's profile picture from the save's profile puppy.
    void InitializeMainUi();
    // The one way to show a floating damage number: value over pos, coloured by who was hit and whether the hit
    // was critical. Nothing in low-spec mode or without a damage pool.
    void Damage_text_init(const GameObject& pos, const std::string& value, bool isCritical, bool isPlayerTakeDamaged);
    std::string ChangeNum(int64_t num) const;
    // Thousands grouped; 0 gives the empty text.
    static std::string GetThousandCommaText(int64_t data);
    // Scales rt's size to fit the box xLimit by yLimit, keeping its aspect ratio.
    static void SetRectSize(float xLimit, float yLimit, RectTransform& rt);

    void Awake() override;
    void Start() override;
    // The back key (Escape, the phone's back key) goes to the game manager.
    void Update() override;

    static void ResetStatics();

private:
    static bool IsNormalPlay();
    void LightButton(int index);
    void SwitchTo(GameObject* panel);
    void CloseActiveBottomPanel();

    static inline ObjectRef<UIManager> instance;
};
