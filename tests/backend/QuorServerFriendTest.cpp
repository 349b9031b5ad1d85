/*
 * Checks the friend calls at two levels: the form each request carries, and the parsed profiles
 * that Friend hands to its callbacks. The friend calls share QuorServer's processingList, so an
 * empty list is the sign that a request and its reply are done. A further test shows that a path
 * takes one request at a time. The profile test signs in as two users in turn and lets each
 * publish its own data before either is looked up.
 */
#include "backend/QuorServerFriend.h"
#include "engine/json/Json.h"
#include "social/Friend.h"
#include "tests/backend/DevServerFixture.h"

namespace {
using QuorServerFriendTest = DevServerFixture;
using Form = QuorServer::Form;

// Each friend call's path and fields, in the order the backend reads them.
TEST_F(QuorServerFriendTest, EveryCallSendsItsFieldsInOrder) {
    SignIn("friend-forms");
    // Identity values are read back after the sign-in, so the expected forms follow what the
    // backend assigned.
    const std::string me = QuorServer::userUUID;
    const std::string nick = QuorServer::userNickname;
    // Taken from the code and not written out, so this table checks that validId comes first in
    // each form, not what its value is.
    const std::string id = QuorServer::ValidId();
    struct Case {
        std::string path;
        std::function<void()> call;
        Form form;
    };
    // Watch the direction of the ids: the player is toUUID when points are fetched and fromUUID
    // when they are sent. Swapping two arguments of the same type would still compile, and these
    // rows would show it.
    const Case cases[] = {
        {QuorServerFriend::getPointList, [] { QuorServerFriend::GetPointList(); }, {{"validId", id}, {"toUUID", me}}},
        {QuorServerFriend::getPoints, [] { QuorServerFriend::GetAllPoint(); }, {{"validId", id}, {"toUUID", me}}},
        {QuorServerFriend::getPoint,
         [] { QuorServerFriend::GetPoint("u-2"); },
         {{"validId", id}, {"fromUUID", "u-2"}, {"toUUID", me}}},
        {QuorServerFriend::sendpoints,
         [] {
             // Several ids go out in one request, as the text of a JSON array without spaces in a
             // single field.
             QuorServerFriend::SendPoints({"u-2", "u-3"});
         },
         {{"validId", id}, {"fromUUID", me}, {"toUUIDs", R"(["u-2","u-3"])"}}},
        {QuorServerFriend::sendpoint,
         [] { QuorServerFriend::SendPoint("u-2"); },
         {{"validId", id}, {"fromUUID", me}, {"toUUID", "u-2"}}},
        {QuorServerFriend::getlist, [] { QuorServerFriend::GetList(); }, {{"validId", id}, {"userUUID", me}}},
        {QuorServerFriend::addPublicData,
         [] { QuorServerFriend::AddPublicData(R"({"a":1})"); },
         {{"validId", id}, {"userUUID", me}, {"userNickname", nick}, {"data", R"({"a":1})"}}},
        {QuorServerFriend::getRandomPublicData,
         [] { QuorServerFriend::GetRandomPublicData(); },
         {{"validId", id}, {"count", "10"}}},
        {QuorServerFriend::getPublicData,
         [] { QuorServerFriend::GetPublicData(R"(["u-2"])"); },
         {{"validId", id}, {"uuidList", R"(["u-2"])"}}},
        // One id still goes as an array.
        {QuorServerFriend::getPublicData,
         [] { QuorServerFriend::GetPublicData(std::vector<std::string>{"u-3"}); },
         {{"validId", id}, {"uuidList", R"(["u-3"])"}}},
        {QuorServerFriend::requestFriend,
         [] { QuorServerFriend::RequestFriend("u-2"); },
         {{"validId", id}, {"userUUID", me}, {"toUUID", "u-2"}}},
        {QuorServerFriend::getSendList, [] { QuorServerFriend::GetSendList(); }, {{"validId", id}, {"userUUID", me}}},
        {QuorServerFriend::getReceiveList,
         [] { QuorServerFriend::GetReceiveList(); },
         {{"validId", id}, {"userUUID", me}}},
        {QuorServerFriend::removeRequest,
         [me] { QuorServerFriend::RemoveRequest(me, "u-2"); },
         {{"validId", id}, {"fromUUID", me}, {"toUUID", "u-2"}}},
        {QuorServerFriend::acceptRequest,
         [me] { QuorServerFriend::AcceptRequest("u-2", me); },
         {{"validId", id}, {"fromUUID", "u-2"}, {"toUUID", me}}},
        {QuorServerFriend::removeFriend,
         [me] { QuorServerFriend::RemoveFriend("u-2", me); },
         {{"validId", id}, {"fromUUID", "u-2"}, {"toUUID", me}}},
        {QuorServerFriend::checkOnline,
         [] { QuorServerFriend::CheckOnline({"u-2"}); },
         {{"validId", id}, {"uuidList", R"(["u-2"])"}}},
        {QuorServerFriend::findnickname,
         [] { QuorServerFriend::FindByNick("Rex"); },
         {{"validId", id}, {"nickname", "Rex"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // getPublicData has two rows, so the second starts from a count of 1 and must end at 2.
        // Without this count its check could pass on the first row's request.
        const std::size_t before = Sent(c.path).size();
        c.call();
        // Needed before the next row may use the same path, since a busy path takes no second
        // request.
        ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty(); }));
        const auto sent = Sent(c.path);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back(), c.form);
    }
}

TEST_F(QuorServerFriendTest, SecondCallOnABusyPathGetsNoCallbackWhileOneCallCarriesEveryId) {
    SignIn("friend-busy");
    Outcome first;
    Outcome second;
    QuorServerFriend::SendPoint("u-2", first.Success(), first.Fail());
    // The target differs from the first call's and the call is still dropped, so it is the path,
    // not the content, that counts as busy.
    QuorServerFriend::SendPoint("u-3", second.Success(), second.Fail());
    ASSERT_TRUE(StepUntil([&] { return first.Done(); }));
    // The second call's silence can be judged only after some time. These extra frames give a
    // queued or late request the chance to show itself once the path is free again.
    StepAWhile();
    EXPECT_FALSE(second.Done());
    EXPECT_EQ(Sent(QuorServerFriend::sendpoint).size(), 1u);
}

// The profile of one player and of several, as the profile pop-up and the lobby read them.
TEST_F(QuorServerFriendTest, PublicProfilesOfOneIdAndOfAListArriveParsedInOrder) {
    SignIn("profile-two");
    const std::string second = QuorServer::userUUID;
    Friend::UpdateMyPublicData();
    // The first profile has to be stored before the next sign-in replaces the identity it is
    // published under.
    ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
    SignIn("profile-one");
    const std::string first = QuorServer::userUUID;
    // Set before the publish, so the 44 checked below has made the whole trip to the backend and
    // back.
    Data::pbData.newUserInfo.userLevel = 44;
    Friend::UpdateMyPublicData();
    ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));

    // Empty until the callback runs, which tells "no answer yet" from an answer with default
    // values.
    std::optional<PublicUserInfoData> one;
    Friend::GetPublicUserInfoWithGamerInDate(first, [&](PublicUserInfoData data) { one = std::move(data); });
    ASSERT_TRUE(StepUntil([&] { return one.has_value(); }));
    EXPECT_EQ(one->ownerUUID, first);
    EXPECT_EQ(one->level, 44);
    EXPECT_TRUE(one->lastlogintime.has_value());

    std::optional<std::vector<PublicUserInfoData>> many;
    // An unknown id in the middle leaves no gap: three ids give two profiles, and first moves from
    // position 2 in the request to index 1 in the result.
    Friend::GetPublicUserInfoWithGamerInDate(std::vector<std::string>{second, "nobody", first},
                                             [&](std::vector<PublicUserInfoData> list) { many = std::move(list); });
    ASSERT_TRUE(StepUntil([&] { return many.has_value(); }));
    // Stops the test here if the size is wrong, because the index accesses below are unchecked.
    ASSERT_EQ(many->size(), 2u);
    EXPECT_EQ((*many)[0].ownerUUID, second);
    EXPECT_EQ((*many)[1].ownerUUID, first);

    // Nobody's profile: the one-id form passes nothing on.
    bool called = false;
    // This form reports nothing for an unknown id, so the test waits for the request to leave the
    // list and then checks that the callback stayed silent.
    Friend::GetPublicUserInfoWithGamerInDate("nobody", [&](PublicUserInfoData) { called = true; });
    ASSERT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
    EXPECT_FALSE(called);
}
}  // namespace
