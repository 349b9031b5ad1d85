/*
 * Checks that texts, pictures and nicknames follow the language number kept in the player's
 * preferences. The fixture's tests share four translation rows, put straight into the store's two
 * dictionaries, one keyed by English text and one by index. SetLanguage just writes the
 * preference, so a change shows at the next lookup or translate call. Plain lookups are static and
 * need no manager; the scene and pop-up tests make one, which remembers the row behind each text
 * it has translated. The last test stands apart and reads locale names without the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/data/tables/TranslationFixture.h"

namespace {
// A table store with a few translation rows, on no object.
class LanguageManagerTest : public TranslationFixture {
protected:
    // The base goes first because it resets the statics and sets the data folder; the rows are
    // added to the clean state after that. The cells of a row are index, Korean, English,
    // Traditional Chinese, Indonesian.
    void SetUp() override {
        TranslationFixture::SetUp();
        Add({1, "예", "Yes", "是", "Ya"});
        Add({11, "댕댕이", "Puppy", "狗狗", "Anak Anjing"});
        // Rows 12 and 13 each lack one language, so the tests can see that an empty cell is shown
        // as empty and not replaced by the English text.
        Add({12, "", "Blank Korean", "空", "Kosong"});
        Add({13, "인도네시아 없음", "No Indonesian", "無", ""});
    }

    // Files the row under both keys, as the loader would. A later row with the same English text
    // or index replaces the earlier one in that dictionary.
    void Add(const TranslateData& row) {
        store.translateEngDic[row.english] = row;
        store.translateIndexDic[row.index] = row;
    }

    static int Language() { return PlayerPrefs::Instance().GetInt(LanguageManager::LanguageKey); }

    // Adding the component is enough to make the manager settle the stored language, so a test
    // must set the preference and the device language before it calls this.
    LanguageManager& MakeManager(const std::string& name = "LanguageManager") {
        return GameObject::Create(name).AddComponent<LanguageManager>();
    }

    DBManager store;
};
}  // namespace

TEST_F(LanguageManagerTest, AFirstStartTakesTheDevicesLanguageWhenTheGameHasTexts) {
    struct Case {
        int device;
        int stored;
    };
    // A device language is taken over only if the rows have a column for it. Japanese falls to
    // English, and of the three Chinese values just ChineseTraditional is kept.
    const Case cases[] = {
        {SystemLanguage::Japanese, LanguageManager::English},
        {SystemLanguage::Indonesian, LanguageManager::Indonesian},
        {SystemLanguage::Korean, LanguageManager::Korean},
        {SystemLanguage::ChineseTraditional, LanguageManager::ChineseTraditional},
        {SystemLanguage::Chinese, LanguageManager::English},
        {SystemLanguage::ChineseSimplified, LanguageManager::English},
        {SystemLanguage::English, LanguageManager::English},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        // The preference left by the case before would count as the player's choice. Without this
        // line the Indonesian case would find the English stored by the Japanese one and keep it.
        PlayerPrefs::Instance().DeleteAll();
        SystemLanguage::Set(c.device);
        MakeManager();
        EXPECT_EQ(Language(), c.stored) << c.device;
    }
    // A player's choice stays.
    Engine::Reset();
    SetLanguage(LanguageManager::Korean);
    SystemLanguage::Set(SystemLanguage::English);
    // The device now says English while the preference says Korean, so a manager that asked the
    // device again would change the result.
    MakeManager();
    EXPECT_EQ(Language(), LanguageManager::Korean);
}

TEST_F(LanguageManagerTest, LooksUpByKeyOrIndexInTheLanguageOfThePreference) {
    struct Case {
        int language;
        const char* yes;
        const char* blankKorean;
        const char* noIndonesian;
        // The preference expected after the lookups; it differs from the language set only for
        // numbers without a column.
        int languageAfter;
    };
    const Case cases[] = {
        {LanguageManager::English, "Yes", "Blank Korean", "No Indonesian", LanguageManager::English},
        {LanguageManager::Korean, "예", "", "인도네시아 없음", LanguageManager::Korean},
        {LanguageManager::ChineseTraditional, "是", "空", "無", LanguageManager::ChineseTraditional},
        {LanguageManager::Indonesian, "Ya", "Kosong", "", LanguageManager::Indonesian},
        // Chinese and any other language show English and set the preference back to English.
        {6, "Yes", "Blank Korean", "No Indonesian", LanguageManager::English},
        {22, "Yes", "Blank Korean", "No Indonesian", LanguageManager::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        EXPECT_EQ(LanguageManager::TranslateSingleWord("Yes"), c.yes);
        EXPECT_EQ(LanguageManager::GetTranslate(12), c.blankKorean) << "an empty cell stays empty";
        EXPECT_EQ(LanguageManager::GetTranslate(13), c.noIndonesian);
        EXPECT_EQ(store.Language_converter(1), c.yes);
        // Read after the lookups because these put an unsupported number right: SetLanguage(6)
        // stores 6 as it stands, and English is found here once the texts were asked for.
        EXPECT_EQ(Language(), c.languageAfter);
    }
    // A miss differs by the kind of key: an unknown text comes back unchanged, an unknown index
    // gives an empty string, and GetTrData gives null for both.
    EXPECT_EQ(LanguageManager::TranslateSingleWord("Not a key"), "Not a key");
    EXPECT_EQ(LanguageManager::GetTranslate(999), "");
    EXPECT_EQ(LanguageManager::GetTrData("Not a key"), nullptr);
    EXPECT_EQ(LanguageManager::GetTrData(999), nullptr);
    // A fatal check, since the next line reads through the pointer.
    ASSERT_NE(LanguageManager::GetTrData(11), nullptr);
    EXPECT_EQ(LanguageManager::GetTrData(11)->english, "Puppy");
}

TEST_F(LanguageManagerTest, SceneTextsThatShowAKeyAreTranslatedAndKeepTheirRowAfterALanguageChange) {
    SetLanguage(LanguageManager::Korean);
    LanguageManager& manager = MakeManager();
    GameObject& canvas = GameObject::Create("Canvas");
    Text& yes = GameObject::Create("yes", &canvas).AddComponent<Text>();
    Text& name = GameObject::Create("name", &canvas).AddComponent<Text>();
    RichText& puppy = GameObject::Create("puppy", &canvas).AddComponent<RichText>();
    // The object is kept by its own reference because it is the object, not its Text, that is
    // destroyed below.
    GameObject& goneObject = GameObject::Create("gone", &canvas);
    Text& gone = goneObject.AddComponent<Text>();
    yes.text = "Yes";
    name.text = "Rover";
    puppy.text = "Puppy";
    gone.text = "Yes";
    manager.textList = {&yes, &name, &gone};
    manager.textMeshList = {&puppy};

    // Matches what each component shows now against the English keys and keeps an entry for those
    // that match.
    manager.TranslateText();
    EXPECT_EQ(yes.text, "예");
    EXPECT_EQ(puppy.text, "댕댕이");
    EXPECT_EQ(name.text, "Rover") << "a text that is no key is left alone";
    // The three entries are yes, gone and puppy. The label with \"Rover\" matched no key and got
    // none.
    EXPECT_EQ(manager.textComponentsList.size(), 3u);

    Object::Destroy(goneObject);
    SetLanguage(LanguageManager::ChineseTraditional);
    // Works from the kept entries rather than the shown texts: the label reads \"예\" by now, which
    // is no English key and could not be looked up again. No frame is stepped after Destroy, so
    // the dead entry has to be dropped within this call.
    manager.Translate();
    EXPECT_EQ(yes.text, "是") << "translated again although it no longer shows the key";
    EXPECT_EQ(puppy.text, "狗狗");
    EXPECT_EQ(manager.textComponentsList.size(), 2u) << "the destroyed text is dropped";
}

TEST_F(LanguageManagerTest, APopUpClassIsCollectedOnceByItsTypeName) {
    SetLanguage(LanguageManager::Korean);
    LanguageManager& manager = MakeManager();
    GameObject& popup = GameObject::Create("Popup");
    Text& first = GameObject::Create("first", &popup).AddComponent<Text>();
    Text& later = GameObject::Create("later", &popup).AddComponent<Text>();
    first.text = "Yes";
    later.text = "Yes";

    LanguageManager::TranslateExternalText({&first}, {}, "ShopPopup");
    EXPECT_EQ(first.text, "예");
    // The class name is already known, so the list passed here is not collected and the second
    // label keeps its key. The same label is taken up below under another class name.
    LanguageManager::TranslateExternalText({&first, &later}, {}, "ShopPopup");
    EXPECT_EQ(later.text, "Yes") << "collected at the first call of the class only";
    LanguageManager::TranslateExternalText({&later}, {}, "MailPopup");
    EXPECT_EQ(later.text, "예");
    EXPECT_EQ(manager.externalTextComponentsDic.at("ShopPopup").size(), 1u);
    // Counts calls, not collections: the second ShopPopup call added no entry but is still
    // recorded.
    EXPECT_EQ(LanguageManager::ExternalTextCalls().size(), 3u);

    SetLanguage(LanguageManager::English);
    // Empty lists are enough for a known class; the call translates the entries kept from the
    // first one.
    LanguageManager::TranslateExternalText({}, {}, "ShopPopup");
    EXPECT_EQ(first.text, "Yes") << "the kept entries follow the language";
}

TEST_F(LanguageManagerTest, TheLoadingSceneWaitsForTheRowsAndTheGameSceneTranslatesAtOnce) {
    SetLanguage(LanguageManager::Korean);
    // Registers a scene under the given name and loads it, so that the same content can run under
    // two names. The scene's name is the only difference between the two halves of the test.
    const auto build = [](const std::string& sceneName) {
        SceneManager::Register(sceneName, [](Scene&) {
            LanguageManager& manager = GameObject::Create("LanguageManager").AddComponent<LanguageManager>();
            Text& label = GameObject::Create("label").AddComponent<Text>();
            label.text = "Yes";
            // The list is filled after the component was added, so the translation can only come
            // later, in the step that follows the load.
            manager.textList = {&label};
        });
        ASSERT_TRUE(SceneManager::LoadScene(sceneName));
    };
    // Finds the label anew at each call because every load builds another one.
    const auto label = [] { return GameObject::Find("label")->GetComponent<Text>()->text; };

    build("GameScene");
    Engine::Step(1.0 / 60);
    EXPECT_EQ(label(), "예");

    const auto rows = std::move(store.translateIndexDic);
    // A moved-from map has no promised content, so it is emptied explicitly. The dictionary by
    // English text stays full: the label could be translated, and what holds it back is the empty
    // index dictionary.
    store.translateIndexDic.clear();
    build("LoadingScene");
    Engine::Step(1.0 / 60);
    // A second frame shows that the scene really waits and is not just one frame late.
    Engine::Step(1.0 / 60);
    EXPECT_EQ(label(), "Yes") << "no rows yet";
    store.translateIndexDic = rows;
    Engine::Step(1.0 / 60);
    EXPECT_EQ(label(), "예");
}

TEST_F(LanguageManagerTest, ANewerManagerReplacesTheOlderOne) {
    LanguageManager& older = MakeManager("older");
    // Taken while the older component still stands; afterwards the object is asked whether it is
    // destroyed, without going through the component.
    GameObject& olderObject = older.gameObject();
    LanguageManager& newer = MakeManager("newer");
    EXPECT_EQ(LanguageManager::Instance(), &newer);
    EXPECT_TRUE(olderObject.IsDestroyed());
}

TEST_F(LanguageManagerTest, PicturesWithWritingFollowTheLanguage) {
    LanguageManager& manager = MakeManager();
    // The two lists pair up by position: \"title_eng\" is second in this one, so Korean shows the
    // second entry of the other, \"title_kor\".
    manager.engSpriteList = {"logo_eng", "title_eng"};
    manager.korSpriteList = {"logo_kor", "title_kor"};
    struct Case {
        int language;
        const char* shown;
        int languageAfter;
    };
    // Only Korean has pictures of its own. Indonesian and Traditional Chinese show the English one
    // but keep their preference, while the unknown 40 is also set back to English.
    const Case cases[] = {
        {LanguageManager::Korean, "title_kor", LanguageManager::Korean},
        {LanguageManager::English, "title_eng", LanguageManager::English},
        {LanguageManager::Indonesian, "title_eng", LanguageManager::Indonesian},
        {LanguageManager::ChineseTraditional, "title_eng", LanguageManager::ChineseTraditional},
        {40, "title_eng", LanguageManager::English},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(manager.TranslateImage("title_eng"), c.shown) << c.language;
        EXPECT_EQ(Language(), c.languageAfter) << c.language;
    }
    SetLanguage(LanguageManager::Korean);
    // A name that is not in the English list has no partner and comes back as it is.
    EXPECT_EQ(manager.TranslateImage("icon_gold"), "icon_gold") << "a picture without writing";
}

TEST_F(LanguageManagerTest, GeneratedNicknamesShowAsAPuppyAndTheirFirstFiveCharacters) {
    SetLanguage(LanguageManager::Korean);
    struct Case {
        const char* nick;
        const char* shown;
    };
    // The names with an underscore are the ones rewritten, with the Korean text of the \"Puppy\"
    // row in front. Five counts characters, not bytes: \"멍멍이야_1\" gives four syllables and the
    // underscore, where five bytes of UTF-8 would end inside the second syllable. A shorter name
    // such as \"ab_c\" is used whole.
    const Case cases[] = {
        {"a1b2c_d3e4", "댕댕이a1b2c"},
        {"ab_c", "댕댕이ab_c"},
        {"멍멍이야_1", "댕댕이멍멍이야_"},
        {"Rover", "Rover"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageManager::GetDefaultNick(c.nick), c.shown) << c.nick;
}

TEST_F(LanguageManagerTest, TheDeveloperDumpsWriteEachDistinctTextOnce) {
    LanguageManager& manager = MakeManager();
    Text& a = GameObject::Create("a").AddComponent<Text>();
    Text& b = GameObject::Create("b").AddComponent<Text>();
    Text& c = GameObject::Create("c").AddComponent<Text>();
    a.text = "Yes";
    b.text = "Rover";
    c.text = "Yes";
    manager.textList = {&a, &b, &c};
    manager.TextCollect();
    // The counter goes up with each dump and names the file, so this call writes \"2_stt.txt\".
    // The text \"Yes\" is on two labels but gets one line, at its first place.
    manager.TextCollect();
    std::ifstream second(folder / "2_stt.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "Yes\nRover\n");
    EXPECT_EQ(LanguageManager::sttcount, 2);

    // A dump that cannot be written names its file, never the data folder (the save key).
    std::filesystem::create_directories(folder / "3_stt.txt" / "inside");
    // Drops earlier messages, so the last one below belongs to the third dump.
    logs.clear();
    manager.TextCollect();
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().second, "LanguageManager: could not write 3_stt.txt");
    for (const auto& [kind, text] : logs) EXPECT_EQ(text.find(folder.filename().string()), std::string::npos) << text;
}

TEST(SystemLanguage, ReadsTheLocaleOfTheEnvironment) {
    struct Case {
        const char* locale;
        // No value means that the locale says nothing, as for an empty string; Unknown means that
        // it names a language outside the list.
        std::optional<int> language;
    };
    // What follows a dot or an at sign does not count. For Chinese the region decides: TW and HK
    // are traditional, CN is simplified, and without a region it stays plain Chinese. The \"C\"
    // and \"POSIX\" locales read as English.
    const Case cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"id_ID", SystemLanguage::Indonesian},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_CN.GB2312", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"ja_JP", SystemLanguage::Japanese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::Unknown},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemLanguage::FromLocale(c.locale), c.language) << c.locale;
}
