#include "tests/devserver/DevServerTest.h"

namespace {
using ProfileTest = DevServerTest;

TEST_F(ProfileTest, PlayersPublishOnlyTheirOwnProfileAndTheLatestUploadIsServed) {
    const std::string owner = Guest("profile-a");
    const std::string other = Guest("profile-b");
    const auto upload = [this](const std::string& uuid, const std::string& data, int status = 200) {
        return Call("/api/friend/addPublicData",
                    {{"validId", ValidId}, {"userUUID", uuid}, {"userNickname", "Nick"}, {"data", data}}, status);
    };
    const std::string first = R"({"ownerUUID":")" + owner + R"(","level":1})";
    const std::string second = R"({"ownerUUID":")" + owner + R"(","level":2})";
    upload(owner, first);
    upload(owner, second);
    upload(other, second, 401);
    upload(owner, "[1,2]", 400);
    upload("nobody", R"({"ownerUUID":"nobody"})", 400);

    const nlohmann::json profiles =
        Call("/api/friend/getPublicData",
             {{"validId", ValidId}, {"uuidList", nlohmann::json::array({other, owner}).dump()}});
    ASSERT_TRUE(profiles.is_array());
    ASSERT_EQ(profiles.size(), 1u) << "only the owner has a profile";
    EXPECT_EQ(profiles[0]["data"], second);
    EXPECT_TRUE(profiles[0]["lastLoginDate"].get<std::string>().ends_with("Z"));
    Call("/api/friend/getPublicData", {{"validId", ValidId}, {"uuidList", owner}}, 400);
}
}  // namespace
