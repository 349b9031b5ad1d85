#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "tests/devserver/DevServerTest.h"

namespace {
using Json = nlohmann::json;

struct RivalSeedTest : DevServerTest {
    RivalSeedTest() : DevServerTest({"--seed"}) {}

    Json Board(const char* collection) {
        return Call(
            "/api/rank/getlist",
            {{"validId", ValidId}, {"collectName", collection}, {"startRank", "1"}, {"endRank", "100"}})["result"];
    }

    // The ids in the first column of a sheet's review text.
    static std::set<int> Ids(const std::string& file) {
        std::ifstream in(std::string(GAME_CONTENT_DIR) + "/sheets/" + file);
        std::set<int> ids;
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::stringstream cells(line);
            std::string first;
            std::getline(cells, first, '\t');
            if (!first.empty()) ids.insert(std::stoi(first));
        }
        return ids;
    }
};

struct EmptyDatabaseTest : DevServerTest {};
}  // namespace

TEST_F(RivalSeedTest, ANewDatabaseHoldsThirtyRivalsOverTheThreeTiers) {
    const Json sports = Board("ranking_sports");
    ASSERT_EQ(sports.size(), 30u);
    EXPECT_EQ(Board("ranking_power").size(), 30u);
    std::set<int> tiers;
    for (const Json& entry : sports) {
        const int64_t score = entry["score"].get<int64_t>();
        tiers.insert(score < 1000 ? 0 : score < 3000 ? 1 : 2);
    }
    EXPECT_EQ(tiers, (std::set<int>{0, 1, 2}));

    Json ids = Json::array();
    for (const Json& entry : sports) ids.push_back(entry["uuid"]);
    const Json profiles = Call("/api/friend/getPublicData", {{"validId", ValidId}, {"uuidList", ids.dump()}});
    ASSERT_EQ(profiles.size(), 30u);
    const std::set<int> puppies = Ids("009.PuppyInfo.tsv"), weapons = Ids("011.Weapon.tsv"),
                        skills = Ids("008.Skill.tsv");
    std::set<std::string> nicknames;
    for (const Json& element : profiles) {
        const Json profile = Json::parse(element["data"].get<std::string>());
        nicknames.insert(profile["nickname"].get<std::string>());
        const Json& record = profile["playerStatInfo"];
        ASSERT_TRUE(record.is_object());
        EXPECT_EQ(record.size(), 30u) << "every key of the stat record";
        for (const Json& id : record["puppyIndexList"])
            if (id != -1) {
                EXPECT_TRUE(puppies.count(id.get<int>())) << id;
            }
        for (const Json& id : record["mateIndexList"])
            if (id != -1) {
                EXPECT_TRUE(puppies.count(id.get<int>())) << "mates pair with puppies by id: " << id;
            }
        for (const Json& id : record["equipmentIndexList"])
            if (id != -1) {
                EXPECT_TRUE(weapons.count(id.get<int>())) << id;
            }
        for (const Json& id : record["skillIndexList"])
            if (id != -1) {
                EXPECT_TRUE(skills.count(id.get<int>())) << id;
            }
        EXPECT_EQ(record["puppyStatusList"].size(), 9u);
        EXPECT_EQ(record["skillIndexList"].size(), 5u);
    }
    EXPECT_EQ(nicknames.size(), 30u);

    ASSERT_TRUE(server.Restart());
    EXPECT_EQ(Board("ranking_sports").size(), 30u) << "a database with players is not seeded again";
}

// What wins a race, hits, grows with the score: the lowest is a first-day player's lone puppy without skills at
// level 5, and every step up the board has at least the units, skills, skill levels, attack and move speed of the
// one below, three levels more.
TEST_F(RivalSeedTest, RivalsGrowStrongerInARaceWithTheirScore) {
    const Json sports = Board("ranking_sports");
    ASSERT_EQ(sports.size(), 30u);
    Json ids = Json::array();
    for (auto entry = sports.rbegin(); entry != sports.rend(); ++entry) ids.push_back((*entry)["uuid"]);
    const Json profiles = Call("/api/friend/getPublicData", {{"validId", ValidId}, {"uuidList", ids.dump()}});
    ASSERT_EQ(profiles.size(), 30u);
    struct Race {
        int level, units, skills, skillLevels, attackSpeed, moveSpeed;
    };
    const auto count = [](const Json& list) {
        int n = 0;
        for (const Json& id : list) n += id != -1 ? 1 : 0;
        return n;
    };
    std::vector<Race> ladder;
    for (const Json& element : profiles) {
        const Json profile = Json::parse(element["data"].get<std::string>());
        const Json& record = profile["playerStatInfo"];
        int skillLevels = 0;
        for (const Json& level : record["skillLevelList"]) skillLevels += level.get<int>();
        ladder.push_back({profile["level"].get<int>(), count(record["puppyIndexList"]), count(record["skillIndexList"]),
                          skillLevels, record["upgradeAttackSpeed"].get<int>(),
                          record["userStatMoveSpeed"].get<int>()});
    }
    EXPECT_EQ(ladder.front().level, 5);
    EXPECT_EQ(ladder.front().units, 1);
    EXPECT_EQ(ladder.front().skills, 0);
    EXPECT_EQ(ladder.back().units, 3);
    EXPECT_EQ(ladder.back().skills, 5);
    for (std::size_t k = 1; k < ladder.size(); ++k) {
        const Race& below = ladder[k - 1];
        const Race& r = ladder[k];
        EXPECT_EQ(r.level, below.level + 3) << k;
        EXPECT_GE(r.units, below.units) << k;
        EXPECT_GE(r.skills, below.skills) << k;
        EXPECT_GE(r.skillLevels, below.skillLevels) << k;
        EXPECT_GT(r.attackSpeed, below.attackSpeed) << k;
        EXPECT_GE(r.moveSpeed, below.moveSpeed) << k;
    }
}

TEST_F(EmptyDatabaseTest, NoSeedStartsEmpty) {
    EXPECT_TRUE(
        Call(
            "/api/rank/getlist",
            {{"validId", ValidId}, {"collectName", "ranking_sports"}, {"startRank", "1"}, {"endRank", "100"}})["result"]
            .empty());
}
