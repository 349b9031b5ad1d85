#include "app/ScriptedPlayer.h"

#include "app/PlayLog.h"
#include "engine/core/Time.h"
#include "engine/ui/UiInput.h"

Selectable* ScriptedPlayer::Watch(std::size_t index) {
    Watched& each = watched[index];
    if (Selectable* control = each.control.Get()) return control;
    if (Time::unscaledTime() - each.searchedAt < SearchSeconds) return nullptr;
    each.searchedAt = Time::unscaledTime();
    each.control = UiInput::FindClickable(buttons[index], true);
    return each.control.Get();
}

void ScriptedPlayer::Update() {
    StartLibraryRound();
    if (watched.size() != buttons.size()) watched.assign(buttons.size(), {});
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const Selectable* control = Watch(index);
        if (!control || !control->gameObject().activeInHierarchy()) continue;
        const std::string& path = buttons[index];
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
