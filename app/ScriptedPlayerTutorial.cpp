// The scripted player's part in the first-play tutorial.
#include <algorithm>
#include <cctype>
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "backend/QuorServer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiInput.h"
#include "guide/TutorialManager.h"
#include "guide/TutorialTouchAnim.h"
#include "social/ProfilePanel.h"

namespace {
bool IsSegmentStart(int step) {
    const auto& starts = TutorialManager::Segments;
    return std::find(std::begin(starts), std::end(starts), step) != std::end(starts);
}

Button* Shown(Button* button) {
    return button && button->gameObject().activeInHierarchy() ? button : nullptr;
}
}  // namespace

// The nickname lesson leaves the game paused on the profile's creation panel: a player names himself there. While
// something lies in front of it, the other rounds go on.
bool ScriptedPlayer::CreateNickname() {
    ProfilePanel* profile = ProfilePanel::Existing();
    GameObject* panel = profile ? profile->createNicknamePanel.Get() : nullptr;
    if (!panel || !panel->activeInHierarchy()) {
        nicknameSeenAt = -1.0;
        return false;
    }
    if (nicknameSeenAt < 0.0) nicknameSeenAt = Time::unscaledTime();
    if (Time::unscaledTime() - nicknameSeenAt < LookSeconds) return true;
    auto* create = dynamic_cast<Button*>(UiInput::FindClickable("profilePanel/createNicknamePanel/box/createButton"));
    RichText* input = profile->createNicknameInput.Get();
    if (!create || !input) return false;
    // Typed as a keyboard would: a name of the account's own, so no other player holds it.
    std::string name = "Pup";
    for (const char c : QuorServer::userUUID)
        if (std::isalnum(static_cast<unsigned char>(c)) && name.size() < 10) name += c;
    input->text = name;
    if (!TapIfInFront(*create, " (" + name + ")", nicknameBlocker)) return false;
    nicknameSeenAt = Time::unscaledTime();
    return true;
}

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
    if (!tutorialShown) return CreateNickname();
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
