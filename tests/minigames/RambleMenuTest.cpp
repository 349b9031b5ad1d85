#include "battle/DeadRewardPop.h"
#include "data/Data.h"
#include "engine/json/Json.h"
#include "guide/UnlockLine.h"
#include "minigames/ConcenGamePop.h"
#include "minigames/RambleMenu.h"
#include "social/RankPop.h"
#include "tests/minigames/RambleFixture.h"

namespace {
class RambleMenuTest : public RambleFixture {
protected:
    // The live save itself: a write here is what the menu reads on its next frame.
    NewUserInfo& user() { return Data::pbData.newUserInfo; }
    // Asks for the button's own switch, whatever the state of the panels above it.
    static bool Shown(const ObjectRef<Button>& button) { return button->gameObject().activeSelf(); }
};

TEST_F(RambleMenuTest, LabelsAndButtonsFollowTheTicketsAndTheAdvertisementCounts) {
    user().digCount = 12;
    user().concenGameCount = 2;
    user().recruitGameCount = 0;
    user().drawGameCount = 0;
    // Emptied, so the menu has to create the counts itself.
    user().minigameAdCount.clear();
    RambleMenu& menu = OpenMenu();
    EXPECT_EQ(user().minigameAdCount, (std::vector<int32_t>{2, 2, 2})) << "created holding 2 on the first frame";
    // ticketList and sweeptext go by row, with the walk at 0. playBtn, adBtn, adCountText and
    // minigameAdCount leave the walk out, so their index 1 is the recruit game in row2.
    const char* const labels[] = {"12 / 1", "2 / 1", "0 / 1", "0 / 1"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(menu.ticketList[i]->text, labels[i]);

    // Tickets show the play button whatever advertisement tickets remain; none with none left shows it too.
    user().minigameAdCount = {2, 2, 0};
    ADManager::SetAdTerm(ADTYPE::MiniGameRecruit, 75);
    ADManager::SetAdTerm(ADTYPE::MiniGameSkillSweep, 75);
    Frames(1);
    // Concentration holds 2 tickets and shows play; recruit holds none but has 2 advertisements
    // left and shows the advertisement button; drawing has neither and falls back to play.
    EXPECT_TRUE(Shown(menu.playBtn[0]));
    EXPECT_FALSE(Shown(menu.adBtn[0]));
    EXPECT_FALSE(Shown(menu.playBtn[1]));
    EXPECT_TRUE(Shown(menu.adBtn[1]));
    // While a term runs, its countdown takes the place of the count. A frame below 75 s is cut to
    // 74 whole seconds, hence 1:14.
    EXPECT_EQ(menu.adCountText[1]->text->text, "1:14") << "75 s set, a frame gone";
    EXPECT_TRUE(Shown(menu.playBtn[2]));
    EXPECT_FALSE(Shown(menu.adBtn[2]));
    // The sweep has a term of its own, set above for the drawing game only, so row 1 keeps its
    // plain word.
    EXPECT_EQ(menu.sweeptext[3]->text, "1:14");
    EXPECT_EQ(menu.sweeptext[1]->text, "sweep");

    // A label is written only when its count changes.
    menu.ticketList[0]->text = "kept";
    Frames(1);
    EXPECT_EQ(menu.ticketList[0]->text, "kept");
    user().digCount = 11;
    Frames(1);
    EXPECT_EQ(menu.ticketList[0]->text, "11 / 1");

    // With the terms gone the button's label returns from the countdown to the count.
    ADManager::ResetForTests();
    user().drawGameCount = 0;
    user().minigameAdCount = {2, 2, 2};
    Frames(1);
    EXPECT_EQ(menu.adCountText[2]->text->text, "2 / 2");
}

TEST_F(RambleMenuTest, PlayAndSweepRefuseInTheirOrder) {
    struct Case {
        const char* what;
        const char* button;
        int mode;
        bool locked;
        int tickets;
        int high;
        const char* notice;
    };
    // The sweep rows pile up obstacles, and the notice tells which check comes first: record, then
    // lock, then mode, then ticket. The walk's sweep has no record to ask for and checks its digs
    // before lock and mode. The play rows set one obstacle each.
    const Case cases[] = {
        {"play, locked", "row1/playButton", 0, true, 1, 10, "This content opens after STAGE 4 - 6"},
        {"play in a dungeon", "row1/playButton", 2, false, 1, 10, "Currently unavailable."},
        {"play without a ticket", "row1/playButton", 0, false, 0, 10, "You don't have Ticket."},
        {"sweep without a record", "row1/sweepButton", 2, true, 0, 0, "You have no previous record."},
        {"sweep, locked", "row1/sweepButton", 2, true, 0, 10, "This content opens after STAGE 4 - 6"},
        {"sweep in a dungeon", "row1/sweepButton", 2, false, 0, 10, "Currently unavailable."},
        {"sweep without a ticket", "row1/sweepButton", 0, false, 0, 10, "You don't have Ticket."},
        {"walk sweep without digs", "row0/sweepButton", 2, true, 0, 0, "You don't have Ticket."},
    };
    // The stage in the notice comes from this row: 4 and 6 read as "STAGE 4 - 6".
    UnlockData::SetRowForTests(UnlockContentType::ConcenGame, 4, 6);
    OpenMenu();
    // With no advertisements left the play button stays visible at 0 tickets, so the tap can reach
    // it and be refused.
    user().minigameAdCount = {0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both branches set both contents, since a lock left by the case before would otherwise
        // carry over.
        if (c.locked) {
            UnlockData::SetRowForTests(UnlockContentType::ConcenGame, 4, 6);
            UnlockData::SetRowForTests(UnlockContentType::Ramble, 3, 3);
        } else {
            UnlockPop::UnlockForTests(UnlockContentType::ConcenGame);
            UnlockPop::UnlockForTests(UnlockContentType::Ramble);
        }
        user().concenGameCount = c.tickets;
        user().concenHigh = c.high;
        // The walk is paid in digs, so the same number serves both kinds of row.
        user().digCount = c.tickets;
        game->currentGameMode = static_cast<GameManager::GAMEMODE>(c.mode);
        // Lets the menu bring its buttons in line with the new counts before the tap.
        Frames(1);
        ASSERT_TRUE(Tap(c.button));
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(ADManager::shown, 0) << "no advertisement asked for";
        EXPECT_FALSE(Panel("concengame")->activeSelf());
        // Hidden again, or the next case could pass on this one's notice.
        root->simpleNoticeImage->SetActive(false);
    }
}

TEST_F(RambleMenuTest, AGameOpensInItsModeAndItsExitReturnsToTheMenuSpendingNothing) {
    struct Case {
        const char* button;
        const char* panel;
        int mode;
        bool moves;
    };
    const Case cases[] = {
        {"row0/playButton", "walkPanel", 7, true},
        {"row1/playButton", "concengame", 8, true},
        {"row2/playButton", "recruitGame", 9, true},
        {"row3/playButton", "drawingGame", 10, false},
    };
    user().digCount = 5;
    user().concenGameCount = user().recruitGameCount = user().drawGameCount = 1;
    // Panels that move are parked under this rect while hidden; the drawing panel stays under the
    // middle parent.
    GameObject* hidden = &PopupRef::inst()->hideRect->gameObject();
    GameObject* middle = holder->middleParent.Get();
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        ASSERT_TRUE(Tap(c.button));
        GameObject* panel = Panel(c.panel);
        EXPECT_TRUE(panel->activeInHierarchy());
        EXPECT_EQ(panel->parent(), middle);
        EXPECT_EQ(Mode(), c.mode);
        EXPECT_EQ(root->active_bottom_panel.Get(), panel);
        EXPECT_FALSE(holder->dungeon_panel()->activeSelf());
        // The game is now the active bottom panel, yet the dungeon tab's button stays lit.
        EXPECT_EQ(root->bottom_panel()->active_bottom_menu, 4);
        Frames(3);
        panel->GetComponent<MinigamePanel>()->_OnClickExitButton();
        ExpectOnRambleView();
        EXPECT_FALSE(panel->activeSelf());
        // Hiding only marks the move; the parent changes on the following frame, so both states
        // are checked in turn.
        EXPECT_EQ(panel->GetComponent<MinigamePanel>()->ismoving(), c.moves);
        Frames(1);
        EXPECT_EQ(panel->parent(), c.moves ? hidden : middle) << "moved a frame after it hid";
    }
    EXPECT_EQ(user().digCount, 5);
    EXPECT_EQ(user().concenGameCount + user().recruitGameCount + user().drawGameCount, 3) << "exit spends nothing";

    // Shown again, a moved panel comes back under the middle parent.
    ASSERT_TRUE(Tap("row1/playButton"));
    EXPECT_EQ(Panel("concengame")->parent(), middle);
    // One set-up from the loop and one from this tap: each opening sets the game up anew.
    EXPECT_EQ(Panel("concengame")->GetComponent<ConcenStandIn>()->setups, 2);
}

TEST_F(RambleMenuTest, AnAdvertisementTicketIsGrantedLoggedAndOpensTheGame) {
    // No ticket but advertisements left, the one state in which the row offers its advertisement
    // button.
    user().recruitGameCount = 0;
    user().minigameAdCount = {2, 2, 2};
    RambleMenu& menu = OpenMenu();
    Frames(1);
    ASSERT_TRUE(Shown(menu.adBtn[1]));
    ASSERT_TRUE(Tap("row2/adButton"));
    ads->Deliver();
    Frames(1);
    // Opening the game leaves the granted ticket in hand; only the recruit entry of the
    // advertisement counts went down.
    EXPECT_EQ(user().recruitGameCount, 1);
    EXPECT_EQ(user().minigameAdCount, (std::vector<int32_t>{2, 1, 2}));
    EXPECT_TRUE(Panel("recruitGame")->activeInHierarchy());
    EXPECT_EQ(Mode(), 9);
    EXPECT_TRUE(ADManager::IsAdTerm(ADTYPE::MiniGameRecruit));
    EXPECT_EQ(ADManager::GetAdTerm(ADTYPE::MiniGameRecruit), 179);
    // Delivered also steps a few frames more, so a second log for the same grant would show up
    // here.
    EXPECT_EQ(Delivered(QuorServer::getItemLog, 1), (std::vector<Record>{{"RecruitTicket", 1, "ADReward"}}));
}

TEST_F(RambleMenuTest, ASweepSpendsOneTicketPaysTheHighScoreAndItsConfirmStaysOnTheMenu) {
    // Two tickets, so that spending one is told apart from emptying the count.
    user().concenGameCount = 2;
    user().concenHigh = 35;
    OpenMenu();
    ASSERT_TRUE(Tap("row1/sweepButton"));
    ads->Deliver();
    Frames(1);
    ConcenGamePop* pop = ConcenGamePop::Get();
    EXPECT_TRUE(pop->gameObject().activeInHierarchy());
    EXPECT_EQ(user().concenGameCount, 1);
    EXPECT_EQ(user().summonTicketList[2], 5);
    EXPECT_TRUE(ADManager::IsAdTerm(ADTYPE::MiniGameConcenSweep));
    ASSERT_TRUE(UiInput::TapButton("concenGamePop/panel/confirmButton"));
    EXPECT_FALSE(pop->gameObject().activeInHierarchy());
    // No game panel was opened by the sweep, so the result closes onto the menu that was there all
    // along.
    ExpectOnRambleView();
}

TEST_F(RambleMenuTest, AResultConfirmClosesTheGameAndTheShopEndsOnTheSummonMenu) {
    user().concenGameCount = 1;
    OpenMenu();
    for (const char* button : {"confirmButton", "shopButton"}) {
        SCOPED_TRACE(button);
        // Filled again on each pass, so that play is not refused for want of a ticket.
        user().concenGameCount = 1;
        // Both ways out close the game, so the second pass has to open it again.
        if (!Panel("concengame")->activeInHierarchy()) {
            ASSERT_TRUE(Tap("row1/playButton"));
        }
        ASSERT_EQ(Mode(), 8);
        // Puts the result up at once, over a game that has not been played.
        ConcenGamePop::Get()->SetScore(2, 20);
        ASSERT_TRUE(UiInput::TapButton(std::string("concenGamePop/panel/") + button));
        EXPECT_FALSE(Panel("concengame")->activeSelf());
        EXPECT_EQ(Mode(), 0);
        if (std::string(button) == "confirmButton") {
            ExpectOnRambleView();
            continue;
        }
        // The shop button closes the game just as confirm does, but then the shop takes the
        // dungeon tab's place as bottom panel.
        EXPECT_EQ(root->active_bottom_panel.Get(), holder->new_shop_Panel());
        EXPECT_TRUE(holder->new_shop_Panel()->activeInHierarchy());
        EXPECT_EQ(New_shop_panel::Instance()->current_menu_index, 0);
    }
}

TEST_F(RambleMenuTest, AWalkSweepDigsByItselfForTheDigsHeld) {
    user().digCount = 12;
    RambleMenu& menu = OpenMenu();
    // A leftover from an earlier sweep: the new one has to replace it with the 12 digs held, not
    // add up to 15.
    menu.autoCount_TH = 3;
    ASSERT_TRUE(Tap("row0/sweepButton"));
    ads->Deliver();
    Frames(1);
    EXPECT_EQ(menu.autoCount_TH, 12);
    EXPECT_TRUE(Panel("walkPanel")->activeInHierarchy());
    EXPECT_EQ(Mode(), 7);
    EXPECT_TRUE(ADManager::IsAdTerm(ADTYPE::MiniGameTreasureSweep));
}

TEST_F(RambleMenuTest, TheBottomRambleButtonRefusesInADungeonAndClosesTheWalk) {
    user().digCount = 3;
    RambleMenu& menu = OpenMenu();
    ASSERT_TRUE(Tap("row0/playButton"));
    ASSERT_EQ(Mode(), 7);
    ASSERT_TRUE(UiInput::TapButton("bottom_panel/rambleButton"));
    ExpectOnRambleView();
    EXPECT_FALSE(Panel("walkPanel")->activeSelf());

    // From the dungeon list too the button ends on the mini-game view.
    Hub()._OnClickTopBtn(0);
    ASSERT_TRUE(UiInput::TapButton("bottom_panel/rambleButton"));
    ExpectOnRambleView();

    game->currentGameMode = GameManager::GAMEMODE::GOLDMODE;
    // Closed first, so that a refused call can be seen to leave the tab shut.
    UIManager::Instance()->CloseBottomPanel();
    menu.BottomRambleButton();
    EXPECT_EQ(Notice(), "Currently unavailable.");
    EXPECT_FALSE(holder->dungeon_panel()->activeSelf());
}

TEST_F(RambleMenuTest, TheRankingOpensOnEachGameBoardAndOnlyMarksItSeen) {
    OpenMenu();
    // Opening the ranking marks it seen; nothing else in the save changes.
    Data::pbData.newUserInfo.rankCheck = true;
    // Comparing the whole save as text catches a change in any field it writes out, not just in
    // those expected.
    const std::string before = ToJson(Data::pbData);
    // The walk in row0 is left out. Rows 1 to 3 open boards 3 to 5, the row plus 2.
    for (int row = 1; row <= 3; ++row) {
        ASSERT_TRUE(Tap("row" + std::to_string(row) + "/rankButton"));
        EXPECT_EQ(RankPop::lastSetupType, row + 2);
        EXPECT_EQ(RankPop::thisType, row + 2);
    }
    EXPECT_EQ(RankPop::setups, 3);
    EXPECT_EQ(ToJson(Data::pbData), before);
}
TEST_F(RambleMenuTest, EachMiniGameUnlockLineOpensTheMiniGameView) {
    for (UnlockContentType type : {UnlockContentType::Ramble, UnlockContentType::ConcenGame,
                                   UnlockContentType::RecruitGame, UnlockContentType::SkillGame}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Starts with the tab closed, so the line has to open it as well as choose the view.
        UIManager::Instance()->CloseBottomPanel();
        UnlockLine& line = *GameObject::Instantiate(UnlockLine::Template).GetComponent<UnlockLine>();
        UnlockData row;
        row.type = type;
        line.Setup(row);
        line.OnClickUnlockNotice();
        ExpectOnRambleView();
        // Already on the dungeon list, the line still switches the view.
        Hub()._OnClickTopBtn(0);
        UnlockLine& again = *GameObject::Instantiate(UnlockLine::Template).GetComponent<UnlockLine>();
        again.Setup(row);
        again.OnClickUnlockNotice();
        ExpectOnRambleView();
    }
}

TEST_F(RambleMenuTest, TheAfterDefeatOfferOpensItsGameThroughTheMenuWithOneTicketMore) {
    struct Case {
        int turn;
        const char* panel;
        int mode;
    };
    for (const Case& c : {Case{0, "concengame", 8}, Case{1, "recruitGame", 9}, Case{2, "drawingGame", 10}}) {
        SCOPED_TRACE(c.panel);
        UIManager::Instance()->CloseBottomPanel();
        // All at 0, so a sum of 1 means exactly one ticket was granted; the panel checked next
        // tells for which game.
        user().concenGameCount = user().recruitGameCount = user().drawGameCount = 0;
        // The count decides whose turn it is, and the button pressed below is the one for that
        // same game.
        user().deadRewardCount = c.turn;
        auto* offer = PopupRef::inst()->Get<DeadRewardPop>("deadRewardPop");
        offer->Show(50);
        offer->_OnClickGame(c.turn);
        EXPECT_EQ(user().concenGameCount + user().recruitGameCount + user().drawGameCount, 1);
        EXPECT_TRUE(Panel(c.panel)->activeInHierarchy());
        EXPECT_EQ(Mode(), c.mode);
        EXPECT_TRUE(DeadRewardPop::isBonus);
        Panel(c.panel)->GetComponent<MinigamePanel>()->_OnClickExitButton();
        // The exit alone does not settle it at once: the bonus flag is looked at after two frames.
        Frames(2);
        EXPECT_FALSE(DeadRewardPop::isBonus) << "a game left by its exit pays no bonus later";
        ExpectOnRambleView();
    }
}
}  // namespace
