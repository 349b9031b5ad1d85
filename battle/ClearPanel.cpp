/*
 * Builds the stage clear panel and runs its timed show. Template makes the object tree and leaves
 * the root inactive; each activation goes through OnEnable, which refills the countdown, starts
 * the flag and launches Countdown. That routine waits half a second, shows the inner panel with
 * the title and the rewards, then counts down and deactivates the root. InitializeData has to
 * store the rewards before that half second ends, because the routine writes them to the texts a
 * single time. The click handler ends the show early and also zeroes the game manager's rest time.
 */
#include "battle/ClearPanel.h"

#include <string>

#include "battle/GameManager.h"
#include "battle/PanelAnimation.h"
#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "ui/SoundManager.h"
#include "ui/UiLayout.h"

void ClearPanel::Template(GameObject& root) {
    root.name = "clearPanel";
    ClearPanel& panel = root.AddComponent<ClearPanel>();
    UiLayout::Stretch(panel.rectTransform());
    const auto skeletonNamed = [&root](const char* name) {
        return &GameObject::Create(name, &root).AddComponent<SkeletonAnimator>();
    };
    panel.skeleton = skeletonNamed("skeleton");
    panel.flagSkeleton = skeletonNamed("flagSkeleton");
    GameObject& inner = GameObject::Create("clearPanel", &root);
    UiLayout::Place(RectTransform::Of(inner), "ClearPanel.clearPanel");
    panel.clearPanel = &inner;
    panel.clearSkel = &GameObject::Create("clearSkel", &inner).AddComponent<SkeletonAnimator>();
    panel.secondText = &TextMeshPro_OutlineObject::Create("secondText", inner);
    UiLayout::Place(panel.secondText->rectTransform(), "ClearPanel.secondText");
    panel.goldText = &TextMeshPro_OutlineObject::Create("goldText", inner);
    UiLayout::Place(panel.goldText->rectTransform(), "ClearPanel.goldText");
    panel.expText = &TextMeshPro_OutlineObject::Create("expText", inner);
    UiLayout::Place(panel.expText->rectTransform(), "ClearPanel.expText");
    // The inner panel starts hidden so that the puppy and the flag have the screen to themselves
    // until Countdown shows it.
    inner.SetActive(false);
    panel.skeleton->SetSkeletonData("puppy");
    panel.flagSkeleton->SetSkeletonData("stage_result_flag");
    panel.clearSkel->SetSkeletonData("stage_result_title");
    instance = &panel;
    root.SetActive(false);
}

void ClearPanel::Start() {
    if (SkeletonAnimator* flag = flagSkeleton.Get()) {
        flag->onComplete.Add([this](TrackEntry& entry) {
            // The flag's "idle" reports its end through this same callback. Without the name
            // check, each finished "idle" would start both animations again.
            if (entry.AnimationName() != "start") return;
            if (SkeletonAnimator* puppy = skeleton.Get()) {
                puppy->skin = "default";
                PanelAnimation::PlayOnce(puppy, "idle");
            }
            PanelAnimation::PlayOnce(flagSkeleton.Get(), "idle");
        });
    }
}

void ClearPanel::OnEnable() {
    // A close by click leaves the countdown part-way, so it is refilled here rather than relying
    // on the reset at the end of Countdown.
    second = CountdownSeconds;
    PanelAnimation::Reinitialize(skeleton.Get());
    PanelAnimation::Reinitialize(flagSkeleton.Get());
    if (SkeletonAnimator* flag = flagSkeleton.Get()) {
        flag->skin = "clear";
        PanelAnimation::PlayOnce(flag, "start");
    }
    StartCoroutine(Countdown());
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayStageClearSound();
}

void ClearPanel::OnDisable() {
    // Hiding the inner panel on every way out lets the next showing begin with it hidden again.
    if (GameObject* inner = clearPanel.Get()) inner->SetActive(false);
}

void ClearPanel::InitializeData(int64_t goldValue, int32_t expValue) {
    tempGoldValue = goldValue;
    tempexpValue = expValue;
}

Routine ClearPanel::Countdown() {
    co_await WaitForSeconds(InnerPanelDelay);
    if (GameObject* inner = clearPanel.Get()) inner->SetActive(true);
    if (SkeletonAnimator* lettering = clearSkel.Get()) {
        PanelAnimation::Reinitialize(lettering);
        lettering->skin = PanelAnimation::LanguageSkin();
        PanelAnimation::PlayOnce(lettering, "idle");
    }
    if (goldText) goldText->SetText(std::to_string(tempGoldValue));
    if (expText) expText->SetText(std::to_string(tempexpValue));
    while (true) {
        // The test is strict, so a value of exactly 0 still gets one more frame.
        if (second < 0.0f) {
            second = CountdownSeconds;
            if (GameObject* inner = clearPanel.Get()) inner->SetActive(false);
            gameObject().SetActive(false);
            co_return;
        }
        if (secondText) {
            const std::string format = LanguageManager::TranslateSingleWord(CountdownText);
            // The cast drops the fraction: 4.0 shows 4 on the first frame, 3.98 already shows 3,
            // and the last second shows 0.
            secondText->SetText(Formatter::Format(format, {static_cast<int32_t>(second)}));
        }
        second -= Time::deltaTime();
        co_await NextFrame();
    }
}

void ClearPanel::_OnClickClose() {
    // Running out of time does not pass through here; this call is made for the click alone.
    if (GameManager* manager = GameManager::Instance()) manager->SetRestTimeZero();
    if (GameObject* inner = clearPanel.Get()) inner->SetActive(false);
    gameObject().SetActive(false);
}
