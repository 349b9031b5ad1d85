#include <string>

#include "devserver/Router.h"
#include "tests/devserver/DevServerTest.h"

namespace {
constexpr const char* OperatorKey = "deep-json-operator-key";

struct DevServerDeepJson : DevServerTest {
    DevServerDeepJson() : DevServerTest({"--operator-key", OperatorKey}) {}

    std::string uuid;
    void SetUp() override {
        DevServerTest::SetUp();
        uuid = Guest("deep");
    }

    struct Route {
        const char* path;
        const char* jsonField;
        DevServerProcess::Fields fields;  // the other fields of a call that succeeds
        std::string normal;               // a value of jsonField that succeeds
    };

    // Every route that reads a field as JSON, each with the session or key it needs.
    std::vector<Route> Routes() const {
        const std::string log =
            R"([{"uuid":")" + uuid + R"(","type":22,"count":5,"routetype":0,"itemtype":"Bone","route":"Mail"}])";
        return {
            {"/api/inven/getitem", "data", {{"validId", ValidId}}, log},
            {"/api/inven/useitem", "data", {{"validId", ValidId}}, log},
            {"/api/user/saveuserdata",
             "data",
             {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", uuid}},
             R"({"version":1})"},
            {"/api/errorlog/saveErrorLog",
             "errorjson",
             {{"validId", ValidId}, {"userUUID", uuid}},
             R"({"stackTrace":"","condition":"x","type":"Exception"})"},
            {"/api/notice/addNotice",
             "data",
             {{"validId", ValidId}},
             R"({"noticeType":1,"title":"t","contents":"c","postingDate":"07/01/2025 00:00:00"})"},
            {"/api/friend/addPublicData",
             "data",
             {{"validId", ValidId}, {"userUUID", uuid}, {"userNickname", "Deep"}},
             R"({"ownerUUID":")" + uuid + R"("})"},
            {"/api/friend/getPublicData", "uuidList", {{"validId", ValidId}}, "[]"},
        };
    }

    DevServerProcess::Headers Credentials() const {
        DevServerProcess::Headers headers = Session(uuid);
        headers.emplace_back(OperatorHeader, OperatorKey);
        return headers;
    }
};
}  // namespace

// One such request used to take the server down with a stack overflow; now it is a bad request like any other,
// or, past its route's body cap, refused unread.
TEST_F(DevServerDeepJson, NestingPastTheReadersBoundIsRefusedAndTheServerGoesOn) {
    const std::string withinCap(15'000, '[');
    const std::string unclosed(600'000, '[');
    const std::string closed = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string objects = [] {
        std::string text;
        for (int i = 0; i < 100'000; ++i) text += R"({"a":)";
        return text + "1" + std::string(100'000, '}');
    }();
    for (const Route& route : Routes()) {
        for (const std::string* deep : {&withinCap, &unclosed, &closed, &objects}) {
            SCOPED_TRACE(std::string(route.path) + " with " + deep->substr(0, 8) + " of " +
                         std::to_string(deep->size()));
            DevServerProcess::Fields fields = route.fields;
            fields.emplace_back(route.jsonField, *deep);
            const bool overCap = DevServerProcess::EncodeForm(fields).size() > Router::BodyCap(route.path);
            const nlohmann::json reply = CallWith(Credentials(), route.path, fields, overCap ? 413 : 400);
            EXPECT_TRUE(reply.contains("error")) << reply;
        }
        DevServerProcess::Fields fields = route.fields;
        fields.emplace_back(route.jsonField, route.normal);
        CallWith(Credentials(), route.path, fields, 200);
    }
}

// The game's own reader takes 512 levels, so a save the server stores is one the game can read back.
TEST_F(DevServerDeepJson, ASaveNestedToTheReadersBoundIsStoredAndOneLevelMoreIsNot) {
    const auto save = [this](int levels) {
        const std::string data = R"({"a":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
        const auto reply =
            server.Post("/api/user/saveuserdata",
                        {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", uuid}, {"data", data}},
                        Session(uuid));
        return reply ? reply->status : 0;
    };
    EXPECT_EQ(save(512), 200);
    EXPECT_EQ(save(513), 400);
}
