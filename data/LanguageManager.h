#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/TranslateData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/TextComponents.h"

// Turns English text keys into the player's language, from the translation dictionaries of the table store. The
// language is the preference "Language" in the platform's language numbers: 10 English, 20 Indonesian, 23 Korean,
// 41 Traditional Chinese; a lookup that finds any other value stores 10 and shows English. The loading scene and
// the game scene each hold one manager with their own scene texts; the newer one replaces the older.
// Until the table store holds translation rows, every key is its own translation. Main thread only.
class LanguageManager : public Behaviour {
public:
    // What one TranslateExternalText call was given.
    struct ExternalTextCall {
        std::string typeName;
        std::vector<ObjectRef<Text>> textList;
        std::vector<ObjectRef<RichText>> textMeshList;
    };

    static constexpr const char* LanguageKey = "Language";
    static constexpr int English = 10;
    static constexpr int Indonesian = 20;
    static constexpr int Korean = 23;
    static constexpr int ChineseTraditional = 41;

    // The scene's texts to translate, wired with the scene.
    std::vector<ObjectRef<Text>> textList;
    std::vector<ObjectRef<RichText>> textMeshList;
    // The scene texts that showed a key, collected by the first TranslateText; they keep their row's index, so
    // a later call translates them again after a language change.
    std::vector<TextComponents> textComponentsList;
    // The same for each pop-up class, by its type name, collected at its first TranslateExternalText.
    std::map<std::string, std::vector<TextComponents>> externalTextComponentsDic;
    // Pictures with English writing and, at the same positions, their Korean versions.
    std::vector<std::string> engSpriteList;
    std::vector<std::string> korSpriteList;

    // Numbers of the developer text dumps written so far.
    static inline int32_t sttcount = 0;
    static inline int32_t sttmp = 0;

    static LanguageManager* Instance();

    // The row with this English text or index; nullptr when there is none.
    static const TranslateData* GetTrData(const std::string& value);
    static const TranslateData* GetTrData(int value);
    // The row's text in the current language; the empty text for an index without a row, and an empty cell stays
    // empty (no English stands in).
    static std::string GetTranslate(int index);
    // The current-language text of an English key, or word itself when it is no key.
    static std::string TranslateSingleWord(const std::string& word);

    // Translates the scene texts, collecting those that show a key the first time.
    void TranslateText();
    void Translate() { TranslateText(); }
    // The texts of one pop-up class, inactive ones included, collected at the first call for typeName. Without a
    // manager the texts that show a key are translated, and nothing is kept.
    static void TranslateExternalText(const std::vector<Text*>& textList, const std::vector<RichText*>& textMeshList,
                                      const std::string& typeName);
    // The picture to show for a picture with English writing: its Korean version in Korean, else itself.
    std::string TranslateImage(const std::string& sprite) const;
    // A generated nickname (one with "_") shows as the translated "Puppy" and its first five characters; any
    // other nickname as it is.
    static std::string GetDefaultNick(const std::string& nick);
    // Stores the device's language when the game has texts for it, else English.
    static void SetCountryCode();

    // Developer dumps of the scene texts into the data folder: "/<n>_stt.txt" and "/<n>_stmp.txt".
    void TextCollect();
    void TextMeshCollect();

    void Awake() override;
    // In the loading scene the texts are translated once the first translation rows are in; in the game scene at
    // once.
    void Start() override;
    void OnDestroy() override;

    // Every TranslateExternalText call since the last reset, for tests.
    static const std::vector<ExternalTextCall>& ExternalTextCalls();
    // The indices GetTranslate was asked for since the last reset that have no row, or an empty cell in the
    // language then chosen, for tests.
    static const std::set<int>& MissingRows();
    static void ResetForTests();

private:
    static std::string TextOf(const TranslateData& row);
    static void TranslateEntries(std::vector<TextComponents>& entries);
    static void RemoveGone(std::vector<TextComponents>& entries);
    Routine TranslateWhenLoaded();
};
