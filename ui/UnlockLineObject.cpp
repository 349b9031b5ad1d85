/*
 * Builds a tappable announcement line and subscribes it to the shared close event; a tap and a
 * matching event both end in Close, and the subscription lasts until the object is destroyed.
 */
#include "ui/UnlockLineObject.h"

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "guide/UnlockLine.h"
#include "ui/Game_panel.h"
#include "ui/UiLayout.h"

void UnlockLineObject::Template(GameObject& root) {
    root.name = "unlockLine";
    UnlockLineObject& line = root.AddComponent<UnlockLineObject>();
    UiLayout::Place(line.rectTransform(), "UnlockLineObject.line");
    line.button = &root.AddComponent<Button>();
    line.text = &CTmp::Create("text", root);
    ObjectRef<UnlockLineObject> self = &line;
    line.button->onClick.AddListener([self] {
        if (UnlockLineObject* tapped = self.Get()) tapped->Close();
    });
    line.listener = UnlockLine::CloseLine.AddListener([self](UnlockContentType opened) {
        UnlockLineObject* shown = self.Get();
        // A closed line keeps its last type and its subscription, so the active check stops a
        // hidden line from being returned a second time.
        if (shown && shown->gameObject().activeSelf() && shown->type == opened) shown->Close();
    });
}

void UnlockLineObject::Setup(UnlockContentType content, const std::string& description) {
    type = content;
    if (CTmp* label = text.Get()) label->SetText(LanguageManager::TranslateSingleWord(description));
    gameObject().SetActive(true);
}

void UnlockLineObject::Close() {
    if (Game_panel* hud = Game_panel::Instance()) {
        // The HUD takes the line back for reuse; without a HUD, hiding it is enough.
        hud->ReturnUnlockLine(*this);
    } else {
        gameObject().SetActive(false);
    }
}

void UnlockLineObject::OnDestroy() {
    UnlockLine::CloseLine.RemoveListener(listener);
}
