/*
 * Drives the match result popup through InitializePanel and reads back the text, sprites, gauge
 * fill and marker visibility it leaves on its widgets. The fixture builds the HUD first, because
 * the popup is fetched from the registry and shown before each test body runs. Each test then
 * refills that one popup several times, so a widget that kept a value from the previous fill would
 * fail the next case.
 */
#include <gtest/gtest.h>

#include "modes/PvpResultPop.h"
#include "tests/modes/PvpFixture.h"
#include "ui/PopupRef.h"

namespace {
class PvpResultPopTest : public PvpFixture {
protected:
    void SetUp() override {
        PvpFixture::SetUp();
        BuildHud();
        pop = PopupRef::inst()->Get<PvpResultPop>(PvpResultPop::PopupName);
        ASSERT_NE(pop, nullptr);
        pop->Show(50);
    }
    static std::string Shown(const ObjectRef<TextMeshPro_OutlineObject>& label) { return label->text->text; }

    PvpResultPop* pop = nullptr;
};
}  // namespace

TEST_F(PvpResultPopTest, ShowsOutcomeScoreTierGaugeAndChanges) {
    struct Case {
        const char* what;
        int result, before, after, rankBefore, rankAfter;
        const char* title;
        const char* scoreChange;
        bool scoreMarker;
        const char* tier;
        const char* gauge;
        float fill;
        const char* rankChange;
        bool rankMarker;
    };
    // The gauge runs towards the next tier's score: 1,100 gives 1100/3000, while 3,200 is in the
    // top tier here, which shows 0 as its target and a full bar. The rank change is old minus new,
    // so 12 to 9 is a green 3, and 4 to 6 a red 2 without a minus sign, unlike the score's -100.
    const Case cases[] = {
        {"win 900 to 1100", 0, 900, 1100, 12, 9, "Win", "<color=#6ECF4E>200</color>", true, "pvp_tier_1",
         "1,100 / 3000", 1100.0f / 3000.0f, "<color=#6ECF4E>3</color>", true},
        {"loss from 100", 1, 100, 0, 4, 6, "Lose", "<color=#F5665E>-100</color>", true, "pvp_tier_0", "0 / 1000", 0.0f,
         "<color=#F5665E>2</color>", true},
        {"draw at 3200", 2, 3200, 3200, 5, 5, "Draw", "<color=#FFFFFF>0</color>", false, "pvp_tier_2", "3,200 / 0",
         1.0f, "<color=#FFFFFF></color>", false},
    };
    for (const Case& c : cases) {
        pop->InitializePanel(c.result, c.before, c.after, c.rankBefore, c.rankAfter, 200, 200);
        EXPECT_EQ(Shown(pop->titleText), c.title) << c.what;
        // The result code doubles as the sprite index: 0 win, 1 loss, 2 draw.
        EXPECT_EQ(pop->titleImage->sprite, pop->titleSpriteList[static_cast<std::size_t>(c.result)]) << c.what;
        EXPECT_EQ(Shown(pop->scoreChangeText), c.scoreChange) << c.what;
        EXPECT_EQ(pop->scoreChangeImage->gameObject().activeSelf(), c.scoreMarker) << c.what;
        EXPECT_EQ(pop->tierImage->sprite, c.tier) << c.what;
        EXPECT_EQ(Shown(pop->scoreGuageText), c.gauge) << c.what;
        EXPECT_NEAR(pop->scoreGuageImage->fillAmount(), c.fill, 1e-4) << c.what;
        EXPECT_EQ(Shown(pop->rankChangeText), c.rankChange) << c.what;
        EXPECT_EQ(pop->rankChangeImage->gameObject().activeSelf(), c.rankMarker) << c.what;
        EXPECT_EQ(Shown(pop->getBoneText), "200") << c.what;
    }
}

TEST_F(PvpResultPopTest, RankOrdinals) {
    // 11 guards against choosing the suffix by last digit alone, which would give 11st; 1234 adds
    // the thousands separator.
    const std::pair<int, std::string> cases[] = {{1, "1st"}, {2, "2nd"},   {3, "3rd"},
                                                 {4, "4th"}, {11, "11th"}, {1234, "1,234th"}};
    for (const auto& [rank, text] : cases) {
        RankData::rankData_sportsGame_Mine.rank = rank;
        pop->InitializePanel(0, 0, 200, rank, rank, 200, 200);
        EXPECT_EQ(Shown(pop->rankText), text) << rank;
    }
}
