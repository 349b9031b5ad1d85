/*
 * Builds the clear banner and drives it by activation: SetVisible switches the object on, OnEnable
 * plays the animation and starts HideLater, and that switches it off again.
 */
#include "modes/ClearDungeonPanel.h"

#include "modes/DungeonBattleHud.h"
#include "ui/Game_panel.h"
#include "ui/UiLayout.h"

GameObject& ClearDungeonPanel::Create(GameObject* parent) {
    GameObject& root = GameObject::Create("dungeonClearPanel", parent);
    UiLayout::Place(RectTransform::Of(root), "ClearDungeonPanel.banner");
    ClearDungeonPanel& panel = root.AddComponent<ClearDungeonPanel>();
    SkeletonAnimator& banner = root.AddComponent<SkeletonAnimator>();
    banner.SetSkeletonData("dungeon_banner");
    panel.skeleton = &banner;
    root.SetActive(false);
    return root;
}

void ClearDungeonPanel::OnEnable() {
    if (SkeletonAnimator* banner = skeleton.Get()) {
        banner->Rebuild();
        // Read at each showing, so a changed language setting takes effect the next time the
        // banner appears.
        banner->skin = DungeonBattleHud::BannerSkin();
        banner->SetAnimation(0, "idle", false);
    }
    StartCoroutine(HideLater());
}

Routine ClearDungeonPanel::HideLater() {
    co_await WaitForSeconds(ShownSeconds);
    gameObject().SetActive(false);
}

void ClearDungeonPanel::SetVisible(bool shown) {
    Game_panel* hud = Game_panel::Instance();
    // Does nothing while there is no HUD or it holds no banner.
    if (GameObject* banner = hud ? hud->dungeonClearPanel.Get() : nullptr) banner->SetActive(shown);
}
