/*
 * Checks how PublicData is written to JSON and read back, since player saves depend on both. New
 * and filled records must round trip to the same text, and saves with missing, unknown or null
 * members must still load. Reads go through the Read helper, except for the failing ones, which
 * call FromJson directly to see the error text and the untouched record. Several tests build the
 * expected record from a new one and compare the whole text, so an unintended change in any
 * written member shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "FilledSave.h"
#include "data/PublicData.h"
#include "engine/json/Json.h"

namespace {

class PublicDataTest : public DataFixture {};

// Reads a text that is expected to parse. A failure is reported with the reader's error but
// doesn't stop the test, which goes on with the record as it stands.
PublicData Read(const std::string& text) {
    PublicData save;
    std::string error;
    EXPECT_TRUE(FromJson(text, save, &error)) << error;
    return save;
}

}  // namespace

TEST_F(PublicDataTest, ANewRecordWritesTheNewPlayersSave) {
    EXPECT_EQ(ToJson(PublicData()), Golden("PublicData.new.json"));
}

TEST_F(PublicDataTest, ANewPlayersSaveReadsBackToItself) {
    const std::string golden = Golden("PublicData.new.json");
    EXPECT_EQ(ToJson(Read(golden)), golden);
}

TEST_F(PublicDataTest, AFilledRecordRoundTripsByteForByte) {
    const std::string text = ToJson(FilledPublicData());
    for (const auto& [name, value] : FilledNewUserInfoMembers()) {
        // The closing comma keeps a value of 5 from matching 55. It also means that a listed
        // member can't be the last one in its object.
        EXPECT_NE(text.find("\"" + name + "\":" + value + ","), std::string::npos) << name << " should be " << value;
    }
    EXPECT_NE(text.find(R"("id":null,)"), std::string::npos);
    EXPECT_NE(text.find(R"("passSave":null,)"), std::string::npos);
    EXPECT_NE(text.find(R"("showFirstPurchaseTime":"12/31/2023 23:59:58",)"), std::string::npos);
    EXPECT_NE(text.find(R"("equipmentTypeList":[0,1,-1])"), std::string::npos);
    EXPECT_NE(text.find(R"("missionDataDic":{"1":{"0":{"missionProgress":5,"isRewarded":true},)"
                        R"("1":{"missionProgress":2,"isRewarded":false}},"2":{}})"),
              std::string::npos);

    const PublicData back = Read(text);
    EXPECT_EQ(ToJson(back), text);
    EXPECT_FALSE(back.newUserInfo.passSave);
    EXPECT_FALSE(back.newUserInfo.id);
    EXPECT_EQ(back.newUserInfo.nickname, "Puppy \"Lord\" 멍멍");
    // An empty date text and an absent one are different values: the first comes back as "", the
    // second as none.
    EXPECT_EQ(back.newUserInfo.mailDataList[0].expirationDate, "");
    EXPECT_FALSE(back.newUserInfo.mailDataList[0].reservationDate);
}

TEST_F(PublicDataTest, AnOlderSaveReadsMissingMembersWithTheirNewRecordValues) {
    // Leaves members out at three depths: the top level, newUserInfo and an element of
    // userMateList.
    const PublicData save =
        Read(R"({"version":7,"newUserInfo":{"gold":55,"userLevel":9},"userMateList":[{"index":4}]})");
    EXPECT_EQ(save.version, 7);
    EXPECT_EQ(save.newUserInfo.gold, 55);
    EXPECT_EQ(save.newUserInfo.userLevel, 9);
    EXPECT_EQ(save.newUserInfo.digCount, 20);
    EXPECT_EQ(save.newUserInfo.loginDay, 1);
    EXPECT_TRUE(save.newUserInfo.isFirstBuff);
    EXPECT_EQ(save.newUserInfo.friendshipShopProductList.size(), 6u);
    EXPECT_EQ(ToJson(save.newUserInfo.friendshipShopProductList), ToJson(std::vector<FriendshipShopProduct>(6)));
    // A passSave that is missing from the text keeps the new record's object. Only an explicit
    // null clears it.
    ASSERT_TRUE(save.newUserInfo.passSave);
    EXPECT_EQ(save.newUserInfo.passSave->nowStep, 1);
    ASSERT_EQ(save.userMateList.size(), 1u);
    EXPECT_EQ(save.userMateList[0].index, 4);
    EXPECT_EQ(save.userMateList[0].relationShipExp, 0);
    EXPECT_EQ(save.userEventAttendanceData.attendanceActiveCheck, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0}));

    // Only the members the save held differ from a new player's.
    PublicData expected;
    expected.version = 7;
    expected.newUserInfo.gold = 55;
    expected.newUserInfo.userLevel = 9;
    expected.userMateList = {UserMateData(4, 0, 0, 0, 0)};
    EXPECT_EQ(ToJson(save), ToJson(expected));
}

TEST_F(PublicDataTest, ASavedListReplacesTheNewRecordsListWhole) {
    // The saved preset list has one element, and the result must have exactly one, not the new
    // record's presets with the saved one merged in or appended. Inside that element the missing
    // puppyIndexList still gets its default of 0, -1, -1. An empty saved list likewise empties the
    // default one.
    const PublicData save =
        Read(R"({"newUserInfo":{"presetInfoList":[{"skillIndexList":[9]}],"dungeonTicketList":[]}})");
    ASSERT_EQ(save.newUserInfo.presetInfoList.size(), 1u);
    EXPECT_EQ(save.newUserInfo.presetInfoList[0].skillIndexList, std::vector<int32_t>{9});
    EXPECT_EQ(save.newUserInfo.presetInfoList[0].puppyIndexList, (std::vector<int32_t>{0, -1, -1}));
    EXPECT_TRUE(save.newUserInfo.dungeonTicketList.empty());
}

TEST_F(PublicDataTest, UnknownMembersAreSkipped) {
    // The unknown members hold nested objects, arrays and a null, so skipping has to pass over a
    // whole value to reach the version behind it. The unknown oldFlag leaves passSave as a new
    // record has it.
    const PublicData save = Read(R"({"retired":{"a":[1,2,{"b":null}]},"version":3,)"
                                 R"("newUserInfo":{"oldCurrency":99,"gold":1,"passSave":{"oldFlag":true}}})");
    EXPECT_EQ(save.version, 3);
    EXPECT_EQ(save.newUserInfo.gold, 1);
    PublicData expected;
    expected.version = 3;
    expected.newUserInfo.gold = 1;
    EXPECT_EQ(ToJson(save), ToJson(expected));
}

TEST_F(PublicDataTest, ANullPassSaveReadsAsNone) {
    const PublicData save = Read(R"({"newUserInfo":{"passSave":null}})");
    EXPECT_FALSE(save.newUserInfo.passSave);
    EXPECT_NE(ToJson(save).find(R"("passSave":null,)"), std::string::npos);
}

TEST_F(PublicDataTest, AValueOfTheWrongKindFailsTheReadNamingTheMember) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The error gives the path to the bad value, with list positions counted from 0 and dictionary
    // keys in quotes, as in userMateList[1].level for the second mate. The numbers sit just
    // outside a range: -2147483649 is one below the smallest int32 and 2147483648 one above the
    // largest.
    const Case cases[] = {
        {R"({"newUserInfo":{"exp":4294967296}})",
         "newUserInfo.exp: integer 4294967296 does not fit in 32 bits for a double"},
        {R"({"newUserInfo":{"exp":-2147483649}})",
         "newUserInfo.exp: integer -2147483649 does not fit in 32 bits for a double"},
        {R"({"newUserInfo":{"userLevel":2147483648}})",
         "newUserInfo.userLevel: integer 2147483648 is out of range for int32"},
        {R"({"newUserInfo":null})", "newUserInfo: expected an object, found null"},
        {R"({"userMateList":[{"index":1},{"level":"2"}]})", "userMateList[1].level: expected an integer, found string"},
        {R"({"newUserInfo":{"alchemySlotList":[{"startTime":"someday"}]}})",
         R"(newUserInfo.alchemySlotList[0].startTime: not a date-time: "someday")"},
        {R"({"newUserInfo":{"pickupPackageCountdic":{"p1":[1,true]}}})",
         R"(newUserInfo.pickupPackageCountdic["p1"][1]: expected an integer, found boolean)"},
    };
    for (const Case& c : cases) {
        PublicData save;
        // Set before the read, so the check below can tell an untouched record from a reset one.
        save.version = 5;
        std::string error;
        EXPECT_FALSE(FromJson(c.text, save, &error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(save.version, 5) << "a failed read leaves the record as it was";
    }
    // An integral double stays readable.
    EXPECT_EQ(Read(R"({"newUserInfo":{"exp":2147483647}})").newUserInfo.exp, 2147483647.0);
    // The same amount fails above when written as 4294967296. The decimal point makes it a
    // floating-point literal, which the 32-bit limit on integers doesn't cover.
    EXPECT_EQ(Read(R"({"newUserInfo":{"exp":4294967296.0}})").newUserInfo.exp, 4294967296.0);
}
