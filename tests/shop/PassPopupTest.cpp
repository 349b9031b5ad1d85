/*
 * Drives the pass pop-up the way a player does, from the HUD button through tabs, purchase and
 * claims, and reads back its markers, gauges and texts. Progress lives in the save and the quest
 * rows in a static table, so the tests write both directly and let opening the pop-up or pressing
 * a tab redraw from them. The refresh and alarm actions are static as well, and the fixture clears
 * them before and after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Store.h"
#include "guide/UnlockPop.h"
#include "shop/IAPButton.h"
#include "shop/IAPFunctions.h"
#include "shop/PassPopup.h"
#include "shop/PassQuestFunction.h"
#include "tests/ui/GameUiFixture.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/Game_panel.h"

namespace {
using Q = PassQuestFunction::PassQuestType;

// The HUD and a pass table of 30 steps per pass: kills on pass 0, stages (goals 20, 30, 40 ...) on pass 1.
class PassPopupTest : public GameUiFixture {
protected:
    // Statics outlive a test, so they are reset here too and the test does not rely on what ran
    // before it in the same process.
    void SetUp() override {
        GameUiFixture::SetUp();
        PassQuestFunction::ResetForTests();
        IAPFunctions::ResetForTests();
        PassPopup::RefreshAction = nullptr;
        PassPopup::CheckAlarmAction = nullptr;
        for (int step = 1; step <= PassQuestFunction::StepCount; ++step) {
            std::string number = std::to_string(step);
            // Pads the number to the six digits of the row keys: step 7 becomes 000007 and its key
            // PASQ000007.
            number.insert(0, 6 - number.size(), '0');
            // The prefix picks the pass. The premium reward stands before the free one: type 1
            // with 10, then type 0 with 100.
            PassQuestFunction::info["PASQ" + number] = {
                "PASQ" + number, Q::MONSTER, 10 * step, "Defeat {0} monsters", 1, 10, 0, 100};
            PassQuestFunction::info["PAST" + number] = {
                "PAST" + number, Q::STAGE, 10 + 10 * step, "Reach STAGE {0}-10", 1, 20, 0, 200};
        }
        hud = GameObject::Instantiate(Game_panel::Template, &CanvasRef_Sort_5::inst()->gameObject())
                  .GetComponent<Game_panel>();
    }
    void TearDown() override {
        PassPopup::RefreshAction = nullptr;
        PassPopup::CheckAlarmAction = nullptr;
        PassQuestFunction::ResetForTests();
        IAPFunctions::ResetForTests();
        GameUiFixture::TearDown();
    }

    PassPopup& Open() {
        hud->passButton->onClick.Invoke();
        PassPopup* pop = PassPopup::inst();
        EXPECT_NE(pop, nullptr);
        EXPECT_EQ(pop->state, PopupState::Show);
        return *pop;
    }
    // The member pointer selects which marker is counted. Only the marker's own flag is read, so
    // rows inside a hidden pass body count as well.
    static int Shown(const std::vector<ObjectRef<PassList>>& rows, ObjectRef<GameObject> PassList::*mark) {
        int count = 0;
        for (const ObjectRef<PassList>& row : rows) count += ((*row).*mark)->activeSelf() ? 1 : 0;
        return count;
    }
    static PassQuestSaveData& Pass(int index) { return Data::pbData.newUserInfo.passSaveList[index]; }

    Game_panel* hud = nullptr;
};

TEST_F(PassPopupTest, PremiumBoughtAfterTwelveStepsOffersTwelvePremiumRewards) {
    // nowStep is the step in progress, so 13 means that 12 are done.
    Pass(0).nowStep = 13;
    PassPopup& pop = Open();
    EXPECT_EQ(pop.stepText->text, "13");
    EXPECT_EQ(Shown(pop.stepListFree, &PassList::pendingGo), 12);
    EXPECT_EQ(Shown(pop.stepListPremium, &PassList::lockGo), 30);
    EXPECT_TRUE(pop.premiumPanelList[0]->activeSelf());
    EXPECT_FALSE(pop.premiumPanelList[1]->activeSelf()) << "only the shown pass's offer";

    pop._OnClickBuyPremium(0);
    EXPECT_FALSE(Pass(0).isPremium) << "the press only stores the purchase's grant";
    ASSERT_TRUE(IAPFunctions::OnBuySuccessProccess);
    // Running the stored callback plays the part of the store's success. The open pop-up must
    // redraw by itself, as nothing reopens it before the next checks.
    IAPFunctions::OnBuySuccessProccess();
    EXPECT_TRUE(Pass(0).isPremium);
    EXPECT_EQ(Shown(pop.stepListPremium, &PassList::pendingGo), 12);
    EXPECT_FALSE(pop.premiumPanelList[0]->activeSelf());
}

TEST_F(PassPopupTest, ThePremiumButtonSellsItsPassAtTheStoresPrice) {
    // Set before the pop-up opens, so the price is known when the label is written.
    ASSERT_TRUE(Store::SetCatalogForTests(
        R"({"products":[{"id":"pass.0","priceText":"$4.99","price":"4.99","currency":"USD"}]})"));
    PassPopup& pop = Open();
    EXPECT_EQ(pop.premiumCostTxtList[0]->text, "$4.99");
    const IAPButton* store = pop.iapButtonList[0]->gameObject().GetComponent<IAPButton>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->productId, "pass.0");
    // The catalog is static and would otherwise carry its price into later tests.
    Store::ResetForTests();
}

TEST_F(PassPopupTest, MarkersShowTheStepTheirTextAndTheirGauge) {
    Pass(1).nowStep = 6;
    PassPopup& pop = Open();
    pop._OnClickTap(1);
    EXPECT_TRUE(pop.passBodyList[1]->activeSelf());
    EXPECT_FALSE(pop.passBodyList[0]->activeSelf());
    EXPECT_EQ(pop.stepText->text, "6");
    for (int j = 0; j < 30; ++j) {
        // The list counts from 0 and steps from 1, so with step 6 current the icons 0 to 5 use the
        // lit sprite; the current step is lit too.
        const PassStepIcon& icon = *pop.stageStepIconList[j]->stepIcon;
        EXPECT_EQ(icon.image->sprite, j + 1 <= 6 ? icon.onSpirte : icon.offSprite) << j + 1;
    }
    EXPECT_EQ(pop.stageStepIconList[2]->desTxt->text, "Reach STAGE 3-10") << "goal 40 shows 40 / 10 - 1";
    // Step 6 is lit but still in progress, which leaves steps 1 to 5 to claim.
    EXPECT_EQ(Shown(pop.stageStepListFree, &PassList::pendingGo), 5);

    Pass(0).nowStep = 30;
    // Progress is kept per step at index step - 1. Slot 28 is step 29 with 290 of 290, slot 29 is
    // step 30 with 150 of 300, which gives the half-filled gauge.
    Pass(0).progress.assign(30, 0);
    Pass(0).progress[28] = 290;
    Pass(0).progress[29] = 150;
    // The save was changed behind the open pop-up; pressing the tab draws the new values.
    pop._OnClickTap(0);
    EXPECT_FLOAT_EQ(pop.stepIconList[29]->gauge->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(pop.stepIconList[28]->gauge->fillAmount(), 1.0f);
    EXPECT_EQ(pop.stepIconList[0]->desTxt->text, "Defeat 10 monsters");
}

TEST_F(PassPopupTest, ClaimsPayAndTheClaimAllSaysWhenThereIsNothing) {
    // Steps 1 and 2 can be claimed at 100 each. The single claim takes the first, so claiming all
    // adds only the second and the total stays at 200.
    Pass(0).nowStep = 3;
    PassPopup& pop = Open();
    const int64_t gold = Data::pbData.newUserInfo.gold;
    pop.stepListFree[0]->_OnClick();
    EXPECT_EQ(Data::pbData.newUserInfo.gold, gold + 100);
    EXPECT_TRUE(pop.stepListFree[0]->completeGo->activeSelf()) << "redrawn after the claim";
    pop.stepListFree[0]->_OnClick();
    EXPECT_EQ(Data::pbData.newUserInfo.gold, gold + 100) << "claimed once";
    pop.OnClickReceiveAll();
    EXPECT_EQ(Data::pbData.newUserInfo.gold, gold + 200);
    pop.OnClickReceiveAll();
    EXPECT_EQ(root->simpleNoticeText->text, "here are no rewards to receive.");
}

TEST_F(PassPopupTest, TheGameStartWiresTheAlarmThatFollowsKills) {
    UnlockPop::UnlockForTests(UnlockContentType::Pass);
    PassPopup* pop = PassPopup::inst();
    ASSERT_NE(pop, nullptr);
    pop->InitializeAction();
    // Called twice on purpose: a repeated setup must leave the alarm working.
    pop->InitializeAction();
    ASSERT_TRUE(PassPopup::CheckAlarmAction);
    EXPECT_FALSE(hud->passAlarm->gameObject().activeSelf());
    Pass(0).progress.assign(30, 0);
    // Step 1 wants 10 kills, so the one added below completes it.
    Pass(0).progress[0] = 9;
    PassQuestFunction::AddProgress(Q::MONSTER, 1);
    PassPopup::CheckAlarmAction();
    EXPECT_TRUE(hud->passAlarm->gameObject().activeSelf()) << "the first step is done and unclaimed";
}
}  // namespace
