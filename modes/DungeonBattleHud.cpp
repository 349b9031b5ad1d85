/*
 * Gives the dungeon battle screens their shared behaviour: swapping the stage's rows for the
 * fight, asking the exit question, and sizing the panel to the canvas. The exit question belongs
 * to the UI root, so the hub's current dungeon index decides which screen's leave action answers
 * it.
 */
#include "modes/DungeonBattleHud.h"

#include <utility>

#include "data/LanguageManager.h"
#include "engine/io/PlayerPrefs.h"
#include "modes/Dungeon_panel.h"
#include "ui/Bottom_panel.h"
#include "ui/MainCanvasRef.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr int DungeonTab = 4;
}  // namespace

void DungeonBattleHud::Show(int sortOrder) {
    Popups::Show(sortOrder);
    ShowStageRows(false);
}

void DungeonBattleHud::SetDefault() {
    ShowStageRows(true);
}

void DungeonBattleHud::ShowStageRows(bool shown) {
    UIManager* root = UIManager::Instance();
    if (GameObject* rows = root ? root->upgrade_panel() : nullptr) rows->SetActive(shown);
}

void DungeonBattleHud::SetVisibleExitPanel(int toggle) {
    UIManager* root = UIManager::Instance();
    GameObject* panel = root ? root->dungeonExitPanel() : nullptr;
    if (!panel) return;
    if (toggle != 1) {
        panel->SetActive(false);
        return;
    }
    // Activated before the pop-in starts; without the animation controller or main panel the
    // question still opens, just unanimated.
    panel->SetActive(true);
    GameObject* main = root->dungeonExitMainPanel();
    if (Uianimation_contorller* animations = root->animation_contorller.Get(); animations && main)
        animations->Play_Panel_animation(&RectTransform::Of(*main), 1.0f);
}

void DungeonBattleHud::BindExit(int dungeonIndex, std::function<void()> leave) {
    UIManager* root = UIManager::Instance();
    if (!root) return;
    if (Button* exit = root->dungeonExitButton()) {
        // Listeners of several screens can sit on this one button, so the index is compared at the
        // tap, not when binding.
        exit->onClick.AddListener([dungeonIndex, leave = std::move(leave)] {
            const Dungeon_panel* hub = Dungeon_panel::Instance();
            if (hub && hub->currentDungeonIndex == dungeonIndex) leave();
        });
    }
    if (Button* close = root->dungeonExitPanelCloseButton()) close->onClick.AddListener([] { SetVisibleExitPanel(0); });
}

// Does its work only when the canvas height differs from screensize, which it then updates for the
// caller.
void DungeonBattleHud::FollowCanvasHeight(float& screensize, RectTransform* panelRect) {
    MainCanvasRef* holder = MainCanvasRef::instance();
    RectTransform* canvas = holder ? holder->canvasRect.Get() : nullptr;
    if (!canvas || !panelRect) return;
    const float height = canvas->rect().height;
    if (height == screensize) return;
    screensize = height;
    // Height minus sizeDelta.y is the share that comes from the anchors. With a canvas of 2000, a
    // panel height of 900 and a sizeDelta.y of 100, that share is 800, so sizeDelta.y becomes 200
    // and the panel 1000 high.
    panelRect->sizeDelta.y = height / 2.0f - (panelRect->rect().height - panelRect->sizeDelta.y);
}

void DungeonBattleHud::MarkDungeonTab() {
    UIManager* root = UIManager::Instance();
    if (Bottom_panel* bottom = root ? root->bottom_panel() : nullptr) bottom->On_button_setting(DungeonTab);
}

std::string DungeonBattleHud::BannerSkin() {
    const int language = PlayerPrefs::Instance().GetInt(LanguageManager::LanguageKey);
    return std::string(1, language == LanguageManager::ChineseTraditional ? 'T' : 'E');
}

SkeletonAnimator& DungeonBattleHud::AddEndBanner(GameObject& parent) {
    SkeletonAnimator& banner = GameObject::Create("gameOverSpine", &parent).AddComponent<SkeletonAnimator>();
    banner.SetSkeletonData("dungeon_banner");
    return banner;
}
