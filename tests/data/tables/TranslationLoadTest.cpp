/*
 * Checks how translation rows are read and how the two sources, built-in text and sheet, are
 * merged. The plain tests feed the row reader and the splitter directly. The others start the
 * server's coroutine, which takes in the built-in rows at once and then waits over frames for the
 * sheet; stepping the engine after the sheet is set lets it finish and mark the loading as
 * complete.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExcelLoadScene.h"
#include "tests/data/tables/TranslationFixture.h"

namespace {
// Here the table store is a component and wakes, which loads the shipped built-in text. A test
// that wants its own rows replaces that text before StartLoad.
class TranslationLoad : public TranslationFixture {
protected:
    void SetUp() override {
        TranslationFixture::SetUp();
        GameObject& loading = GameObject::Create("Loading");
        store = &loading.AddComponent<DBManager>();
        server = &loading.AddComponent<ServerManager>();
        loadingManager = &loading.AddComponent<LoadingManager>();
    }

    // The coroutine runs up to its first wait inside this call; what comes after needs
    // Engine::Step.
    void StartLoad() { server->StartCoroutine(server->GetTranslateData()); }

    const TranslateData& ByIndex(int index) const { return store->translateIndexDic.at(index); }
    const TranslateData& ByEnglish(const std::string& english) const { return store->translateEngDic.at(english); }

    DBManager* store = nullptr;
    ServerManager* server = nullptr;
    LoadingManager* loadingManager = nullptr;
};

// Takes the texts in the column order of the sources, English before Korean, and swaps them for
// the struct, which holds Korean first.
TranslateData Entry(int index, std::string english, std::string korean, std::string taiwan, std::string indonesia) {
    return {index, std::move(korean), std::move(english), std::move(taiwan), std::move(indonesia)};
}
}  // namespace

TEST(TranslateRows, FollowTheRowRules) {
    using Rows = std::vector<std::string>;
    struct Case {
        const char* what;
        Rows rows;
        std::vector<TranslateData> entries;
    };
    const std::string header = "Index\tEnglish\tKorean\tTraditionalChinese\tIndonesian\t";
    // A bad row is either skipped or ends the reading. A word in the first cell or too few cells
    // lose that row alone, while an empty first cell stops everything after it, so \"B\" is not
    // read. Four cells are enough: \"Four\" is kept with an empty Indonesian text.
    const Case cases[] = {
        {"the header is no row", {header, "1\tYes\t예\t是\tYa\t"}, {Entry(1, "Yes", "예", "是", "Ya")}},
        {"\"%&\" is a line break",
         {header, "6\tTwo%&lines\t두%&줄\t兩%&行\tDua%&baris\t"},
         {Entry(6, "Two\nlines", "두\n줄", "兩\n行", "Dua\nbaris")}},
        {"a first cell that is a word skips the row",
         {header, "note\tSkipped\ta\tb\tc\t", "2\tKept\tk\tt\ti\t"},
         {Entry(2, "Kept", "k", "t", "i")}},
        {"fewer than four cells skip the row",
         {header, "3\tShort\tk", "4\tFour\tk\tt"},
         {Entry(4, "Four", "k", "t", "")}},
        {"an empty first cell ends the source",
         {header, "1\tA\ta\ta\ta\t", "\tGap\tg\tg\tg\t", "2\tB\tb\tb\tb\t"},
         {Entry(1, "A", "a", "a", "a")}},
        {"an empty trailing row of the sheet ends it too",
         {header, "1\tA\ta\ta\ta\t", "\t\t\t\t\t", ""},
         {Entry(1, "A", "a", "a", "a")}},
        {"an index with spaces and a sign reads", {header, " -7 \tMinus\tm\tm\t"}, {Entry(-7, "Minus", "m", "m", "")}},
        {"a header alone gives nothing", {header}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerManager::ReadTranslateRows(c.rows), c.entries) << c.what;
}

TEST(TranslateRows, EveryEndOfTheBuiltInTextEndsARow) {
    const std::vector<std::string> rows =
        ServerManager::SplitBuiltInRows("Index\tEnglish\t\nEnd1\tA\t\nEnd2\tB\tEndless\t\nEnd\n");
    // The mark is cut wherever it stands, even inside a word: \"Endless\" ends the row of \"B\"
    // and leaves \"less\" as the start of another. Four marks give five pieces, and line breaks
    // stay in them.
    EXPECT_EQ(rows, (std::vector<std::string>{"Index\tEnglish\t\n", "1\tA\t\n", "2\tB\t", "less\t\n", "\n"}));
}

TEST_F(TranslationLoad, TheBuiltInTextComesFirstAndTheSheetOverwritesByKey) {
    // Rows 1 and 2 share an English text and the last two share index 3, so each dictionary meets
    // one duplicate of its own key.
    DBManager::textdata = BuiltInText({
        Row({"1", "Hello", "안녕", "你好", "Halo"}),
        Row({"2", "Hello", "두 번째", "第二", "Kedua"}),
        Row({"3", "Stays", "남음", "保留", "Tetap"}),
        Row({"3", "Later", "나중", "之後", "Nanti"}),
    });
    StartLoad();
    // The built-in rows are in within the frame the load starts; the first row with a key keeps it.
    EXPECT_EQ(ByIndex(1), Entry(1, "Hello", "안녕", "你好", "Halo"));
    // The dictionaries are filled independently. The second \"Hello\" loses the English key but is
    // still found by index 2, and \"Later\" loses index 3 but is found by its text.
    EXPECT_EQ(ByEnglish("Hello"), ByIndex(1));
    EXPECT_EQ(ByIndex(2).english, "Hello");
    EXPECT_EQ(ByIndex(3).english, "Stays");
    EXPECT_EQ(ByEnglish("Later").index, 3) << "reachable by its own text";
    EXPECT_FALSE(loadingManager->isTranlateComplete);

    // Several frames without a sheet must neither finish the load nor give it up.
    for (int frame = 0; frame < 5; ++frame) Engine::Step(1.0 / 60);
    EXPECT_FALSE(loadingManager->isTranlateComplete) << "waits for the translation sheet";

    // Index 1 comes back with another English text, and index 4 stands twice, to show the rule for
    // duplicates in the sheet.
    ExcelReader::SetData({{Translate, SheetText({
                                          Row({"Index", "English", "Korean", "TraditionalChinese", "Indonesian"}),
                                          Row({"1", "Hi", "안녕하세요", "您好", "Hai"}),
                                          Row({"4", "New", "새", "新", "Baru"}),
                                          Row({"4", "Newer", "더 새", "更新", "Lebih baru"}),
                                      })}});
    Engine::Step(1.0 / 60);
    EXPECT_TRUE(loadingManager->isTranlateComplete);
    EXPECT_TRUE(Logged(LogType::Log, "번역덮어쓰기"));
    EXPECT_EQ(ByIndex(1), Entry(1, "Hi", "안녕하세요", "您好", "Hai")) << "the sheet beats the built-in text";
    EXPECT_EQ(ByEnglish("Hi"), ByIndex(1));
    // The sheet's row 1 is filed under \"Hi\", so nothing overwrites the key \"Hello\". Index and
    // old English text now lead to different rows.
    EXPECT_EQ(ByEnglish("Hello").korean, "안녕") << "the built-in entry stays under its own English text";
    // The opposite of the built-in text, where the first row keeps the key: each sheet row
    // overwrites what is there, itself included in the next one's reach.
    EXPECT_EQ(ByIndex(4).english, "Newer") << "within the sheet the last row wins";
    EXPECT_EQ(ByEnglish("New").index, 4);
    EXPECT_EQ(ByIndex(3).english, "Stays") << "rows the sheet lacks stay";
}

TEST_F(TranslationLoad, ASetWithoutTheSheetKeepsTheBuiltInTextsAndStillFinishes) {
    DBManager::textdata = BuiltInText({Row({"1", "Hello", "안녕", "你好", "Halo"})});
    StartLoad();
    ExcelReader::SetData({{"XL1_036.Unlock", "idx\t\v"}});
    // Marks the table set as ready although it holds another sheet only. The load then finishes
    // with an error that names the sheet, where the test above kept waiting.
    ExcelLoadForService::isStoreReady = true;
    Engine::Step(1.0 / 60);
    EXPECT_TRUE(loadingManager->isTranlateComplete);
    EXPECT_TRUE(Logged(LogType::Error, Translate));
    EXPECT_EQ(ByIndex(1).english, "Hello");
}

TEST_F(TranslationLoad, TheScenesTextsAreTranslatedAgainOnceTheSheetIsIn) {
    // The two sources give different Korean texts for index 10, so the label tells which one it
    // was translated from.
    DBManager::textdata = BuiltInText({Row({"10", "loading...", "로딩 중...", "載入中...", "memuat..."})});
    SetLanguage(LanguageManager::Korean);
    GameObject& scene = GameObject::Create("LanguageManager");
    LanguageManager& language = scene.AddComponent<LanguageManager>();
    Text& label = GameObject::Create("label", &scene).AddComponent<Text>();
    label.text = "loading...";
    language.textList = {&label};

    StartLoad();
    ExcelReader::SetData(
        {{Translate, SheetText({Row({"Index"}), Row({"10", "loading...", "불러오는 중", "載入", "m"})})}});
    Engine::Step(1.0 / 60);
    EXPECT_EQ(label.text, "불러오는 중");
}

TEST_F(TranslationLoad, TheBuiltContentLoadsAndEveryRowOfTheBuiltInTextIsInTheSheet) {
    // This test sets no text of its own and uses what the store loaded when SetUp added it.
    ASSERT_FALSE(DBManager::textdata.empty()) << "the store loads the built-in text when it wakes";
    StartLoad();
    const std::size_t builtIn = store->translateIndexDic.size();
    ASSERT_GT(builtIn, 20u);
    const std::vector<TranslateData> fromText =
        ServerManager::ReadTranslateRows(ServerManager::SplitBuiltInRows(DBManager::textdata));
    // A repeated index would be one entry in the dictionary but two in the list, and the sizes
    // would differ.
    EXPECT_EQ(fromText.size(), builtIn) << "no two built-in rows share an index";

    ASSERT_TRUE(ExcelLoadScene::LoadFile({}));
    Engine::Step(1.0 / 60);
    for (const TranslateData& row : fromText) {
        ASSERT_TRUE(store->translateIndexDic.contains(row.index)) << row.index;
        EXPECT_EQ(ByIndex(row.index), row) << "the built-in text matches the sheet at " << row.index;
    }
    // The Korean text is expected with a real line break, the form into which the row reader turns
    // \"%&\".
    EXPECT_EQ(ByEnglish("The network connection is unstable. Please check the network connection.").korean,
              "네트워크 연결이 불안정합니다.\n네트워크 연결을 확인해 주세요.");
}
