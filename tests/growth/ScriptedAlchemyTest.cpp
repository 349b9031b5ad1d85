/*
 * Lets the scripted player run the alchemy screen alone and reads the outcome from the save. The
 * first visit must fill the open slot and leave the locked one empty; after the server clock has
 * moved on, the next visit must collect the reward and send the puppy again.
 */
#include <gtest/gtest.h>

#include "app/ScriptedPlayer.h"
#include "growth/AlchemyPanel.h"
#include "tests/growth/AlchemyFixture.h"
#include "ui/Bottom_panel.h"

namespace {
using ScriptedAlchemyTest = AlchemyFixture;

TEST_F(ScriptedAlchemyTest, TheScriptedPlayerSendsTheFastestFreePuppyAndCollectsWhatIsDone) {
    Own({2, 200, 300});
    Unlock({UnlockContentType::Alchemy1});
    // The bottom button's lock cover looks again when it is shown again.
    GameObject& button = holder->bottom_panel->list_bottom_menu_button[Bottom_panel::AlchemyButton]->gameObject();
    button.SetActive(false);
    button.SetActive(true);
    GameObject::Create("ScriptedPlayer").AddComponent<ScriptedPlayer>();
    // Slot 0 opens at 4-1, slot 1 (4-8) is still locked.
    Step(static_cast<int>(ScriptedPlayer::AlchemyVisitSeconds * 10) + 100);
    // A reference into the save, so the last check sees the new trip; the totals below are copies
    // and keep the values from before collecting.
    const AlchemySlotInfo& slot = user().alchemySlotList[0];
    EXPECT_EQ(slot.puppyIndex, 300) << "the A puppy works 30 % faster";
    EXPECT_DOUBLE_EQ(slot.totalTime, 1260);
    EXPECT_EQ(user().alchemySlotList[1].puppyIndex, -1);
    EXPECT_EQ(AlchemyPanel::Shown(), nullptr) << "back on the upgrades";

    const int64_t gold = user().gold;
    const int32_t digs = user().digCount;
    const int32_t tickets = user().summonTicketList[0];
    // Moves the clock by exactly the slot's total time, so the trip has just ended.
    server->servertime = server->servertime.AddSeconds(1260);
    Step(static_cast<int>(ScriptedPlayer::AlchemyVisitSeconds * 10) + 100);
    EXPECT_EQ(missions->total, 1) << "collected once";
    // The test does not fix which reward comes, so a rise in any one of the three is enough.
    EXPECT_TRUE(user().gold > gold || user().digCount > digs || user().summonTicketList[0] > tickets);
    EXPECT_EQ(slot.puppyIndex, 300) << "and sent again";
}
}  // namespace
