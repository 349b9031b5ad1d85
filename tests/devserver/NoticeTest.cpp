#include "tests/devserver/DevServerTest.h"

namespace {
constexpr const char* OperatorKey = "notice-test-operator-key";

struct NoticeTest : DevServerTest {
    NoticeTest() : DevServerTest({"--operator-key", OperatorKey}) {}
};

TEST_F(NoticeTest, AddedNoticesFollowTheWelcomeNotice) {
    const auto add = [this](const std::string& data, int status = 200) {
        return CallWith({{OperatorHeader, OperatorKey}}, "/api/notice/addNotice",
                        {{"validId", ValidId}, {"data", data}}, status);
    };
    add(R"({"noticeType":2,"title":"v1.1","contents":"new","postingDate":"07/01/2025 00:00:00","imageKey":"",)"
        R"("inDate":null,"isPublic":true})");
    add(R"({"noticeType":3,"title":"t","contents":"c","postingDate":"07/01/2025 00:00:00"})", 400);
    add(R"({"noticeType":1,"contents":"c","postingDate":"07/01/2025 00:00:00"})", 400);
    add(R"({"noticeType":1,"title":"t","contents":"c","postingDate":"07/01/2025 00:00:00","author":5})", 400);
    add("not json", 400);

    const nlohmann::json notices = Call("/api/notice/getNotice", {{"validId", ValidId}});
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0]["title"], "Welcome");
    EXPECT_EQ(notices[1],
              nlohmann::json::parse(R"({"noticeType":2,"title":"v1.1","contents":"new",)"
                                    R"("postingDate":"07/01/2025 00:00:00","imageKey":"","isPublic":true})"));
}
}  // namespace
