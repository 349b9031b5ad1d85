#include "app/ScriptedPlayer.h"

#include "app/PlayLog.h"
#include "engine/core/Time.h"
#include "engine/ui/UiInput.h"

void ScriptedPlayer::Update() {
    for (const std::string& path : buttons) {
        if (!UiInput::FindClickable(path)) continue;
        if (path != seen) {
            seen = path;
            shownFor = 0.0f;
            return;
        }
        shownFor += Time::unscaledDeltaTime();
        if (shownFor < LookSeconds) return;
        seen.clear();
        if (UiInput::TapButton(path)) PlayLog::Event("tapped " + path);
        return;
    }
    seen.clear();
}
