/*
 * Plays an icon burst on a pooled object, starting with a random pattern, and returns it to the
 * upgrade panel after a fixed time.
 */
#include "growth/UpgradeFx.h"

#include <string>

#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "growth/Upgrade_panel.h"

// Index 0 gives "1" and 4 gives "5"; 5 and 6 reuse those two.
std::string UpgradeFx::SkinOf(int index) {
    if (index == 5) return "1";
    if (index == 6) return "5";
    return std::to_string(index + 1);
}

void UpgradeFx::InitializeFx(int index, Vector2 position) {
    if (index < 0) return;
    rectTransform().SetPosition(position);
    SkeletonAnimator* graphic = upgradeFxGraphic.Get();
    if (graphic) {
        graphic->ClearTracks();
        graphic->skin = SkinOf(index);
        graphic->SetAnimation(0, "pattern_" + std::to_string(Random::Range(1, 4)), false);
    }
    StartCoroutine(DelayedDestroy());
}

// A burst begun with pattern 1 runs through all three, while pattern 3 has no successor.
void UpgradeFx::UpgradeFxCompleteHandler(TrackEntry& trackEntry) {
    SkeletonAnimator* graphic = upgradeFxGraphic.Get();
    if (!graphic) return;
    const std::string finished = trackEntry.AnimationName();
    if (finished == "pattern_1")
        graphic->SetAnimation(0, "pattern_2", false);
    else if (finished == "pattern_2")
        graphic->SetAnimation(0, "pattern_3", false);
}

Routine UpgradeFx::DelayedDestroy() {
    co_await WaitForSeconds(LifeSeconds);
    if (Upgrade_panel* panel = Upgrade_panel::Instance()) panel->EnqueueUpgradeFx(*this);
}
