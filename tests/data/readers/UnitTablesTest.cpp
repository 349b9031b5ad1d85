/*
 * Feeds hand-built sheets to the UnitTables readers and checks the records and per-grade counters
 * that arrive in a DBManager. The row builders fill most cells with text derived from the column
 * number, so a value taken from the wrong column shows up as a wrong number or name. The tests go
 * from column mapping to where a table ends, then to refused cells and repeated reads, each on a
 * fresh store because the readers append. The last test needs no sheet: it sets a language
 * preference in a private folder and checks which text the records return.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/UnitTables.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/data/readers/SheetText.h"

namespace {

// A row of n cells where cell c holds the text of c + offset, so every column reads as its own number.
Cells Numbered(std::size_t n, int offset) {
    // With offset 100, column 7 reads "107", so an expected value in a test gives its column once
    // 100 is taken off. The offset also keeps this filler apart from the small grade indexes the
    // builders write over it.
    Cells row;
    for (std::size_t c = 0; c < n; ++c) row.push_back(std::to_string(static_cast<int>(c) + offset));
    return row;
}

// A puppy row: the given id and grade index, a distinct number in every numeric column and a text naming its
// column in every text column.
Cells PuppyRow(int id, int grade) {
    // 31 cells cover columns 0 to 30, the last one read being the third passive type. The filler
    // comes first and the special cells are written over it, so the order of these steps matters.
    Cells row = Numbered(31, 100);
    row[0] = std::to_string(id);
    row[6] = std::to_string(grade);
    // Columns 7 to 14, 16, 19, 26 and 30 are left out and keep their numbers. Adding one of them
    // here would put a word where the reader expects a number.
    for (int c : {1, 2, 3, 4, 5, 15, 17, 18, 20, 21, 22, 23, 24, 25, 27, 28, 29}) row[c] = "c" + std::to_string(c);
    return row;
}

// The effect is passed as text because its cell may hold either a name such as "Lava" or a number
// such as "4". Columns 3 and 6 to 12 keep their filler numbers.
Cells SkillRow(int id, int grade, const std::string& effect) {
    Cells row = Numbered(18, 100);
    row[0] = std::to_string(id);
    row[5] = std::to_string(grade);
    for (int c : {1, 2, 4, 13, 14, 15, 16}) row[c] = "c" + std::to_string(c);
    row[17] = effect;
    return row;
}

// One builder serves weapons, armors and accessories, since their sheets are read by the same
// columns: 2 name, 4 info, 5 grade text, 6 grade index and 7 to 11 the remaining numbers.
Cells EquipmentRow(int id, int grade) {
    Cells row = Numbered(12, 100);
    row[0] = std::to_string(id);
    row[6] = std::to_string(grade);
    for (int c : {2, 4, 5}) row[c] = "c" + std::to_string(c);
    // Not read: words where numbers would be.
    row[1] = "unread";
    // Column 3 is filled with a word so that a reader which began to parse it as a number would
    // fail here instead of passing unnoticed.
    row[3] = "unread";
    return row;
}

// One cell is enough, because the header is skipped and not held to the table's width. It counts
// as row 0, which makes the first data row "row 1" in error messages.
const Cells Header = {"Header"};
}  // namespace

// Six rows go in and three records come out. A row whose id is a word or is empty is passed over
// here, while in the equipment tables an empty id ends the reading.
TEST(UnitTables, SkillColumnsAndNoteRows) {
    DBManager store;
    UnitTables::ReadSkills(
        SheetOfCells(
            UnitTables::SkillSheet,
            {Header, SkillRow(0, 0, "Lava"), {"note", "x"}, {"", "y"}, SkillRow(100, 1, "4"), SkillRow(101, 1, "UFO")}),
        store);
    // A fatal check, because the lines below index elements 0 to 2 and would read past the end of
    // a shorter list.
    ASSERT_EQ(store.skillDataList.size(), 3u);
    const SkillData& s = store.skillDataList[0];
    struct Case {
        const char* field;
        std::string got, expected;
    };
    // Comparing text lets one table hold fields of different types. It also shows the kind of
    // field: std::to_string gives "103" for an integer and "106.000000" for a floating-point
    // value.
    const Case cases[] = {
        {"index", std::to_string(s.index), "0"},
        {"skillNameKor", s.skillNameKor, "c1"},
        {"skillNameEng", s.skillNameEng, "c2"},
        {"maxTarget", std::to_string(s.maxTarget), "103"},
        {"grade", s.grade, "c4"},
        {"gradeIndex", std::to_string(s.gradeIndex), "0"},
        {"duration", std::to_string(s.duration), "106.000000"},
        {"delay", std::to_string(s.delay), "107.000000"},
        {"cooldown", std::to_string(s.cooldown), "108.000000"},
        {"baseDamage", std::to_string(s.baseDamage), "109.000000"},
        {"damagePerLevel", std::to_string(s.damagePerLevel), "110.000000"},
        {"retentionValue", std::to_string(s.retentionValue), "111.000000"},
        {"retentionPerLevel", std::to_string(s.retentionPerLevel), "112.000000"},
        {"infoKor", s.infoKor, "c13"},
        {"infoEng", s.infoEng, "c14"},
        {"skillNameTw", s.skillNameTw, "c15"},
        {"infoTw", s.infoTw, "c16"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.field;
    // The effect cell holds a member's name or its number.
    EXPECT_EQ(s.effectType, EffectType::Lava);
    // This row's cell holds "4", so the number behind Electricity is part of the sheet format:
    // renumbering the enum would change what such cells mean.
    EXPECT_EQ(store.skillDataList[1].effectType, EffectType::Electricity);
    EXPECT_EQ(store.skillDataList[2].effectType, EffectType::UFO);
    // The note rows neither end the table nor count.
    EXPECT_EQ(store.skillCountArr, (DBManager::GradeCounts{0, 1, 2, 0, 0, 0}));
}

// The three passive slots are spread over the row: each list takes one cell from three separate
// places, for example columns 3, 23 and 27 for Korean, and the order in the list is the slot
// order.
TEST(UnitTables, PuppyColumnsLieScatteredAndParagraphsBreakLines) {
    DBManager store;
    Cells row = PuppyRow(7, 2);
    // In C++ source "\\n" is a backslash followed by the letter n, the two characters a sheet cell
    // holds. The name in column 2 keeps them as they are, while the texts in columns 18 and 24 get
    // real line breaks.
    row[2] = "Two\\nLines";
    // Two escapes in one cell show that every occurrence is replaced, not just the first.
    row[18] = "First\\nSecond\\nThird";
    row[24] = "Slot\\n1";
    UnitTables::ReadPuppies(SheetOfCells(UnitTables::PuppySheet, {Header, row}), store);
    ASSERT_EQ(store.puppyInfoList.size(), 1u);
    const NewPuppyInfo& p = store.puppyInfoList[0];
    struct Case {
        const char* field;
        std::string got, expected;
    };
    // Ends each element with a bar, so length, order and empty entries all show in one string:
    // three texts give "c3|c23|c27|", and a missing third one would give "c3|c23|".
    const auto join = [](const std::vector<std::string>& texts) {
        std::string joined;
        for (const std::string& text : texts) joined += text + "|";
        return joined;
    };
    // The cast lets one lambda print lists of different element types. It would hide a fraction,
    // which does not matter here because the cells hold whole numbers.
    const auto numbers = [](const auto& values) {
        std::string joined;
        for (const auto value : values) joined += std::to_string(static_cast<int>(value)) + "|";
        return joined;
    };
    // Columns 12 to 14 arrive twice: as the three separate per-level fields and again, in the
    // order attack, critical damage, hp, in statPerLevelList. A change to one mapping has to keep
    // the other in step.
    const Case cases[] = {
        {"index", std::to_string(p.index), "7"},
        {"nameKor", p.nameKor, "c1"},
        {"nameEng keeps the escape", p.nameEng, "Two\\nLines"},
        {"passiveInfoKorList: 3, 23, 27", join(p.passiveInfoKorList), "c3|c23|c27|"},
        {"passiveInfoEngList: 4, 24, 28", join(p.passiveInfoEngList), "c4|Slot\n1|c28|"},
        {"passiveInfoTwList: 21, 25, 29", join(p.passiveInfoTwList), "c21|c25|c29|"},
        {"passiveTypeList: 16, 26, 30", numbers(p.passiveTypeList), "116|126|130|"},
        {"grade", p.grade, "c5"},
        {"gradeIndex", std::to_string(p.gradeIndex), "2"},
        {"attack", std::to_string(p.attack), "107.000000"},
        {"criticalDamage", std::to_string(p.criticalDamage), "108.000000"},
        {"hp", std::to_string(p.hp), "109.000000"},
        {"personality", std::to_string(p.personality), "110"},
        {"mateIndex", std::to_string(p.mateIndex), "111"},
        {"attackPerLevel", std::to_string(p.attackPerLevel), "112.000000"},
        {"criticalDamagePerLevel", std::to_string(p.criticalDamagePerLevel), "113.000000"},
        {"hpPerLevel", std::to_string(p.hpPerLevel), "114.000000"},
        {"statPerLevelList", numbers(p.statPerLevelList), "112|113|114|"},
        {"comment", p.comment, "c15"},
        {"infoKor", p.infoKor, "c17"},
        {"infoEng", p.infoEng, "First\nSecond\nThird"},
        {"orderIndex", std::to_string(p.orderIndex), "119"},
        {"nameTw", p.nameTw, "c20"},
        {"infoTw", p.infoTw, "c22"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.field;
}

TEST(UnitTables, MateColumns) {
    DBManager store;
    // The mate sheet has 16 columns. Those not overwritten below, 7 and 10 to 13, keep their
    // filler numbers.
    Cells row = Numbered(16, 100);
    row[0] = "5";
    row[6] = "3";
    for (int c : {1, 2, 3, 4, 5, 14, 15}) row[c] = "c" + std::to_string(c);
    // 9000000000 is above 4294967295, the largest unsigned 32-bit value, so a reader or field that
    // narrowed it would fail the comparison below.
    row[8] = "9000000000";
    // A fraction shows that this column is not read as a whole number; 1.5 has an exact binary
    // form, so it prints as "1.500000".
    row[9] = "1.5";
    UnitTables::ReadMates(SheetOfCells(UnitTables::MateSheet, {Header, row}), store);
    ASSERT_EQ(store.mateDataList.size(), 1u);
    const MateData& m = store.mateDataList[0];
    struct Case {
        const char* field;
        std::string got, expected;
    };
    const Case cases[] = {
        {"index", std::to_string(m.index), "5"},
        {"mateNameKor", m.mateNameKor, "c1"},
        {"mateNameEng", m.mateNameEng, "c2"},
        {"infoKor", m.infoKor, "c3"},
        {"infoEng", m.infoEng, "c4"},
        {"grade", m.grade, "c5"},
        {"gradeIndex", std::to_string(m.gradeIndex), "3"},
        {"personality", std::to_string(m.personality), "107"},
        {"mountValue is 64-bit", std::to_string(m.mountValue), "9000000000"},
        {"mountPerLevel", std::to_string(m.mountPerLevel), "1.500000"},
        {"retentionValue", std::to_string(m.retentionValue), "110"},
        {"retentionPerLevel", std::to_string(m.retentionPerLevel), "111.000000"},
        {"buddyValue", std::to_string(m.buddyValue), "112.000000"},
        {"relationshipValue", std::to_string(m.relationshipValue), "113.000000"},
        {"mateNameTw", m.mateNameTw, "c14"},
        {"infoTw", m.infoTw, "c15"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.field;
    // The counter for a grade sits one slot after its index: the single mate of grade index 3 is
    // counted in slot 4, and slot 0 stays zero.
    EXPECT_EQ(store.mateCountArr, (DBManager::GradeCounts{0, 0, 0, 0, 1, 0}));
}

// The same rows go through all three equipment readers, which must give equal results although
// each fills its own list and counters in the store.
TEST(UnitTables, EquipmentSheetsShareOneLayoutAndStopAtTheFirstEmptyId) {
    std::vector<Cells> rows = {Header};
    for (int i = 0; i < 10; ++i) rows.push_back(EquipmentRow(i, 0));
    for (int i = 0; i < 5; ++i) rows.push_back(EquipmentRow(100 + i, 1));
    // The empty id ends the table, so the row with id 200 behind it must not be read. That shows
    // below in three ways: 15 records, 104 as the last id and no count for grade index 2.
    rows.push_back({"", "gap"});
    rows.push_back(EquipmentRow(200, 2));

    // A common shape for the three equipment record types, so that one set of checks can serve
    // them all. The fields are filled by position below, so their order here must match that
    // initializer.
    struct Probe {
        int index, type;
        std::string name, info, grade;
        int64_t mount;
        float mountPerLevel;
        int retention;
        float retentionPerLevel;
    };
    // Each case carries its own functions to fill a store and to read back the matching list and
    // counters, which lets one loop drive three differently named readers.
    struct Case {
        const char* sheet;
        std::function<void(DBManager&)> read;
        std::function<std::vector<Probe>(const DBManager&)> rows;
        std::function<DBManager::GradeCounts(const DBManager&)> counts;
    };
    // A generic lambda, instantiated once per record type. It compiles as long as the three types
    // use the same member names.
    const auto probes = [](const auto& list) {
        std::vector<Probe> out;
        for (const auto& r : list)
            out.push_back({r.index, r.type, r.equipmentName, r.info, r.grade, r.mountValue, r.mountPerLevel,
                           r.retentionValue, r.retentionPerLevel});
        return out;
    };
    // The lambdas hold rows and probes by reference. Both are locals declared earlier in this
    // test, so they outlive the table.
    const Case cases[] = {
        {UnitTables::WeaponSheet,
         [&](DBManager& s) { UnitTables::ReadWeapons(SheetOfCells(UnitTables::WeaponSheet, rows), s); },
         [&](const DBManager& s) { return probes(s.weaponList); }, [](const DBManager& s) { return s.weaponCountArr; }},
        {UnitTables::ArmorSheet,
         [&](DBManager& s) { UnitTables::ReadArmors(SheetOfCells(UnitTables::ArmorSheet, rows), s); },
         [&](const DBManager& s) { return probes(s.armorList); }, [](const DBManager& s) { return s.armorCountArr; }},
        {UnitTables::AccessorySheet,
         [&](DBManager& s) { UnitTables::ReadAccessories(SheetOfCells(UnitTables::AccessorySheet, rows), s); },
         [&](const DBManager& s) { return probes(s.accessoryList); },
         [](const DBManager& s) { return s.accessoryCountArr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        // A new store for each sheet keeps the records and counts of one reader out of the checks
        // on the next.
        DBManager store;
        c.read(store);
        const std::vector<Probe> read = c.rows(store);
        ASSERT_EQ(read.size(), 15u);
        const Probe& first = read[0];
        EXPECT_EQ(first.index, 0);
        EXPECT_EQ(first.name, "c2");
        EXPECT_EQ(first.info, "c4");
        EXPECT_EQ(first.grade, "c5");
        EXPECT_EQ(first.type, 107);
        EXPECT_EQ(first.mount, 108);
        // Comparing floats for equality works here because small whole numbers such as 109 are
        // represented exactly.
        EXPECT_EQ(first.mountPerLevel, 109.0f);
        EXPECT_EQ(first.retention, 110);
        EXPECT_EQ(first.retentionPerLevel, 111.0f);
        EXPECT_EQ(read.back().index, 104);
        // Ten rows of grade index 0 go to slot 1 and five of grade index 1 to slot 2.
        EXPECT_EQ(c.counts(store), (DBManager::GradeCounts{0, 10, 5, 0, 0, 0}));
    }
}

// A reader works all or nothing. In the first case row 1 is good and row 2 is bad, and still no
// puppy may be stored or counted, so the store must not change until the whole sheet has been
// read.
TEST(UnitTables, BadCellsStopTheReaderAndLeaveTheStoreAsItWas) {
    Cells wholeNumber = PuppyRow(2, 0);
    // Column 13 is the critical damage per level. Its field prints as a floating-point value, yet
    // the cell must hold a whole number, so "2.5" is refused.
    wholeNumber[13] = "2.5";
    struct Case {
        const char* what;
        std::function<void(DBManager&)> read;
        std::string error;
    };
    // Columns in the messages count from 0, like the indexes in the builders. Grade index 5 is the
    // first value past the range; with the counters shifted by one slot, index 4 already takes the
    // last of the six. The short row has cells 0 and 1, so the first one missing is column 2.
    const Case cases[] = {
        {"a per-level value is a whole number",
         [&](DBManager& s) {
             UnitTables::ReadPuppies(SheetOfCells(UnitTables::PuppySheet, {Header, PuppyRow(1, 0), wholeNumber}), s);
         },
         "XL1_009.PuppyInfo, row 2, column 13: \"2.5\" is not an integer"},
        {"grades run from 0 to 4",
         [](DBManager& s) {
             UnitTables::ReadWeapons(SheetOfCells(UnitTables::WeaponSheet, {Header, EquipmentRow(1, 5)}), s);
         },
         "XL1_011.Weapon, row 1, column 6: grade index 5 is outside 0 to 4"},
        {"an effect type is a member of EffectType",
         [](DBManager& s) {
             UnitTables::ReadSkills(SheetOfCells(UnitTables::SkillSheet, {Header, SkillRow(1, 0, "lava")}), s);
         },
         "XL1_008.Skill, row 1, column 17: \"lava\" is no effect type"},
        {"a short row",
         [](DBManager& s) {
             UnitTables::ReadMates(SheetOfCells(UnitTables::MateSheet, {Header, {"1", "name"}}), s);
         },
         "XL1_010.MateData, row 1, column 2: the row is short (2 cells)"},
    };
    for (const Case& c : cases) {
        DBManager store;
        // The whole message is compared, so its wording, with sheet, row, column and the offending
        // text, is fixed by this test.
        EXPECT_EQ(ErrorOf([&] { c.read(store); }), c.error) << c.what;
        EXPECT_TRUE(store.puppyInfoList.empty() && store.weaponList.empty() && store.skillDataList.empty() &&
                    store.mateDataList.empty())
            << c.what;
        EXPECT_EQ(store.puppyCountArr, DBManager::GradeCounts{}) << c.what;
    }
}

// The readers add to the store and do not clear it. Two puppies and then one give three records in
// reading order, with grade index 0 counted twice and grade index 1 once. Loading the same sheet
// again therefore needs an empty store.
TEST(UnitTables, ASecondSheetIsAppendedAndCountedOnTop) {
    DBManager store;
    UnitTables::ReadPuppies(SheetOfCells(UnitTables::PuppySheet, {Header, PuppyRow(1, 0), PuppyRow(100, 1)}), store);
    UnitTables::ReadPuppies(SheetOfCells(UnitTables::PuppySheet, {Header, PuppyRow(2, 0)}), store);
    ASSERT_EQ(store.puppyInfoList.size(), 3u);
    EXPECT_EQ(store.puppyInfoList[2].index, 2);
    EXPECT_EQ(store.puppyCountArr, (DBManager::GradeCounts{0, 2, 1, 0, 0, 0}));
}

namespace {
// A preference store of its own in a fresh folder.
class RowLanguage : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Ids are reused, so
        // a folder left by an earlier run is removed before the new one is made.
        folder = std::filesystem::temp_directory_path() / ("puppy-rowlanguage-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The path is set before the preferences are reset, so that their next use finds the new
        // folder and not the previous one.
        DataPath::Set(folder.string());
        PlayerPrefs::ResetInstanceForTests();
    }
    // The preferences are dropped while their folder still exists and is still set; then the path
    // is reset and the folder removed.
    void TearDown() override {
        PlayerPrefs::ResetInstanceForTests();
        DataPath::ResetForTests();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};
}  // namespace

TEST_F(RowLanguage, TheLanguagePreferencePicksTheTextOfEveryRow) {
    // Every text field holds just the tag of its language, so one expected string per case checks
    // names, infos and passive texts alike.
    SkillData skill;
    skill.skillNameEng = "Eng";
    skill.skillNameKor = "Kor";
    skill.skillNameTw = "Tw";
    skill.infoEng = "Eng";
    skill.infoKor = "Kor";
    skill.infoTw = "Tw";
    NewPuppyInfo puppy;
    puppy.nameEng = puppy.infoEng = "Eng";
    puppy.nameKor = puppy.infoKor = "Kor";
    puppy.nameTw = puppy.infoTw = "Tw";
    puppy.passiveInfoEngList = {"Eng"};
    puppy.passiveInfoKorList = {"Kor"};
    puppy.passiveInfoTwList = {"Tw"};
    MateData mate;
    mate.mateNameEng = mate.infoEng = "Eng";
    mate.mateNameKor = mate.infoKor = "Kor";
    mate.mateNameTw = mate.infoTw = "Tw";

    struct Case {
        std::optional<int> language;
        std::string expected;
    };
    // 23 picks the Korean text and 41 the Tw text. No setting at all and the values 0, 10 and 20
    // give English, which is thus also the fallback.
    const Case cases[] = {{std::nullopt, "Eng"}, {10, "Eng"}, {0, "Eng"}, {20, "Eng"}, {23, "Kor"}, {41, "Tw"}};
    for (const Case& c : cases) {
        // Clears the value of the previous case, without which the unset case would depend on its
        // place in the table. The records are built once, before the loop, so they must look up
        // the preference at each call and not when they are created.
        PlayerPrefs::Instance().DeleteAll();
        if (c.language) PlayerPrefs::Instance().SetInt("Language", *c.language);
        SCOPED_TRACE(c.language ? std::to_string(*c.language) : "unset");
        EXPECT_EQ(skill.NameTranslate(), c.expected);
        EXPECT_EQ(skill.InfoTranslate(), c.expected);
        EXPECT_EQ(puppy.NameTranslate(), c.expected);
        EXPECT_EQ(puppy.InfoTranslate(), c.expected);
        EXPECT_EQ(puppy.PassiveInfoTranslate(), std::vector<std::string>{c.expected});
        EXPECT_EQ(mate.NameTranslate(), c.expected);
        EXPECT_EQ(mate.InfoTranslate(), c.expected);
    }
}
