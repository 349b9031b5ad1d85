#pragma once
#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "growth/GrowthUi.h"

// What the dungeon battle screens share: the one exit question of the UI root and a panel that keeps half the
// canvas height.
class DungeonBattleHud {
public:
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

    // Under root: the exit button, which asks the exit question, and the end panel with its banner and the button
    // that leaves the finished run (the screen's SetVisibleExitPanel(1) and OnClickGameOverDungeon).
    template <class Hud>
    static void BuildEndControls(Hud& hud, GameObject& root) {
        using namespace GrowthUi;
        const ObjectRef<Hud> self(&hud);
        hud.exitButton = &TapButton("exitButton", root, "exit_button", "DungeonHud.exit", [self] {
                              if (Hud* live = self.Get()) live->SetVisibleExitPanel(1);
                          }).gameObject();
        GameObject& over = Node("gameOverPanel", root, "DungeonHud.gameOver");
        hud.gameOverPanel = &over;
        SkeletonAnimator& banner = GameObject::Create("gameOverSpine", &over).AddComponent<SkeletonAnimator>();
        banner.SetSkeletonData("dungeon_banner");
        hud.gameOverSpine = &banner;
        hud.gameOverButton =
            &TapButton("gameOverButton", root, "dungeon_pop_button_0", "DungeonHud.gameOverButton", [self] {
                 if (Hud* live = self.Get()) live->OnClickGameOverDungeon();
             }).gameObject();
    }
};
