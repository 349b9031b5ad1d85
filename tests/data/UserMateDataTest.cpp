/*
 * Checks how UserMateData::SetDefault completes and sorts the live mate list. The fixture fills
 * the puppy and mate tables with matching ids, and the tests compare the resulting order of ids
 * after one call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataFixture.h"
#include "data/Data.h"
#include "data/UserMateData.h"
#include "engine/json/Json.h"

namespace {

class UserMateDataTest : public DataFixture {
protected:
    // Mates share their ids with the puppies; the puppy rows give the display order.
    void SetUnits(const std::vector<NewPuppyInfo>& puppies) {
        store.puppyInfoList = puppies;
        // Emptied first so that mate rows from an earlier call do not remain beside the new ones.
        store.mateDataList.clear();
        for (const NewPuppyInfo& puppy : puppies) store.mateDataList.push_back({puppy.index});
    }

    static std::vector<int32_t> Indexes() {
        std::vector<int32_t> indexes;
        for (const UserMateData& mate : Data::pbData.userMateList) indexes.push_back(mate.index);
        return indexes;
    }
};

}  // namespace

TEST_F(UserMateDataTest, MatesComeOutInTheUnitTablesDisplayOrder) {
    // The second number is the display place: id 2 has 1, id 3 has 2 and id 1 has 3, which gives
    // 2, 3, 1 with each record's levels moved along.
    SetUnits({{1, 3}, {2, 1}, {3, 2}});
    Data::pbData.userMateList = {UserMateData(1, 4, 2, 1, 9), UserMateData(2, 0, 0, 0, 0), UserMateData(3, 1, 0, 0, 0)};
    int calls = 0;
    UserMateData::SetDefault([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ToJson(Data::pbData.userMateList),
              ToJson(std::vector<UserMateData>{UserMateData(2, 0, 0, 0, 0), UserMateData(3, 1, 0, 0, 0),
                                               UserMateData(1, 4, 2, 1, 9)}));
}

TEST_F(UserMateDataTest, NewRowsTakeTheirDisplayPlace) {
    SetUnits({{1, 0}, {2, 2}, {3, 4}, {4, 1}, {5, 3}});
    Data::pbData.userMateList = {UserMateData(1, 1, 0, 0, 0), UserMateData(2, 1, 0, 0, 0), UserMateData(3, 1, 0, 0, 0)};
    UserMateData::SetDefault({});
    EXPECT_EQ(Indexes(), (std::vector<int32_t>{1, 4, 2, 5, 3}));
    // Positions 1 and 3 hold the added ids 4 and 5, which start at level 0, while the existing
    // records had level 1.
    EXPECT_EQ(Data::pbData.userMateList[1].level, 0);
    EXPECT_EQ(Data::pbData.userMateList[3].level, 0);
}

TEST_F(UserMateDataTest, ARecordWithoutAUnitRowGoesLastAndStays) {
    // Ids 10 to 12: id 1 is no row's id even though position 1 exists, id 99 is beyond the table.
    SetUnits({{10, 2}, {11, 0}, {12, 1}});
    // The table's ids come out by place as 11, 12, 10. Records 99 and 1 follow in the order they
    // had here.
    Data::pbData.userMateList = {UserMateData(99, 5, 0, 0, 0), UserMateData(12, 1, 0, 0, 0),
                                 UserMateData(1, 6, 0, 0, 0)};
    UserMateData::SetDefault({});
    EXPECT_EQ(Indexes(), (std::vector<int32_t>{11, 12, 10, 99, 1}));
}

TEST_F(UserMateDataTest, AMateRowWithoutAPuppyRowGetsARecordAtTheEnd) {
    SetUnits({{1, 1}, {2, 0}});
    // Id 7 has no puppy row and so no display place, yet it still receives a record.
    store.mateDataList.push_back({7});
    UserMateData::SetDefault({});
    EXPECT_EQ(Indexes(), (std::vector<int32_t>{2, 1, 7}));
}
