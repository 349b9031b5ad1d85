/*
 * Runs SummonManager grants against the local backend and reads back the item log they post. SetUp
 * prepares the puppy rows and the manager, the test grants twice and steps until both posts are
 * in, and SentData turns each posted form into JSON. The same grants also have to raise the copies
 * the player holds.
 */
#include <memory>
#include <nlohmann/json.hpp>

#include "data/DBManager.h"
#include "data/NewUserPuppyInfo.h"
#include "growth/SummonManager.h"
#include "tests/backend/DevServerFixture.h"

namespace {
using nlohmann::json;

// Grants post their item log to the local backend: one post per grant call, the empty one included.
class CreateItemLogTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        store = std::make_unique<DBManager>();
        // Id 7 sits at position 1, so mixing up id and position would show in the test's last
        // check.
        for (int id : {0, 7})
            store->puppyInfoList.emplace_back(id, static_cast<int32_t>(store->puppyInfoList.size() + 1));
        NewUserPuppyInfo::SetDefault([] {});
        summons = &GameObject::Create("SummonManager").AddComponent<SummonManager>();
    }
    // The store goes last, so it is still there while the base fixture tears down.
    void TearDown() override {
        DevServerFixture::TearDown();
        store.reset();
    }

    std::vector<json> SentData() const {
        std::vector<json> data;
        for (const QuorServer::Form& form : Sent(QuorServer::getItemLog))
            data.push_back(json::parse(form.at(1).second));
        return data;
    }

    std::unique_ptr<DBManager> store;
    SummonManager* summons = nullptr;
};

TEST_F(CreateItemLogTest, OnePostPerGrantWithOneRecordPerGrantedCopy) {
    SignIn("kqvx20240501");
    const std::string uuid = QuorServer::userUUID;
    Summon_item_info puppy;
    puppy.itemIndex = 7;
    Summon_item_info missing;
    missing.itemIndex = 99;
    // Index 99 has no row and leaves no record, while the doubled 7 gives two equal records and
    // brings exp to 2.
    summons->Create_item(SummonManager::Puppy, {puppy, missing, puppy}, ItemRoute::Mail);
    summons->Create_item(SummonManager::Puppy, {}, ItemRoute::SummonPickup);
    ASSERT_TRUE(
        StepUntil([&] { return Sent(QuorServer::getItemLog).size() == 2 && QuorServer::processingList.empty(); }));
    const json record = {{"uuid", uuid},   {"type", 17},           {"count", 1},
                         {"routetype", 0}, {"itemtype", "Puppy1"}, {"route", "Mail"}};
    const std::vector<json> sent = SentData();
    EXPECT_EQ(sent[0], json::array({record, record}));
    EXPECT_EQ(sent[1], json::array());
    EXPECT_EQ(Data::pbData.userPuppyInfoList[1].exp, 2);
}
}  // namespace
