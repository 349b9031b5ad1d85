/*
 * Plays a toast for a change in combat power by restarting one prepared tween sequence. The
 * sequence is built once, by Start or by the first SetVisiblePanel, whichever comes first, and is
 * kept for later toasts. SetVisiblePanel sets the skin and text, activates the toast object and
 * restarts the sequence, whose last step deactivates that object again.
 */
#include "ui/PowerUpdatePanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/tween/UiTween.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* RiseFormat = "{0:N0} (<color=#34BE8A>+ {1:N0}</color>)";
constexpr const char* FallFormat = "{0:N0} (<color=#EA3E3C>- {1:N0}</color>)";
constexpr const char* SameFormat = "{0:N0}";
constexpr const char* IdleAnimation = "idle";
}  // namespace

void PowerUpdatePanel::Template(GameObject& root) {
    root.name = "PowerUpdatePanel";
    PowerUpdatePanel& panel = root.AddComponent<PowerUpdatePanel>();
    UiLayout::Place(panel.rectTransform(), "PowerUpdatePanel");
    GameObject& toast = GameObject::Create("toast", &root);
    UiLayout::Stretch(RectTransform::Of(toast));
    CanvasGroup& group = toast.AddComponent<CanvasGroup>();
    // Clear and deactivated at first, the toast shows nothing until it is asked for, and its group
    // lets taps through to what lies below.
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    GameObject& skeleton = GameObject::Create("skelUI", &toast);
    UiLayout::Place(RectTransform::Of(skeleton), "PowerUpdatePanel.skelUI");
    SkeletonAnimator& animator = skeleton.AddComponent<SkeletonAnimator>();
    CTmp& text = CTmp::Create("powerText", toast);
    UiLayout::Place(text.rectTransform(), "PowerUpdatePanel.powerText");
    toast.SetActive(false);

    panel.powerText = &text;
    panel.canvasGroup = &group;
    panel.skelUI = &animator;
}

void PowerUpdatePanel::Awake() {
    // The panel that woke last is the one Instance returns.
    instance = this;
}

void PowerUpdatePanel::Start() {
    BuildSequence();
}

GameObject* PowerUpdatePanel::Toast() const {
    CanvasGroup* group = canvasGroup.Get();
    return group ? &group->gameObject() : nullptr;
}

// The flag is set only once a canvas group is there, so a call made before the group is assigned
// leaves the building to a later call.
void PowerUpdatePanel::BuildSequence() {
    if (sequenceBuilt) return;
    CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    sequenceBuilt = true;
    imageSequence = Sequence::Create();
    imageSequence.SetClock(TweenClock::Unscaled);
    // The finished sequence must survive, since each later toast restarts this same one.
    imageSequence.SetAutoKill(false);
    imageSequence.SetTarget(*this);
    imageSequence.Append(UiTween::Fade(*group, 1.0f, FadeSeconds).SetEase(Ease::Linear));
    // The hold is read here once; changing visibleTimer after the build has no effect. With the
    // defaults a toast takes 0.5 + 0.5 + 0.5 = 1.5 seconds.
    imageSequence.AppendInterval(visibleTimer);
    imageSequence.Append(UiTween::Fade(*group, 0.0f, FadeSeconds).SetEase(Ease::Linear));
    // The sequence outlives a single toast, so the callback holds a reference it can test rather
    // than a bare pointer to the panel.
    imageSequence.AppendCallback([self = ObjectRef<PowerUpdatePanel>(this)] {
        if (PowerUpdatePanel* panel = self.Get()) {
            if (GameObject* toast = panel->Toast()) toast->SetActive(false);
        }
    });
    // Built at start, played only when a toast is asked for.
    imageSequence.Pause();
}

// The sign comes from the format, not the number: 12,345 to 12,000 gives a change of -345, an
// amount of 345 and the fall text "12,000 (- 345)" with its colour tag. A float holds whole
// numbers exactly up to 16,777,216; a larger change may be rounded, while the new power stays an
// integer.
std::string PowerUpdatePanel::PowerText(int64_t previousPower, int64_t afterPower) {
    const int64_t change = afterPower - previousPower;
    const float amount = static_cast<float>(std::llabs(change));
    if (change > 0) return Formatter::Format(RiseFormat, {afterPower, amount});
    if (change < 0) return Formatter::Format(FallFormat, {afterPower, amount});
    return Formatter::Format(SameFormat, {afterPower});
}

void PowerUpdatePanel::SetVisiblePanel(int64_t previousPower, int64_t afterPower) {
    // Does nothing if Start has already built the sequence; otherwise a toast asked for before
    // Start would have none to play.
    BuildSequence();
    SkeletonAnimator* animator = skelUI.Get();
    if (animator) {
        animator->gameObject().SetActive(true);
        animator->ClearTracks();
        // With equal powers neither line applies and the skin of the previous toast stays.
        if (afterPower > previousPower) animator->skin = "up";
        if (afterPower < previousPower) animator->skin = "down";
    }
    if (CTmp* text = powerText.Get()) text->SetText(PowerText(previousPower, afterPower));
    if (GameObject* toast = Toast()) toast->SetActive(true);
    // Track 0 plays the animation once, without looping, and only if the skeleton has its data.
    if (animator && animator->skeletonData()) animator->SetAnimation(0, IdleAnimation, false);
    // A toast shown over a fading one starts again from clear.
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.0f;
    imageSequence.Restart();
}
