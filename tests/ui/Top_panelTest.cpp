/*
 * Drives the bar at the top of the HUD and checks what it shows: the power and its change, the tip
 * and brag ticker, the goods and level, the next goal, the friend message and the profile buttons.
 * A test writes the state the bar reads, such as the save, the tables or a Player, then calls a
 * bar method or steps frames, and reads text, colour or position back through the fixture's small
 * readers. The ticker tests pause the game, so what they measure runs on real time. The profile
 * slot is static and outlives a test, so the test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Player.h"
#include "engine/core/Time.h"
#include "engine/ui/UiInput.h"
#include "tests/ui/HudFixture.h"

namespace {
class Top_panelTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Frames(1);
    }

    std::string PowerText() const { return top->powerTxt->text->text; }
    std::string ChangeText() const { return top->powerChangext->text; }
    Color ChangeColor() const { return top->powerChangext->color; }
    bool TickerShown() const { return top->bragBar->activeSelf(); }
    std::string TickerText() const { return top->bragText->text; }
    float TickerX() const { return top->bragText->rectTransform().anchoredPosition.x; }
    float PanelWidth() const { return top->rectTransform().rect().width; }
    float LineWidth() const { return top->bragText->rectTransform().rect().width; }
    // Real seconds until the line now running has left the bar, at most a minute.
    void RunLineOut() {
        const std::string running = TickerText();
        // A line ends in one of three ways: the bar hides, the text changes, or the text's x
        // reaches minus its own width. The frame cap keeps a ticker that stands still from hanging
        // the test.
        for (int i = 0; i < 6000 && TickerShown() && TickerText() == running && TickerX() > -LineWidth(); ++i)
            Frames(1);
        // One more frame lets the bar take the next line or hide before the caller reads it.
        Frames(1);
    }
};

const Color Rise = *Color::Parse("#34BE8A");
const Color Fall = *Color::Parse("#EA3E3C");
}  // namespace

// Every number text of the top bar's power change and of the power toast.
TEST_F(Top_panelTest, PowerAndChangeTextsReadAsFormatted) {
    enum Kind { Change, Toast };
    struct Case {
        Kind kind;
        int64_t from, to;
        std::string text;
        Color color;
    };
    // The change is (to - from) / from: 1150 to 1300 is 150 / 1150 = 13.04 %, shown as 13 %.
    // Changes of up to 10 % either way keep two decimals, while those of 13 % and more here have
    // none. An equal power gives an empty text, and so does a start of 0, which has no percentage.
    const Case cases[] = {
        {Change, 1000, 1150, "(+15%) \u25B2", Rise},
        {Change, 1150, 1300, "(+13%) \u25B2", Rise},
        {Change, 1000, 1050, "(+5.00%) \u25B2", Rise},
        {Change, 1000, 1100, "(+10.00%) \u25B2", Rise},
        {Change, 1000, 1001, "(+0.10%) \u25B2", Rise},
        {Change, 1000, 2500000, "(+249,900%) \u25B2", Rise},
        {Change, 1000, 990, "(-1.00%) \u25BC", Fall},
        {Change, 1000, 900, "(-10.00%) \u25BC", Fall},
        {Change, 1000, 800, "(-20%) \u25BC", Fall},
        {Change, 1000, 1000, "", Color::white()},
        {Change, 0, 500, "", Color::white()},
        {Toast, 12000, 12345, "12,345 (<color=#34BE8A>+ 345</color>)", {}},
        {Toast, 12345, 12000, "12,000 (<color=#EA3E3C>- 345</color>)", {}},
        {Toast, 4200, 4200, "4,200", {}},
        {Toast, 0, 20000001, "20,000,001 (<color=#34BE8A>+ 20,000,000</color>)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        if (c.kind == Toast) {
            EXPECT_EQ(PowerUpdatePanel::PowerText(c.from, c.to), c.text);
            continue;
        }
        // No row expects black, so a row passes only if the call writes the colour itself, even
        // the white that goes with an empty text.
        Color color = Color::black();
        EXPECT_EQ(top->GetChangePowerText(c.from, c.to, color), c.text);
        EXPECT_EQ(color, c.color);
    }
}

TEST_F(Top_panelTest, PowerChangeIsMeasuredFromThePowerFiveSecondsAfterTheFirstChange) {
    Player& party = GameObject::Create("Player").AddComponent<Player>();
    // A reference into the component, so each assignment below changes the power the bar reads on
    // the next frame.
    int64_t& power = party.power;
    power = 1000;
    Frames(1);
    EXPECT_EQ(PowerText(), "1,000");
    EXPECT_EQ(ChangeText(), "");
    Seconds(2);
    power = 1150;
    Frames(1);
    EXPECT_EQ(PowerText(), "1,150");
    EXPECT_EQ(ChangeText(), "") << "the base follows during the first 5 s";

    // Now 6 s have passed since the first change, so the base has settled at 1,150. The rise to
    // 1,300 is therefore 150 / 1150 = 13 %; measured from the first 1,000 it would read 30 %.
    Seconds(4);
    power = 1300;
    Frames(1);
    EXPECT_EQ(PowerText(), "1,300");
    EXPECT_EQ(ChangeText(), "(+13%) \u25B2");
    EXPECT_EQ(ChangeColor(), Rise);

    // The base stays at 1,150 and does not move to the last power: -50 / 1150 = -4.35 %. Going
    // back to 1,150 then clears the text and the colour.
    power = 1100;
    Frames(1);
    EXPECT_EQ(ChangeText(), "(-4.35%) \u25BC");
    EXPECT_EQ(ChangeColor(), Fall);
    power = 1150;
    Frames(1);
    EXPECT_EQ(ChangeText(), "");
    EXPECT_EQ(ChangeColor(), Color::white());
}

TEST_F(Top_panelTest, TickerRunsTipsBeforeBragsAndCrossesThePanelInThreeRealSeconds) {
    Pause(true);
    EXPECT_FALSE(TickerShown());
    top->AddSimpleNotice(Top_panel::SimpleNotice::Brag, "Rex got a legend");
    top->AddSimpleNotice(Top_panel::SimpleNotice::Brag, "Bo got a legend");
    // Added last but expected first: a waiting tip goes ahead of the brags, which keep their own
    // order.
    top->AddSimpleNotice(Top_panel::SimpleNotice::Tip, "A tip");
    Frames(1);
    ASSERT_TRUE(TickerShown());
    EXPECT_EQ(TickerText(), "A tip");
    const float width = PanelWidth();
    ASSERT_GT(width, 0.0f);
    EXPECT_FLOAT_EQ(TickerX(), width + Top_panel::TickerStartGap);

    // Half of the three seconds moves the line by half the panel width. The tolerance of 1 leaves
    // room for frame rounding.
    Seconds(1.5);
    EXPECT_NEAR(TickerX(), width + Top_panel::TickerStartGap - width / 2, 1.0f) << "moves while paused";
    // The first line is noted before the loop, so three run-outs add the two brags and then the
    // hidden bar.
    std::vector<std::string> shown = {TickerText()};
    for (int line = 0; line < 3; ++line) {
        RunLineOut();
        shown.push_back(TickerShown() ? TickerText() : "(hidden)");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A tip", "Rex got a legend", "Bo got a legend", "(hidden)"}));
}

TEST_F(Top_panelTest, ATranslatedTipJoinsTheTickerEveryRealMinute) {
    struct Case {
        std::vector<TipText> tips;
        bool ticker;
    };
    const Case cases[] = {{{{0, "Gold upgrades make every puppy in the party stronger."}}, true}, {{}, false}};
    for (const Case& c : cases) {
        DBManager tables;
        tables.tipTextList = c.tips;
        // Puts the next tip a whole minute away: nothing may show at 59.5 s, and the tip must be
        // there at 60.5 s. With an empty tip list the minute passes and the bar stays hidden.
        top->tipTextTime = Top_panel::TipSeconds;
        Pause(true);
        Seconds(59.5);
        EXPECT_FALSE(TickerShown());
        Seconds(1);
        EXPECT_EQ(TickerShown(), c.ticker);
        if (c.ticker) {
            EXPECT_EQ(TickerText(), c.tips.front().text);
        }
        Pause(false);
    }
}

TEST_F(Top_panelTest, GoodsLevelAndNicknameShowTheSave) {
    struct Case {
        std::optional<std::string> nick;
        int64_t gold, paid, free;
        int level;
        double exp;
        std::string nickText, goldText, diamondText, levelText;
        float fill;
    };
    // Paid and free diamonds are shown as one sum, 30 + 1000 = 1,030. The second nickname comes
    // out as Puppy plus its first five characters, and a missing one as an empty text.
    const Case cases[] = {
        {"Rex", 1234567, 30, 1000, 2, 17, "Rex", "1,234,567", "1,030", "LV. 2", 0.5f},
        {"ab_cdefgh", 0, 0, 0, 1, 9, "Puppyab_cd", "0", "0", "LV. 1", 0.5f},
        {std::nullopt, 999, 0, 5, 4, 10, "", "999", "5", "LV. 4", 1.0f},
    };
    DBManager tables;
    // Experience needed per level, level 1 first: 17 of 34 at level 2 and 9 of 18 at level 1 both
    // fill half. Level 4 lies past the end of the table and shows a full bar.
    tables.exp = {18, 34, 56};
    for (const Case& c : cases) {
        NewUserInfo& user = Data::pbData.newUserInfo;
        user.nickname = c.nick;
        user.gold = c.gold;
        user.paidDiamond = c.paid;
        user.diamond = c.free;
        user.userLevel = c.level;
        user.exp = c.exp;
        top->NicknameSetting();
        top->UserGoodsSetting();
        EXPECT_EQ(top->userNicknameText->text, c.nickText);
        EXPECT_EQ(top->userGoldValueText->text, c.goldText);
        EXPECT_EQ(top->userDiamondValueText->text, c.diamondText);
        EXPECT_EQ(top->userLevelText->text, c.levelText);
        EXPECT_FLOAT_EQ(top->userExpImage->fillAmount(), c.fill);
    }
}

TEST_F(Top_panelTest, GoalNamesTheFirstLockedContentOrTheNextChapter) {
    UnlockData::SetRowForTests(UnlockContentType::Skill, 1, 2);
    UnlockData::SetRowForTests(UnlockContentType::PVP, 5, 10);
    UnlockData::SetRowForTests(UnlockContentType::Ranking, 3, 1);
    struct Case {
        int bestChapter, bestStage;
        std::string goal;
    };
    // A content whose stage has been reached counts as open, so at 3-1 the goal moves on to 5-10.
    // At 2-10 the goal is 3-1, although 5-10 was registered before it. At 12-4 nothing is left
    // locked and the goal is the first stage of chapter 13.
    const Case cases[] = {
        {1, 1, "GOAL : STAGE 1 - 2"},
        {2, 10, "GOAL : STAGE 3 - 1"},
        {3, 1, "GOAL : STAGE 5 - 10"},
        {12, 4, "GOAL : STAGE 13 - 1"},
    };
    for (const Case& c : cases) {
        Data::pbData.newUserInfo.bestChapter = c.bestChapter;
        Data::pbData.newUserInfo.bestStage = c.bestStage;
        top->SetNextStepText();
        EXPECT_EQ(top->nextSteptxt->text->text, c.goal);
    }
}

TEST_F(Top_panelTest, FriendMessageFadesInHoldsAndHides) {
    top->SetVisibleFriendIntanceMessage("Bo sent you a bone");
    EXPECT_TRUE(top->friendInstanceMessage->activeSelf());
    EXPECT_EQ(top->friendInstanceMessageText->text->text, "Bo sent you a bone");
    // By 1 s the fade-in is over, and by 3.2 s the message has hidden itself. The second showing
    // has to keep the same times.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(top->canvasGroup->alpha, 1.0f);
    Seconds(2.2);
    EXPECT_FALSE(top->friendInstanceMessage->activeSelf());

    top->SetVisibleFriendIntanceMessage("again");
    EXPECT_TRUE(top->friendInstanceMessage->activeSelf()) << "the sequence is kept and replays";
    Seconds(3.2);
    EXPECT_FALSE(top->friendInstanceMessage->activeSelf());
}

TEST_F(Top_panelTest, ThePowerOpensTheProfileOnItsDetailViewThroughItsSlot) {
    static int detailOpens = 0;
    // The counter is static so that the lambda needs no capture; it is reset because its value
    // would carry over if the test ran again in one process.
    detailOpens = 0;
    const auto filled = Top_panel::openProfileDetail;
    Top_panel::openProfileDetail = [] { ++detailOpens; };
    ASSERT_TRUE(UiInput::TapButton("Top_panel/powerDetailButton"));
    EXPECT_EQ(detailOpens, 1);
    ASSERT_TRUE(UiInput::TapButton("Top_panel/profileButton"));
    EXPECT_EQ(detailOpens, 1) << "the profile button opens the plain profile";

    Top_panel::openProfileDetail = nullptr;
    // The miss counter is static too, so the test compares it with its value before the tap and
    // not with a fixed number.
    const int missed = Top_panel::unopenedProfileDetails;
    ASSERT_TRUE(UiInput::TapButton("Top_panel/powerDetailButton"));
    EXPECT_EQ(Top_panel::unopenedProfileDetails, missed + 1) << "an empty slot is counted, not silently skipped";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no profile pop-up"), std::string::npos) << "and logged";
    errors.clear();
    Top_panel::openProfileDetail = filled;
}
