/*
 * Checks the texts for how long ago something was and how long it still lasts. The first test
 * passes the present time in and has no translation rows, so the bare keys show; the second adds
 * rows and a server object, and leaves the time out so that the server's clock is used.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/TIME_MAXIMUM.h"
#include "tests/data/tables/TranslationFixture.h"

namespace {
// A fixed moment, so the results do not depend on when the tests run.
const DateTime Now(2024, 5, 20, 12, 0, 0);

class TIME_MAXIMUMTest : public TranslationFixture {};
}  // namespace

TEST_F(TIME_MAXIMUMTest, TellsHowLongAgoAndHowLongUntilInTheLargestUnitThatFits) {
    struct Case {
        TimeSpan span;
        const char* ago;
        const char* until;
    };
    // Counts are cut, not rounded: 59 minutes 59 seconds gives 59 minutes, and 800 days give 2
    // years. The unit keeps one form even for 1, and the second text ends with a space.
    const Case cases[] = {
        {TimeSpan(0, 0, 0), "0 sec.ago", "Expires in 0 seconds "},
        {TimeSpan(0, 0, 59), "59 sec.ago", "Expires in 59 seconds "},
        {TimeSpan(0, 1, 0), "1 min.ago", "Expires in 1 minutes "},
        {TimeSpan(0, 59, 59), "59 min.ago", "Expires in 59 minutes "},
        {TimeSpan(1, 1, 0), "1 hr.ago", "Expires in 1 hours "},
        {TimeSpan(23, 59, 0), "23 hr.ago", "Expires in 23 hours "},
        {TimeSpan(1, 0, 0, 0), "1 day.ago", "Expires in 1 days "},
        {TimeSpan(29, 23, 0, 0), "29 day.ago", "Expires in 29 days "},
        {TimeSpan(45, 0, 0, 0), "1 month.ago", "Expires in 1 months "},
        {TimeSpan(359, 0, 0, 0), "11 month.ago", "Expires in 11 months "},
        {TimeSpan(400, 0, 0, 0), "1 year.ago", "Expires in 1 years "},
        {TimeSpan(800, 0, 0, 0), "2 year.ago", "Expires in 2 years "},
    };
    // Without translation rows every key shows as itself.
    for (const Case& c : cases) {
        EXPECT_EQ(TIME_MAXIMUM::CalculateTime(Now - c.span, Now), c.ago);
        EXPECT_EQ(TIME_MAXIMUM::CalculateTimeToMail(Now + c.span, Now), c.until);
    }
}

TEST_F(TIME_MAXIMUMTest, TheWordsAreTranslatedAndNowIsTheServerClock) {
    DBManager store;
    for (const TranslateData& row :
         {TranslateData{14, "시간 전", "hr.ago", "小時前", "jam lalu"}, TranslateData{21, "일", "days", "天", "hari"},
          TranslateData{24, "만료까지", "Expires in", "到期剩餘", "Berakhir dalam"}}) {
        store.translateEngDic[row.english] = row;
        store.translateIndexDic[row.index] = row;
    }
    PlayerPrefs::Instance().SetInt(LanguageManager::LanguageKey, LanguageManager::Korean);
    ServerManager& server = GameObject::Create("ServerManager").AddComponent<ServerManager>();
    // The calls below pass no present time and take it from here.
    server.servertime = Now;

    // 61 minutes are cut to 1 hour, and \"hr.ago\" is translated apart from the number.
    EXPECT_EQ(TIME_MAXIMUM::CalculateTime(Now - TimeSpan::FromMinutes(61)), "1 시간 전");
    // Two keys are looked up, \"Expires in\" and \"days\", with the number set between them.
    EXPECT_EQ(TIME_MAXIMUM::CalculateTimeToMail(Now + TimeSpan::FromDays(3)), "만료까지 3 일 ");
    EXPECT_EQ(TIME_MAXIMUM::CalculateTime(Now - TimeSpan::FromSeconds(5)), "5 sec.ago") << "a key without a row";
}
