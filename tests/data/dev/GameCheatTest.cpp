/*
 * Presses the buttons of the GameCheat panel and checks their effect on the live record, the stage
 * loop and the game mode. Most tests get the panel from the registry, through ShownPanel when it
 * has to be visible and to have run a frame. The tester check and the purchase text work on static
 * data that each test sets itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/Player.h"
#include "data/Data.h"
#include "data/dev/GameCheat.h"
#include "tests/data/dev/DevToolsFixture.h"

namespace {
class GameCheatTest : public DevToolsFixture {
protected:
    // The panel as the settings pop-up shows it, after its first frame.
    GameCheat& ShownPanel() {
        GameCheat* panel = registry->Get<GameCheat>("gameCheat");
        // An ASSERT would return without a value, which a function that returns a reference cannot
        // do, so this is an EXPECT.
        EXPECT_NE(panel, nullptr);
        panel->Show(GameCheat::PopupSortOrder);
        Step();
        return *panel;
    }
};
}  // namespace

TEST_F(GameCheatTest, ListsFiftyOneChaptersAndElevenStages) {
    GameCheat& panel = ShownPanel();
    ASSERT_EQ(panel.chapterDropdown->options.size(), 51u);
    ASSERT_EQ(panel.stageDropdown->options.size(), 11u);
    EXPECT_EQ(panel.chapterDropdown->options.front(), "1");
    EXPECT_EQ(panel.chapterDropdown->options.back(), "51");
    EXPECT_EQ(panel.stageDropdown->options.back(), "11");
}

TEST_F(GameCheatTest, MoveStageSetsTheChosenStageAndRestartsIt) {
    struct Case {
        int chapterOption, stageOption, chapter, stage;
    };
    GameCheat& panel = ShownPanel();
    // Dropdown options count from 0 and chapters and stages from 1, so options 6 and 3 mean
    // chapter 7, stage 4. The last row takes the final option of both lists.
    for (const Case c : {Case{0, 0, 1, 1}, Case{6, 3, 7, 4}, Case{50, 10, 51, 11}}) {
        // 9 is not among the expected numbers, so a value that was left unchanged shows up.
        Data::pbData.newUserInfo.userChapter = 9;
        Data::pbData.newUserInfo.userStage = 9;
        loop->calls.clear();
        panel.chapterDropdown->SetValue(c.chapterOption);
        panel.stageDropdown->SetValue(c.stageOption);
        panel._OnClickMoveStage();
        EXPECT_EQ(Data::pbData.newUserInfo.userChapter, c.chapter);
        EXPECT_EQ(Data::pbData.newUserInfo.userStage, c.stage);
        EXPECT_EQ(loop->calls, std::vector<std::string>{"Restart_stage"});
    }
}

TEST_F(GameCheatTest, StageBossSwitchesToTheStageBossMode) {
    ShownPanel()._OnClickStageBoss();
    EXPECT_EQ(manager->currentGameMode, GameManager::GAMEMODE::STAGEBOSSMODE);
}

TEST_F(GameCheatTest, MoneyAndDiamondButtonsGrantTheirAmounts) {
    struct Case {
        int idx;
        int64_t gold, diamond;
    };
    // Each step from index 0 to 2 is worth ten times more. Indexes 5 and -1 have no amount and
    // must leave both balances as they were.
    const Case cases[] = {
        {0, 1'000'000, 10'000}, {1, 10'000'000, 100'000}, {2, 100'000'000, 1'000'000}, {5, 0, 0}, {-1, 0, 0}};
    GameObject::Create("Player").AddComponent<Player>();
    GameCheat* panel = registry->Get<GameCheat>("gameCheat");
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        NewUserInfo& user = Data::pbData.newUserInfo;
        // Starting from 5 and 7 shows that the amounts are added to the balance and do not replace
        // it.
        user.gold = 5;
        user.diamond = 7;
        panel->_OnClickAddMoney(c.idx);
        panel->_OnClickAddDia(c.idx);
        EXPECT_EQ(user.gold, 5 + c.gold) << c.idx;
        EXPECT_EQ(user.diamond, 7 + c.diamond) << c.idx;
    }
}

TEST_F(GameCheatTest, TestersAreThoseWhoseServerSettingNamesTheBuildKey) {
    struct Case {
        const char* name;
        std::string buildKey;
        std::optional<std::string> setting;
        bool tester;
    };
    // Two empty keys are equal but still do not make a tester, so a match counts only when there
    // is a key.
    const Case cases[] = {
        {"no key anywhere", "", "", false},    {"no setting", "qwerty", std::nullopt, false},
        {"no build key", "", "qwerty", false}, {"mismatch", "qwerty", "qwertz", false},
        {"match", "qwerty", "qwerty", true},
    };
    for (const Case& c : cases) {
        SetKeys(c.buildKey, c.setting);
        EXPECT_EQ(GameCheat::IsTester(), c.tester) << c.name;
    }
}

TEST_F(GameCheatTest, ShowingThePanelShowsTheSignedInUsersPurchases) {
    // The entry belongs to the user the fixture signs in. Two purchases at 4.99 make 9.98, which
    // is also the total because there is no other entry.
    GameCheat::list = {{"user-a", "Meat pack", 4.99f, 2}};
    EXPECT_EQ(ShownPanel().purchaseText->text, "Meat pack : 2회 x $4.99 = $9.98\n\n총 구매금액 : $9.98");
}
