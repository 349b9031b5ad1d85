/*
 * Plays the row flash on a pooled object and hands it back to the upgrade panel after a fixed
 * time.
 */
#include "growth/UpgradeBoxFx.h"

#include "engine/ui/RectTransform.h"
#include "growth/UpgradeFx.h"
#include "growth/Upgrade_panel.h"

void UpgradeBoxFx::InitializeBoxFx(int index, Vector2 position) {
    if (index < 0) return;
    rectTransform().SetPosition(position);
    if (SkeletonAnimator* graphic = upgradeFxGraphic.Get()) {
        graphic->ClearTracks();
        graphic->skin = UpgradeFx::SkinOf(index);
        graphic->SetAnimation(0, "upgrade_fx_box", false);
    }
    // Started even without a graphic, so that the object still gets back to the pool.
    StartCoroutine(DelayedDestroy());
}

Routine UpgradeBoxFx::DelayedDestroy() {
    co_await WaitForSeconds(UpgradeFx::LifeSeconds);
    if (Upgrade_panel* panel = Upgrade_panel::Instance()) panel->EnqueueUpgradeBoxFx(*this);
}
