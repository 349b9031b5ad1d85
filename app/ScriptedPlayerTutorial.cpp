// The scripted player's part in the first-play tutorial.
#include <algorithm>
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "guide/TutorialManager.h"
#include "guide/TutorialTouchAnim.h"

namespace {
bool IsSegmentStart(int step) {
    const auto& starts = TutorialManager::Segments;
    return std::find(std::begin(starts), std::end(starts), step) != std::end(starts);
}

Button* Shown(Button* button) {
    return button && button->gameObject().activeInHierarchy() ? button : nullptr;
}
}  // namespace

bool ScriptedPlayer::FollowTutorial() {
    TutorialManager* overlay = TutorialManager::inst();
    tutorialShown = overlay && TutorialManager::IsOverlayActive();
    if (!overlay) return false;
    if (overlay->stepRuns != tutorialStepRuns) {
        tutorialStepRuns = overlay->stepRuns;
        const int step = overlay->runningStep;
        if (IsSegmentStart(step)) PlayLog::Event("tutorial segment " + std::to_string(step));
        PlayLog::Event("tutorial step " + std::to_string(step));
        tutorialLookedAt = Time::unscaledTime();
    }
    if (!tutorialShown) return false;
    // A look at each step once it is set up, as a player reads its line before touching; one touch a step.
    if (overlay->texting || overlay->stepRuns == tutorialTouchedRuns ||
        Time::unscaledTime() - tutorialLookedAt < LookSeconds)
        return true;
    tutorialLookedAt = Time::unscaledTime();
    TutorialTouchAnim* cardHint = overlay->tutorialGuideTouchAnimation.Get();
    Button* target = Shown(overlay->stage0TouchAnimation.Get());
    if (!target) target = Shown(cardHint ? cardHint->GetComponent<Button>() : nullptr);
    if (!target) target = Shown(overlay->tutoButton.Get());
    if (!target) {
        if (tutorialBlocker != "nothing")
            PlayLog::Event("tutorial step " + std::to_string(overlay->runningStep) + " shows nothing to touch");
        tutorialBlocker = "nothing";
        return true;
    }
    // The touch may run the next step at once.
    const int runs = overlay->stepRuns;
    if (TapIfInFront(*target, "", tutorialBlocker)) tutorialTouchedRuns = runs;
    return true;
}
