/*
 * Signs in to the local backend, pays ten monthly rewards through the pop-up and checks the gain
 * log that arrives for each. The reward table is first replaced by a tab-separated board built in
 * the test, so one path runs from the sheet text through the payment to the form the server
 * receives. Records are matched to days by position, so the logs must also arrive in the order of
 * payment.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/ItemInfoType.h"
#include "data/tables/SheetTable.h"
#include "engine/core/GameObject.h"
#include "events/MonthAttendData.h"
#include "events/MonthAttendPop.h"
#include "tests/backend/DevServerFixture.h"

namespace {
using T = MonthAttendData::TYPE;

// The monthly rewards' item logs as the local backend receives them.
class MonthAttendLogTest : public DevServerFixture {
protected:
    void TearDown() override {
        // The board read by the test is static state and would otherwise outlive it.
        MonthAttendData::ResetForTests();
        DevServerFixture::TearDown();
    }
    // Every record of the gain logs sent so far.
    std::vector<nlohmann::json> Gains() const {
        // One form's data field holds a JSON array, so a single request can carry several records.
        std::vector<nlohmann::json> records;
        for (const QuorServer::Form& form : Sent(QuorServer::getItemLog))
            for (const auto& [name, value] : form)
                if (name == "data")
                    for (const nlohmann::json& record : nlohmann::json::parse(value)) records.push_back(record);
        return records;
    }
};

TEST_F(MonthAttendLogTest, TicketAndCounterKindsAreLoggedAsTheirItemKindUnderTheMonthlyRoute) {
    SignIn("kqvx20260310");
    std::string board = "idx\tday\ttype\tcount\t\v";
    const char* const words[] = {"광산티켓",   "감옥티켓", "보스티켓",     "미스터리티켓", "삽",
                                 "집중력티켓", "동료티켓", "스킬연습티켓", "스킬소환권",   "댕댕이소환권"};
    // Day 3 gives the row MATD_3, 3, 보스티켓, 6.
    for (int day = 1; day <= 10; ++day)
        board += "MATD_" + std::to_string(day) + "\t" + std::to_string(day) + "\t" + words[day - 1] + "\t" +
                 std::to_string(day * 2) + "\t\v";
    MonthAttendData::Read(SheetTable::FromText(MonthAttendData::Sheet, board));
    MonthAttendPop& pop = *GameObject::Instantiate(MonthAttendPop::Template).GetComponent<MonthAttendPop>();
    for (int day = 1; day <= 10; ++day) pop.GiveReward(day);
    // An empty queue alone does not show that the records arrived; the count also keeps the
    // indexing below in range.
    ASSERT_TRUE(StepUntil([&] { return QuorServer::processingList.empty() && Gains().size() == 10; }));
    const std::vector<nlohmann::json> gains = Gains();
    for (int day = 1; day <= 10; ++day) {
        SCOPED_TRACE(day);
        const nlohmann::json& record = gains[static_cast<std::size_t>(day - 1)];
        // MineTicket is item kind 1, PuppySummon 10.
        EXPECT_EQ(record["itemtype"], ItemInfoTypeName(static_cast<ItemInfoType>(day)));
        EXPECT_EQ(record["count"], day * 2);
        EXPECT_EQ(record["route"], "EventMonthlyAttendance");
    }
}
}  // namespace
