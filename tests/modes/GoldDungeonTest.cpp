/*
 * Plays the gold dungeon from its entry pop-up to each of its ends, using the level table from the
 * game's content. Tests call Start, deal damage straight to the target and then compare the save
 * with values noted before the end. A kill pays, spends a ticket and opens the next level, while a
 * time-out or an exit leaves gold, tickets and record alone. The sweep pays a level without a run
 * once the best record reaches that level's life.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/ItemWatch.h"
#include "modes/DungeonFailPanel.h"
#include "modes/DungeonRewardPanel.h"
#include "modes/GoldDungeonBattlePanel.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "tests/modes/DungeonFixture.h"

namespace {
// The gold paid by each named source, as the run's summary hears it.
class PaidSources : public ItemWatch {
public:
    // Listens for exactly as long as the object lives: the destructor installs null, so no pointer
    // to a destroyed watcher stays behind. A test creates it just before the payment it wants to
    // hear.
    PaidSources() { ItemWatch::Install(this); }
    ~PaidSources() override { ItemWatch::Install(nullptr); }
    void GoldChanged(int64_t) override {}
    void ItemsLogged(bool, const std::vector<ItemLogData>&) override {}
    // Payments add up by source, so a reward paid twice would show as a doubled sum.
    void GoldPaidBy(const std::string& source, int64_t value) override { paid[source] += value; }
    std::map<std::string, int64_t> paid;
};

// The gold dungeon with the game's own level table.
class GoldDungeonTest : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        LoadSheet("015.GoldDungeon.tsv", GoldDungeonObject::SheetKey);
        GoldDungeonObject::ResetForTests();
        target = manager->goldDungeonObject.Get();
    }
    void Start() {
        Hub();
        entry = GoldDungeonInfoPanel::Get();
        entry->SetVisiblePanel(1);
        entry->OnClickStart();
    }
    GoldDungeonObject* target = nullptr;
    GoldDungeonInfoPanel* entry = nullptr;
};

TEST_F(GoldDungeonTest, HitsShowAShareOfTheLevelAndTheKillPaysItInFull) {
    Start();
    EXPECT_EQ(manager->Mode(), 2);
    EXPECT_EQ(User().dungeonTicketList[0], 2) << "the start spends nothing";
    // Level 1 has 30,000 life and pays 300 experience and 20,000 gold, so a hit of 15,000 shows
    // half: 150 and 10,000.
    target->TakeDamage(15000, -1, false);
    EXPECT_EQ(target->TotalExp, 150);
    EXPECT_EQ(target->TotalGold, 10000);
    GoldDungeonBattlePanel* battle = GoldDungeonBattlePanel::Get();
    EXPECT_EQ(Text(battle->goldText), "10,000");

    // Noted after the first hit. If the kill paid only the share still open, the difference would
    // be 10,000 and not the full 20,000.
    const int64_t goldBefore = User().gold;
    const double expBefore = User().exp;
    PaidSources sources;
    target->TakeDamage(15000, -1, false);
    // The target is already dead, so this hit must not raise the record or pay again.
    target->TakeDamage(5000, -1, false);
    Step();
    EXPECT_EQ(User().gold - goldBefore, 20000);
    EXPECT_EQ(sources.paid, (std::map<std::string, int64_t>{{"DungeonMine", 20000}})) << "named for the summary";
    EXPECT_DOUBLE_EQ(User().exp - expBefore, 300);
    EXPECT_EQ(User().dungeonTicketList[0], 1);
    EXPECT_EQ(User().goldDungeonMaxLevel, 2);
    EXPECT_EQ(User().dungeonBestRecordList[0], 30000.00230000005)
        << "the kill counts the level's life, plus the single-precision 0.0023 widened";
    EXPECT_EQ(DungeonEnds::lines.back(), "dungeon gold clear at level 1: exp 300, gold 20,000, tickets left 1");

    EXPECT_FALSE(battle->exitButton->activeSelf());
    // The banner is still hidden at 2.9 s and shown at 3.1 s. Another 2.7 s reach 5.8 s, enough
    // for the result pop-up that opens 2.6 s after its routine starts.
    StepSeconds(2.9);
    EXPECT_FALSE(hud->dungeonClearPanel->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(hud->dungeonClearPanel->activeSelf()) << "the clear banner 3 s after the kill";
    StepSeconds(2.7);
    EXPECT_EQ(DungeonRewardPanel::Get()->state, PopupState::Show);
}

TEST_F(GoldDungeonTest, ATimeOutPaysNothingAndKeepsTheTicket) {
    Start();
    target->TakeDamage(15000, -1, false);
    const int64_t goldBefore = User().gold;
    // Long enough for the run's time to end with half of the target's life left.
    StepSeconds(30.2);
    EXPECT_TRUE(target->isEnd);
    EXPECT_FALSE(target->isClear);
    EXPECT_EQ(User().gold, goldBefore);
    EXPECT_EQ(User().dungeonTicketList[0], 2);
    EXPECT_EQ(User().goldDungeonMaxLevel, 1);
    // This would kill the target if it still counted; the life staying at 15,000 shows that it is
    // ignored.
    target->TakeDamage(30000, -1, false);
    EXPECT_FLOAT_EQ(target->currentHp, 15000) << "hits after the end change nothing";
    StepSeconds(2.7);
    EXPECT_EQ(DungeonFailPanel::Get()->state, PopupState::Show);
    EXPECT_EQ(Text(GoldDungeonBattlePanel::Get()->timerText), "0.00");
}

TEST_F(GoldDungeonTest, TheExitPaysNothingAndReturnsToTheTab) {
    Start();
    target->TakeDamage(15000, -1, false);
    // The confirmation panel belongs to the root and not to the battle screen, so its own button
    // is invoked to go the way a player goes.
    GoldDungeonBattlePanel::Get()->SetVisibleExitPanel(1);
    ASSERT_TRUE(root->dungeonExitPanel()->activeSelf());
    root->dungeonExitButton()->onClick.Invoke();
    EXPECT_EQ(manager->Mode(), 0);
    EXPECT_EQ(User().dungeonTicketList[0], 2);
    // The 15,000 damage already dealt is not recorded when the run is left.
    EXPECT_DOUBLE_EQ(User().dungeonBestRecordList[0], 0);
    EXPECT_TRUE(Dungeon_panel::Instance()->gameObject().activeSelf());
    EXPECT_EQ(DungeonEnds::lines.back(), "dungeon gold left: nothing paid, tickets left 2");
}

TEST_F(GoldDungeonTest, TheSweepOpensAtABestEqualToTheLifeAndPaysTheLevel) {
    Hub();
    entry = GoldDungeonInfoPanel::Get();
    // One below level 1's life of 30,000, to show that the limit is the full life and that
    // equality is enough.
    User().dungeonBestRecordList[0] = 29999;
    entry->SetVisiblePanel(1);
    entry->OnClickClear();
    EXPECT_EQ(User().dungeonTicketList[0], 2) << "below the life: no sweep";
    User().dungeonBestRecordList[0] = 30000;
    // Shown again so that the entry takes up the changed record.
    entry->SetVisiblePanel(1);
    EXPECT_EQ(entry->clearButton->GetComponent<Image>()->sprite, entry->buttonImageList[0]);
    const int64_t goldBefore = User().gold;
    PaidSources sources;
    entry->OnClickClear();
    EXPECT_EQ(User().gold - goldBefore, 20000);
    EXPECT_EQ(sources.paid, (std::map<std::string, int64_t>{{"DungeonMine", 20000}})) << "named for the summary";
    EXPECT_EQ(User().dungeonTicketList[0], 1);
    EXPECT_EQ(User().goldDungeonMaxLevel, 1) << "a sweep opens no level";
    // The first sweep left one ticket; this one uses it up, and the entry closes itself.
    entry->OnClickClear();
    EXPECT_EQ(entry->state, PopupState::Hide) << "the last ticket closes the entry";
}

TEST_F(GoldDungeonTest, TheHighestLevelStopsAtTheLastRow) {
    const int last = GoldDungeonObject::LevelCount();
    ASSERT_GT(last, 1);
    // Three levels past the table: the life is looked up as for the last row instead of reading
    // beyond it.
    User().goldDungeonMaxLevel = last + 3;
    EXPECT_FLOAT_EQ(GoldDungeonObject::GetTotalHp(last + 3), GoldDungeonObject::GetTotalHp(last));
    User().goldDungeonMaxLevel = last;
    Start();
    // Far more than the target's life, so one hit clears the last level. A clear normally opens
    // the level above, and here the highest level must stay where it is.
    target->TakeDamage(1e12, -1, false);
    Step();
    EXPECT_EQ(User().goldDungeonMaxLevel, last);
}
}  // namespace
