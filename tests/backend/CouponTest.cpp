#include "backend/BackendMailFunc.h"
#include "backend/Coupon.h"
#include "data/Data.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/GameSceneUi.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// A signed-in player in the game scene's UI: the top bar, the reward pop-up and the message box the redemption
// reaches, and the mail grant's stand-in.
class CouponTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        Resources::SetRoot(GAME_CONTENT_DIR);
        GameSceneUi::Build();
        Engine::Step(FrameSeconds);
        rewards = Reward_instance_panel::Instance();
        ASSERT_NE(rewards, nullptr);
    }

    void TearDown() override {
        BackendMailFunc::ResetForTests();
        DevServerFixture::TearDown();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
    }

    // Types the code and waits for the redemption to finish.
    void Redeem(const std::string& code) {
        ASSERT_TRUE(Coupon::CheckCoupon(code, {}));
        EXPECT_TRUE(StepUntil([] { return !InFlight(QuorServer::useCoupon); }));
    }

    static const std::vector<MailItem>& granted() { return BackendMailFunc::requestedGrants; }
    bool RewardsShown() const { return rewards->gameObject().activeSelf(); }
    // The message box's title and text; closing it empties both.
    static std::string Message() {
        const Pubilc_popup_panel* box = UIManager::Instance()->public_popup_panel.Get();
        if (!box->gameObject().activeSelf() || box->titleText->text->text.empty()) return "";
        return box->titleText->text->text + ": " + box->infoText->text->text;
    }
    static void CloseMessage() { UIManager::Instance()->public_popup_panel->SetVisiblePanel(0, "", ""); }
    static std::string GoldText() { return Top_panel::Instance()->userGoldValueText->text; }

    Reward_instance_panel* rewards = nullptr;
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
    Data::pbData.newUserInfo.gold = 1234;
    Redeem("1NPU-PPYW-ELCO-ME01");
    ASSERT_EQ(granted().size(), 2u);
    EXPECT_EQ(granted()[0].itemType, 0);
    EXPECT_EQ(granted()[0].itemCount, 1000);
    EXPECT_EQ(granted()[1].itemType, 1);
    EXPECT_EQ(granted()[1].itemCount, 100);
    EXPECT_TRUE(RewardsShown());
    EXPECT_EQ(GoldText(), "1,234") << "the top bar reads the save again";
    EXPECT_EQ(Message(), "");

    rewards->SetVisiblePanel(0);
    Redeem("1npuppywelcome01");
    EXPECT_EQ(granted().size(), 2u);
    EXPECT_FALSE(RewardsShown());
    EXPECT_EQ(Message(), "Coupon: Already used");
    CloseMessage();

    // Another account redeems the same code once too.
    SignIn("coupon-second");
    Redeem("1NPUPPYWELCOME01");
    EXPECT_EQ(granted().size(), 4u);
    Redeem("1NPUPPYWELCOME01");
    EXPECT_EQ(granted().size(), 4u);
    EXPECT_EQ(Message(), "Coupon: Already used");
}

TEST_F(CouponTest, RefusalsAndOtherRepliesGrantNothing) {
    SignIn("coupon-refused");
    struct Case {
        std::string code;
        std::optional<std::string> reply;
        std::string message;
    };
    const Case cases[] = {
        {"1NPUPPYEXPIRED01", std::nullopt, "Coupon: Expired"},
        {"1NNOSUCHCOUPON00", std::nullopt, "Coupon: Invalid coupon"},
        {"1NPUPPYWELCOME01", R"({"result":"ok"})", ""},
        {"1NPUPPYWELCOME01", "[]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " " + c.reply.value_or(""));
        CloseMessage();
        ASSERT_TRUE(c.reply ? devserver.SetReply(QuorServer::useCoupon, *c.reply)
                            : devserver.ClearReply(QuorServer::useCoupon));
        Redeem(c.code);
        EXPECT_EQ(Message(), c.message);
        EXPECT_TRUE(granted().empty());
        EXPECT_FALSE(RewardsShown());
    }
}
}  // namespace
