#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/RichText.h"
#include "ui/TextComponents.h"

// The translation step of the ramble menu and its panels: on the first call each text of trList that holds an
// English key of the language table is remembered with the key's index; every call writes the current language
// into the remembered texts and forgets those that are gone.
void TranslatePanelTexts(const std::vector<ObjectRef<RichText>>& trList, std::vector<TextComponents>& remembered);
