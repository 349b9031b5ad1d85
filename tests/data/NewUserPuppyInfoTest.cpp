/*
 * Checks how NewUserPuppyInfo::SetDefault completes the player's list in Data::pbData against the
 * fixture's puppyInfoList table. The first two tests fill the table, run SetDefault on that shared
 * list and compare the result as JSON text, so the order of the records counts as much as their
 * values. The last looks at a bare record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataFixture.h"
#include "data/Data.h"
#include "data/NewUserPuppyInfo.h"
#include "engine/json/Json.h"

namespace {

class NewUserPuppyInfoTest : public DataFixture {
protected:
    static std::string Text() { return ToJson(Data::pbData.userPuppyInfoList); }
    static NewUserPuppyInfo Zero(int32_t index) { return NewUserPuppyInfo(index, 0, 0, 0, 0, {0, 0, 0}); }
};

}  // namespace

TEST_F(NewUserPuppyInfoTest, AnEmptyListBecomesOneZeroRecordPerRowInTableOrder) {
    // The indexes are out of numeric order on purpose: a list sorted by index would read 2, 4, 9
    // and fail.
    store.puppyInfoList = {{4, 0}, {2, 1}, {9, 2}};
    int calls = 0;
    NewUserPuppyInfo::SetDefault([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Text(), ToJson(std::vector<NewUserPuppyInfo>{Zero(4), Zero(2), Zero(9)}));
    EXPECT_EQ(Data::pbData.userPuppyInfoList[0].statValueList, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(NewUserPuppyInfoTest, OwnedPuppiesKeepTheirValuesAndARowAddedInTheMiddleMovesToItsPlace) {
    // Row 5 was added to the sheet between 1 and 2, with the display order between theirs.
    store.puppyInfoList = {{1, 0}, {5, 1}, {2, 2}, {3, 3}};
    const NewUserPuppyInfo first(1, 12, 3, 0, 2, {4, 3, 3});
    const NewUserPuppyInfo third(3, 1, 0, 0, 0, {1, 0, 0});
    Data::pbData.userPuppyInfoList = {first, Zero(2), third};
    // No callback is given here, so SetDefault has to accept an empty one.
    NewUserPuppyInfo::SetDefault({});
    EXPECT_EQ(Text(), ToJson(std::vector<NewUserPuppyInfo>{first, Zero(5), Zero(2), third}));
}

TEST_F(NewUserPuppyInfoTest, TheParameterlessRecordHasAnEmptyStatList) {
    EXPECT_EQ(ToJson(NewUserPuppyInfo()),
              R"({"index":0,"level":0,"exp":0,"levelUpExp":0,"statPoint":0,"statValueList":[]})");
}
