#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

// Turns English text keys into the player's language. Until the translation table is loaded here, every key is
// its own translation: TranslateSingleWord returns its argument, GetTranslate the empty text (no row has an
// index), and TranslateExternalText changes no text but remembers what each pop-up class handed over.
class LanguageManager {
public:
    // What one TranslateExternalText call was given.
    struct ExternalTextCall {
        std::string typeName;
        std::vector<ObjectRef<Text>> textList;
        std::vector<ObjectRef<RichText>> textMeshList;
    };

    static std::string TranslateSingleWord(const std::string& word);
    static std::string GetTranslate(int index);
    // The texts of one pop-up class, inactive ones included.
    static void TranslateExternalText(const std::vector<Text*>& textList, const std::vector<RichText*>& textMeshList,
                                      const std::string& typeName);

    static const std::vector<ExternalTextCall>& ExternalTextCalls();
    static void ResetForTests();
};
