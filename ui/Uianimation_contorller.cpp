/*
 * Plays the shared UI tweens and passes camera shakes on to the game manager's main camera. The
 * three press and emphasis effects differ only in the numbers they give Pulse, which chains a
 * scale out and a scale back. Callbacks that run after a tween or delay hold an ObjectRef and look
 * the object up again, because it may be destroyed in the meantime. Only the notice slide is
 * remembered between calls, so that a new one can stop it.
 */
#include "ui/Uianimation_contorller.h"

#include "battle/GameManager.h"
#include "battle/camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/RectTransform.h"
#include "ui/SoundManager.h"

namespace {
// Where the notice bar waits above the screen, and where it stops while shown.
constexpr float NoticeHiddenY = 1800.0f;
constexpr float NoticeShownY = 580.0f;
constexpr float NoticeSlideSeconds = 0.3f;
constexpr float PanelStartScale = 0.3f;

// Pulse to peak on firstClock, then back to 1 with backEase; the return dies with the target.
void Pulse(RectTransform& target, float peak, float outSeconds, TweenClock firstClock, float backSeconds,
           Ease backEase) {
    // The click sound belongs to the pulse itself, so the emphasis effects play it as well as the
    // button press.
    SoundManager::PlayButtonClick();
    ObjectRef<RectTransform> rect(target);
    UiTween::Scale(target, Vector3(peak, peak, 1.0f), outSeconds)
        .SetEase(Ease::OutBack)
        .SetClock(firstClock)
        .OnComplete([rect, backSeconds, backEase] {
            if (RectTransform* live = rect.Get()) {
                // No clock is set here, so the way back doesn't inherit firstClock: a button
                // pressed while the game is paused shrinks to 0.95 and stays there until time runs
                // again.
                UiTween::Scale(*live, Vector3(1.0f, 1.0f, 1.0f), backSeconds).SetEase(backEase);
            }
        });
}

// The shake of the camera that draws the main canvas: the game manager's main camera.
camera* MainCameraShaker() {
    // Looked up at each call; with no manager, camera object or camera component, the shake
    // request is dropped.
    GameManager* manager = GameManager::Instance();
    GameObject* object = manager ? manager->mainCamera.Get() : nullptr;
    return object ? object->GetComponent<camera>() : nullptr;
}
}  // namespace

void Uianimation_contorller::Play_Button_animation(RectTransform* target) {
    if (!target) return;
    Pulse(*target, 0.95f, 0.15f, TweenClock::Unscaled, 0.15f, Ease::OutQuad);
}

void Uianimation_contorller::PlayEmphasisAnimation(RectTransform* target) {
    if (!target) return;
    Pulse(*target, 1.2f, 0.2f, TweenClock::Scaled, 0.1f, Ease::OutQuad);
}

void Uianimation_contorller::PlaySoftEmphasisAnimation(RectTransform* target) {
    if (!target) return;
    Pulse(*target, 1.1f, 0.5f, TweenClock::Scaled, 0.5f, Ease::InCirc);
}

void Uianimation_contorller::Play_Panel_animation(RectTransform* target, float scale) {
    if (!target) return;
    // The start scale is written before the tween is made, so a panel reopened at any size pops in
    // from the same point.
    target->localScale = Vector3(PanelStartScale, PanelStartScale, 0.0f);
    UiTween::Scale(*target, scale, 0.5f).SetEase(Ease::OutBack).SetClock(TweenClock::Unscaled);
}

void Uianimation_contorller::Play_Panel_Exit_animation(RectTransform* target, float scale) {
    if (!target) return;
    target->localScale = Vector3(scale, scale, 0.0f);
    ObjectRef<GameObject> object(target->gameObject());
    // Deactivation waits for the end of the tween, since hiding the object first would hide the
    // shrinking too.
    UiTween::Scale(*target, PanelStartScale, 0.3f).SetEase(Ease::Linear).OnComplete([object] {
        if (GameObject* live = object.Get()) live->SetActive(false);
    });
}

void Uianimation_contorller::Play_Popup_animation(RectTransform* target, float during) {
    if (!target) return;
    // The old slide has to stop before the bar is moved back up, or both would write the same
    // position.
    if (simpleNoticeSequence.IsActive()) simpleNoticeSequence.Kill(false);
    target->anchoredPosition = Vector2(0.0f, NoticeHiddenY);
    ObjectRef<RectTransform> rect(target);
    Sequence slide = Sequence::Create();
    slide.SetClock(TweenClock::Unscaled);
    slide.SetTarget(*target);
    slide.Append(UiTween::AnchorPosY(*target, NoticeShownY, NoticeSlideSeconds));
    // The delay counts from the start of the sequence, not from the end of the slide in: with
    // during at 3, the bar arrives at 0.3 seconds and starts to leave at 3. The exit is a separate
    // tween made at that moment, so it doesn't take the sequence's unscaled clock.
    slide.InsertCallback(during, [rect] {
        if (RectTransform* live = rect.Get()) UiTween::AnchorPosY(*live, NoticeHiddenY, NoticeSlideSeconds);
    });
    simpleNoticeSequence = slide;
}

void Uianimation_contorller::PlayCameraShake(float intensity, float duration) {
    if (camera* shaker = MainCameraShaker()) shaker->CallCameraShake(intensity, duration);
}

void Uianimation_contorller::StopCameraShake() {
    if (camera* shaker = MainCameraShaker()) shaker->StopCameraShake();
}
