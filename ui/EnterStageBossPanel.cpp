/*
 * Plays a timed banner over a darkening cover. Build makes its parts, On shows it with sound and
 * animation, OnEnable resets the time and cover, and Update fades the cover and finally hides the
 * object.
 */
#include "ui/EnterStageBossPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/SoundManager.h"
#include "ui/UiLayout.h"

EnterStageBossPanel& EnterStageBossPanel::Build(GameObject& root) {
    EnterStageBossPanel& banner = root.AddComponent<EnterStageBossPanel>();
    Image& cover = GameObject::Create("coverImage", &root).AddComponent<Image>();
    UiLayout::Stretch(cover.rectTransform());
    banner.coverImage = &cover;
    SkeletonAnimator& art = GameObject::Create("skeleton", &root).AddComponent<SkeletonAnimator>();
    art.SetSkeletonData("stage_boss_banner");
    banner.skeleton = &art;
    return banner;
}

void EnterStageBossPanel::On() {
    gameObject().SetActive(true);
    // Under an inactive parent it is switched off again, so that it does not turn up later with
    // the parent.
    if (!gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    // Called directly, so a banner already showing starts over too.
    OnEnable();
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayStageBossEnteredSound();
    if (SkeletonAnimator* art = skeleton.Get(); art && art->skeletonData()) {
        art->ClearTracks();
        art->SetAnimation(0, "idle", false);
        art->AddAnimation(0, "idle2", true, LoopDelay);
    }
}

void EnterStageBossPanel::OnEnable() {
    timeCheck = ShowSeconds;
    if (Image* cover = coverImage.Get()) cover->color = Color(0, 0, 0, 0);
}

void EnterStageBossPanel::Update() {
    // At 2.0 a second the cover reaches 0.5 after 0.25 seconds.
    if (Image* cover = coverImage.Get())
        cover->color = Color(0, 0, 0, std::min(cover->color.a + CoverFadeRate * Time::deltaTime(), CoverAlpha));
    timeCheck -= Time::deltaTime();
    if (timeCheck <= 0) gameObject().SetActive(false);
}
