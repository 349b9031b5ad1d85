/*
 * Rolls large batches on the real content tables and compares the counts with the shares that the
 * tables promise. For each kind and level it checks the grades against their weights, the
 * equipment types against a third each, and the ids within a grade against an even spread. Pickup
 * batches are then checked for the featured puppy's larger share. The batches are only rolled and
 * not granted, so the owned lists play no part.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/ENV.h"
#include "data/tables/SummonTables.h"
#include "data/tables/UnitTables.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "growth/SummonManager.h"
#include "tests/content/ContentFixture.h"

// Pulls on the game's own odds, with a fixed seed: every count within five standard deviations of its share.
namespace {
constexpr int Pulls = 100000;
constexpr int Levels = 10;

class SummonOddsTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The puppy, mate and equipment rates are read with the id lists of the current flavor;
        // the skill rates take none.
        const ENVData& flavor = ENV::now();
        Read([&] { UnitTables::ReadSkills(SheetTable::Load(UnitTables::SkillSheet), *store); });
        Read([&] { UnitTables::ReadPuppies(SheetTable::Load(UnitTables::PuppySheet), *store); });
        Read([&] { UnitTables::ReadWeapons(SheetTable::Load(UnitTables::WeaponSheet), *store); });
        Read([&] { UnitTables::ReadArmors(SheetTable::Load(UnitTables::ArmorSheet), *store); });
        Read([&] { UnitTables::ReadAccessories(SheetTable::Load(UnitTables::AccessorySheet), *store); });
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
        Data::Reset();
        // With the seed fixed, a count that passes or fails does so on every run, as long as the
        // tables and the order of rolls stay the same.
        Random::InitState(20240501);
        summons = &GameObject::Create("SummonManager").AddComponent<SummonManager>();
    }

    void TearDown() override {
        // The manager is removed by hand, before the save data and the content behind it are
        // reset.
        Object::Destroy(summons->gameObject());
        Data::Reset();
        ContentFixture::TearDown();
    }

    const std::vector<SummonProbabilityTable>& Odds(int kind, int equipmentType = 0) const {
        switch (kind) {
            case SummonManager::Puppy:
                return store->puppySummonDataList;
            case SummonManager::Mate:
                return store->mateSummonDataList;
            case SummonManager::Skill:
                return store->skillSummonDataList;
            default:
                // Only equipment looks at the type, so callers may pass -1 for the other kinds.
                return equipmentType == 0   ? store->weaponSummonDataList
                       : equipmentType == 1 ? store->armorSummonDataList
                                            : store->accessorySummonDataList;
        }
    }

    // n draws that each hit with chance p: within 5 sigma of n p.
    static void ExpectShare(int count, int n, double p, const std::string& what) {
        // For 100000 pulls at 1 % this is about 31.5, so counts from 843 to 1157 pass. At a share
        // of 0 or 1 it is zero, and the small constant below leaves room for rounding only, so the
        // count must match exactly.
        const double sigma = std::sqrt(n * p * (1 - p));
        EXPECT_LE(std::abs(count - n * p), 5 * sigma + 1e-9) << what << ": " << count << " of " << n << " at " << p;
    }

    // Each id of a grade's list within 5 sigma of an even share of that grade's pulls.
    static void ExpectEvenIds(const std::map<int, int>& ids, const std::vector<int32_t>& candidates, int n,
                              const std::string& what) {
        // Walks the candidates and not the ids drawn, so an id that never came up counts as 0 and
        // can fail. The even share takes the candidates to be distinct.
        for (const int32_t id : candidates) {
            const auto found = ids.find(id);
            ExpectShare(found == ids.end() ? 0 : found->second, n, 1.0 / static_cast<double>(candidates.size()),
                        what + " id " + std::to_string(id));
        }
        // The other direction: an id that was drawn must be on the list.
        for (const auto& [id, count] : ids)
            EXPECT_NE(std::find(candidates.begin(), candidates.end(), id), candidates.end()) << what << " gave " << id;
    }

    SummonManager* summons = nullptr;
};

TEST_F(SummonOddsTest, EveryKindAndLevelFollowsItsWeightsAndSpreadsEvenlyOverItsIds) {
    for (int kind = 0; kind < SummonManager::Kinds; ++kind) {
        ASSERT_EQ(Odds(kind).size(), static_cast<std::size_t>(Levels));
        for (int level = 1; level <= Levels; ++level) {
            const std::string what = "kind " + std::to_string(kind) + " level " + std::to_string(level);
            // An ordinary roll takes its level from the save, so it is set for each kind and level
            // while the last argument stays 1.
            Data::pbData.newUserInfo.summonLevelList[static_cast<std::size_t>(kind)] = level;
            const std::optional<SummonManager::Batch> batch = summons->Roll(kind, Pulls, false, -1, 1);
            ASSERT_TRUE(batch) << what;
            ASSERT_EQ(batch->items.size(), static_cast<std::size_t>(Pulls)) << what;
            std::map<int, int> grades;
            std::map<int, int> kinds;
            // By equipment type (-1 for the other kinds) and grade: the ids given.
            std::map<std::pair<int, int>, std::map<int, int>> ids;
            for (const Summon_item_info& item : batch->items) {
                ++grades[item.gradeIndex];
                ++kinds[item.equipmentType];
                ++ids[{item.equipmentType, item.gradeIndex}][item.itemIndex];
            }
            // For equipment this is the weapon table, so the grades of all three types together
            // are measured against the weapon weights.
            const SummonProbabilityTable& table = Odds(kind)[static_cast<std::size_t>(level - 1)];
            // The weights need not add up to 1 or 100; each is divided by their sum.
            float total = 0;
            for (const float weight : table.probabilityList) total += weight;
            for (std::size_t g = 0; g < table.gradeIndexList.size(); ++g) {
                const int grade = table.gradeIndexList[g];
                const double p = table.probabilityList[g] / total;
                if (p == 0) {
                    // Looking up a grade that was never drawn adds it with a count of 0, so a
                    // missing grade is compared like the others.
                    EXPECT_EQ(grades[grade], 0) << what << " grade " << grade << " has no weight";
                }
                ExpectShare(grades[grade], Pulls, p, what + " grade " + std::to_string(grade));
            }
            // A third of 100000 is about 33333 with a deviation of 149, so each type may be off by
            // about 745.
            if (kind == SummonManager::Equipment) {
                for (int type = 0; type < 3; ++type)
                    ExpectShare(kinds[type], Pulls, 1.0 / 3, what + " type " + std::to_string(type));
            }
            for (const auto& [key, given] : ids) {
                const auto [type, grade] = key;
                const SummonProbabilityTable& own = Odds(kind, type)[static_cast<std::size_t>(level - 1)];
                // Counts only the pulls of this type and grade, so the spread over ids is judged
                // apart from how often the grade came up.
                int n = 0;
                for (const auto& [id, count] : given) n += count;
                // The grade serves as a position here, so the table's grades must stand in order
                // from 0.
                ExpectEvenIds(given, own.indexDoubleList[static_cast<std::size_t>(grade)], n,
                              what + " type " + std::to_string(type) + " grade " + std::to_string(grade));
            }
        }
    }
}

TEST_F(SummonOddsTest, APickupGivesTheFeaturedPuppyFourSeventhsOfItsSPullsFromLevelEightOn) {
    for (int level = 8; level <= Levels; ++level) {
        const SummonProbabilityTable& table = store->puppySummonDataList[static_cast<std::size_t>(level - 1)];
        const std::vector<int32_t>& candidates = table.indexDoubleList[SummonManager::GradeS];
        // The expected share rests on seven S puppies. Half the S pulls go straight to the
        // featured one, and the other half is drawn evenly over all seven, so it gets 1/2 + 1/14 =
        // 4/7. A list of another length would need another fraction.
        ASSERT_EQ(candidates.size(), 7u);
        const int featured = candidates.front();
        // A pickup roll is given its level as the last argument; the save's level list is not
        // touched here.
        const std::optional<SummonManager::Batch> batch =
            summons->Roll(SummonManager::Puppy, Pulls, true, featured, level);
        ASSERT_TRUE(batch);
        int s = 0;
        int hits = 0;
        for (const Summon_item_info& item : batch->items) {
            // The share is one of S pulls, so other grades count neither as hits nor as draws.
            if (item.gradeIndex != SummonManager::GradeS) continue;
            ++s;
            hits += item.itemIndex == featured;
        }
        // With no S pull at all, the share check would compare 0 with 0 and pass without testing
        // anything.
        ASSERT_GT(s, 0);
        ExpectShare(hits, s, 4.0 / 7, "level " + std::to_string(level));
    }
}
}  // namespace
