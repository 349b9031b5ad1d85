/*
 * Redeems coupons through the real client against the local backend and checks what reaches the
 * player. A typed code goes from Coupon::CheckCoupon to the server; rewards in the reply end up in
 * Data::pbData, the reward pop-up and the top bar, while a refusal ends up in the message box.
 * Each test signs in first, redeems, steps frames until the request is over and then reads those
 * places. The save and the UI are shared statics, so a test sets or records the balances before it
 * compares them.
 */
#include "backend/BackendMailFunc.h"
#include "backend/Coupon.h"
#include "data/Data.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/GameSceneUi.h"
#include "ui/Item_Object.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/Reward_instance_panel.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// A signed-in player in the game scene's UI: the top bar, the reward pop-up and the message box the redemption
// reaches.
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

    // The layout and the resources are static and outlive the fixture, so they are reset here for
    // the next test to build its scene afresh.
    void TearDown() override {
        DevServerFixture::TearDown();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
    }

    // Types the code and waits for the redemption to finish.
    void Redeem(const std::string& code) {
        // A failed ASSERT leaves only this helper, not the calling test, so the checks after a
        // Redeem still run.
        ASSERT_TRUE(Coupon::CheckCoupon(code, {}));
        // Only the redemption request is awaited. Effects that need a further request or more
        // frames, such as the item log or the pop-up's cells, need their own wait in the test.
        EXPECT_TRUE(StepUntil([] { return !InFlight(QuorServer::useCoupon); }));
    }

    // Gold and free diamonds of the save.
    static std::pair<int64_t, int64_t> Wallet() {
        return {Data::pbData.newUserInfo.gold, Data::pbData.newUserInfo.diamond};
    }
    bool RewardsShown() const { return rewards->gameObject().activeSelf(); }
    // The message box's title and text; closing it empties both.
    static std::string Message() {
        const Pubilc_popup_panel* box = UIManager::Instance()->public_popup_panel.Get();
        // A hidden box and one without a title both read as "", which lets a test expect "" for no
        // message.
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
    // Every text that is sent has 16 characters once its hyphens are gone and starts with 1N, 11
    // or N1. The refused ones miss by one thing each: A1 at the start, 15 characters, 17
    // characters, or 16 characters of plain chat.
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
        // Checked before any frame is stepped: the callback runs inside CheckCoupon and means that
        // the text was taken as a coupon, not that the server granted it.
        EXPECT_EQ(successes, c.sent ? 1 : 0);
        EXPECT_TRUE(StepUntil([] { return !InFlight(QuorServer::useCoupon); }));
        const auto forms = Sent(QuorServer::useCoupon);
        if (!c.sent) {
            EXPECT_TRUE(forms.empty());
            continue;
        }
        ASSERT_EQ(forms.size(), 1u);
        // A form is an ordered list of pairs, so this fixes the order of the fields as well as
        // their values.
        EXPECT_EQ(forms[0],
                  (QuorServer::Form{
                      {"validId", QuorServer::ValidId()}, {"uuid", QuorServer::userUUID}, {"coupon", *c.sent}}));
    }
}

TEST_F(CouponTest, ACouponGrantsItsItemsOncePerAccount) {
    SignIn("coupon-first");
    Data::pbData.newUserInfo.gold = 1234;
    Data::pbData.newUserInfo.diamond = 5;
    Redeem("1NPU-PPYW-ELCO-ME01");
    // 1234 + 1000 = 2234 gold and 5 + 100 = 105 diamonds.
    EXPECT_EQ(Wallet(), (std::pair<int64_t, int64_t>{2234, 105})) << "1,000 bones and 100 diamonds";
    EXPECT_TRUE(RewardsShown());
    EXPECT_EQ(GoldText(), "2,234") << "the top bar reads the save again";
    // The item log is a request of its own that may still be running when the redemption is over.
    ASSERT_TRUE(StepUntil([&] { return !InFlight(QuorServer::getItemLog); }));
    const auto logs = Sent(QuorServer::getItemLog);
    ASSERT_EQ(logs.size(), 1u) << "the bones go unlogged";
    EXPECT_NE(logs[0].at(1).second.find(R"("itemtype":"Meat","route":"Mail")"), std::string::npos);
    EXPECT_EQ(Message(), "");

    // Closed by hand, so that a pop-up seen after the second try could only come from that try.
    rewards->SetVisiblePanel(0);
    // The same code in lower case and without hyphens still counts as used.
    Redeem("1npuppywelcome01");
    EXPECT_EQ(Wallet(), (std::pair<int64_t, int64_t>{2234, 105}));
    EXPECT_FALSE(RewardsShown());
    EXPECT_EQ(Message(), "Coupon: Already used");
    CloseMessage();

    // Another account redeems the same code once too.
    SignIn("coupon-second");
    Redeem("1NPUPPYWELCOME01");
    // Signing in to the second account leaves the balances in memory as they were, so its grant
    // adds to them: 2234 + 1000 and 105 + 100.
    EXPECT_EQ(Wallet(), (std::pair<int64_t, int64_t>{3234, 205}));
    Redeem("1NPUPPYWELCOME01");
    EXPECT_EQ(Wallet(), (std::pair<int64_t, int64_t>{3234, 205}));
    EXPECT_EQ(Message(), "Coupon: Already used");
}

TEST_F(CouponTest, RefusalsAndOtherRepliesGrantNothing) {
    SignIn("coupon-refused");
    const auto wallet = Wallet();
    struct Case {
        std::string code;
        std::optional<std::string> reply;
        std::string message;
    };
    // Without a reply the server judges the code itself. The last two cases use a code it would
    // grant, but replace its answer with an object that is no refusal and with an empty list:
    // neither grants anything or shows a message.
    const Case cases[] = {
        {"1NPUPPYEXPIRED01", std::nullopt, "Coupon: Expired"},
        {"1NNOSUCHCOUPON00", std::nullopt, "Coupon: Invalid coupon"},
        {"1NPUPPYWELCOME01", R"({"result":"ok"})", ""},
        {"1NPUPPYWELCOME01", "[]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " " + c.reply.value_or(""));
        // Drops the previous case's message, which would otherwise be read as this one's.
        CloseMessage();
        // A set reply stays in force until cleared, so each case sets or clears it and the order
        // of the cases does not matter.
        ASSERT_TRUE(c.reply ? devserver.SetReply(QuorServer::useCoupon, *c.reply)
                            : devserver.ClearReply(QuorServer::useCoupon));
        Redeem(c.code);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Wallet(), wallet);
        EXPECT_FALSE(RewardsShown());
    }
}

TEST_F(CouponTest, ARowWithABadCountOrKindIsLeftOutAndTheRestIsGrantedAndSavedAtOnce) {
    // The end of the test reads the save back from disk, so saving has to be on.
    Data::allowSave = true;
    SignIn("coupon-mixed");
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.gold = 1234;
    user.diamond = 5;
    const int32_t bossTickets = user.dungeonTicketList[1];
    const int32_t digs = user.digCount;
    // Refused rows stand before and between the two good ones, so a loop that stopped at the first
    // bad row would lose the diamonds or the tickets. Kind 15 has a valid count and is refused for
    // its kind; kinds 0 and 9 are refused for their counts.
    ASSERT_TRUE(devserver.SetReply(QuorServer::useCoupon, R"([{"itemIndex":0,"itemCount":-5000,"itemType":0},)"
                                                          R"({"itemIndex":0,"itemCount":100,"itemType":1},)"
                                                          R"({"itemIndex":0,"itemCount":3,"itemType":15},)"
                                                          R"({"itemIndex":0,"itemCount":0,"itemType":9},)"
                                                          R"({"itemIndex":1,"itemCount":2,"itemType":13}])"));
    Redeem("1NPUPPYWELCOME01");
    EXPECT_EQ(Wallet(), (std::pair<int64_t, int64_t>{1234, 105})) << "no gold taken";
    EXPECT_EQ(user.dungeonTicketList[1], bossTickets + 2);
    EXPECT_EQ(user.digCount, digs);
    for (const char* refused : {"kind 0 and count -5000", "kind 15 and count 3", "kind 9 and count 0"})
        EXPECT_TRUE(Logged(LogType::Warning, std::string("coupon: a reward of ") + refused + " is not granted"))
            << refused;

    // The cells turn on over several frames. Once the second is there, ten more frames give a
    // wrongly granted third one time to show.
    ASSERT_TRUE(StepUntil([&] { return rewards->itemObjectList[1]->gameObject().activeSelf(); }));
    for (int frame = 0; frame < 10; ++frame) Engine::Step(FrameSeconds);
    std::vector<std::string> shown;
    for (const auto& cell : rewards->itemObjectList)
        if (cell->gameObject().activeSelf()) shown.push_back(cell->stockText->text->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "2"})) << "the diamonds and the tickets, nothing refused";

    // The file's contents are checked through pbDataLocal, apart from the pbData that the grant
    // changed in memory.
    Data::LoadLocal();
    ASSERT_TRUE(Data::pbDataLocal);
    EXPECT_EQ(Data::pbDataLocal->newUserInfo.diamond, 105) << "written without waiting for the next save";
}
}  // namespace
