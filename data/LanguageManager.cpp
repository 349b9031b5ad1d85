/*
 * Replaces English keys shown on screen with the text of the chosen language, and keeps the row
 * index of each such text so it can be translated again. A text is matched by its English wording
 * once, while it still shows the key, and from then on by index. Scene texts are kept per manager,
 * pop-up texts per type name within the manager. The language preference is read anew at each
 * lookup, so a change takes effect at the next translation call. The static lookups work without a
 * manager and need only the table store.
 */
#include "data/LanguageManager.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <type_traits>

#include "data/DBManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/SystemLanguage.h"

namespace {
ObjectRef<LanguageManager>& Current() {
    static ObjectRef<LanguageManager> instance;
    return instance;
}

std::vector<LanguageManager::ExternalTextCall>& Calls() {
    static std::vector<LanguageManager::ExternalTextCall> calls;
    return calls;
}

std::set<int>& Missing() {
    static std::set<int> missing;
    return missing;
}

// The preference, set back to English when it names a language without texts.
int CurrentLanguage() {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    const int language = prefs.GetInt(LanguageManager::LanguageKey);
    switch (language) {
        case LanguageManager::English:
        case LanguageManager::Indonesian:
        case LanguageManager::Korean:
        case LanguageManager::ChineseTraditional:
            return language;
        default:
            // The correction is stored, so even a plain lookup can change the preference. A
            // preference that was never set and reads as an unlisted number ends here too.
            prefs.SetInt(LanguageManager::LanguageKey, LanguageManager::English);
            return LanguageManager::English;
    }
}

// Appends a record for every text that shows a key.
template <typename T>
void CollectKeys(const std::vector<T*>& texts, std::vector<TextComponents>& into) {
    for (T* text : texts) {
        if (!text) continue;
        // The text on screen is itself the lookup key. Once translated it usually no longer
        // matches a row, so collecting has to come before translating.
        const TranslateData* row = LanguageManager::GetTrData(text->text);
        if (!row) continue;
        TextComponents entry;
        entry.index = row->index;
        // Decided at compile time, since the two text classes go into different fields of the
        // record; the other field stays unset.
        if constexpr (std::is_same_v<T, Text>) {
            entry.text = text;
        } else {
            entry.textmesh = text;
        }
        into.push_back(std::move(entry));
    }
}

template <typename T>
std::vector<T*> Live(const std::vector<ObjectRef<T>>& refs) {
    std::vector<T*> live;
    for (const ObjectRef<T>& ref : refs)
        if (T* text = ref.Get()) live.push_back(text);
    return live;
}

// The first count UTF-8 characters of text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    // Each round takes one lead byte and then its continuation bytes (10xxxxxx), so a character is
    // never cut. A three-byte Korean syllable followed by "a", with count 1, ends at byte 3.
    for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

void WriteDistinct(const std::vector<std::string>& texts, const std::string& path) {
    std::set<std::string> seen;
    std::string out;
    for (const std::string& text : texts) {
        // Repeats are dropped while the first occurrences keep their order.
        if (!seen.insert(text).second) continue;
        out += text;
        out += '\n';
    }
    // The data folder's path is the key of the save files: the file's own name only.
    if (!AtomicFile::Write(path, out))
        Debug::LogWarning("LanguageManager: could not write " + std::filesystem::path(path).filename().string());
}
}  // namespace

LanguageManager* LanguageManager::Instance() {
    return Current().Get();
}

const TranslateData* LanguageManager::GetTrData(const std::string& value) {
    const DBManager* store = DBManager::Instance();
    if (!store) return nullptr;
    const auto found = store->translateEngDic.find(value);
    return found == store->translateEngDic.end() ? nullptr : &found->second;
}

const TranslateData* LanguageManager::GetTrData(int value) {
    const DBManager* store = DBManager::Instance();
    if (!store) return nullptr;
    const auto found = store->translateIndexDic.find(value);
    return found == store->translateIndexDic.end() ? nullptr : &found->second;
}

std::string LanguageManager::TextOf(const TranslateData& row) {
    switch (CurrentLanguage()) {
        case Indonesian:
            return row.indonesia;
        case Korean:
            return row.korean;
        case ChineseTraditional:
            return row.taiwan;
        default:
            return row.english;
    }
}

std::string LanguageManager::GetTranslate(int index) {
    const TranslateData* row = GetTrData(index);
    std::string text = row ? TextOf(*row) : std::string();
    // Records an index without a row, or one whose cell is empty though its English cell has text.
    // A row that is empty in English as well is not recorded.
    if (text.empty() && (!row || !row->english.empty())) Missing().insert(index);
    return text;
}

std::string LanguageManager::TranslateSingleWord(const std::string& word) {
    // The row found by the English text, which may differ from the row now under its index.
    const TranslateData* row = GetTrData(word);
    // A known key with an empty cell gives the empty text; only an unknown word comes back
    // unchanged.
    return row ? TextOf(*row) : word;
}

void LanguageManager::TranslateEntries(std::vector<TextComponents>& entries) {
    for (TextComponents& entry : entries) {
        // An entry whose text is gone matches neither branch and is skipped.
        if (Text* text = entry.text.Get()) {
            text->text = GetTranslate(entry.index);
        } else if (RichText* rich = entry.textmesh.Get()) {
            rich->text = GetTranslate(entry.index);
        }
    }
}

void LanguageManager::RemoveGone(std::vector<TextComponents>& entries) {
    std::erase_if(entries, [](const TextComponents& entry) { return !entry.text && !entry.textmesh; });
}

void LanguageManager::TranslateText() {
    // An empty list means nothing has been collected yet, so a call made before the translation
    // rows are loaded finds no keys and the next call tries again.
    if (textComponentsList.empty()) {
        CollectKeys(Live(textList), textComponentsList);
        CollectKeys(Live(textMeshList), textComponentsList);
    }
    TranslateEntries(textComponentsList);
    RemoveGone(textComponentsList);
}

void LanguageManager::TranslateExternalText(const std::vector<Text*>& textList,
                                            const std::vector<RichText*>& textMeshList, const std::string& typeName) {
    // The call is recorded before the manager is looked up, so it is listed even when there is
    // none.
    ExternalTextCall call{typeName, {}, {}};
    for (Text* text : textList) call.textList.emplace_back(text);
    for (RichText* text : textMeshList) call.textMeshList.emplace_back(text);
    Calls().push_back(std::move(call));

    LanguageManager* manager = Instance();
    if (!manager) {
        std::vector<TextComponents> entries;
        CollectKeys(textList, entries);
        CollectKeys(textMeshList, entries);
        TranslateEntries(entries);
        return;
    }
    // The type name alone decides whether to collect. Later calls under the same name translate
    // the texts kept from the first call and do not look at the lists they are given.
    auto [place, isNew] = manager->externalTextComponentsDic.try_emplace(typeName);
    if (isNew) {
        CollectKeys(textList, place->second);
        CollectKeys(textMeshList, place->second);
    }
    TranslateEntries(place->second);
    RemoveGone(manager->textComponentsList);
}

std::string LanguageManager::TranslateImage(const std::string& sprite) const {
    const auto found = std::find(engSpriteList.begin(), engSpriteList.end(), sprite);
    if (found == engSpriteList.end()) return sprite;
    const auto position = static_cast<std::size_t>(found - engSpriteList.begin());
    // The two lists are paired by position; where the Korean list is shorter, the English picture
    // is kept.
    if (CurrentLanguage() == Korean && position < korSpriteList.size()) return korSpriteList[position];
    return *found;
}

std::string LanguageManager::GetDefaultNick(const std::string& nick) {
    if (nick.find('_') == std::string::npos) return nick;
    // With "12345_abc" the result is the translated "Puppy" followed by "12345". The cut counts
    // characters, not bytes, and an underscore among the first five is kept.
    return TranslateSingleWord("Puppy") + FirstCharacters(nick, 5);
}

void LanguageManager::SetCountryCode() {
    const int device = SystemLanguage::Get();
    // The device's language numbers are compared directly with the preference's numbers, so no
    // mapping is needed.
    const bool spoken = device == English || device == Indonesian || device == Korean || device == ChineseTraditional;
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    prefs.SetInt(LanguageKey, spoken ? device : English);
    prefs.Save();
}

void LanguageManager::TextCollect() {
    std::vector<std::string> texts;
    for (const Text* text : Live(textList)) texts.push_back(text->text);
    // Counted up before the name is built, so the first dump is "1_stt.txt". The counter lives in
    // memory only, and a new run starts at 1 again.
    ++sttcount;
    WriteDistinct(texts, DataPath::Get() + "/" + std::to_string(sttcount) + "_stt.txt");
}

void LanguageManager::TextMeshCollect() {
    std::vector<std::string> texts;
    for (const RichText* text : Live(textMeshList)) texts.push_back(text->text);
    ++sttmp;
    WriteDistinct(texts, DataPath::Get() + "/" + std::to_string(sttmp) + "_stmp.txt");
}

void LanguageManager::Awake() {
    LanguageManager* earlier = Instance();
    // Destroying the earlier manager takes its whole game object with it, so one on this same
    // object must be spared or this manager would go too.
    if (earlier && &earlier->gameObject() != &gameObject()) Object::Destroy(earlier->gameObject());
    Current() = ObjectRef<LanguageManager>(this);
    // Only a missing preference is filled from the device; a language already stored is kept.
    if (!PlayerPrefs::Instance().HasKey(LanguageKey)) SetCountryCode();
}

void LanguageManager::Start() {
    const std::string& scene = SceneManager::GetActiveScene().name();
    if (scene == "LoadingScene") StartCoroutine(TranslateWhenLoaded());
    if (scene == "GameScene") TranslateText();
}

Routine LanguageManager::TranslateWhenLoaded() {
    // The store is looked up at each check, so it may appear after the wait has begun.
    RoutineWait loaded = WaitUntil([] {
        const DBManager* store = DBManager::Instance();
        return store && !store->translateIndexDic.empty();
    });
    co_await loaded;
    Translate();
}

void LanguageManager::OnDestroy() {
    // A replaced manager may be destroyed after the newer one has registered, and must not clear
    // that one's reference.
    if (Current() == this) Current() = nullptr;
}

const std::vector<LanguageManager::ExternalTextCall>& LanguageManager::ExternalTextCalls() {
    return Calls();
}

const std::set<int>& LanguageManager::MissingRows() { return Missing(); }

void LanguageManager::ResetForTests() {
    Calls().clear();
    Missing().clear();
    // Forgets the manager without destroying it.
    Current() = nullptr;
    sttcount = 0;
    sttmp = 0;
}
