/*
 * Runs the reset pop-up with its two kinds of reset and checks what each does to the player
 * record. The caller first passes the kind and the price, which also shows the pop-up; the button
 * then carries out the reset or refuses it, and closes in either case. Diamonds, points and stat
 * levels are read back from the shared data.
 */
#include <string>

#include "backend/MessageBoxes.h"
#include "data/Data.h"
#include "social/ProfilePanel.h"
#include "social/ResetPopup.h"
#include "tests/ui/HudFixture.h"
#include "ui/Pubilc_popup_panel.h"

namespace {
class ResetPopupTest : public HudFixture {
protected:
    void TearDown() override {
        // Clears the panel's counters as well, so the exact view count checked below starts from
        // zero.
        ProfilePanel::ResetForTests();
        HudFixture::TearDown();
    }
    NewUserInfo& user() { return Data::pbData.newUserInfo; }
    static bool BoxShown() {
        const Pubilc_popup_panel* box = MessageBoxes::Game();
        return box && box->gameObject().activeSelf();
    }
};

TEST_F(ResetPopupTest, TheStatResetGivesEveryPointBackForItsPriceOrRefusesWhenShort) {
    struct Case {
        int64_t diamonds;
        bool resets;
    };
    // Above the price, exactly at it, and one below: a balance equal to the price is enough.
    for (const Case c : {Case{6000, true}, Case{5000, true}, Case{4999, false}}) {
        SCOPED_TRACE(c.diamonds);
        user().userLevel = 30;
        user().userStatPoint = 0;
        // The five levels add up to 30, the same as the player's level, so the 30 points given
        // back agree with both.
        user().userStatAttackDamage = 10;
        user().userStatCriticalDamage = 5;
        user().userStatLife = 10;
        user().userStatCooldown = 3;
        user().userStatMoveSpeed = 2;
        user().paidDiamond = 0;
        user().diamond = c.diamonds;
        MessageBoxes::Game()->gameObject().SetActive(false);
        ResetPopup* pop = ResetPopup::inst();
        ASSERT_NE(pop, nullptr);
        pop->InitializeData(ResetType::UpgradeReset, 5000);
        EXPECT_EQ(pop->priceText->text->text, "5000");
        EXPECT_EQ(pop->state, PopupState::Show);

        pop->_OnClickResetButton();
        EXPECT_EQ(pop->state, PopupState::Hide);
        // The message box appears only on a refusal. It was hidden at the start of the round, so
        // one left over from before cannot count.
        EXPECT_EQ(BoxShown(), !c.resets);
        if (!c.resets) {
            EXPECT_EQ(MessageBoxes::Game()->infoText->text->text, "Need more 5000 meat");
        }
        EXPECT_EQ(user().userStatPoint, c.resets ? 30 : 0);
        const int levels = user().userStatAttackDamage + user().userStatCriticalDamage + user().userStatLife +
                           user().userStatCooldown + user().userStatMoveSpeed;
        EXPECT_EQ(levels, c.resets ? 0 : 30);
        // 6000 leaves 1000 and 5000 leaves 0, while the refused 4999 stays whole.
        EXPECT_EQ(user().Diamond(), c.resets ? c.diamonds - 5000 : c.diamonds);
    }
    // Counted over the whole loop: each of the two successful resets shows the stat view once, the
    // refusal does not.
    EXPECT_EQ(ProfilePanel::statViews, 2);
}

TEST_F(ResetPopupTest, TheNameResetChangesNothing) {
    // Enough for the price passed below, so an unchanged record cannot be put down to a lack of
    // diamonds.
    user().diamond = 9000;
    user().userStatPoint = 2;
    user().userStatLife = 4;
    ResetPopup* pop = ResetPopup::inst();
    pop->InitializeData(ResetType::NameReset, 5000);
    pop->_OnClickResetButton();
    EXPECT_EQ(pop->state, PopupState::Hide);
    EXPECT_EQ(user().Diamond(), 9000);
    EXPECT_EQ(user().userStatPoint, 2);
    EXPECT_EQ(user().userStatLife, 4);
}
}  // namespace
