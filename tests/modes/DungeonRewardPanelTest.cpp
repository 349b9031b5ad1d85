/*
 * Checks what a finished dungeon run offers: the reward and fail pop-ups, the look of their
 * buttons, retry and next level, the clear banner and the help pages. The delayed opening is
 * tested by running the routine that InitializePanel returns and stepping game time around the
 * delay. The button tests skip that routine: they set currentDungeonType by hand, call Show and
 * then click. Retry and next need a gold run behind them, which StartGold provides through the
 * entry pop-up.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "modes/DungeonButtonState.h"
#include "modes/DungeonFailPanel.h"
#include "modes/DungeonInfoPanel.h"
#include "modes/DungeonRewardPanel.h"
#include "modes/DungeonRoutes.h"
#include "modes/GoldDungeonBattlePanel.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "tests/modes/DungeonFixture.h"
#include "tests/support/ReadyAds.h"

namespace {
using Type = DungeonRewardPanel::DungeonType;
using ButtonKind = DungeonButtonState::Button;

class DungeonRewardPanelTest : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        LoadSheet("015.GoldDungeon.tsv", GoldDungeonObject::SheetKey);
        // Reset again after the sheet is stored, so nothing read before that is kept.
        GoldDungeonObject::ResetForTests();
        reward = DungeonRewardPanel::Get();
        fail = DungeonFailPanel::Get();
    }
    // A gold run started from its entry pop-up, as the tab's row starts it.
    void StartGold() {
        Hub();
        GoldDungeonInfoPanel::Get()->SetVisiblePanel(1);
        GoldDungeonInfoPanel::Get()->OnClickStart();
    }
    DungeonRewardPanel* reward = nullptr;
    DungeonFailPanel* fail = nullptr;
};

// A plain TEST without the scene: the look is worked out from the save alone, so resetting Data is
// enough.
TEST(DungeonButtonState, LooksByButtonDungeonTicketsAndEntries) {
    Data::Reset();
    struct Case {
        ButtonKind button;
        int index, tickets, entries;
        int look;
        bool adIcon;
        const char* count;
    };
    // A ticket goes before an advertisement: with 1 ticket and 2 entries the count shows the
    // ticket and no icon. With no ticket the count shows the entries left, as in "( 1 / 2 )" for
    // one entry, and the icon appears. With neither, the look is 2 and the count is hidden. A
    // count above the cap is shown as it is, "( 3 / 2 )".
    const Case cases[] = {
        {ButtonKind::RewardRetry, 0, 1, 2, 0, false, "( 1 / 2 )"},
        {ButtonKind::RewardNext, 0, 1, 2, 1, false, "( 1 / 2 )"},
        {ButtonKind::RewardRetry, 1, 3, 2, 0, false, "( 3 / 2 )"},
        {ButtonKind::FailRetry, 3, 1, 0, 0, false, "( 1 / 2 )"},
        {ButtonKind::RewardRetry, 0, 0, 2, 0, true, "( 2 / 2 )"},
        {ButtonKind::RewardNext, 0, 0, 2, 1, true, "( 2 / 2 )"},
        {ButtonKind::RewardRetry, 2, 0, 1, 1, true, "( 1 / 2 )"},
        {ButtonKind::FailRetry, 0, 0, 1, 0, true, "( 1 / 2 )"},
        {ButtonKind::FailRetry, 3, 0, 1, 1, true, "( 1 / 2 )"},
        {ButtonKind::RewardNext, 0, 0, 0, 2, false, ""},
        {ButtonKind::FailRetry, 1, 0, 0, 2, false, ""},
    };
    for (const Case& c : cases) {
        NewUserInfo& user = Data::pbData.newUserInfo;
        // The other dungeons get zeros, so reading the wrong index would give the look for nothing
        // left.
        user.dungeonTicketList = {0, 0, 0, 0};
        user.adDungeonCountList = {0, 0, 0, 0};
        user.dungeonTicketList[c.index] = c.tickets;
        user.adDungeonCountList[c.index] = c.entries;
        const DungeonButtonState state = DungeonButtonState::Of(c.button, c.index);
        const std::string label = std::to_string(static_cast<int>(c.button)) + " dungeon " + std::to_string(c.index);
        EXPECT_EQ(state.look, c.look) << label;
        EXPECT_EQ(state.showCount, c.look != 2) << label;
        EXPECT_EQ(state.adIcon, c.adIcon) << label;
        EXPECT_EQ(state.countText, c.count) << label;
    }
}

TEST_F(DungeonRewardPanelTest, TheResultOpensTwoPointSixSecondsOfGameTimeLater) {
    DungeonRoutes::RunOnGameManager(reward->InitializePanel(Type::Boss, 12, 3400, std::vector<ItemObjectInfo>{}, ""));
    // The two steps lie on either side of the delay: at 2.5 s the pop-up is still hidden, at 2.7 s
    // it is open.
    StepSeconds(2.5);
    EXPECT_EQ(reward->state, PopupState::Hide);
    StepSeconds(0.2);
    EXPECT_EQ(reward->state, PopupState::Show);
    EXPECT_EQ(Text(reward->rewardTexts[1]), "3,400");
    EXPECT_TRUE(reward->closeBtn->gameObject().activeSelf());
    EXPECT_FALSE(reward->nextButton->gameObject().activeSelf());
    EXPECT_FALSE(reward->rewardObjects[2]->activeSelf()) << "no drops, no cells";

    DungeonRoutes::RunOnGameManager(fail->InitializePanel(Type::Gold));
    StepSeconds(2.5);
    EXPECT_EQ(fail->state, PopupState::Hide);
    StepSeconds(0.2);
    EXPECT_EQ(fail->state, PopupState::Show);
}

TEST_F(DungeonRewardPanelTest, AMateRescueThatPaidNothingShowsOnlyItsInformationLine) {
    DungeonRoutes::RunOnGameManager(reward->InitializePanel(Type::Buddy, 0, 0, std::vector<ItemObjectInfo>{}, "Sorry"));
    StepSeconds(2.7);
    // Index 3 is the information line; the loop also proves that the other reward lines are
    // hidden.
    for (int line = 0; line < DungeonRewardPanel::Lines; ++line)
        EXPECT_EQ(reward->rewardObjects[line]->activeSelf(), line == 3) << line;
    EXPECT_EQ(Text(reward->infoText), "Sorry");
    EXPECT_FALSE(reward->retryButton->gameObject().activeSelf());
}

TEST_F(DungeonRewardPanelTest, RetryStartsAgainByTicketByAdvertisementOrNotAtAll) {
    // One run is started for real, so the manager is in gold mode and the loop only has to mark
    // that run as finished before each case.
    StartGold();
    EXPECT_EQ(manager->Mode(), 2);
    struct Case {
        const char* label;
        int tickets, entries;
        int ticketsAfter, entriesAfter;
        bool restarted;
    };
    // By advertisement, one entry turns into one ticket: 0 and 2 become 1 and 1, and the restart
    // leaves the ticket unspent. With nothing left both stay at 0, the run stays ended and the
    // pop-up stays open.
    const Case cases[] = {
        {"by ticket", 1, 2, 1, 2, true},
        {"by advertisement", 0, 2, 1, 1, true},
        {"nothing left", 0, 0, 0, 0, false},
    };
    const ReadyAds ads(0);
    for (const Case& c : cases) {
        GoldDungeonObject* target = manager->goldDungeonObject.Get();
        // A restart clears isEnd, so it must be true before the click for the check below to tell
        // a restart from a leftover.
        target->isEnd = target->isResultLoad = true;
        User().dungeonTicketList[0] = c.tickets;
        User().adDungeonCountList[0] = c.entries;
        reward->currentDungeonType = Type::Gold;
        reward->Show(50);
        reward->OnClickReEntry();
        // The granted ticket arrives here and not in the click, so the counts are read only
        // afterwards.
        ads.Deliver();
        EXPECT_EQ(User().dungeonTicketList[0], c.ticketsAfter) << c.label << ": the start spends nothing";
        EXPECT_EQ(User().adDungeonCountList[0], c.entriesAfter) << c.label;
        EXPECT_EQ(!target->isEnd, c.restarted) << c.label;
        EXPECT_EQ(reward->state == PopupState::Hide, c.restarted) << c.label;
        // The case that does not restart leaves the pop-up open, so it is closed before the next
        // one.
        reward->Hide();
    }
    Step();
    EXPECT_FALSE(ADManager::IsAdTerm(ADTYPE::DungeonGoldRetry)) << "retries leave no cooldown";
}

TEST_F(DungeonRewardPanelTest, ARefusedRetryAdvertisementLeadsBackToTheTab) {
    StartGold();
    User().dungeonTicketList[0] = 0;
    // Two entries are still left, so the running term is the only thing that refuses the
    // advertisement.
    ADManager::SetAdTerm(ADTYPE::DungeonGoldRetry, 60);
    reward->currentDungeonType = Type::Gold;
    reward->Show(50);
    reward->OnClickReEntry();
    EXPECT_EQ(reward->state, PopupState::Hide);
    EXPECT_EQ(User().dungeonTicketList[0], 0);
    EXPECT_EQ(User().adDungeonCountList[0], 2) << "no grant";
    EXPECT_EQ(manager->Mode(), 0) << "not stuck in the finished run";
    EXPECT_TRUE(Dungeon_panel::Instance()->gameObject().activeSelf());
    EXPECT_FALSE(ADManager::rewardAction) << "the refused grant is not left for the next advertisement";
}

TEST_F(DungeonRewardPanelTest, NextStartsTheLevelAboveAfterAClearOfTheHighest) {
    User().goldDungeonMaxLevel = 2;
    StartGold();
    GoldDungeonInfoPanel* entry = GoldDungeonInfoPanel::Get();
    // The run just played counts as level 1 while level 2 is already open, so next must start
    // level 2. Its life of 39,000 differs from level 1's 30,000, which shows that the table row
    // changed along with the number.
    entry->CurrentLevel = 1;
    reward->currentDungeonType = Type::Gold;
    reward->Show(50);
    reward->OnClickNextStage();
    EXPECT_EQ(manager->goldDungeonObject->CurrentLevel, 2);
    EXPECT_FLOAT_EQ(manager->goldDungeonObject->totalHp, 39000);
}

TEST_F(DungeonRewardPanelTest, TheClearBannerTakesTheLanguageSkinAndHidesAfterASecond) {
    GameObject& banner = *hud->dungeonClearPanel.Get();
    for (const auto& [language, skin] : {std::pair{41, "T"}, std::pair{10, "E"}}) {
        // The language is stored before the banner is activated, as the skin is checked right
        // after activation with no step between.
        PlayerPrefs::Instance().SetInt(LanguageManager::LanguageKey, language);
        banner.SetActive(true);
        EXPECT_EQ(banner.GetComponent<SkeletonAnimator>()->skin, skin);
        // Still shown at 0.9 s and gone at 1.1 s. The second pass shows that a banner that hid
        // itself can be shown again with a full second.
        StepSeconds(0.9);
        EXPECT_TRUE(banner.activeSelf());
        StepSeconds(0.2);
        EXPECT_FALSE(banner.activeSelf());
    }
}

TEST_F(DungeonRewardPanelTest, HelpPagesWrapAround) {
    DungeonInfoPanel* help = DungeonInfoPanel::Get();
    help->SetDungeonInfoPanel(0, true);
    // One page back from the first lands on the last, index 3, and one page forward from there
    // returns to the first.
    help->OnClickNext(-1);
    EXPECT_EQ(help->currentDungeonType, Type::Buddy);
    EXPECT_EQ(help->infoScreenImage->sprite, "dungeon_help_3");
    help->OnClickNext(1);
    EXPECT_EQ(help->currentDungeonType, Type::Gold);
    EXPECT_EQ(Text(help->infoTitleText), "Mine Part-Time");
}
}  // namespace
