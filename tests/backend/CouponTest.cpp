#include "backend/Coupon.h"
#include "tests/backend/DevServerFixture.h"

namespace {
// A signed-in player with the coupon's screens replaced by recorders.
class CouponTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        Coupon::grantItem = [this](const MailItem& item) { granted.push_back(item); };
        Coupon::makeItemObject = [](const MailItem& item) {
            return ItemObjectInfo(item.itemType, 0, 0, item.itemIndex, item.itemCount, false, std::nullopt);
        };
        Coupon::showRewards = [this](const std::vector<ItemObjectInfo>& entries) { shown.push_back(entries); };
        Coupon::refreshGoods = [this] { ++refreshes; };
        Coupon::showMessage = [this](const std::string& message, const std::string& title) {
            messages.push_back(title + ": " + message);
        };
    }

    void TearDown() override {
        Coupon::ResetForTests();
        DevServerFixture::TearDown();
    }

    // Types the code and waits for the redemption to finish.
    void Redeem(const std::string& code) {
        ASSERT_TRUE(Coupon::CheckCoupon(code, {}));
        EXPECT_TRUE(StepUntil([] { return !InFlight(QuorServer::useCoupon); }));
    }

    std::vector<MailItem> granted;
    std::vector<std::vector<ItemObjectInfo>> shown;
    int refreshes = 0;
    std::vector<std::string> messages;
};

TEST_F(CouponTest, OnlyCouponShapedTextIsSentUpperCasedWithoutHyphens) {
    SignIn("coupon-shape");
    struct Case {
        std::string typed;
        std::optional<std::string> sent;
    };
    const Case cases[] = {
        {"1NAB-CDEF-GHIJ-KLMN", "1NABCDEFGHIJKLMN"}, {"1nab-cdef-ghij-klmn", "1NABCDEFGHIJKLMN"},
        {"11ABCDEFGHIJKLMN", "11ABCDEFGHIJKLMN"},    {"n1abcdefghijklmn", "N1ABCDEFGHIJKLMN"},
        {"A1BCDEFGHIJKLMNO", std::nullopt},          {"1NABCDEFGHIJKLM", std::nullopt},
        {"1NABCDEFGHIJKLMNO", std::nullopt},         {"hello everyone!!", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(devserver.Reset());
        int successes = 0;
        EXPECT_EQ(Coupon::CheckCoupon(c.typed, [&successes] { ++successes; }), c.sent.has_value());
        EXPECT_EQ(successes, c.sent ? 1 : 0);
        EXPECT_TRUE(StepUntil([] { return !InFlight(QuorServer::useCoupon); }));
        const auto forms = Sent(QuorServer::useCoupon);
        if (!c.sent) {
            EXPECT_TRUE(forms.empty());
            continue;
        }
        ASSERT_EQ(forms.size(), 1u);
        EXPECT_EQ(forms[0],
                  (QuorServer::Form{
                      {"validId", QuorServer::ValidId()}, {"uuid", QuorServer::userUUID}, {"coupon", *c.sent}}));
    }
}

TEST_F(CouponTest, ACouponGrantsItsItemsOncePerAccount) {
    SignIn("coupon-first");
    Redeem("1NPU-PPYW-ELCO-ME01");
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0].itemType, 0);
    EXPECT_EQ(granted[0].itemCount, 1000);
    EXPECT_EQ(granted[1].itemType, 1);
    EXPECT_EQ(granted[1].itemCount, 100);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].size(), 2u);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(messages.empty());

    Redeem("1npuppywelcome01");
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(messages, (std::vector<std::string>{"Coupon: Already used"}));

    // Another account redeems the same code once too.
    SignIn("coupon-second");
    Redeem("1NPUPPYWELCOME01");
    EXPECT_EQ(granted.size(), 4u);
    Redeem("1NPUPPYWELCOME01");
    EXPECT_EQ(granted.size(), 4u);
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(CouponTest, RefusalsAndOtherRepliesGrantNothing) {
    SignIn("coupon-refused");
    struct Case {
        std::string code;
        std::optional<std::string> reply;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"1NPUPPYEXPIRED01", std::nullopt, {"Coupon: Expired"}},
        {"1NNOSUCHCOUPON00", std::nullopt, {"Coupon: Invalid coupon"}},
        {"1NPUPPYWELCOME01", R"({"result":"ok"})", {}},
        {"1NPUPPYWELCOME01", "[]", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " " + c.reply.value_or(""));
        messages.clear();
        ASSERT_TRUE(c.reply ? devserver.SetReply(QuorServer::useCoupon, *c.reply)
                            : devserver.ClearReply(QuorServer::useCoupon));
        Redeem(c.code);
        EXPECT_EQ(messages, c.messages);
        EXPECT_TRUE(granted.empty());
        EXPECT_TRUE(shown.empty());
    }
}
}  // namespace
