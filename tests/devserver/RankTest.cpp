#include "tests/devserver/DevServerTest.h"

namespace {
using Json = nlohmann::json;

class RankTest : public DevServerTest {
protected:
    Json Add(const std::string& uuid, const std::string& score, const std::string& collection = "ranking_power",
             int status = 200) {
        return Call("/api/rank/add",
                    {{"validId", ValidId},
                     {"collectName", collection},
                     {"userUUID", uuid},
                     {"userNick", "n-" + uuid.substr(0, 4)},
                     {"score", score},
                     {"moreinfo", "3_9"}},
                    status);
    }
    Json Mine(const std::string& uuid) {
        return Call("/api/rank/getmine", {{"validId", ValidId}, {"collectName", "ranking_power"}, {"userUUID", uuid}});
    }
    // (uuid, rank, score) of a list.
    std::vector<std::tuple<std::string, int64_t, int64_t>> Ranks(int start, int end) {
        const Json list = Call("/api/rank/getlist", {{"validId", ValidId},
                                                     {"collectName", "ranking_power"},
                                                     {"startRank", std::to_string(start)},
                                                     {"endRank", std::to_string(end)}});
        std::vector<std::tuple<std::string, int64_t, int64_t>> ranks;
        for (const Json& entry : list["result"])
            ranks.emplace_back(entry["uuid"], entry["rank"].get<int64_t>(), entry["score"].get<int64_t>());
        return ranks;
    }
};

TEST_F(RankTest, LatestScorePerPlayerRanksWithTiesByEarlierUpload) {
    const std::string a = Guest("rank-a");
    const std::string b = Guest("rank-b");
    const std::string c = Guest("rank-c");
    EXPECT_EQ(Mine(a)["result"], Json::array()) << "no entry yet";
    Add(a, "900");
    Add(b, "500");
    Add(c, "500");
    Add(a, "400");  // the latest score counts, also when lower
    EXPECT_EQ(Ranks(1, 3),
              (std::vector<std::tuple<std::string, int64_t, int64_t>>{{b, 1, 500}, {c, 2, 500}, {a, 3, 400}}));
    EXPECT_EQ(Ranks(2, 2), (std::vector<std::tuple<std::string, int64_t, int64_t>>{{c, 2, 500}}));
    EXPECT_TRUE(Ranks(4, 10).empty());
    const Json mine = Mine(c)["result"];
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(
        mine[0],
        (Json{{"rank", 2}, {"score", 500}, {"nickname", "n-" + c.substr(0, 4)}, {"uuid", c}, {"moreinfo", "3_9"}}));
    // Other boards are apart.
    EXPECT_EQ(
        Call("/api/rank/getmine", {{"validId", ValidId}, {"collectName", "ranking_sports"}, {"userUUID", a}})["result"],
        Json::array());
}

TEST_F(RankTest, ScoresAreStoredWithEveryDigitAndBadInputIsRefused) {
    const std::string a = Guest("rank-digits");
    Add(a, "9223372036854775807");
    const auto reply = server.Post(
        "/api/rank/getmine", {{"validId", ValidId}, {"collectName", "ranking_power"}, {"userUUID", a}}, Session(a));
    ASSERT_TRUE(reply);
    EXPECT_NE(reply->body.find("\"score\":9223372036854775807"), std::string::npos) << reply->body;

    for (const char* score : {"1.5E+15", "9223372036854775808", "12abc", ""}) Add(a, score, "ranking_power", 400);
    for (const char* collection : {"none", "ranking_POWER", "users"}) Add(a, "5", collection, 400);
    CallWith({}, "/api/rank/add",
             {{"validId", ValidId},
              {"collectName", "ranking_power"},
              {"userUUID", a},
              {"userNick", "x"},
              {"score", "1"},
              {"moreinfo", ""}},
             401);
    EXPECT_EQ(Mine(a)["result"][0]["score"].get<int64_t>(), 9223372036854775807) << "refused uploads wrote nothing";
    for (const auto& [start, end] : {std::pair{"0", "5"}, {"5", "4"}, {"1", "100000"}})
        Call("/api/rank/getlist",
             {{"validId", ValidId}, {"collectName", "ranking_power"}, {"startRank", start}, {"endRank", end}}, 400);
}
}  // namespace
