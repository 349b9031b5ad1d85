/*
 * Runs the same completion tests over weapons, armors, accessories and skills. Each kind is a
 * small struct naming its record type, its table, its live list in Data::pbData and two record
 * builders, and the typed suite runs every test once per kind. A test fills the table, sets the
 * live list if the player owns anything, calls Complete and compares the lists as JSON text, so
 * both values and order are checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataFixture.h"
#include "data/Data.h"
#include "data/UserAccessoryData.h"
#include "data/UserArmorData.h"
#include "data/UserSkillData.h"
#include "data/UserWeaponData.h"
#include "engine/json/Json.h"

// The four owned-state records that complete against their table in index order.
namespace {

struct Weapons {
    using Record = UserWeaponData;
    static auto& Table(DBManager& store) { return store.weaponList; }
    // Returned by reference, since the tests assign the player's list through it.
    static auto& Live() { return Data::pbData.userWeaponList; }
    // The third value is derived from the level, so an owned record differs from a zero one in
    // more than one member: level 3 gives 3 and 6.
    static Record Owned(int32_t index, int32_t level) { return Record(index, level, level * 2); }
    static Record Zero(int32_t index) { return Record(index, 0, 0); }
};
struct Armors {
    using Record = UserArmorData;
    static auto& Table(DBManager& store) { return store.armorList; }
    static auto& Live() { return Data::pbData.userArmorList; }
    static Record Owned(int32_t index, int32_t level) { return Record(index, level, level * 2); }
    static Record Zero(int32_t index) { return Record(index, 0, 0); }
};
struct Accessories {
    using Record = UserAccessoryData;
    static auto& Table(DBManager& store) { return store.accessoryList; }
    static auto& Live() { return Data::pbData.userAccessoryList; }
    static Record Owned(int32_t index, int32_t level) { return Record(index, level, level * 2); }
    static Record Zero(int32_t index) { return Record(index, 0, 0); }
};
struct Skills {
    using Record = UserSkillData;
    static auto& Table(DBManager& store) { return store.skillDataList; }
    static auto& Live() { return Data::pbData.userSkillDataList; }
    // Skill records take a fourth value; 1 here against 0 in Zero shows whether completion kept
    // it.
    static Record Owned(int32_t index, int32_t level) { return Record(index, level, level * 2, 1); }
    static Record Zero(int32_t index) { return Record(index, 0, 0, 0); }
};

template <class Kind>
class OwnedStateCompletion : public DataFixture {
protected:
    using Record = typename Kind::Record;

    // Replaces the whole table with one row per index, in the given order. Only the first column
    // is set, the others keep their defaults.
    void SetTable(const std::vector<int32_t>& indexes) {
        auto& table = Kind::Table(store);
        table.clear();
        for (int32_t index : indexes) table.push_back({index});
    }

    // Gives the number of times the callback ran. The count is read as soon as SetDefault returns,
    // so a callback run later would be missed.
    int Complete() {
        int calls = 0;
        Record::SetDefault([&] { ++calls; });
        return calls;
    }

    // Taking a vector lets the tests pass a braced list of expected records directly.
    static std::string Text(const std::vector<Record>& list) { return ToJson(list); }
};

using Kinds = ::testing::Types<Weapons, Armors, Accessories, Skills>;
TYPED_TEST_SUITE(OwnedStateCompletion, Kinds);

}  // namespace

TYPED_TEST(OwnedStateCompletion, ANewPlayerGetsOneZeroRecordPerRowInIndexOrder) {
    this->SetTable({30, 10, 20});
    EXPECT_EQ(this->Complete(), 1);
    EXPECT_EQ(TestFixture::Text(TypeParam::Live()),
              TestFixture::Text({TypeParam::Zero(10), TypeParam::Zero(20), TypeParam::Zero(30)}));
}

TYPED_TEST(OwnedStateCompletion, ATableGrownByTwoRowsGetsTwoZeroRecordsInSortedPlace) {
    this->SetTable({1, 2, 3, 4, 5});
    TypeParam::Live() = {TypeParam::Owned(1, 3), TypeParam::Owned(3, 1), TypeParam::Owned(5, 2)};
    this->Complete();
    EXPECT_EQ(TestFixture::Text(TypeParam::Live()),
              TestFixture::Text({TypeParam::Owned(1, 3), TypeParam::Zero(2), TypeParam::Owned(3, 1), TypeParam::Zero(4),
                                 TypeParam::Owned(5, 2)}));
}

TYPED_TEST(OwnedStateCompletion, OrphansAndDuplicatesStay) {
    // Row 2 has no record and gets a zero one, while row 4 is already covered and must not gain a
    // third. The orphan 9 stays and sorts to the end.
    this->SetTable({2, 4});
    // Index 9 has no row any more; index 4 is owned twice; the levels tell the duplicates apart.
    TypeParam::Live() = {TypeParam::Owned(9, 1), TypeParam::Owned(4, 7), TypeParam::Owned(4, 5)};
    this->Complete();
    EXPECT_EQ(TestFixture::Text(TypeParam::Live()),
              TestFixture::Text(
                  {TypeParam::Zero(2), TypeParam::Owned(4, 7), TypeParam::Owned(4, 5), TypeParam::Owned(9, 1)}));
}

TYPED_TEST(OwnedStateCompletion, RecordsOfEqualIndexKeepTheirOrder) {
    this->SetTable({2, 4});
    // Long enough that an unstable sort would mix the runs up.
    std::vector<typename TestFixture::Record> saved, expected;
    // Odd levels go to index 4 and even ones to index 2, so the two runs alternate: level 1 is
    // index 4, level 2 is index 2.
    for (int32_t level = 1; level <= 40; ++level) saved.push_back(TypeParam::Owned(level % 2 ? 4 : 2, level));
    // Index 2 sorts first, so the even levels 2 to 40 come before the odd levels 1 to 39. Levels
    // start at 1, hence saved[level - 1].
    for (int32_t first : {2, 1}) {
        for (int32_t level = first; level <= 40; level += 2) expected.push_back(saved[level - 1]);
    }
    TypeParam::Live() = saved;
    this->Complete();
    EXPECT_EQ(TestFixture::Text(TypeParam::Live()), TestFixture::Text(expected));
}

TYPED_TEST(OwnedStateCompletion, WithoutATableStoreTheListStaysAndDoneIsStillCalled) {
    // Index 3 stands before 1, so even a mere sort of the list would show as a change.
    TypeParam::Live() = {TypeParam::Owned(3, 1), TypeParam::Owned(1, 1)};
    const std::string before = TestFixture::Text(TypeParam::Live());
    LoggedErrors errors;
    {
        // The fixture's store is the instance; a second one replaces it and leaves none when it goes.
        DBManager replaced;
    }
    // Stops the test here if a store is still installed, because the checks below only mean
    // something without one.
    ASSERT_EQ(DBManager::Instance(), nullptr);
    EXPECT_EQ(this->Complete(), 1);
    EXPECT_EQ(TestFixture::Text(TypeParam::Live()), before);
    EXPECT_EQ(errors.texts.size(), 1u);
}
