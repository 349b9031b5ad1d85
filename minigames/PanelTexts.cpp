/*
 * Translates UI texts through a remembered table index, since the English key is overwritten by
 * the first translation.
 */
#include "minigames/PanelTexts.h"

#include "data/LanguageManager.h"

void TranslatePanelTexts(const std::vector<ObjectRef<RichText>>& trList, std::vector<TextComponents>& remembered) {
    // An empty list means that no key has matched yet, so the scan runs again on the next call.
    if (remembered.empty()) {
        for (const ObjectRef<RichText>& ref : trList) {
            RichText* text = ref.Get();
            if (!text) continue;
            if (const TranslateData* entry = LanguageManager::GetTrData(text->text))
                remembered.push_back({entry->index, nullptr, text});
        }
    }
    for (const TextComponents& entry : remembered) {
        if (RichText* text = entry.textmesh.Get()) text->text = LanguageManager::GetTranslate(entry.index);
    }
    std::erase_if(remembered, [](const TextComponents& entry) { return !entry.text && !entry.textmesh; });
}
