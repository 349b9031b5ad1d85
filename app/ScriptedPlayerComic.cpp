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
    const ComicManager* live = comic.Get();
    const IntroPuppyDictionary* puppies = live ? live->dialoguePuppyDir.Get() : nullptr;
    if (!puppies) return nullptr;
    for (const auto& [name, entry] : puppies->puppies) {
        IntroDialoguePuppy* puppy = entry.Get();
        if (puppy && puppy->tapHint && puppy->tapHint->activeInHierarchy()) return puppy;
    }
    return nullptr;
}

DialogueManager* ScriptedPlayer::ShownTalk() {
    DialogueManager* live = talk.Get();
    return live && live->gameObject().activeInHierarchy() ? live : nullptr;
}

bool ScriptedPlayer::PlayTalks() {
    if ((!comic || !talk) && Time::unscaledTime() - talkSearchedAt >= SearchSeconds) {
        talkSearchedAt = Time::unscaledTime();
        if (!comic) comic = Object::FindObjectOfType<ComicManager>();
        if (!talk) talk = Object::FindObjectOfType<DialogueManager>(true);
    }
    IntroDialoguePuppy* puppy = PuppyAskingForTap();
    DialogueManager* shown = ShownTalk();
    talking = puppy || shown;
    if (!talking) {
        talkSeenAt = -1.0;
        return false;
    }
    if (talkSeenAt < 0.0) talkSeenAt = Time::unscaledTime();
    if (Time::unscaledTime() - talkSeenAt < LookSeconds) return true;
    talkSeenAt = -1.0;
    if (shown) {
        // Through hit-testing: a cover in front of the talk stalls the run where it shows.
        if (Button* touch = shown->GetComponent<Button>())
            TapIfInFront(*touch, " (\"" + ShownLine(*shown) + "\")", talkBlocker);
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
