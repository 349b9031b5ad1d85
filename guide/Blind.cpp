/*
 * Builds a touchable cover over locked content and keeps it in step with the unlock state. Create
 * wires a button and a listener on UnlockPop. Enabling the object, or a content opening while the
 * cover is up, leads to Check, which either hides the cover or writes the stage text.
 */
#include "guide/Blind.h"

#include "data/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "guide/UnlockPop.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
std::string StageText(const char* key, UnlockContentType type) {
    return Formatter::Format(LanguageManager::TranslateSingleWord(key), {UnlockPop::GetOpenStageString(type)});
}
}  // namespace

Blind& Blind::Create(GameObject& parent, UnlockContentType type) {
    GameObject& object = GameObject::Create("blind", &parent);
    // Kept inactive until type and unlockText are set, because OnEnable runs Check, which reads
    // both.
    object.SetActive(false);
    Image& cover = object.AddComponent<Image>();
    cover.sprite = "lock_cover";
    UiLayout::Stretch(cover.rectTransform());
    Blind& blind = object.AddComponent<Blind>();
    blind.type = type;
    blind.unlockText = &TextMeshPro_OutlineObject::Create("unlockText", object);
    UiLayout::Stretch(blind.unlockText->rectTransform());
    ObjectRef<Blind> self = &blind;
    object.AddComponent<Button>().onClick.AddListener([self] {
        if (Blind* touched = self.Get()) touched->OnClick();
    });
    // A content opening while the cover is up takes the cover away.
    blind.listener = UnlockPop::contentOpened.AddListener([self](const UnlockData&) {
        if (Blind* shown = self.Get(); shown && shown->gameObject().activeSelf()) shown->Check();
    });
    // Under an active parent this runs Check, so a cover made for content already open hides
    // itself before Create returns.
    object.SetActive(true);
    return blind;
}

void Blind::OnEnable() {
    Check();
}

// UnlockPop's event is shared and would keep the callback after this object is gone.
void Blind::OnDestroy() {
    UnlockPop::contentOpened.RemoveListener(listener);
}

void Blind::Check() {
    if (UnlockPop::IsUnlock(type)) {
        gameObject().SetActive(false);
        return;
    }
    if (TextMeshPro_OutlineObject* text = unlockText.Get()) text->SetText(StageText(OpenAfter, type));
}

void Blind::OnClick() {
    if (UnlockPop::IsUnlock(type)) return;
    if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice(StageText(OpensAfter, type));
}
