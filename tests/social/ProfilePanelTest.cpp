/*
 * Drives the profile pop-up through the game's own buttons and through direct calls, then reads
 * the result from its widgets and from the shared player data. The fixture fills a puppy table, an
 * experience table and one player's record. The pop-up is never handed any of these, so they must
 * be in place before it opens. Most tests open it from the top bar, wait out the entry animation,
 * act, and compare texts, sprites and panel states. The data, the server nickname and the pop-up
 * are static state, so teardown resets what the next test could otherwise inherit.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/MessageBoxes.h"
#include "backend/QuorServer.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "events/StartMissionPop.h"
#include "social/BadWord.h"
#include "social/ProfilePanel.h"
#include "tests/ui/HudFixture.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/UIManager.h"

namespace {
class ProfilePanelTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The pop-up finds this table without being given it, so the instance has to stay alive
        // while a test runs. It is released in TearDown after the base fixture has torn down.
        store = std::make_unique<DBManager>();
        // Three puppies by table id; the second is owned.
        store->puppyInfoList = {NewPuppyInfo(101, 0), NewPuppyInfo(102, 1), NewPuppyInfo(103, 2)};
        // The grade picks the frame behind a party puppy: 3 leads to "grade_bg_3" in the detail
        // view.
        store->puppyInfoList[1].gradeIndex = 3;
        // Experience needed per level, with level 1 at index 0. Level 2 therefore needs 200, and
        // the 50 set below fills a quarter of the gauge.
        store->exp = {100, 200, 300};
        Data::pbData.userPuppyInfoList.resize(3);
        // A level above zero is what makes a puppy owned, so only position 1 can be chosen as a
        // picture until a test raises another.
        Data::pbData.userPuppyInfoList[1].level = 1;
        NewUserInfo& u = user();
        u.userLevel = 2;
        u.exp = 50;
        u.nickname = "Bobby";
        // The nickname is kept in two places, the player record and the server layer. Tests that
        // change it set both so that they agree.
        QuorServer::userNickname = "Bobby";
        u.userStatPoint = 3;
        // The record stores a table id, not a position: 101 is the row at position 0, hence the
        // sprite ending in _0.
        u.profileImageIndex = 101;
        u.tutorialClearList.clear();
        // Party slots hold table ids too, and -1 marks an empty slot. Id 102 resolves to position
        // 1, so the detail view shows one puppy and no mates.
        u.presetInfoList[0].puppyIndexList = {102, -1, -1};
        u.presetInfoList[0].mateIndexList = {-1, -1, -1};
    }
    void TearDown() override {
        // The pop-up's own static state goes first, while the scene and the tables still exist.
        ProfilePanel::ResetForTests();
        HudFixture::TearDown();
        store.reset();
        QuorServer::userNickname.clear();
    }

    static NewUserInfo& user() { return Data::pbData.newUserInfo; }
    static std::string Shown(const ObjectRef<TextMeshPro_OutlineObject>& widget) {
        const TextMeshPro_OutlineObject* live = widget.Get();
        return live ? live->text->text : std::string("<none>");
    }
    // Looks at the whole parent chain: an object that is switched on under a hidden parent counts
    // as off, and so does a missing one.
    static bool On(const ObjectRef<GameObject>& object) { return object.Get() && object->activeInHierarchy(); }
    static bool On(const ObjectRef<Image>& image) { return image.Get() && image->gameObject().activeInHierarchy(); }
    // Opens the pop-up from the top bar and lets its entry animation end.
    ProfilePanel& OpenFromTopBar(const std::string& button = "Top_panel/profileButton") {
        EXPECT_TRUE(UiInput::TapButton(button));
        // Longer than the 0.7 s during which the close button ignores taps, so callers can close
        // the pop-up straight away.
        Seconds(0.8);
        ProfilePanel* pop = ProfilePanel::Existing();
        // EXPECT rather than ASSERT, because the fatal form can only be used in functions that
        // return void.
        EXPECT_NE(pop, nullptr);
        return *pop;
    }

    std::unique_ptr<DBManager> store;
};

TEST_F(ProfilePanelTest, TheTopBarOpensTheStatViewAndThePowerTheDetailView) {
    ProfilePanel& pop = OpenFromTopBar();
    EXPECT_EQ(pop.state, PopupState::Show);
    EXPECT_EQ(pop.setSortorder, ProfilePanel::SortOrder);
    EXPECT_EQ(pop.currentMode, 0);
    EXPECT_TRUE(On(pop.statPanel));
    EXPECT_FALSE(On(pop.detailPanel));
    EXPECT_EQ(Shown(pop.levelText), "Lv. 2");
    EXPECT_EQ(Shown(pop.nicknameText), "Bobby");
    EXPECT_FLOAT_EQ(pop.expGauge->fillAmount(), 0.25f) << "50 of level 2's 200";
    EXPECT_EQ(pop.profileImage->sprite, "profilePuppySpriteList_0") << "table id 101 sits at position 0";
    EXPECT_EQ(Shown(pop.statPointText), "3");
    EXPECT_EQ(Shown(pop.viewButtonText), "View Details");
    EXPECT_FALSE(On(pop.changeNicknameButton)) << "renaming waits for the nickname tutorial";
    ASSERT_EQ(pop.upgradeObjects.size(), 5u);
    // Three unspent points keep the upgrade rows usable; the first stands for them here.
    EXPECT_TRUE(pop.upgradeObjects[0]->upgradeButton->interactable);

    // One button switches both ways, and its caption names the view it leads to, not the one on
    // screen. Mode 0 is the stat view and mode 1 the detail view.
    ASSERT_TRUE(UiInput::TapButton("profilePanel/panel/viewButton"));
    EXPECT_EQ(pop.currentMode, 1);
    EXPECT_EQ(Shown(pop.viewButtonText), "View Stats");
    ASSERT_TRUE(UiInput::TapButton("profilePanel/panel/viewButton"));
    EXPECT_EQ(pop.currentMode, 0);

    ASSERT_TRUE(UiInput::TapButton("profilePanel/panel/closeButton"));
    Seconds(1.0);
    EXPECT_EQ(pop.state, PopupState::Hide);

    // The detail view lists the preset's party and the party's numbers.
    Player& party = GameObject::Create("Player").AddComponent<Player>();
    // Values chosen so that each format shows its rounding or its offset when it reaches the texts
    // below.
    party.playerAttackDamage = 12345.6;
    party.playerAttackSpeed = 1.25f;
    party.playerCriticalDamage = 50.5f;
    party.playerCriticalPercent = 12.5f;
    party.playerHp = 98765.4;
    party.playerMoveSpeed = 6.0f;
    party.playerCoolDown = 0.75f;
    party.playerGoldIncrease = 1.5f;
    party.playerExpIncrease = 1.25f;
    // The checks below go on using the reference from the first opening, so they rely on a closed
    // pop-up being kept and shown again, not rebuilt.
    OpenFromTopBar("Top_panel/powerDetailButton");
    EXPECT_EQ(pop.currentMode, 1);
    EXPECT_TRUE(On(pop.detailPanel));
    EXPECT_FALSE(On(pop.statPanel));
    // In the order of the fields set above. Attack 12345.6 rounds up to 12,346 and health 98765.4
    // down to 98,765. Critical damage is shown on top of 100%, so 50.5 gives 150.5%. A cooldown
    // factor of 0.75 shows as the 25% it saves, and gold 1.5 and experience 1.25 show only their
    // surplus over 1, 50% and 25%.
    const std::string shown[] = {"12,346", "1.25", "150.5%", "12.5%", "98,765", "120%", "25%", "50%", "25%"};
    ASSERT_EQ(pop.detailTexts.size(), std::size(shown));
    for (std::size_t i = 0; i < std::size(shown); ++i) EXPECT_EQ(Shown(pop.detailTexts[i]), shown[i]) << i;
    EXPECT_TRUE(On(pop.puppyFrames[0]));
    EXPECT_EQ(pop.puppyFrames[0]->sprite, "grade_bg_3");
    EXPECT_EQ(pop.puppyImages[0]->sprite, "puppy_1");
    EXPECT_FALSE(On(pop.puppyFrames[1]));
    EXPECT_FALSE(On(pop.mateFrames[0]));
}

TEST_F(ProfilePanelTest, TheCloseButtonWaitsForTheEntryAnimation) {
    // Opens without the helper, whose 0.8 s wait would already pass the window under test.
    ASSERT_TRUE(UiInput::TapButton("Top_panel/profileButton"));
    ProfilePanel& pop = *ProfilePanel::Existing();
    Seconds(0.3);
    pop.OnClickCloseButton();
    // The second wait also shows that the early tap is dropped rather than remembered: 1.3 s after
    // opening, the pop-up is still there.
    Seconds(1.0);
    EXPECT_EQ(pop.state, PopupState::Show) << "a tap in the first 0.7 s is ignored";
    pop.OnClickCloseButton();
    Seconds(1.0);
    EXPECT_EQ(pop.state, PopupState::Hide);
}

TEST_F(ProfilePanelTest, UnspentPointsAreEmphasisedTwoSecondsInThenEveryThree) {
    // With points the countdown restarts, without points it does not. The second round opens the
    // same pop-up again, so it also needs the opening to start the countdown afresh.
    for (const int points : {3, 0}) {
        SCOPED_TRACE(points);
        user().userStatPoint = points;
        ASSERT_TRUE(UiInput::TapButton("Top_panel/profileButton"));
        ProfilePanel& pop = *ProfilePanel::Existing();
        // Just short of the first 2 s, leaving about 0.1 s on the countdown.
        Seconds(1.9);
        EXPECT_GT(pop.moveTextTime, 0.0f);
        Seconds(0.2);
        // Past 2 s the countdown either restarted at 3 for the emphasis or, with nothing to spend, ran out.
        if (points > 0) {
            // At 2.1 s the countdown has restarted at 3 and lost about 0.1 s, so it stands near
            // 2.9.
            EXPECT_GT(pop.moveTextTime, 2.8f);
        } else {
            EXPECT_LT(pop.moveTextTime, 0.0f);
        }
        // Now 5.1 s after opening. The second restart fell at 5 s, so the value is near 2.9 again.
        Seconds(3.0);
        if (points > 0) {
            EXPECT_GT(pop.moveTextTime, 2.8f) << "and again 3 s later";
        }
        pop.Hide();
    }
}

TEST_F(ProfilePanelTest, OnlyAnOwnedPictureIsTakenAndApplyingSavesIt) {
    ProfilePanel& pop = OpenFromTopBar();
    ASSERT_TRUE(UiInput::TapButton("profilePanel/panel/userButtons/changeProfileButton"));
    EXPECT_TRUE(On(pop.changeProfilePanel));
    ASSERT_EQ(pop.profileCells.size(), 4u) << "one cell per puppy row and the special cell";
    EXPECT_EQ(pop.profileCells.back()->UnitIndex(), ProfilePuppyObject::SpecialIndex);
    // A position in the puppy table, which starts at the player's present picture: id 101 gives 0.
    EXPECT_EQ(pop.profileIndex, 0);

    // The cells are clicked directly. A refused click must leave the earlier choice standing, so
    // both refusals come before the accepted one.
    pop.profileCells[2]->OnClickButton();
    EXPECT_EQ(pop.profileIndex, 0) << "an unowned puppy is not taken";
    pop.profileCells[3]->OnClickButton();
    EXPECT_EQ(pop.profileIndex, 0) << "nor an unowned special profile";
    pop.profileCells[1]->OnClickButton();
    EXPECT_EQ(pop.profileIndex, 1);
    // The selection marker is moved onto the chosen cell, so their anchored positions must be
    // equal.
    EXPECT_EQ(pop.selectImage->GetComponent<RectTransform>()->anchoredPosition,
              pop.profileCells[1]->rectTransform().anchoredPosition);

    ASSERT_TRUE(UiInput::TapButton("profilePanel/changeProfilePanel/box/changeButton"));
    // Applying turns the chosen position back into a table id before saving. Both the pop-up's
    // portrait and the one in the top bar must follow, and the chooser closes.
    EXPECT_EQ(user().profileImageIndex, 102) << "the table id of position 1";
    EXPECT_EQ(pop.profileImage->sprite, "profilePuppySpriteList_1");
    EXPECT_EQ(top->profilePuppyImage->sprite, "profilePuppySpriteList_1");
    EXPECT_FALSE(On(pop.changeProfilePanel));

    // Cells are made once and only refreshed on later openings.
    Data::pbData.userPuppyInfoList[2].level = 1;
    // Opening again must keep the count at four, not append four more cells, and must lift the
    // cover from the puppy that has just become owned.
    pop.OnClickChangeProfilePanelOpenButton();
    ASSERT_EQ(pop.profileCells.size(), 4u);
    EXPECT_FALSE(pop.profileCells[2]->lockCover->activeSelf());
}

TEST_F(ProfilePanelTest, TheNicknameButtonOpensCreationForTheRandomNameAndChangeOtherwise) {
    struct Case {
        const char* nickname;
        bool create;
    };
    StartMissionPop* missions = StartMissionPop::inst();
    ASSERT_NE(missions, nullptr);
    // The nickname lesson is behind the player: closing the creation starts no lesson over the pop-up.
    user().tutorialClearList.push_back(ProfilePanel::NicknameTutorial);
    // The same button is pressed for both names; the nickname alone decides which sub-panel
    // appears. The two rounds share one mission counter, so each compares against the total read
    // just before its press.
    for (const Case c : {Case{"_Ab3dE9xYz1234567", true}, Case{"Bobby", false}}) {
        SCOPED_TRACE(c.nickname);
        user().nickname = c.nickname;
        QuorServer::userNickname = c.nickname;
        ProfilePanel& pop = OpenFromTopBar();
        const int64_t before = missions->total;
        pop.OnClickChangeNicknamePanelOpenButton();
        EXPECT_EQ(missions->total, before + 1) << "the nickname mission counts each opening";
        EXPECT_EQ(On(pop.createNicknamePanel), c.create);
        EXPECT_EQ(On(pop.changeNicknamePanel), !c.create);
        // While a first name is being created the back key is blocked; a plain change leaves it
        // working.
        EXPECT_EQ(pop.isCanBack, !c.create);

        Frames(2);
        // For "Bobby" this one press already closes the pop-up, which is why the rest of the round
        // runs only for the creation.
        GameManager::BackKeyAction(true);
        Frames(2);
        EXPECT_EQ(pop.state == PopupState::Show, c.create) << "the back key waits for the creation";
        if (c.create) {
            GameManager::BackKeyAction(true);
            EXPECT_EQ(pop.state, PopupState::Show) << "and keeps waiting";
            ASSERT_TRUE(UiInput::TapButton("profilePanel/createNicknamePanel/box/closeButton"));
            // Closing the creation panel has to give the back key back, otherwise the pop-up could
            // no longer be left with it.
            EXPECT_TRUE(pop.isCanBack);
            Frames(2);
            GameManager::BackKeyAction(true);
            EXPECT_EQ(pop.state, PopupState::Hide) << "then it closes the pop-up again";
        }
    }
}

TEST_F(ProfilePanelTest, LeavingTheCreationMovesTheTutorialOnUntilItsClearedStep) {
    struct Case {
        bool cleared;
        bool byPopupClose;
        int step;
    };
    // The first two cases leave the creation by its own button and by closing the whole pop-up,
    // and both must move the tutorial on. In the third the lesson is already cleared, so the step
    // stays at the 7 set below.
    for (const Case c : {Case{false, false, ProfilePanel::AfterNicknameTutorialStep},
                         Case{false, true, ProfilePanel::AfterNicknameTutorialStep}, Case{true, false, 7}}) {
        SCOPED_TRACE(std::to_string(c.cleared) + " " + std::to_string(c.byPopupClose));
        UIManager::tutoIndex = 7;
        user().tutorialClearList.clear();
        if (c.cleared) user().tutorialClearList = {ProfilePanel::NicknameTutorial};
        user().nickname = "_Ab3dE9xYz1234567";
        ProfilePanel& pop = OpenFromTopBar();
        pop.OnClickCreateNicknamePanelOpenButton();
        ASSERT_TRUE(On(pop.createNicknamePanel));
        if (c.byPopupClose) {
            pop.Hide();
        } else {
            ASSERT_TRUE(UiInput::TapButton("profilePanel/createNicknamePanel/box/closeButton"));
        }
        // Reads the panel's own flag. When the pop-up itself is hidden, a check through the
        // parents would be false even with the sub-panel left on.
        EXPECT_FALSE(pop.createNicknamePanel->activeSelf());
        EXPECT_EQ(UIManager::tutorialIndex(), c.step);
        // The second case has already hidden the pop-up, so only the others still need it before
        // the next round opens it.
        if (pop.state == PopupState::Show) pop.Hide();
    }
}

TEST_F(ProfilePanelTest, AChangeShortOfTheDiamondsIsRefusedAndKeepsTheSubPanel) {
    user().tutorialClearList = {ProfilePanel::NicknameTutorial};
    user().paidDiamond = 0;
    // One diamond short of the 5000 a rename costs. The paid balance is cleared because Diamond()
    // must come to exactly this amount.
    user().diamond = 4999;
    ProfilePanel& pop = OpenFromTopBar();
    EXPECT_TRUE(On(pop.changeNicknameButton));
    ASSERT_TRUE(UiInput::TapButton("profilePanel/panel/userButtons/changeNicknameButton"));
    pop.changeNicknameInput->text = "Robert";
    // Hidden beforehand, so that finding it active afterwards proves the refusal raised it.
    MessageBoxes::Game()->gameObject().SetActive(false);
    ASSERT_TRUE(UiInput::TapButton("profilePanel/changeNicknamePanel/box/changeButton"));
    EXPECT_TRUE(MessageBoxes::Game()->gameObject().activeSelf());
    EXPECT_EQ(MessageBoxes::Game()->infoText->text->text, "Need more meat");
    // The sub-panel stays open and the balance untouched, so the player can try again after a
    // refusal.
    EXPECT_TRUE(On(pop.changeNicknamePanel));
    EXPECT_EQ(user().Diamond(), 4999);
}
TEST_F(ProfilePanelTest, ABadWordStopsTheCreationAndTheChangeAtTheFilter) {
    // Replaces the shared word tree with a single word, which keeps the test independent of the
    // real list. The reset at the end of the test undoes it for later tests.
    BadWord::tree = std::make_unique<BadWord::AhoCorasickTree>(std::vector<std::string>{"idiot"});
    user().tutorialClearList = {ProfilePanel::NicknameTutorial};
    // More than the price of a rename, so a refusal cannot come from the balance, and an unchanged
    // balance shows that the filter runs before payment.
    user().diamond = 9000;
    struct Case {
        const char* nickname;
        const char* panel;
        const char* button;
    };
    for (const Case c : {Case{"_Ab3dE9xYz1234567", "createNicknamePanel", "createButton"},
                         Case{"Bobby", "changeNicknamePanel", "changeButton"}}) {
        SCOPED_TRACE(c.panel);
        user().nickname = c.nickname;
        QuorServer::userNickname = c.nickname;
        ProfilePanel& pop = OpenFromTopBar();
        pop.OnClickChangeNicknamePanelOpenButton();
        const bool create = std::string(c.panel) == "createNicknamePanel";
        RichText& input = *(create ? pop.createNicknameInput : pop.changeNicknameInput).Get();
        // The listed word sits at the end of a longer name, so the filter has to search inside the
        // text and not compare whole names.
        input.text = "Myidiot";
        MessageBoxes::Game()->gameObject().SetActive(false);
        ASSERT_TRUE(UiInput::TapButton(std::string("profilePanel/") + c.panel + "/box/" + c.button));
        EXPECT_EQ(MessageBoxes::Game()->infoText->text->text, BadWord::RefusedMessage);
        EXPECT_TRUE(On(create ? pop.createNicknamePanel : pop.changeNicknamePanel));
        EXPECT_EQ(user().Diamond(), 9000);
        // Closes both sub-panels whichever one the round opened, so the next round starts with
        // neither showing.
        ProfilePanel::OnClickCreateNicknamePanelCloseButton();
        ProfilePanel::OnClickChangeNicknamePanelCloseButton();
        pop.Hide();
    }
    BadWord::ResetForTests();
}
}  // namespace
