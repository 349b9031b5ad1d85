/*
 * Checks the unit tables, which are puppies, mates, the three kinds of equipment and skills, after
 * the game's own readers have filled the store. The ids are compared with the lists of the
 * flavors, and the order of the rows with the grade counts that the readers keep beside them.
 * Further tests cover the growth of stats from grade to grade, the numbering and texts of the
 * skills, and the picture lists, which need as many entries as their tables have rows. Much of
 * this rests on one id scheme: the hundreds are the grade, and ids rise through a table.
 */
#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/ENV.h"
#include "data/tables/UnitTables.h"
#include "tests/content/ContentFixture.h"

namespace {
// Reads the six unit sheets into the store before each test and holds the helpers for comparing id
// lists and grade order.
class UnitContentTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Read([&] { UnitTables::ReadSkills(SheetTable::Load(UnitTables::SkillSheet), *store); });
        Read([&] { UnitTables::ReadPuppies(SheetTable::Load(UnitTables::PuppySheet), *store); });
        Read([&] { UnitTables::ReadMates(SheetTable::Load(UnitTables::MateSheet), *store); });
        Read([&] { UnitTables::ReadWeapons(SheetTable::Load(UnitTables::WeaponSheet), *store); });
        Read([&] { UnitTables::ReadArmors(SheetTable::Load(UnitTables::ArmorSheet), *store); });
        Read([&] { UnitTables::ReadAccessories(SheetTable::Load(UnitTables::AccessorySheet), *store); });
    }

    // Works on its own copy, so the flavor's list keeps its order. The result is a vector of int,
    // the type that IdsInOrder returns, so the two can be compared directly.
    static std::vector<int> Sorted(std::vector<int32_t> ids) {
        std::sort(ids.begin(), ids.end());
        return {ids.begin(), ids.end()};
    }

    template <typename Row>
    static std::vector<int> IdsInOrder(const std::vector<Row>& rows) {
        // Keeps the order of the table. Comparing this with a sorted list therefore checks the row
        // order as well as the ids.
        std::vector<int> ids;
        for (const Row& row : rows) ids.push_back(row.index);
        return ids;
    }

    // Rows stand grade by grade, lowest first; every id carries its grade in its hundreds, and the counts agree.
    template <typename Row>
    static void ExpectGradeOrder(const std::vector<Row>& rows, const DBManager::GradeCounts& counts) {
        static const char* const Letters[] = {"C", "B", "A", "S", "SS"};
        // Counted again from the rows and compared at the end with the counts that the reader
        // stored.
        DBManager::GradeCounts expected{};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("id " + std::to_string(rows[i].index));
            // Integer division drops the place within the grade: id 203 gives grade 2, whose
            // letter is A.
            EXPECT_EQ(rows[i].gradeIndex, rows[i].index / 100);
            // Has to come before the grade is used as an index into Letters. The assertion leaves
            // only this helper, so the calling test goes on with its next check.
            ASSERT_TRUE(rows[i].gradeIndex >= 0 && rows[i].gradeIndex <= 4);
            EXPECT_EQ(rows[i].grade, Letters[rows[i].gradeIndex]);
            if (i > 0) {
                // Strictly rising, so a repeated id fails here too. The first row has nothing
                // before it to compare with.
                EXPECT_LT(rows[i - 1].index, rows[i].index);
            }
            DBManager::CountGrade(expected, rows[i].gradeIndex);
        }
        EXPECT_EQ(counts, expected);
    }
};

TEST_F(UnitContentTest, PuppiesAndMatesAreTheIdsOfTheFlavorsInOneOrder) {
    const ENVData& flavor = ENV::now();
    // Both sides are sorted, so only the ids have to agree; the flavor may list its puppies in
    // another order than the table.
    EXPECT_EQ(Sorted(IdsInOrder(store->puppyInfoList)), Sorted(flavor.puppyList));
    // Compared unsorted, because the loop below pairs row i of one table with row i of the other.
    EXPECT_EQ(IdsInOrder(store->mateDataList), IdsInOrder(store->puppyInfoList));
    ExpectGradeOrder(store->puppyInfoList, store->puppyCountArr);
    ExpectGradeOrder(store->mateDataList, store->mateCountArr);
    const std::set<int> mates = Ids(store->mateDataList, [](const MateData& m) { return m.index; });
    for (std::size_t i = 0; i < store->puppyInfoList.size(); ++i) {
        const NewPuppyInfo& puppy = store->puppyInfoList[i];
        const MateData& mate = store->mateDataList[i];
        SCOPED_TRACE("puppy " + std::to_string(puppy.index));
        // The order number counts from 1, so the puppy at position 0 has order 1.
        EXPECT_EQ(puppy.orderIndex, static_cast<int>(i) + 1);
        EXPECT_EQ(puppy.mateIndex, puppy.index) << "a puppy's mate is its buddy, at the same position";
        EXPECT_TRUE(mates.contains(puppy.mateIndex));
        EXPECT_TRUE(puppy.personality >= 0 && puppy.personality <= 2);
        EXPECT_EQ(mate.personality, puppy.personality);
        for (const std::string* text :
             {&puppy.nameEng, &puppy.nameKor, &puppy.nameTw, &puppy.infoEng, &puppy.infoKor, &puppy.infoTw,
              &mate.mateNameEng, &mate.mateNameKor, &mate.mateNameTw, &mate.infoEng, &mate.infoKor, &mate.infoTw})
            EXPECT_FALSE(text->empty());
        // The loop reads three slots from the type list, so a wrong length stops the test here.
        ASSERT_EQ(puppy.passiveTypeList.size(), 3u);
        for (std::size_t slot = 0; slot < 3; ++slot) {
            // -1 marks a slot without a passive. The comparisons below work both ways: a slot with
            // -1 must have empty texts, and one with type 0 to 2 must have a text in each of the
            // three languages.
            const int type = puppy.passiveTypeList[slot];
            EXPECT_TRUE(type >= -1 && type <= 2);
            // A puppy with a passive describes it for every slot, in every language.
            EXPECT_EQ(puppy.passiveInfoEngList[slot].empty(), type < 0);
            EXPECT_EQ(puppy.passiveInfoKorList[slot].empty(), type < 0);
            EXPECT_EQ(puppy.passiveInfoTwList[slot].empty(), type < 0);
        }
    }
}

TEST_F(UnitContentTest, EquipmentCarriesTheIdsOfTheFlavorLists) {
    const ENVData& flavor = ENV::now();
    // Only the flavor's list is sorted here, so the table itself has to stand in rising id order.
    EXPECT_EQ(IdsInOrder(store->weaponList), Sorted(flavor.weaponList));
    EXPECT_EQ(IdsInOrder(store->armorList), Sorted(flavor.armorList));
    EXPECT_EQ(IdsInOrder(store->accessoryList), Sorted(flavor.accessoryList));
    ExpectGradeOrder(store->weaponList, store->weaponCountArr);
    ExpectGradeOrder(store->armorList, store->armorCountArr);
    ExpectGradeOrder(store->accessoryList, store->accessoryCountArr);
    // Weapons feed attack and armors life; an accessory feeds one of the two, since the third group feeds no stat.
    for (const WeaponData& w : store->weaponList) EXPECT_EQ(w.type, 0) << w.index;
    for (const ArmorData& a : store->armorList) EXPECT_EQ(a.type, 1) << a.index;
    for (const AccessoryData& a : store->accessoryList) EXPECT_TRUE(a.type == 0 || a.type == 1) << a.index;
}

TEST_F(UnitContentTest, EveryFlavorShowsOnlyRowsThatExistAndTheSelectedOneShowsItsFullLists) {
    const std::set<int> puppies = Ids(store->puppyInfoList, [](const NewPuppyInfo& p) { return p.index; });
    const std::set<int> mates = Ids(store->mateDataList, [](const MateData& m) { return m.index; });
    const std::set<int> weapons = Ids(store->weaponList, [](const WeaponData& w) { return w.index; });
    const std::set<int> armors = Ids(store->armorList, [](const ArmorData& a) { return a.index; });
    const std::set<int> accessories = Ids(store->accessoryList, [](const AccessoryData& a) { return a.index; });
    // Counts the entries of a flavor list that have a row in the table. The count equals the
    // length of the list only if none of its ids is unknown.
    const auto shown = [](const std::vector<int32_t>& list, const std::set<int>& table) {
        return std::count_if(list.begin(), list.end(), [&](int32_t id) { return table.contains(id); });
    };
    for (const ENVData* flavor : {&ENV::develop(), &ENV::Singapore(), &ENV::Taiwan(), &ENV::korea_global()}) {
        SCOPED_TRACE(flavor->versionNick);
        EXPECT_EQ(shown(flavor->puppyList, puppies), static_cast<long>(flavor->puppyList.size()));
        EXPECT_EQ(shown(flavor->mateList, mates), static_cast<long>(flavor->mateList.size()));
        EXPECT_EQ(shown(flavor->weaponList, weapons), static_cast<long>(flavor->weaponList.size()));
        EXPECT_EQ(shown(flavor->armorList, armors), static_cast<long>(flavor->armorList.size()));
        EXPECT_EQ(shown(flavor->accessoryList, accessories), static_cast<long>(flavor->accessoryList.size()));
    }
    const ENVData& now = ENV::now();
    // Fixed totals for the selected flavor. Adding or removing a unit there means changing the
    // number here along with the sheet and the list.
    EXPECT_EQ(shown(now.puppyList, puppies), 34);
    EXPECT_EQ(shown(now.mateList, mates), 34);
    EXPECT_EQ(shown(now.weaponList, weapons), 21);
    EXPECT_EQ(shown(now.armorList, armors), 20);
    EXPECT_EQ(shown(now.accessoryList, accessories), 20);
}

TEST_F(UnitContentTest, StatsGrowWithGrade) {
    // Every row of a grade beats every row of the grade below.
    const auto rises = [](const auto& rows, auto value) {
        // Compares each row with each row one grade higher, so the weakest row of grade 2 must
        // still beat the strongest of grade 1. Rows of the same grade may stand in any relation.
        // Grades further apart are not compared directly, but follow step by step as long as the
        // grades between them have rows.
        for (const auto& low : rows) {
            for (const auto& high : rows) {
                if (high.gradeIndex == low.gradeIndex + 1) {
                    EXPECT_GT(value(high), value(low)) << low.index << " < " << high.index;
                }
            }
        }
    };
    // The sum is what has to grow, so a puppy of a higher grade may be weaker in one stat if the
    // others make up for it.
    rises(store->puppyInfoList, [](const NewPuppyInfo& p) { return p.attack + p.hp + p.criticalDamage; });
    rises(store->puppyInfoList, [](const NewPuppyInfo& p) { return p.attackPerLevel + p.hpPerLevel; });
    rises(store->mateDataList, [](const MateData& m) { return m.retentionValue; });
    rises(store->weaponList, [](const WeaponData& w) { return w.mountValue; });
    rises(store->armorList, [](const ArmorData& a) { return a.mountValue; });
    rises(store->accessoryList, [](const AccessoryData& a) { return a.retentionValue; });
    rises(store->skillDataList, [](const SkillData& s) { return s.retentionValue; });
    // The starting puppy is a plain grade-0 unit the first stages are made for.
    const NewPuppyInfo& first = store->puppyInfoList.front();
    // The bounds below are meant for puppy 0, so this makes sure that the first row is that one.
    EXPECT_EQ(first.index, 0);
    EXPECT_TRUE(first.attack >= 50 && first.attack <= 200) << first.attack;
    EXPECT_TRUE(first.hp >= 50 && first.hp <= 200) << first.hp;
}

TEST_F(UnitContentTest, TheThirtySkillsNumberedByGradeWithTheirDescriptions) {
    const std::vector<SkillData>& skills = store->skillDataList;
    // Asserted because the end of the test reads position 28 directly.
    ASSERT_EQ(skills.size(), 30u);
    ExpectGradeOrder(skills, store->skillCountArr);
    int place = 0;
    std::set<int> grades;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const SkillData& s = skills[i];
        SCOPED_TRACE("skill " + std::to_string(s.index));
        // The place within the grade: it goes up while the grade stays the same and returns to 0
        // at the first row of the next. The third skill of grade 2 has place 2 and so id 202.
        place = i > 0 && skills[i - 1].gradeIndex == s.gradeIndex ? place + 1 : 0;
        EXPECT_EQ(s.index, 100 * s.gradeIndex + place);
        // The way from grade and place back to the list position has to agree with the table. With
        // 28 skills below grade 4, id 400 has place 0 and stands at 28 + 0 = 28.
        EXPECT_EQ(DBManager::FirstOfGrade(store->skillCountArr, s.gradeIndex) + place, static_cast<int>(i));
        grades.insert(s.gradeIndex);
        EXPECT_GT(s.cooldown, 0);
        EXPECT_GT(s.baseDamage, 0);
        // Placeholders run from {0} to {3} at most, in every language.
        for (const std::string* info : {&s.infoEng, &s.infoKor, &s.infoTw}) {
            EXPECT_FALSE(info->empty());
            // Each description must use {0} at least. The second pattern looks for one digit from
            // 4 to 9 in braces.
            EXPECT_TRUE(std::regex_search(*info, std::regex("\\{0\\}"))) << *info;
            EXPECT_FALSE(std::regex_search(*info, std::regex("\\{[4-9]\\}"))) << *info;
        }
    }
    // Compared as a whole set, so a grade without a skill fails even though the rows that exist
    // are numbered correctly.
    EXPECT_EQ(grades, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(skills[28].effectType, EffectType::UFO) << "the UFO beam";
    // Turns a table id into a list position. Id 400 is the first skill of grade 4 and must lead to
    // the row checked just above.
    EXPECT_EQ(store->GetConvertSkillIndex(400), 28);
}
// Every equipment row and every puppy has its own picture, and every grade its frame and colour.
TEST_F(UnitContentTest, PictureListsHaveAnEntryForEveryRowAndGrade) {
    // One picture per row is required, so a new row in a table needs a new entry in its list as
    // well.
    EXPECT_EQ(store->weaponSpriteList.size(), store->weaponList.size());
    EXPECT_EQ(store->armorSpriteList.size(), store->armorList.size());
    EXPECT_EQ(store->accessorySpriteList.size(), store->accessoryList.size());
    EXPECT_EQ(store->profilePuppySpriteList.size(), store->puppyInfoList.size());
    EXPECT_FALSE(store->profilePuppySpriteListSpecial.empty());
    EXPECT_EQ(store->profileGradeSpriteList.size(), 5u);
    EXPECT_EQ(store->gradeColor.size(), 5u);
    const std::vector<std::string> lists[] = {store->weaponSpriteList, store->armorSpriteList,
                                              store->accessorySpriteList, store->profilePuppySpriteList};
    for (const std::vector<std::string>& list : lists) {
        // The set drops repeated names, so it is smaller than the list as soon as one name occurs
        // twice.
        const std::set<std::string> names(list.begin(), list.end());
        EXPECT_EQ(names.size(), list.size()) << "a list names one picture twice";
    }
}
}  // namespace
