#include <string>

#include "tests/backend/AccountFixture.h"

namespace {
class CheckBan : public AccountFixture {};

// Only "False" lets the start go on and only "True" is a ban; any other answer, or none, is a call to try again.
TEST_F(CheckBan, FalseGoesOnTrueIsABanAnythingElseIsRetried) {
    struct Case {
        const char* what;
        std::string reply;
        int status;
        bool passes;
        const char* message;
    };
    const Case cases[] = {
        {"not banned", R"({"result":"False"})", 0, true, nullptr},
        {"banned", R"({"result":"True","banreason":"cheat"})", 0, false, ServerManager::BanMessage},
        {"an unknown verdict", R"({"result":"later"})", 0, false, ServerManager::NetworkMessage},
        {"no verdict", "{}", 0, false, ServerManager::NetworkMessage},
        {"a server error", "", 500, false, ServerManager::NetworkMessage},
    };
    SignIn("kqvx2024351234567");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(devserver.Reset());
        if (!c.reply.empty()) {
            ASSERT_TRUE(devserver.SetReply(QuorServer::checkbanperiod, c.reply));
        }
        if (c.status) {
            ASSERT_TRUE(devserver.SetStatus(QuorServer::checkbanperiod, c.status));
        }
        box->gameObject().SetActive(false);
        int passed = 0;
        manager->CheckBan([&passed] { ++passed; });
        ASSERT_TRUE(StepUntil([&] { return passed > 0 || BoxShown(); }));
        StepAWhile();
        EXPECT_EQ(passed, c.passes ? 1 : 0);
        EXPECT_EQ(BoxShown(), c.message != nullptr);
        if (!c.message) continue;
        EXPECT_EQ(BoxText(), c.message);
        if (c.message == ServerManager::BanMessage) {
            EXPECT_EQ(BoxTitle(), ServerManager::BanTitle);
            continue;
        }
        // The backend answers again: the button asks once more and the start goes on.
        ASSERT_TRUE(devserver.Reset());
        PressBox();
        ASSERT_TRUE(StepUntil([&] { return passed > 0; }));
        EXPECT_EQ(Sent(QuorServer::checkbanperiod).size(), 1u);
    }
}
}  // namespace
