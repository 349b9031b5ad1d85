/*
 * Follows a player's public profile from the save to other players. Friend::MakeMyPublicData
 * builds a snapshot from Data::pbData and other static state, ToJson turns it into text, and
 * Friend::UpdateMyPublicData uploads that text. PublicUserInfoData::ReadProfileList goes the other
 * way, turning a reply into profiles and taking each login date from the reply entry, not from the
 * stored snapshot. The fixture's save gives the tests known levels and stats to find again at
 * either end.
 */
#include "backend/PublicUserInfoData.h"
#include "backend/QuorServerFriend.h"
#include "battle/Player.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "social/Friend.h"
#include "social/RankData.h"
#include "tests/backend/DevServerFixture.h"

namespace {
// A save whose party has one empty slot of each kind: slot 0 full, slot 1 without a puppy and a mate, slot 2
// without equipment. Without a table store the ids are their own list positions.
class PublicUserInfoDataTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        PublicData& save = Data::pbData;
        NewUserInfo& user = save.newUserInfo;
        user.profileImageIndex = 5;
        user.userLevel = 31;
        // Each support list has one entry per slot, and -1 marks an empty slot. Slot 0 holds puppy
        // 2, so its level 7 and stats 4, 5, 6 come first in the snapshot.
        user.supportPuppyIndexList = {2, -1, 0};
        user.supportMateIndexList = {-1, 1, 0};
        user.supportEquipmentIndexList = {1, 0, -1};
        // The type chooses the list that the index points into: type 0 with index 1 is the weapon
        // of level 6, type 2 with index 0 the accessory of level 8.
        user.supportEquipmentTypeList = {0, 2, -1};
        save.userPuppyInfoList = {NewUserPuppyInfo(0, 3, 0, 0, 0, {1, 2, 3}), NewUserPuppyInfo(1, 0, 0, 0, 0, {}),
                                  NewUserPuppyInfo(2, 7, 0, 0, 0, {4, 5, 6})};
        // The second number is the mate's level and the fourth its relationship level, so mate 1
        // gives 9 and 4.
        save.userMateList = {UserMateData(0, 2, 0, 1, 0), UserMateData(1, 9, 0, 4, 0)};
        save.userWeaponList = {UserWeaponData(0, 1, 0), UserWeaponData(1, 6, 0)};
        save.userAccessoryList = {UserAccessoryData(0, 8, 0)};
    }

    void TearDown() override {
        Friend::ResetForTests();
        DevServerFixture::TearDown();
    }
};

TEST_F(PublicUserInfoDataTest, OwnSnapshotCopiesThePartyAndFillsEmptySlots) {
    QuorServer::userUUID = "owner-1";
    QuorServer::userNickname = "Biscuit";
    const std::string json = ToJson(Friend::MakeMyPublicData());
    // The whole text is compared, which also fixes the field order. Empty slots still get a level
    // of 0 and three zero stats, so every list keeps three entries in slot order.
    EXPECT_EQ(json, R"({"ownerUUID":"owner-1","subData":null,"lastlogintime":null,"profileIndex":5,)"
                    R"("nickname":"Biscuit","level":31,"rank":0,)"
                    R"("puppyIndexList":[2,-1,0],"puppyLevelList":[7,0,3],)"
                    R"("puppyStatValueList":[[4,5,6],[0,0,0],[1,2,3]],)"
                    R"("mateIndexList":[-1,1,0],"mateLevelList":[0,9,2],)"
                    R"("equipmentIndexList":[1,0,-1],"equipmentTypeList":[0,2,-1],"equipmentLevelList":[6,8,0],)"
                    R"("relationshipLevelList":[0,4,1],"playerStatInfo":null})");

    // With a hero party and a fetched power rank, both reach the snapshot.
    RankData::rankData_Power_Mine.rank = 12;
    // Without a Player component, playerStatInfo was null above; adding one makes the snapshot
    // include the upgrade values of the save.
    GameObject::Create("Player").AddComponent<Player>();
    Data::pbData.newUserInfo.upgradeAttackDamage = 40;
    const PublicUserInfoData withParty = Friend::MakeMyPublicData();
    EXPECT_EQ(withParty.rank, 12);
    const auto node = ToJsonNode(withParty);
    EXPECT_EQ(node["playerStatInfo"]["upgradeAttackDamage"], 40);
}

TEST_F(PublicUserInfoDataTest, UploadIsStoredAndReadBackWithTheBackendsLoginDate) {
    // Signing in supplies the userUUID that the upload form carries.
    SignIn("profile-owner");
    Friend::UpdateMyPublicData();
    EXPECT_TRUE(StepUntil([] { return !InFlight(QuorServerFriend::addPublicData); }));
    const auto uploads = Sent(QuorServerFriend::addPublicData);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].at(1), (std::pair<std::string, std::string>{"userUUID", QuorServer::userUUID}));
    EXPECT_EQ(uploads[0].at(2).first, "userNickname");
    // The snapshot is built a second time here. It equals the uploaded one because nothing in the
    // save changed in between.
    EXPECT_EQ(uploads[0].at(3).second, ToJson(Friend::MakeMyPublicData()));

    const auto reply = devserver.Post("/api/friend/getPublicData",
                                      {{"validId", QuorServer::ValidId()},
                                       {"uuidList", nlohmann::json::array({QuorServer::userUUID, "nobody"}).dump()}});
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200) << reply->body;
    const std::vector<PublicUserInfoData> profiles = PublicUserInfoData::ReadProfileList(reply->body);
    // Two ids were asked for, but the unknown "nobody" yields no profile.
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].ownerUUID, QuorServer::userUUID);
    EXPECT_EQ(profiles[0].puppyStatValueList[0], (std::vector<int32_t>{4, 5, 6}));
    // The snapshot itself carries no login time, so a value here must come from the backend's
    // reply.
    ASSERT_TRUE(profiles[0].lastlogintime.has_value());
    EXPECT_TRUE(DateTime::ParseInvariant(*profiles[0].lastlogintime)) << *profiles[0].lastlogintime;
}

TEST_F(PublicUserInfoDataTest, ReceivedSnapshotsTakeTheLoginDateOfTheirReplyEntry) {
    PublicUserInfoData stored;
    stored.ownerUUID = "friend-1";
    // A deliberately old date inside the snapshot, which the date of the reply entry must replace.
    stored.lastlogintime = "01/01/2020 00:00:00";
    // The data field is JSON held as text inside the reply, so it is parsed separately and one
    // unreadable entry does not spoil the others.
    const nlohmann::json reply = nlohmann::json::array({
        {{"data", ToJson(stored)}, {"lastLoginDate", "2025-05-05T10:00:00.000Z"}},
        {{"data", "not a profile"}, {"lastLoginDate", "2025-05-05T10:00:00.000Z"}},
        {{"data", R"({"ownerUUID":"friend-2","level":7})"}, {"lastLoginDate", "2025-05-06T10:00:00.000Z"}},
    });
    const std::vector<PublicUserInfoData> profiles = PublicUserInfoData::ReadProfileList(reply.dump());
    ASSERT_EQ(profiles.size(), 2u) << "the unreadable entry is passed over";
    EXPECT_EQ(profiles[0].lastlogintime, "2025-05-05T10:00:00.000Z");
    EXPECT_EQ(profiles[1].ownerUUID, "friend-2");
    EXPECT_EQ(profiles[1].level, 7);
    // Fields missing from an older or shorter snapshot read as empty lists and an absent
    // playerStatInfo, and the profile is still kept.
    EXPECT_TRUE(profiles[1].puppyIndexList.empty());
    EXPECT_FALSE(profiles[1].playerStatInfo.has_value());
    // A reply that is an object and not a list gives no profiles and does not throw.
    EXPECT_TRUE(PublicUserInfoData::ReadProfileList("{}").empty());
}
}  // namespace
