/*
 * Checks the item log records that reach the backend, from the game's own spending down to the
 * JSON in the request. A request carries the package id and one "data" field, which holds an array
 * even for a single record. The first test spends diamonds and relies on the installed sink, while
 * the others call QuorServer directly. Gains and spends use separate paths, which is why one need
 * not wait for the other.
 */
#include <nlohmann/json.hpp>

#include "data/ItemLogSink.h"
#include "tests/backend/DevServerFixture.h"

namespace {
using nlohmann::json;

class QuorServerItemLog : public DevServerFixture {
protected:
    // The "data" of each item log the backend received on path.
    std::vector<json> SentData(const std::string& path) const {
        std::vector<json> data;
        for (const QuorServer::Form& form : Sent(path)) {
            // The shape is checked in the helper, so the tests need only look at the records. The
            // at() calls throw on a short form, where plain indexing would be undefined.
            EXPECT_EQ(form.size(), 2u);
            EXPECT_EQ(form.at(0), (std::pair<std::string, std::string>{"validId", "com.puppyidle.game"}));
            EXPECT_EQ(form.at(1).first, "data");
            data.push_back(json::parse(form.at(1).second));
        }
        return data;
    }
};

TEST_F(QuorServerItemLog, DiamondSpendsGoOutAsUseItemLogsAndNoneIsDropped) {
    ASSERT_NE(ItemLogSink::Installed(), nullptr) << "the client installs itself";
    SignIn("kqvx20240501");
    const std::string uuid = QuorServer::userUUID;
    auto& user = Data::pbData.newUserInfo;
    user.paidDiamond = 30;
    user.diamond = 500;
    // Paid diamonds go first: of the 100, the 30 paid ones are used up and the other 70 come from
    // the 500. That makes two records for one spend.
    user.UseDiamond(100, ItemRoute::Shop_Meat);

    // Both logs use the same path one right after the other, and neither may be lost. The count is
    // checked together with the list, because an empty list alone does not show that the second
    // log has gone out.
    ASSERT_TRUE(
        StepUntil([&] { return Sent(QuorServer::useItemLog).size() == 2 && QuorServer::processingList.empty(); }));
    const auto sent = SentData(QuorServer::useItemLog);
    EXPECT_EQ(sent[0], json::array({{{"uuid", uuid},
                                     {"type", 28},
                                     {"count", 30},
                                     {"routetype", 0},
                                     {"itemtype", "MeatPaid"},
                                     {"route", "Shop_Meat"}}}));
    EXPECT_EQ(sent[1], json::array({{{"uuid", uuid},
                                     {"type", 23},
                                     {"count", 70},
                                     {"routetype", 0},
                                     {"itemtype", "Meat"},
                                     {"route", "Shop_Meat"}}}));
}

TEST_F(QuorServerItemLog, OneRecordGainCarriesTheIndexInItsItemType) {
    SignIn("kqvx20240501");
    const Outcome outcome = Run([](Outcome& o) {
        // The index is joined to the type's name, so Puppy and "12" give "Puppy12", while the
        // number in type stays 17 whatever the index.
        QuorServer::GetItemLog(ItemInfoType::Puppy, 1, ItemRoute::Mail, "12", o.Success(), o.Fail());
    });
    EXPECT_EQ(outcome.successes.size(), 1u) << "the backend took it";
    const auto sent = SentData(QuorServer::getItemLog);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0]["itemtype"], "Puppy12");
    EXPECT_EQ(sent[0][0]["type"], 17);
    EXPECT_EQ(sent[0][0]["route"], "Mail");
    EXPECT_EQ(sent[0][0]["routetype"], 0);
}

TEST_F(QuorServerItemLog, ListCallSendsOneRequestWithEveryRecord) {
    SignIn("kqvx20240501");
    std::vector<ItemLogData> records;
    // Count and index are one apart, so a mix-up would show: the last record has i = 39, which
    // gives "Weapon39" with a count of 40.
    for (int i = 0; i < 40; ++i)
        records.emplace_back(ItemInfoType::Weapon, i + 1, ItemRoute::Summon, std::to_string(i));
    const Outcome outcome = Run([&](Outcome& o) { QuorServer::GetItemLog(records, o.Success(), o.Fail()); });
    EXPECT_EQ(outcome.successes.size(), 1u);
    const auto sent = SentData(QuorServer::getItemLog);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 40u);
    EXPECT_EQ(sent[0][39]["itemtype"], "Weapon39");
    EXPECT_EQ(sent[0][39]["count"], 40);
}

TEST_F(QuorServerItemLog, AHeldGainDoesNotHoldUpASpend) {
    SignIn("kqvx20240501");
    // Held until the hooks are reset.
    ASSERT_TRUE(devserver.SetDelay(QuorServer::getItemLog, 30));
    Outcome gain, spend;
    QuorServer::GetItemLog(ItemInfoType::Bone, 10, ItemRoute::IdleReward, std::nullopt, gain.Success(), gain.Fail());
    QuorServer::UseItemLog(ItemInfoType::Bone, 5, ItemRoute::BoneShop, std::nullopt, spend.Success(), spend.Fail());
    ASSERT_TRUE(StepUntil([&] { return spend.Done(); }));
    // Shows that the spend really finished while the gain was still open, and not after it.
    EXPECT_FALSE(gain.Done());
    // The reset releases the held reply. It is awaited here because the gain's handlers report to
    // a local variable of this test.
    ASSERT_TRUE(devserver.Reset());
    EXPECT_TRUE(StepUntil([&] { return gain.Done(); }));
}
}  // namespace
