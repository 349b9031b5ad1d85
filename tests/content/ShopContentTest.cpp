/*
 * Checks that what the shop sells can be delivered: reward codes point at existing unit rows,
 * parallel lists match in length, and probabilities add up to 100. The fixture loads the unit
 * tables as well as the shop tables, because its helpers resolve the ids and grades in a product
 * row against weapons, armors, accessories, puppies and skills. The package tests also compare how
 * a purchase is granted with how it is recorded.
 */
#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "data/tables/ShopTables.h"
#include "data/tables/UnitTables.h"
#include "shop/PopPackagesPanel.h"
#include "tests/content/ContentFixture.h"

namespace {
using Ints = std::vector<int32_t>;

// The helpers here answer whether an id, a grade or a whole run of ids exists. They read the
// store, so they mean something only after SetUp has loaded both groups of tables.
class ShopContentTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Read([&] { UnitTables::ReadSkills(SheetTable::Load(UnitTables::SkillSheet), *store); });
        Read([&] { UnitTables::ReadPuppies(SheetTable::Load(UnitTables::PuppySheet), *store); });
        Read([&] { UnitTables::ReadWeapons(SheetTable::Load(UnitTables::WeaponSheet), *store); });
        Read([&] { UnitTables::ReadArmors(SheetTable::Load(UnitTables::ArmorSheet), *store); });
        Read([&] { UnitTables::ReadAccessories(SheetTable::Load(UnitTables::AccessorySheet), *store); });
        Read([&] { ShopTables::ReadProducts(SheetTable::Load(ShopTables::ProductSheet), *store); });
        Read([&] { ShopTables::ReadPackages(SheetTable::Load(ShopTables::PackageSheet), *store); });
        Read([&] { ShopTables::ReadBoneShop(SheetTable::Load(ShopTables::BoneShopSheet), *store); });
        Read([&] { ShopTables::ReadFriendshipShop(SheetTable::Load(ShopTables::FriendshipShopSheet), *store); });
    }

    template <typename Row>
    static bool HasId(const std::vector<Row>& rows, int id) {
        return std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return row.index == id; });
    }
    template <typename Row>
    static bool HasGrade(const std::vector<Row>& rows, int grade) {
        return std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return row.gradeIndex == grade; });
    }

    // Every id from first on that a grade-2-sized run may draw names a row of the kind (0 weapon, 1 armor,
    // 2 accessory).
    bool EquipmentRunExists(int kind, int first) const {
        // Generic, since the three equipment lists have different row types. The length of the run
        // comes from counts[3]: with a count of 4 and first 10, ids 10, 11, 12 and 13 must all
        // exist.
        const auto run = [&](const auto& rows, const DBManager::GradeCounts& counts) {
            for (int r = 0; r < counts[3]; ++r)
                if (!HasId(rows, first + r)) return false;
            // With a count of 0 the loop checks nothing, so the empty run is refused here.
            return counts[3] > 0;
        };
        switch (kind) {
            case 0:
                return run(store->weaponList, store->weaponCountArr);
            case 1:
                return run(store->armorList, store->armorCountArr);
            case 2:
                return run(store->accessoryList, store->accessoryCountArr);
            default:
                return false;
        }
    }

    bool EquipmentGradeExists(int kind, int grade) const {
        // Kind -1 stands for any equipment, and a draw may then land on any of the three, so each
        // of them needs a row of the grade.
        if (kind == -1)
            return EquipmentGradeExists(0, grade) && EquipmentGradeExists(1, grade) && EquipmentGradeExists(2, grade);
        if (kind == 0) return HasGrade(store->weaponList, grade);
        if (kind == 1) return HasGrade(store->armorList, grade);
        if (kind == 2) return HasGrade(store->accessoryList, grade);
        return false;
    }

    // Whether reward p of a package names rows and kinds that exist.
    ::testing::AssertionResult RewardTargetsExist(const ProductData& package, std::size_t p) const {
        // The three lists are read at the same position p, so the caller must have checked that
        // they are equally long. The result carries its own message, which lets a plain
        // EXPECT_TRUE print the reward, its code and its index.
        const int code = package.rewardTypeList[p];
        const int i = package.rewardIndexList[p];
        const int ownKind = package.rewardEquipmentTypeList[p];
        bool ok = true;
        switch (code) {
            case 2: {
                // A run of grade-2 size from the named puppy's place: the grade-2 puppies.
                const auto& puppies = store->puppyInfoList;
                const auto named = std::find_if(puppies.begin(), puppies.end(),
                                                [&](const NewPuppyInfo& puppy) { return puppy.index == i; });
                // The named puppy must be found before its orderIndex is read; the loop below
                // tests ok first and so never touches the end iterator.
                ok = named != puppies.end() && store->puppyCountArr[3] > 0;
                for (int r = 0; ok && r < store->puppyCountArr[3]; ++r) {
                    // orderIndex counts from 1 and the list from 0. A puppy with orderIndex 9 and
                    // a run of 4 covers positions 8 to 11, each of which must lie inside the list
                    // and be of grade 2. This run goes by position, unlike the equipment and skill
                    // runs, which go by id.
                    const std::size_t at = static_cast<std::size_t>(named->orderIndex - 1 + r);
                    ok = at < puppies.size() && puppies[at].gradeIndex == 2;
                }
                break;
            }
            case 4:
                // The kind is taken from the reward before this one, so a run at position 2 uses
                // the kind at position 1. Testing p > 0 first matters because p is unsigned and p
                // - 1 would wrap at 0.
                ok = p > 0 && EquipmentRunExists(package.rewardEquipmentTypeList[p - 1], i);
                break;
            case 5:
                // Skill ids are taken in sequence from i: a count of 3 and i of 5 ask for 5, 6 and
                // 7.
                for (int r = 0; r < store->skillCountArr[3]; ++r) ok = ok && HasId(store->skillDataList, i + r);
                break;
            case 6:
            case 8:
                ok = i >= 0 && i <= 3;
                break;
            case 18:
            case 19:
            case 20:
            case 21:
                // These four codes name the grade themselves, in falling order: 18 gives 3, 19
                // gives 2, 20 gives 1 and 21 gives 0. The row's index plays no part.
                ok = HasGrade(store->puppyInfoList, 21 - code);
                break;
            case 23:
                ok = i >= 0 && i <= 2;
                break;
            case 24:
                ok = HasGrade(store->skillDataList, i);
                break;
            case 25:
                // Here the kind comes from the reward's own entry, and -1 is possible, which asks
                // for the grade in all three equipment lists.
                ok = EquipmentGradeExists(ownKind, i);
                break;
            default:
                // The remaining codes point at no row, so only the code is judged: 0 to 27 without
                // 3, 7 and 9. The last package test of codes builds the same set, and the two have
                // to change together.
                ok = code >= 0 && code <= 27 && code != 3 && code != 7 && code != 9;
                break;
        }
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "reward " << p << " (code " << code << ", index " << i << ")";
    }
};

TEST_F(ShopContentTest, MeatProductsFillTheCardGridWithPricedRewards) {
    const auto& products = store->meatProductDataList;
    // Card 0 is the free card; the two columns of the grid list rows 1-6 and 7-12.
    ASSERT_EQ(products.size(), 13u);
    std::set<int> codes;
    for (std::size_t r = 0; r < products.size(); ++r) {
        const ProductData& p = products[r];
        SCOPED_TRACE(p.productName);
        EXPECT_EQ(p.index, static_cast<int>(r));
        // Row 0 has type 0, rows 1 to 6 type 1 and rows 7 to 12 type 2, so moving a product across
        // these borders means changing its type too.
        EXPECT_EQ(p.type, r == 0 ? 0 : r < 7 ? 1 : 2);
        EXPECT_EQ(p.rewardValueList.size(), p.rewardTypeList.size());
        EXPECT_EQ(p.rewardBoneValueList.size(), p.rewardTypeList.size());
        if (p.type == 0) {
            EXPECT_EQ(p.price, 0);
            EXPECT_GE(p.limit, 1) << "advertisement claims a day";
        } else {
            EXPECT_GT(p.price, 0);
        }
        if (p.type == 2) {
            // Code 3 pays two currencies in one reward, which is why the value check further down
            // also wants a bone amount for it.
            EXPECT_EQ(p.rewardTypeList.front(), 3) << "a meat package pays gold and meat first";
        }
        for (std::size_t k = 0; k < p.rewardTypeList.size(); ++k) {
            codes.insert(p.rewardTypeList[k]);
            EXPECT_GT(p.rewardValueList[k], 0);
            if (p.rewardTypeList[k] == 3) {
                EXPECT_GT(p.rewardBoneValueList[k], 0);
            }
        }
    }
    // Equality works both ways: each of the four codes must be sold at least once, and no fifth
    // one may appear.
    EXPECT_EQ(codes, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ShopContentTest, PackagesAreCardsWhoseRewardsNameExistingRows) {
    const auto& packages = store->packageProductDataList;
    // The card rules reach card 64 (the pickup packages).
    ASSERT_EQ(packages.size(), 65u);
    std::set<int> codes;
    for (std::size_t r = 0; r < packages.size(); ++r) {
        const ProductData& p = packages[r];
        SCOPED_TRACE(std::to_string(r) + " " + p.productName);
        EXPECT_EQ(p.index, static_cast<int>(r)) << "a card finds its row by its number";
        EXPECT_TRUE(p.type >= 0 && p.type <= 3);
        EXPECT_GT(p.price, 0);
        EXPECT_GE(p.limit, 0);
        // RewardTargetsExist and the loop below index these lists with one k, so a difference in
        // length must end the test first.
        ASSERT_EQ(p.rewardEquipmentTypeList.size(), p.rewardTypeList.size());
        ASSERT_EQ(p.rewardIndexList.size(), p.rewardTypeList.size());
        ASSERT_EQ(p.rewardValueList.size(), p.rewardTypeList.size());
        const auto has = [&](int code) {
            return std::count(p.rewardTypeList.begin(), p.rewardTypeList.end(), code) > 0;
        };
        // An equipment run takes its kind from the entry before it; a graded reward takes its own.
        EXPECT_FALSE(has(4) && has(25));
        for (std::size_t k = 0; k < p.rewardTypeList.size(); ++k) {
            codes.insert(p.rewardTypeList[k]);
            EXPECT_GT(p.rewardValueList[k], 0);
            EXPECT_TRUE(RewardTargetsExist(p, k));
        }
        if (p.limit == 0) {
            // A limit of 0 is accepted for other packages, but cards 30 to 51 form chains in which
            // a step gives way only once it is sold out.
            EXPECT_FALSE(r >= 30 && r <= 51) << "a chain step needs a limit to sell out";
        }
    }
    // Stage skips 1, 2, 3 for the chain of cards 18-20; roulette tickets on the cards of the roulette event.
    for (int card = 18; card <= 20; ++card) EXPECT_EQ(packages[card].rewardValueList[0], card - 17);
    for (int card = 55; card <= 57; ++card) EXPECT_EQ(packages[card].rewardTypeList[0], 27);

    // 28 codes less the three excluded ones leave 25. Comparing whole sets reports a kind that no
    // package sells as well as a code that should not be there, so dropping the only package with
    // some code breaks this test.
    std::set<int> every;
    for (int code = 0; code <= 27; ++code)
        if (code != 3 && code != 7 && code != 9) every.insert(code);
    EXPECT_EQ(codes, every) << "every reward kind is on sale somewhere";
}

TEST_F(ShopContentTest, EachEquipmentRunIsGrantedAndRecordedAsTheSameKind) {
    for (const ProductData& p : store->packageProductDataList) {
        SCOPED_TRACE(std::to_string(p.index) + " " + p.productName);
        // The purchase record's entry of reward k: code_index, then the kind for a run (code 4).
        std::vector<std::string> entries;
        std::string text = p.GetRewardTypeList();
        // Splits the text at its commas. With "0_0,4_12_1" the first pass takes "0_0" and moves
        // behind the comma; the second finds no comma, takes the rest and ends the loop by setting
        // at to npos. An empty text yields one empty entry.
        for (std::size_t at = 0; at != std::string::npos;) {
            const std::size_t comma = text.find(',', at);
            entries.push_back(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
            at = comma == std::string::npos ? comma : comma + 1;
        }
        // Record entry k and reward k must describe the same thing before they can be compared by
        // position.
        ASSERT_EQ(entries.size(), p.rewardTypeList.size());
        for (std::size_t k = 0; k < p.rewardTypeList.size(); ++k) {
            if (p.rewardTypeList[k] != 4) continue;
            // The grant reads the kind of the entry before the run's own.
            ASSERT_GT(k, 0u) << "a run in first place has no kind";
            const std::string granted = std::to_string(p.rewardEquipmentTypeList[k - 1]);
            // Takes what follows the last underscore: "4_12_1" gives "1", the kind of the run.
            const std::string recorded = entries[k].substr(entries[k].rfind('_') + 1);
            EXPECT_EQ(granted, recorded) << "reward " << k;
        }
    }
}

TEST_F(ShopContentTest, EveryOfferPageSellsAnOfferPackage) {
    // A row of another type is paid for and grants nothing.
    for (int row : PopPackagesPanel::OfferRows) {
        // The row number is checked against the list first, since the next line indexes with it. A
        // page added to OfferRows thus needs its package row as well.
        ASSERT_LT(static_cast<std::size_t>(row), store->packageProductDataList.size());
        EXPECT_EQ(store->packageProductDataList[static_cast<std::size_t>(row)].type, 3) << "row " << row;
    }
}

TEST_F(ShopContentTest, BoneShopKindsShareOneHundredAndEveryWalkTakesAnEntry) {
    const BoneShopProbabilityInfo& info = store->boneShopProbabilityInfo;
    // The first draw picks one of six kinds, and their shares must fill 100 between them.
    EXPECT_EQ(info.ticketProbability + info.rambleTicketProbability + info.puppyProbability + info.mateProbability +
                  info.equipmentProbability + info.skillProbability,
              100);

    struct Kind {
        // Holds references to lists inside the store's info, not copies, so one loop can check six
        // differently named sets of lists. They are valid for as long as the store's info is left
        // in place.
        const char* name;
        const Ints& products;
        const Ints& weights;
        const std::vector<int64_t>& prices;
    };
    const Kind kinds[] = {
        {"ticket", info.ticketProductList, info.ticketProbabilityList, info.ticketDefaultPriceList},
        {"rambleTicket", info.rambleTicketProductList, info.rambleTicketProbabilityList,
         info.rambleTicketDefaultPriceList},
        {"puppy", info.puppyProductList, info.puppyProbabilityList, info.puppyDefaultPriceList},
        {"mate", info.mateProductList, info.mateProbabilityList, info.mateDefaultPriceList},
        {"equipment", info.equipmentProductList, info.equipmentProbabilityList, info.equipmentDefaultPriceList},
        {"skill", info.skillProductList, info.skillProbabilityList, info.skillDefaultPriceList},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(k.weights.size(), k.products.size());
        ASSERT_EQ(k.prices.size(), k.products.size());
        // Each kind has its own 100 to share among its entries. Weights 60, 30 and 5 would reach
        // only 95 and leave a roll above that without an entry.
        EXPECT_EQ(std::accumulate(k.weights.begin(), k.weights.end(), 0), 100);
        for (int64_t price : k.prices) EXPECT_GT(price, 0);
    }
    for (int count : info.ticketProductList) EXPECT_GT(count, 0);
    // The same sort of list means different things by kind: the ticket list above holds amounts,
    // which must be positive, while this one holds ticket kinds, where 0 is valid.
    for (int kind : info.rambleTicketProductList) EXPECT_TRUE(kind >= 0 && kind <= 3);
    // Unit offers take their grade by a walk over three entries; each grade names rows to draw from.
    EXPECT_EQ(info.puppyProductList, (Ints{0, 1, 2}));
    EXPECT_EQ(info.equipmentProductList, (Ints{0, 1, 2}));
    EXPECT_EQ(info.skillProductList, (Ints{0, 1, 2}));
    for (int grade = 0; grade <= 2; ++grade) {
        EXPECT_TRUE(HasGrade(store->puppyInfoList, grade));
        // Kind -1 makes this stricter than a single lookup: a grade missing from just one of
        // weapons, armors or accessories fails.
        EXPECT_TRUE(EquipmentGradeExists(-1, grade));
        EXPECT_TRUE(HasGrade(store->skillDataList, grade));
    }
}

TEST_F(ShopContentTest, FriendshipShopRowsShareOneHundred) {
    const auto& rows = store->friendshipShopProbabilityInfoList;
    ASSERT_FALSE(rows.empty());
    int total = 0;
    std::set<int> kinds;
    for (const FriendshipShopProbabilityInfo& row : rows) {
        // Unlike the bone shop, this table has no separate kind shares: all its rows draw from a
        // single 100.
        total += row.productProbability;
        kinds.insert(row.productIndex);
        EXPECT_GT(row.defaultPrice, 0);
        // productIndex decides which field counts. Kind 2 pays the amount in productValue, while
        // kinds 0 and 1 use productType to choose one of four tickets.
        if (row.productIndex == 2) {
            EXPECT_GT(row.productValue, 0) << "gold";
        } else {
            EXPECT_TRUE(row.productType >= 0 && row.productType <= 3) << "ticket kind";
        }
    }
    EXPECT_EQ(total, 100);
    // All three kinds must be offered, and a kind outside 0 to 2 fails here even if its row passed
    // the ticket check above.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
}
}  // namespace
