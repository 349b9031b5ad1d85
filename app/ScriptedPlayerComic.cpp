// The scripted player's taps through the prologue's staged dialogue and the mates' rescue talks.
#include <string>

#include "app/PlayLog.h"
#include "app/ScriptedPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/UiInput.h"
#include "guide/ComicManager.h"
#include "guide/DialogueManager.h"

namespace {
// The text in the mate talk's shown box.
std::string ShownLine(const DialogueManager& talk) {
    if (talk.dialoguePuppy && talk.dialoguePuppy->activeSelf() && talk.dialoguePuppyText)
        return talk.dialoguePuppyText->text;
    if (talk.dialogueMate && talk.dialogueMate->activeSelf() && talk.dialogueMateText)
        return talk.dialogueMateText->text;
    return "";
}
}  // namespace

IntroDialoguePuppy* ScriptedPlayer::PuppyAskingForTap() {
    if (!comic && Time::unscaledTime() - comicSearchedAt >= SearchSeconds) {
        comicSearchedAt = Time::unscaledTime();
        comic = Object::FindObjectOfType<ComicManager>();
    }
    const ComicManager* live = comic.Get();
    const IntroPuppyDictionary* puppies = live ? live->dialoguePuppyDir.Get() : nullptr;
    if (!puppies) return nullptr;
    for (const auto& [name, entry] : puppies->puppies) {
        IntroDialoguePuppy* puppy = entry.Get();
        if (puppy && puppy->tapHint && puppy->tapHint->activeInHierarchy()) return puppy;
    }
    return nullptr;
}

bool ScriptedPlayer::TalkShown() const {
    const DialogueManager* talk = DialogueManager::inst();
    return talk && talk->gameObject().activeInHierarchy();
}

bool ScriptedPlayer::PlayTalks() {
    IntroDialoguePuppy* puppy = PuppyAskingForTap();
    DialogueManager* talk = TalkShown() ? DialogueManager::inst() : nullptr;
    if (!puppy && !talk) {
        talkSeenAt = -1.0;
        return false;
    }
    if (talkSeenAt < 0.0) talkSeenAt = Time::unscaledTime();
    if (Time::unscaledTime() - talkSeenAt < LookSeconds) return true;
    talkSeenAt = -1.0;
    if (talk) {
        // Through hit-testing: a cover in front of the talk stalls the run where it shows.
        if (Button* touch = talk->GetComponent<Button>())
            TapIfInFront(*touch, " (\"" + ShownLine(*talk) + "\")", talkBlocker);
        return true;
    }
    // Any touch moves the prologue's bubble on; the bubble is where a player looks.
    const std::string line = puppy->speechText ? puppy->speechText->text : "";
    GameObject* bubble = puppy->speechBubble.Get();
    if (!bubble) return true;
    UiInput::Tap(RectTransform::Of(*bubble).WorldRect().center());
    PlayLog::Event("tapped " + DrawListBuilder::PathOf(*bubble) + " (\"" + line + "\")");
    return true;
}
