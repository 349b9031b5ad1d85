#pragma once
#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "growth/GrowthUi.h"
#include "ui/Popups.h"
#include "ui/UiLayout.h"

// What the dungeon battle screens share: the one exit question of the UI root and a panel that keeps half the
// canvas height. While one shows, the stage's upgrade rows are hidden: they would lie over the lower half of the
// screen under the fight and take its taps. Hiding the screen, by any path, brings them back.
class DungeonBattleHud : public Popups {
public:
    void Show(int sortOrder) override;
    void SetDefault() override;

    // The upgrade panel of the UI root, shown or hidden.
    static void ShowStageRows(bool shown);
    // 1 opens the exit question with its pop-in, anything else closes it.
    static void SetVisibleExitPanel(int toggle);
    // The exit question's buttons: leave runs only while dungeonIndex is the hub's current dungeon; the close
    // button closes the question.
    static void BindExit(int dungeonIndex, std::function<void()> leave);
    // panelRect takes half the canvas height whenever that height changed since screensize.
    static void FollowCanvasHeight(float& screensize, RectTransform* panelRect);
    // The skin of the animated end and clear banners: "T" for Traditional Chinese, "E" otherwise.
    static std::string BannerSkin();
    // The bottom menu marks the dungeon tab.
    static void MarkDungeonTab();

    // The HUD itself on root: placed at half the canvas, deaf to the back key, with its title text.
    template <class Hud>
    static Hud& AddHud(GameObject& root) {
        Hud& hud = root.AddComponent<Hud>();
        hud.isCanBack = false;
        UiLayout::Place(hud.rectTransform(), "DungeonHud.panel");
        hud.panelRect = &hud.rectTransform();
        hud.titleText = &GrowthUi::Label("titleText", root, "DungeonHud.title");
        return hud;
    }

    // Under root: the exit button, which asks the exit question, and the end panel with its banner and the button
    // that leaves the finished run (the screen's SetVisibleExitPanel(1) and OnClickGameOverDungeon).
    template <class Hud>
    static void BuildEndControls(Hud& hud, GameObject& root) {
        BuildExitButton(hud, root);
        GameObject& over = GrowthUi::Node("gameOverPanel", root, "DungeonHud.gameOver");
        hud.gameOverPanel = &over;
        hud.gameOverSpine = &AddEndBanner(over);
        BuildGameOverButton(hud, root);
    }

    // Under root: the exit button, which asks the exit question (the screen's SetVisibleExitPanel(1)).
    template <class Hud>
    static void BuildExitButton(Hud& hud, GameObject& root) {
        hud.exitButton =
            &GrowthUi::TapButton("exitButton", root, "exit_button", "DungeonHud.exit", [self = ObjectRef<Hud>(&hud)] {
                 if (Hud* live = self.Get()) live->SetVisibleExitPanel(1);
             }).gameObject();
    }

    // Under root: the button that leaves the finished run (the screen's OnClickGameOverDungeon).
    template <class Hud>
    static void BuildGameOverButton(Hud& hud, GameObject& root) {
        hud.gameOverButton =
            &GrowthUi::TapButton("gameOverButton", root, "dungeon_pop_button_0", "DungeonHud.gameOverButton",
                                 [self = ObjectRef<Hud>(&hud)] {
                                     if (Hud* live = self.Get()) live->OnClickGameOverDungeon();
                                 })
                 .gameObject();
    }

    // The animated end banner "gameOverSpine" under parent.
    static SkeletonAnimator& AddEndBanner(GameObject& parent);
};
