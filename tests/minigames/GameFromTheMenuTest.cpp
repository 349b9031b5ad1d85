#include <regex>
#include <string>

#include "data/Data.h"
#include "minigames/ConcenGame.h"
#include "minigames/ConcenGamePop.h"
#include "minigames/RecruitGame.h"
#include "tests/minigames/RambleFixture.h"

namespace {
// The real concentration and recruit panels behind the menu's play buttons.
class GameFromTheMenuTest : public RambleFixture {
protected:
    void SetUp() override {
        RambleFixture::SetUp();
        for (const char* name : {"concengame", "recruitGame"}) MenuPanelRegistry::Unregister(name);
        MenuPanelRegistry::Register("concengame", ConcenGame::Template);
        MenuPanelRegistry::Register("recruitGame", RecruitGame::Template);
        RecruitGame::ResetStatics();
    }
    void TearDown() override {
        RambleFixture::TearDown();
        RecruitGame::ResetStatics();
    }

    static bool ResultShown() {
        const ConcenGamePop* pop = ConcenGamePop::Get();
        return pop && pop->gameObject().activeInHierarchy();
    }
};

// Played untouched, each game ends by itself with its result over its panel; the result's confirm spends nothing
// more and ends on the ramble view alone, in the stage mode.
TEST_F(GameFromTheMenuTest, AGameLeftUntouchedEndsOnItsResultAndTheConfirmReturnsToTheMenu) {
    struct Case {
        const char* button;
        const char* panel;
        int mode;
        double longest;
        const char* scores;
    };
    const Case cases[] = {
        {"row1/playButton", "concengame", 8, 40.0, "^Score : 0$"},
        // A stray that lands ahead on the leader's row joins the line.
        {"row2/playButton", "recruitGame", 9, 20.0, "^Score : [12]$"},
    };
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.concenGameCount = user.recruitGameCount = 1;
    // Stamped now, so no refill comes in between.
    user.cGame_rTime = user.rGame_rTime = DateTime(2026, 3, 1, 12).Ticks();
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        ASSERT_TRUE(Tap(c.button));
        GameObject* panel = Panel(c.panel);
        ASSERT_TRUE(panel && panel->activeInHierarchy());
        EXPECT_EQ(Mode(), c.mode);
        for (int frame = 0; frame < static_cast<int>(c.longest / FrameSeconds) && !ResultShown(); ++frame) Frames(1);
        ASSERT_TRUE(ResultShown());
        EXPECT_TRUE(panel->activeInHierarchy()) << "the finished game stays under its result";
        EXPECT_TRUE(std::regex_search(ConcenGamePop::Get()->scoreText->text, std::regex(c.scores)))
            << ConcenGamePop::Get()->scoreText->text;
        Frames(30);
        ASSERT_TRUE(UiInput::TapButton("concenGamePop/panel/confirmButton"));
        ExpectOnRambleView();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(ResultShown());
    }
    EXPECT_EQ(user.concenGameCount + user.recruitGameCount, 0) << "each result spent its ticket once";
}
}  // namespace
