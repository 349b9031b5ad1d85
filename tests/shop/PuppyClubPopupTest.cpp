/*
 * Tests the club popup in two ways: as the receiver of a completed subscription and as the sender
 * of a member's daily mail. The first test hands the popup a finished purchase, checks that
 * nothing is paid yet, then runs the reward step itself and compares balances from before and
 * after. The second drives the server clock over midnight to trigger the mail, then takes the
 * membership away.
 */
#include <string>

#include "data/DateText.h"
#include "shop/IAPButton.h"
#include "shop/PuppyClubPopup.h"
#include "tests/shop/ShopTabsFixture.h"
#include "ui/PopupRef.h"

namespace {
class PuppyClubPopupTest : public ShopTabsFixture {
protected:
    void SetUp() override {
        ShopTabsFixture::SetUp();
        // This is static and outlives a test, so an entry left for "t-1" could make the welcome
        // look already paid.
        PuppyClubPopup::welcomedTransactions.clear();
        Step();
    }
    PuppyClubPopup& Club() { return *PopupRef::inst()->Get<PuppyClubPopup>("puppyClubPopup"); }
};

TEST_F(PuppyClubPopupTest, TheWelcomePaysOncePerTransactionAndSendsTheDaysMail) {
    PuppyClubPopup& club = Club();
    club.Show(50);
    StoreProduct bought{
        "subscription", "club.g", "$4.99", 4'990'000, "USD", "receipt", "t-1", {}, Store::FailureReason::Unknown};
    const int64_t gold = user().gold;
    // Copied by value, because the reward raises the ticket counts in place.
    const std::vector<int32_t> tickets = user().dungeonTicketList;
    club._OnPurchaseComplete(bought);
    EXPECT_FALSE(IAPFunctions::thisProductData.has_value());
    // The pipeline runs the callback once the purchase was recorded; a second report of it pays nothing.
    EXPECT_EQ(user().gold, gold) << "nothing before the record";
    // Called by hand in place of the pipeline's callback, so the two halves can be checked apart.
    club.GetReward();
    EXPECT_TRUE(user().isPuppyclub);
    EXPECT_EQ(user().gold - gold, PuppyClubPopup::WelcomeBones);
    EXPECT_EQ(user().sp_profile, (std::vector<int32_t>{PuppyClubPopup::ClubProfile}));
    for (std::size_t i = 0; i < tickets.size(); ++i) EXPECT_EQ(user().dungeonTicketList[i], tickets[i] + 1);
    ASSERT_EQ(user().mailDataList.size(), 1u);
    EXPECT_TRUE(user().pc_todayreward);
    Step();
    EXPECT_EQ(club.purchaseButtonText->text, "Purchase completed.");
    EXPECT_FALSE(club.purchaseButton->interactable);
}

TEST_F(PuppyClubPopupTest, AMemberGetsOneMailADayThatExpiresADayLater) {
    user().isPuppyclub = true;
    // With this flag set the direct call must send nothing.
    user().pc_todayreward = true;
    PuppyClubPopup::SendRewardMail();
    EXPECT_TRUE(user().mailDataList.empty()) << "today's mail went already";
    server->servertime = DateTime(2024, 5, 1, 23, 59, 0);
    Step();
    // 23:59:00 plus 61 seconds is 00:00:01 on 2 May, one second past the reset.
    StepSeconds(61);
    ASSERT_EQ(user().mailDataList.size(), 1u) << "the daily reset sends it";
    const MailData& mail = user().mailDataList[0];
    EXPECT_EQ(mail.author, "GM");
    ASSERT_EQ(mail.items.size(), 2u);
    EXPECT_EQ(std::make_pair(mail.items[0].itemType, mail.items[0].itemCount), std::make_pair(1, 1000));
    EXPECT_EQ(std::make_pair(mail.items[1].itemType, mail.items[1].itemCount), std::make_pair(0, 10'000'000));
    const DateTime sent = DateText::Parse(*mail.sentDate);
    EXPECT_EQ(DateText::Parse(*mail.expirationDate), sent.AddDays(1));
    EXPECT_EQ(mail.receivableDate, mail.expirationDate);
    user().isPuppyclub = false;
    // Another day passes with the membership gone, so the count of 1 is still the earlier mail.
    server->servertime = server->servertime.AddDays(1);
    StepSeconds(1);
    EXPECT_EQ(user().mailDataList.size(), 1u) << "no mail for a lapsed member";
}
}  // namespace
