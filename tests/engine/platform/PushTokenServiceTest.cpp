/*
 * Drives the push service through its test hooks: a test chooses the token, the permission or an
 * incoming message, then checks what the callbacks were given. The service keeps its state
 * statically, so the fixture resets it on both sides of a test. Callbacks are expected to have run
 * by the time the call returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/PushTokenService.h"

namespace {
class PushTokenServiceTest : public testing::Test {
protected:
    void SetUp() override { PushTokenService::ResetForTests(); }
    void TearDown() override { PushTokenService::ResetForTests(); }
};

TEST_F(PushTokenServiceTest, FetchGivesTheChosenTokenAndAnnouncesOnlyNewOnes) {
    std::vector<std::string> announced;
    PushTokenService::SetTokenReceivedHandler([&announced](const std::string& token) { announced.push_back(token); });
    struct Step {
        std::optional<std::string> chosen;
        bool deleteFirst;
        std::optional<std::string> fetched;
        std::vector<std::string> announced;
    };
    // The steps share one service and one growing list, so their order matters. Fetching token-1
    // twice announces it once; deleting it in step three makes the same token count as new, which
    // gives the second entry. The failed fetch adds nothing, and token-2 is announced because it
    // differs.
    const Step steps[] = {
        {"token-1", false, "token-1", {"token-1"}},
        {"token-1", false, "token-1", {"token-1"}},
        {"token-1", true, "token-1", {"token-1", "token-1"}},
        {std::nullopt, false, std::nullopt, {"token-1", "token-1"}},
        {"token-2", false, "token-2", {"token-1", "token-1", "token-2"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.chosen.value_or("failing"));
        PushTokenService::SetToken(s.chosen);
        if (s.deleteFirst) PushTokenService::DeleteToken();
        // Starts as a text no step expects, so a callback that never ran is told apart from one
        // that delivered nullopt.
        std::optional<std::string> fetched = "not called";
        PushTokenService::GetToken([&fetched](const std::optional<std::string>& token) { fetched = token; });
        EXPECT_EQ(fetched, s.fetched);
        EXPECT_EQ(announced, s.announced);
    }
}

TEST_F(PushTokenServiceTest, PermissionAndMessagesAreTheTestsToChoose) {
    PushTokenService::SetPermission(PushTokenService::AuthorizationStatus::Denied);
    std::optional<PushTokenService::AuthorizationStatus> answer;
    PushTokenService::RequestPermission([&answer](auto status) { answer = status; });
    EXPECT_EQ(answer, PushTokenService::AuthorizationStatus::Denied);

    std::vector<std::string> received;
    PushTokenService::SetMessageReceivedHandler(
        [&received](const PushTokenService::Message& message) { received.push_back(message.data.at("body")); });
    PushTokenService::DeliverMessage({"backend", {{"body", "hello"}}});
    EXPECT_EQ(received, (std::vector<std::string>{"hello"}));
}
}  // namespace
