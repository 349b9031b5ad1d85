/*
 * Turns the party's life ratio into steps of damage on the screen: first a still image, then the
 * animations "hit_1", "hit_2" and "hit_3". UpdateSpine picks the step from the thresholds and
 * Crack plays it. animationName holds the animation played last, which keeps the calls of each
 * frame from starting it again until InitPanel sets it back to "None".
 */
#include "ui/ScreenBreakPanel.h"

#include "battle/GameManager.h"
#include "battle/StageDeadPanel.h"
#include "engine/core/GameObject.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr float Intact = 0.9f;
constexpr float FirstCrack = 0.66f;
constexpr float SecondCrack = 0.33f;
constexpr float FirstBreakShake = 0.1f;
constexpr float Hit1Shake = 0.1f;
constexpr float Hit2Shake = 0.2f;
constexpr float Hit3Shake = 0.3f;
constexpr int BossPhase = 4;
}  // namespace

void ScreenBreakPanel::Template(GameObject& root) {
    root.name = "screenBreakPanel";
    ScreenBreakPanel& panel = root.AddComponent<ScreenBreakPanel>();
    UiLayout::Stretch(panel.rectTransform());
    GameObject& first = GameObject::Create("firstBreakImage", &root);
    UiLayout::Stretch(RectTransform::Of(first));
    first.AddComponent<Image>();
    panel.firstBreakImage = &first;
    SkeletonAnimator& art = GameObject::Create("skeleton", &root).AddComponent<SkeletonAnimator>();
    art.SetSkeletonData("screen_break");
    panel.skeleton = &art;
    instance = &panel;
    // Comes last, because it hides the image and the skeleton through the references stored above.
    panel.InitPanel();
}

void ScreenBreakPanel::OnDestroy() {
    // Clears the reference only while it points here, so the end of an old panel does not drop a
    // newer one.
    if (instance == this) instance = nullptr;
}

void ScreenBreakPanel::InitPanel() {
    animationName = "None";
    if (SkeletonAnimator* art = skeleton.Get()) {
        art->gameObject().SetActive(false);
        art->Rebuild();
    }
    gameObject().SetActive(false);
    if (GameObject* first = firstBreakImage.Get()) first->SetActive(false);
}

void ScreenBreakPanel::Shake(float intensity) {
    UIManager* root = UIManager::Instance();
    if (root && root->animation_contorller) root->animation_contorller->PlayCameraShake(intensity, intensity);
}

// A ratio of 0.8 shows the still image, 0.5 plays "hit_1", 0.2 "hit_2" and 0 "hit_3". The
// comparisons are strict, so exactly 0.66 already counts as "hit_1".
void ScreenBreakPanel::UpdateSpine(double hp) {
    if (hp > Intact) {
        GameManager* manager = GameManager::Instance();
        gameObject().SetActive(manager && manager->currentPhase == BossPhase);
    } else if (hp > FirstCrack) {
        // The image's own active state is the once-only guard here, as this step leaves
        // animationName alone.
        if (GameObject* first = firstBreakImage.Get(); first && !first->activeSelf()) {
            gameObject().SetActive(true);
            first->SetActive(true);
            Shake(FirstBreakShake);
        }
    } else if (hp > SecondCrack) {
        Crack("hit_1", Hit1Shake);
    } else if (hp > 0) {
        Crack("hit_2", Hit2Shake);
    } else {
        // Tested before Crack stores the name, so the defeat panel opens once and not on each
        // frame at zero life.
        if (animationName != "hit_3") {
            PopupRef* registry = PopupRef::inst();
            StageDeadPanel* dead = registry ? registry->Get<StageDeadPanel>("stageDeadPanel") : nullptr;
            if (dead) {
                dead->Show(50);
                MainCanvasRef::PlaceInGamePop(dead->gameObject());
            }
        }
        Crack("hit_3", Hit3Shake);
    }
}

void ScreenBreakPanel::Crack(const char* name, float shake) {
    if (animationName == name) return;
    // Life may drop from 1.0 to 0.5 between two calls and skip the still image, so the root and
    // the image are switched on here too.
    gameObject().SetActive(true);
    if (SkeletonAnimator* art = skeleton.Get()) {
        art->gameObject().SetActive(true);
        art->SetAnimation(0, name, false);
    }
    if (GameObject* first = firstBreakImage.Get()) first->SetActive(true);
    Shake(shake);
    animationName = name;
}
