#include "data/LanguageManager.h"

namespace {
std::vector<LanguageManager::ExternalTextCall>& Calls() {
    static std::vector<LanguageManager::ExternalTextCall> calls;
    return calls;
}
}  // namespace

std::string LanguageManager::TranslateSingleWord(const std::string& word) {
    return word;
}

std::string LanguageManager::GetTranslate(int /*index*/) {
    return {};
}

void LanguageManager::TranslateExternalText(const std::vector<Text*>& textList,
                                            const std::vector<RichText*>& textMeshList, const std::string& typeName) {
    ExternalTextCall call{typeName, {}, {}};
    for (Text* text : textList) call.textList.emplace_back(text);
    for (RichText* text : textMeshList) call.textMeshList.emplace_back(text);
    Calls().push_back(std::move(call));
}

const std::vector<LanguageManager::ExternalTextCall>& LanguageManager::ExternalTextCalls() {
    return Calls();
}

void LanguageManager::ResetForTests() {
    Calls().clear();
}
