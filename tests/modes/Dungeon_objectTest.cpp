/*
 * Checks the rows of the dungeon tab: their ticket and button texts, the entry by advertisement
 * with its cooldown, the cover of a locked row and the gold title. A test writes tickets and
 * entries into the save, then has the row redraw itself by IntializeObject or by a frame, and
 * reads its labels. Advertisements are answered by ReadyAds, whose Deliver hands over the reward
 * after the click. Cooldowns follow the server clock, which the tests move by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiInput.h"
#include "modes/Dungeon_object.h"
#include "modes/MysteryDungeonInfo.h"
#include "tests/modes/DungeonFixture.h"
#include "tests/support/ReadyAds.h"
#include "ui/Pubilc_popup_panel.h"

namespace {
class Dungeon_objectTest : public DungeonFixture {
protected:
    // Opens the tab if needed. Index 0 is gold, 1 the boss, 2 the mystery run and 3 the mate
    // rescue; at() throws on an index outside the list.
    Dungeon_object& Row(int index) { return *Hub().dungeonObjectList.at(index).Get(); }
    static std::string Look(const Dungeon_object& row) { return row.buttonImage->sprite; }
};

TEST_F(Dungeon_objectTest, RowsShowTicketsAgainstTheCapAndTheEntryByTicketOrAdvertisement) {
    struct Case {
        const char* label;
        bool club;
        int tickets, entries;
        bool removal;
        const char* ticketText;
        const char* buttonText;
        int look;
    };
    // Membership raises the ticket cap from 2 to 3, and tickets above the cap are shown uncut,
    // "(5/2)". The button changes to the advertisement text once no ticket is left, even when no
    // entry is left either; then the look tells the two apart.
    const Case cases[] = {
        {"new save", false, 2, 2, false, "(2/2)", "Enter", Dungeon_object::TicketLook},
        {"club member", true, 2, 2, false, "(2/3)", "Enter", Dungeon_object::TicketLook},
        {"more than the cap", false, 5, 2, false, "(5/2)", "Enter", Dungeon_object::TicketLook},
        {"advertisement entry", false, 0, 2, false, "(0/2)", " AD Enter\n(2/2)", Dungeon_object::AdLook},
        {"nothing left", false, 0, 0, false, "(0/2)", " AD Enter\n(0/2)", Dungeon_object::EmptyLook},
    };
    for (const Case& c : cases) {
        User().isPuppyclub = c.club;
        User().dungeonTicketList = {c.tickets, c.tickets, c.tickets, c.tickets};
        User().adDungeonCountList = {c.entries, c.entries, c.entries, c.entries};
        for (int index = 1; index < 4; ++index) {
            Dungeon_object& row = Row(index);
            row.IntializeObject();
            EXPECT_EQ(Text(row.ticketValueText), c.ticketText) << c.label;
            EXPECT_EQ(Text(row.buttonText), c.buttonText) << c.label;
            EXPECT_EQ(Look(row), row.buttonSpriteList[c.look]) << c.label;
            EXPECT_EQ(row.buttonAdImage->activeSelf(), c.tickets < 1) << c.label;
        }
    }
}

TEST_F(Dungeon_objectTest, AnAdvertisementGrantsATicketThenTheEntryCoolsDownOnTheServerClock) {
    // Only the boss has no ticket, so its click asks for an advertisement instead of opening the
    // entry pop-up.
    User().dungeonTicketList = {2, 0, 2, 2};
    Dungeon_object& boss = Row(1);
    const ReadyAds ads(0);
    boss.OnClickButton();
    ads.Deliver();
    EXPECT_EQ(User().dungeonTicketList[1], 1);
    EXPECT_EQ(User().adDungeonCountList[1], 1);
    EXPECT_EQ(Hub().currentDungeonIndex, 1);
    EXPECT_EQ(Text(boss.buttonText), "Enter") << "the grant opens no pop-up";
    EXPECT_FALSE(BossDungeonInfoPanel::IsOpen());

    // The granted ticket is taken away again, because a row with a ticket shows "Enter" and would
    // hide the cooldown.
    User().dungeonTicketList[1] = 0;
    // Half a second into a cooldown of three minutes 179.5 s remain, which are shown as "2:59".
    // The later 180 s bring the clock to 180.5 s after the grant, past its end.
    server->servertime = server->servertime.AddSeconds(0.5);
    Step();
    EXPECT_EQ(Text(boss.buttonText), "2:59");
    boss.OnClickButton();
    EXPECT_EQ(User().dungeonTicketList[1], 0) << "no grant while the entry cools down";
    server->servertime = server->servertime.AddSeconds(180);
    Step();
    EXPECT_EQ(Text(boss.buttonText), " AD Enter\n(1/2)");
}

TEST_F(Dungeon_objectTest, WithAdvertisementRemovalTheGrantStillSpendsAnEntryAndNoEntryLeftAsksNothing) {
    User().adRemove = 1;
    User().dungeonTicketList = {0, 2, 2, 2};
    Dungeon_object& gold = Row(0);
    const ReadyAds ads(0);
    gold.OnClickButton();
    ads.Deliver();
    gold.IntializeObject();
    EXPECT_EQ(User().dungeonTicketList[0], 1);
    EXPECT_EQ(User().adDungeonCountList[0], 1);
    // Without the ticket the row is back at the advertisement entry, where a cooldown would show a
    // time instead of the count.
    User().dungeonTicketList[0] = 0;
    gold.IntializeObject();
    EXPECT_EQ(Text(gold.buttonText), " AD Enter\n(1/2)") << "no cooldown with removal";

    User().adDungeonCountList[0] = 0;
    gold.OnClickButton();
    EXPECT_EQ(User().dungeonTicketList[0], 0);
    EXPECT_TRUE(root->public_popup_panel->gameObject().activeSelf()) << "the Notice message box";
}

TEST_F(Dungeon_objectTest, ALockedRowIsCoveredAndTheCoverTakesItsTaps) {
    // The fixture unlocks this dungeon, so it is locked again before Row opens the tab.
    UnlockPop::LockForTests(UnlockContentType::Dungeon_Mystery);
    Dungeon_object& mystery = Row(2);
    Step();
    EXPECT_TRUE(mystery.coverImage->activeSelf());
    EXPECT_FALSE(Row(1).coverImage->activeSelf());
    // A finger on either entry button: the cover lies in front of the locked one.
    const auto TapAt = [](const Dungeon_object& row) {
        // The target is asked for before the tap, since the tap may open a pop-up and change what
        // lies at that point.
        const Vector2 centre = row.buttonImage->rectTransform().WorldRect().center();
        const GameObject* target = UiInput::TapTarget(centre);
        UiInput::Tap(centre);
        return target;
    };
    EXPECT_EQ(TapAt(mystery), mystery.coverImage.Get());
    EXPECT_FALSE(MysteryDungeonInfo::Get()->gameObject().activeSelf());
    // The open row is tapped last, because its tap opens a pop-up.
    EXPECT_EQ(TapAt(Row(1)), &Row(1).buttonImage->gameObject());
    EXPECT_TRUE(BossDungeonInfoPanel::IsOpen());
}

TEST_F(Dungeon_objectTest, TheGoldTitleGainsTheHighestLevelOnce) {
    User().goldDungeonMaxLevel = 4;
    Dungeon_object& gold = Row(0);
    // Run twice on purpose: a title that added the level to its own current text would end in
    // "Lv.4 Lv.4".
    gold.IntializeObject();
    gold.IntializeObject();
    EXPECT_EQ(Text(gold.titleText), "Mine Part-Time Lv.4");
}
}  // namespace
