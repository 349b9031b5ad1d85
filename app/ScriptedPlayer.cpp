#include "app/ScriptedPlayer.h"

#include "app/PlayLog.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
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
    if (watched.size() != buttons.size()) watched.assign(buttons.size(), {});
    // A player waits for the game's answer before looking again: a second tap on the login while the first one
    // is on its way would make a second account.
    if (HttpClient::AllInFlight() > 0) {
        seen.clear();
        return;
    }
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
