/*
 * Sets the player's best stage in the shared Data::pbData and checks which content UnlockPop
 * treats as open, against one row set by hand or no row at all.
 */
#include <gtest/gtest.h>

#include "data/Data.h"
#include "guide/UnlockPop.h"

namespace {
using U = UnlockContentType;

class UnlockPopTest : public testing::Test {
protected:
    void TearDown() override {
        UnlockPop::ResetForTests();
        Data::Reset();
    }
};
}  // namespace

TEST_F(UnlockPopTest, TheBestStageOpensWhatLiesAtOrBelowIt) {
    UnlockData::SetRowForTests(U::Ranking, 3, 5);
    const struct {
        int chapter, stage;
        bool open, now;
    } cases[] = {
        {3, 4, false, false}, {3, 5, true, true}, {3, 6, true, false}, {2, 10, false, false},  // 210 lies below 301
        {4, 1, true, false},
    };
    // IsUnlock holds from 3-5 onwards, while IsUnlockNow holds at exactly 3-5, so it is false
    // again at 3-6.
    for (const auto& c : cases) {
        Data::pbData.newUserInfo.bestChapter = c.chapter;
        Data::pbData.newUserInfo.bestStage = c.stage;
        EXPECT_EQ(UnlockPop::IsUnlock(U::Ranking), c.open) << c.chapter << "-" << c.stage;
        EXPECT_EQ(UnlockPop::IsUnlockNow(U::Ranking), c.now) << c.chapter << "-" << c.stage;
    }
    EXPECT_EQ(UnlockPop::GetStageValue(3, 5), 305);
    EXPECT_EQ(UnlockPop::GetOpenStageString(U::Ranking), "3 - 5");
    // The index for 3-5 is 35, a different number from the stage value 305.
    EXPECT_EQ(UnlockPop::GetOpenStageIndex(U::Ranking), 35);
}

TEST_F(UnlockPopTest, ATypeWithoutARowStaysLockedAndHasNoOpenStage) {
    // Progress this far rules out a low best stage as the reason for the lock.
    Data::pbData.newUserInfo.bestChapter = 99;
    EXPECT_FALSE(UnlockPop::IsUnlock(U::PVP));
    EXPECT_FALSE(UnlockPop::IsUnlockNow(U::PVP));
    // Starting at -1 shows that GetOpenStage writes 0 even when it returns false.
    int chapter = -1;
    int stage = -1;
    EXPECT_FALSE(UnlockPop::GetOpenStage(U::PVP, chapter, stage));
    EXPECT_EQ(chapter, 0);
    EXPECT_EQ(UnlockPop::GetOpenStageString(U::PVP), "");
}
