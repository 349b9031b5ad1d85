/*
 * Checks the summon and collection tables as the game's readers leave them in the store. The
 * fixture loads the unit sheets, the summon sheets and the collection sheets, and its accessors
 * reduce a unit table to a map from id to grade. The tests then hold the ids named by the rate
 * tables and the collection sets against those maps, and check that costs, level targets and
 * probabilities move in the right direction. The rate and collection tests run one loop over a
 * list of cases, so a rule added there applies to all the tabs.
 */
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "data/ENV.h"
#include "data/tables/SummonTables.h"
#include "data/tables/UnitTables.h"
#include "tests/content/ContentFixture.h"

namespace {
// Loads all the sheets again for each test, since SetUp runs once per test. The rate readers for
// puppies, mates and equipment also take the id lists of the current flavor, while those for
// skills and collections need the store alone.
class SummonContentTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        const ENVData& flavor = ENV::now();
        Read([&] { UnitTables::ReadSkills(SheetTable::Load(UnitTables::SkillSheet), *store); });
        Read([&] { UnitTables::ReadPuppies(SheetTable::Load(UnitTables::PuppySheet), *store); });
        Read([&] { UnitTables::ReadMates(SheetTable::Load(UnitTables::MateSheet), *store); });
        Read([&] { UnitTables::ReadWeapons(SheetTable::Load(UnitTables::WeaponSheet), *store); });
        Read([&] { UnitTables::ReadArmors(SheetTable::Load(UnitTables::ArmorSheet), *store); });
        Read([&] { UnitTables::ReadAccessories(SheetTable::Load(UnitTables::AccessorySheet), *store); });
        Read([&] { SummonTables::ReadSummonKinds(SheetTable::Load(SummonTables::SummonKindSheet), *store); });
        Read([&] {
            SummonTables::ReadPuppySummonRates(SheetTable::Load(SummonTables::PuppySummonSheet), *store,
                                               flavor.puppyList);
        });
        Read([&] {
            SummonTables::ReadMateSummonRates(SheetTable::Load(SummonTables::MateSummonSheet), *store, flavor.mateList);
        });
        Read([&] {
            SummonTables::ReadEquipmentSummonRates(SheetTable::Load(SummonTables::EquipmentSummonSheet), *store,
                                                   flavor.weaponList, flavor.armorList, flavor.accessoryList);
        });
        Read([&] { SummonTables::ReadSkillSummonRates(SheetTable::Load(SummonTables::SkillSummonSheet), *store); });
        Read([&] { SummonTables::ReadPuppyCollections(SheetTable::Load(SummonTables::PuppyCollectionSheet), *store); });
        Read([&] { SummonTables::ReadMateCollections(SheetTable::Load(SummonTables::MateCollectionSheet), *store); });
        Read([&] {
            SummonTables::ReadEquipmentCollections(SheetTable::Load(SummonTables::EquipmentCollectionSheet), *store);
        });
        Read([&] { SummonTables::ReadSkillCollections(SheetTable::Load(SummonTables::SkillCollectionSheet), *store); });
    }

    // Table id to grade index, for one table.
    template <typename Row>
    static std::map<int, int> Grades(const std::vector<Row>& rows) {
        std::map<int, int> grades;
        // emplace keeps the first entry, so if an id stood twice in a table, the grade of its
        // first row would count.
        for (const Row& row : rows) grades.emplace(row.index, row.gradeIndex);
        return grades;
    }

    // These accessors build a new map at each call, so the tests call them once and keep the
    // result for their loops.
    std::map<int, int> puppies() const { return Grades(store->puppyInfoList); }
    std::map<int, int> mates() const { return Grades(store->mateDataList); }
    std::map<int, int> weapons() const { return Grades(store->weaponList); }
    std::map<int, int> armors() const { return Grades(store->armorList); }
    std::map<int, int> accessories() const { return Grades(store->accessoryList); }
    std::map<int, int> skills() const { return Grades(store->skillDataList); }
};

// The reward kinds a grant can name.
const std::set<int> RewardKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18, 19};

TEST_F(SummonContentTest, OneSummonKindPerCardInKindOrder) {
    const std::vector<SummonData>& kinds = store->summonDataList;
    // Stops the test here on a wrong count, since the loop expects the kinds 0 to 3 at the
    // positions 0 to 3.
    ASSERT_EQ(kinds.size(), 4u);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const SummonData& kind = kinds[k];
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(kind.index, static_cast<int>(k));
        EXPECT_GT(kind.adLimit, 0);
        EXPECT_GT(kind.adCount, 0);
        // Entry 0 is the small pull and entry 1 the large one. The sizes are asserted because both
        // entries are read below.
        ASSERT_EQ(kind.diamondCostList.size(), 2u);
        ASSERT_EQ(kind.diamondCountList.size(), 2u);
        ASSERT_EQ(kind.diamondBonusCountList.size(), 2u);
        // The large pull gives more for its price.
        EXPECT_LT(kind.diamondCostList[0], kind.diamondCostList[1]);
        EXPECT_LT(kind.diamondCountList[0], kind.diamondCountList[1]);
        // Ten levels: entry L is the target of level L, entry 0 is never asked for.
        ASSERT_EQ(kind.levelTargetList.size(), 10u);
        // Starts at 2 because entry 0 is unused: the first comparison is entry 2 against entry 1,
        // the last entry 9 against entry 8. Equal targets fail too.
        for (std::size_t level = 2; level < 10; ++level)
            EXPECT_GT(kind.levelTargetList[level], kind.levelTargetList[level - 1]);
        ASSERT_EQ(kind.levelRewardTypeList.size(), 10u);
        ASSERT_EQ(kind.levelRewardValueList.size(), 10u);
        for (int type : kind.levelRewardTypeList) EXPECT_TRUE(RewardKinds.contains(type)) << type;
        // Entry 0 may hold any value, though its type must still be a known reward kind.
        for (std::size_t i = 1; i < 10; ++i) EXPECT_GT(kind.levelRewardValueList[i], 0);
    }
}

TEST_F(SummonContentTest, RatesShiftUpWithTheSummonLevelAndNameTheirGradesCandidates) {
    struct Case {
        const char* list;
        const std::vector<SummonProbabilityTable>& tables;
        // Held by value because the accessors return temporaries, while the tables are referred to
        // where they stand in the store.
        std::map<int, int> candidates;
    };
    const Case cases[] = {
        {"puppy", store->puppySummonDataList, puppies()},
        {"mate", store->mateSummonDataList, mates()},
        {"weapon", store->weaponSummonDataList, weapons()},
        {"armor", store->armorSummonDataList, armors()},
        {"accessory", store->accessorySummonDataList, accessories()},
        {"skill", store->skillSummonDataList, skills()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Summon levels run to 10, and the pickup banner rolls on the tables of levels 8 to 10.
        ASSERT_GE(c.tables.size(), 10u);
        for (std::size_t n = 0; n < c.tables.size(); ++n) {
            const SummonProbabilityTable& t = c.tables[n];
            SCOPED_TRACE("level " + std::to_string(n + 1));
            // A table is a set of parallel lists with five entries, one per grade, and the level
            // is repeated in each entry. The table at position 7 therefore holds 8 five times, and
            // its grades run from 0 to 4.
            EXPECT_EQ(t.levelList, std::vector<int32_t>(5, static_cast<int32_t>(n + 1)));
            EXPECT_EQ(t.gradeIndexList, (std::vector<int32_t>{0, 1, 2, 3, 4}));
            // Probabilities are percentages. The start value 0.0 makes the sum a double; an
            // integer 0 would cut off the fraction at each addition. The tolerance absorbs the
            // rounding of the float entries.
            EXPECT_NEAR(std::accumulate(t.probabilityList.begin(), t.probabilityList.end(), 0.0), 100.0, 1e-3);
            // The result panel has no opening for a grade-4 pull.
            EXPECT_EQ(t.probabilityList[4], 0.0f);
            if (n == 0) {
                // 0.5 percent is one pull in 200; the tolerance accepts 0.3 to 0.7.
                EXPECT_NEAR(t.probabilityList[3], 0.5f, 0.2f) << "about one top pull in 200";
            } else {
                // Each level is compared with the one before it: grade 3 must become likelier and
                // grade 0 rarer at every step. Grades 1 and 2 may move either way, as long as the
                // sum stays at 100.
                EXPECT_GT(t.probabilityList[3], c.tables[n - 1].probabilityList[3]);
                EXPECT_LT(t.probabilityList[0], c.tables[n - 1].probabilityList[0]);
            }
            for (std::size_t g = 0; g < 5; ++g) {
                const std::vector<int32_t>& ids = t.indexDoubleList[g];
                // A grade that can't be drawn may have an empty candidate list, or one with ids of
                // another grade. Its ids must still exist in the unit table.
                const bool drawn = t.probabilityList[g] > 0;
                EXPECT_TRUE(!drawn || !ids.empty()) << "grade " << g;
                for (int32_t id : ids) {
                    // Asserted first because at() on the next line throws for an id that is not in
                    // the map.
                    ASSERT_TRUE(c.candidates.contains(id)) << "grade " << g << ": " << id;
                    EXPECT_TRUE(!drawn || c.candidates.at(id) == static_cast<int>(g)) << "grade " << g << ": " << id;
                }
            }
        }
    }
}

TEST_F(SummonContentTest, CollectionSetsNameExistingMembers) {
    // The position in this array is the equipment type that a set member names: 0 for weapons, 1
    // for armors, 2 for accessories.
    const std::map<int, int> equipment[] = {weapons(), armors(), accessories()};
    struct Case {
        const char* tab;
        const std::vector<CollectionData>& sets;
        // Tells whether member k of a set exists. It takes the set and the position rather than an
        // id, because an equipment member is found by its type and id together.
        std::function<bool(const CollectionData&, std::size_t)> exists;
    };
    // Named locals, because the lambdas below capture them by reference and are called later in
    // the loop.
    const std::map<int, int> puppyIds = puppies(), mateIds = mates(), skillIds = skills();
    const Case cases[] = {
        {"puppy", store->puppyCollectionDataList,
         [&](const CollectionData& s, std::size_t k) { return puppyIds.contains(s.itemIndexList[k]); }},
        {"mate", store->mateCollectionDataList,
         [&](const CollectionData& s, std::size_t k) { return mateIds.contains(s.itemIndexList[k]); }},
        {"equipment", store->equipmentCollectionDataList,
         [&](const CollectionData& s, std::size_t k) {
             const int type = s.itemTypeList[k];
             // The range test comes first, so a type outside 0 to 2 returns false before it can
             // index the array of three.
             return type >= 0 && type <= 2 && equipment[type].contains(s.itemIndexList[k]);
         }},
        {"skill", store->skillCollectionDataList,
         [&](const CollectionData& s, std::size_t k) { return skillIds.contains(s.itemIndexList[k]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_GE(c.sets.size(), 5u);
        for (std::size_t i = 0; i < c.sets.size(); ++i) {
            const CollectionData& set = c.sets[i];
            SCOPED_TRACE(set.collectionName);
            // The saved level of a set is read at its list position.
            EXPECT_EQ(set.index, static_cast<int>(i));
            EXPECT_TRUE(set.abilityType >= 0 && set.abilityType <= 4);
            EXPECT_GT(set.abilityValue, 0);
            EXPECT_GE(set.itemIndexList.size(), 2u);
            // Recognises the equipment tab by the address of its list, which works because the
            // case refers to the store's own list and not to a copy. Sets on the other tabs must
            // carry no types.
            const bool equipmentTab = &c.sets == &store->equipmentCollectionDataList;
            EXPECT_EQ(set.itemTypeList.size(), equipmentTab ? set.itemIndexList.size() : 0u);
            for (std::size_t k = 0; k < set.itemIndexList.size(); ++k)
                EXPECT_TRUE(c.exists(set, k)) << "member " << set.itemIndexList[k];
        }
    }
}
}  // namespace
