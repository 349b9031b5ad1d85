/*
 * Feeds broken, oversized and random request bodies to the server's routes and accepts a normal
 * reply or a refusal, but no server error and no lost connection. The fixture logs in one player,
 * whose session goes with each body. One test uses a fixed set of bodies on the routes and the
 * test hooks, another makes random forms for the routes alone, and the last follows one nickname
 * of invalid bytes through storage and back.
 */
#include <random>

#include "tests/devserver/DevServerTest.h"

namespace {
const char* const Paths[] = {
    "/certi",
    "/api/server/serverstate",
    "/api/server/version",
    "/api/user/login",
    "/api/user/customlogin",
    "/api/user/gpgscheck",
    "/api/user/checknick",
    "/api/user/changenick",
    "/api/user/loaduserdata",
    "/api/user/saveuserdata",
    "/api/user/setUserLevel",
    "/api/user/changefederation",
    "/api/user/checkbanperiod",
    "/api/user/setban",
    "/api/whitelist/validwhite",
    "/api/user/deleteUser",
    "/api/user/loginlog",
    "/api/inven/getitem",
    "/api/inven/useitem",
    "/api/errorlog/saveErrorLog",
    "/api/errorlog/saveCustomLog",
    "/api/setting/getSetting",
};
// Kept out of the random forms: a random hook call could hold or replace the replies that follow.
const char* const HookPaths[] = {"/test/delay", "/test/status", "/test/reply", "/test/clock"};
// The random forms pair these names with values regardless of meaning, so a level may get a date
// and a token a list.
const char* const FieldNames[] = {
    "validId", "id",        "userId",   "userPw", "userLoginType", "userNick", "userUUID",  "collectName", "data",
    "level",   "logintype", "banstart", "banend", "banreason",     "loginDay", "errorjson", "errorname",   "error",
    "version", "os",        "token",    "path",   "seconds",       "code",     "body",      "time",
};

struct DevServerMalformedRequest : DevServerTest {
    std::string uuid;
    void SetUp() override {
        DevServerTest::SetUp();
        uuid = Guest("target");
    }

    // Every answer is a reply or a refusal of the request, never a fault of the server or a dropped connection.
    // The target's session goes with each body, so the routes read past the session check.
    void ExpectHandled(const char* path, const std::string& body) {
        // PostBody sends the bytes as they are; Post takes fields, and could not carry a broken
        // escape.
        const auto reply = server.PostBody(path, body, Session(uuid));
        // The body may hold control bytes or be very long, so the message escapes it and shows 200
        // bytes at most.
        ASSERT_TRUE(reply) << path << " gave no answer to " << testing::PrintToString(body.substr(0, 200));
        EXPECT_TRUE(reply->status == 200 || reply->status == 400 || reply->status == 401 || reply->status == 413)
            << path << " answered " << reply->status << " to " << testing::PrintToString(body.substr(0, 200));
    }
};
}  // namespace

TEST_F(DevServerMalformedRequest, HandCraftedBodiesAreRefusedOrAnswered) {
    // 200,000 open brackets that are never closed: a parser that recurses once per level could run
    // out of stack on this.
    const std::string nested(200'000, '[');
    // The explicit length 36 keeps the zero byte inside the body: 26 characters, the zero, then 9
    // more. Without it the string would end at the zero. Among the numbers, 1e400 is beyond the
    // range of a double, and 18446744073709551615 is the largest unsigned 64-bit value, too big
    // for a signed one. The last body is 2 * 262,144 + 1 = 524,289 bytes.
    const std::string bodies[] = {
        "%",
        "%z",
        "validId=%zz",
        "&&&==&=",
        std::string("validId=com.puppyidle.game\0&userId=a", 36),
        "validId=com.puppyidle.game&userId=%FF%FE&userPw=%C0&userLoginType=guest",
        "validId=com.puppyidle.game&collectName=data_user_public&userUUID=" + uuid + "&data=" + nested,
        "validId=com.puppyidle.game&data=" + nested,
        "validId=com.puppyidle.game&errorjson=" + nested + "&userUUID=",
        "validId=com.puppyidle.game&userUUID=" + uuid + "&level=99999999999999999999999",
        "validId=com.puppyidle.game&data=[{\"uuid\":\"" + uuid +
            "\",\"type\":1e400,\"count\":18446744073709551615,\"routetype\":0,\"itemtype\":\"\",\"route\":\"\"}]",
        "time=99999999999999999999&path=/x&seconds=1e308&code=99999999999",
        "path=/x&seconds=nan",
        std::string(1 << 18, 'a') + "=" + std::string(1 << 18, 'b'),
    };
    for (const std::string& body : bodies) {
        for (const char* path : Paths) ExpectHandled(path, body);
        for (const char* path : HookPaths) ExpectHandled(path, body);
    }
}

TEST_F(DevServerMalformedRequest, RandomFormsNeverBreakTheServer) {
    // The fixed seed gives the same forms on each run, so a failure can be repeated; another
    // standard library may draw different ones from it.
    std::mt19937 random(20240305);
    // Gives an index from 0 to count - 1. The count must be at least 1, since 0 - 1 would wrap
    // round to the largest size_t.
    auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    const std::string values[] = {"",
                                  "com.puppyidle.game",
                                  uuid,
                                  "guest",
                                  "google",
                                  "data_user_public",
                                  "-1",
                                  "0",
                                  "18446744073709551616",
                                  "{}",
                                  "[]",
                                  "[{}]",
                                  "{\"a\":[1,{\"b\":null}]}",
                                  "01/01/2030 00:00:00",
                                  "\xff\xfe\xfd",
                                  "%",
                                  "/api/user/login"};
    for (int round = 0; round < 600; ++round) {
        DevServerProcess::Fields fields;
        const size_t count = pick(8);
        for (size_t i = 0; i < count; ++i) {
            std::string value = values[pick(std::size(values))];
            // About one value in four is replaced by 0 to 23 random bytes.
            if (pick(4) == 0) {
                value.clear();
                for (size_t n = pick(24); n > 0; --n) value.push_back(static_cast<char>(pick(256)));
            }
            fields.emplace_back(FieldNames[pick(std::size(FieldNames))], std::move(value));
        }
        const char* path = Paths[pick(std::size(Paths))];
        std::string body = DevServerProcess::EncodeForm(fields);
        // Encoding yields a well-formed body, so about one in five has a byte overwritten
        // afterwards, which can break an escape or a separator. The check for an empty body keeps
        // pick from getting 0.
        if (pick(5) == 0 && !body.empty()) body[pick(body.size())] = static_cast<char>(pick(256));
        ExpectHandled(path, body);
        // The ASSERT in ExpectHandled leaves only that function, so the loop has to stop itself
        // once the server gives no answer.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(Login("target").value("uuid", ""), uuid) << "the server still answers and kept its users";
}

// Text that is not UTF-8 is stored as it came and goes out with replacement characters, as valid JSON.
TEST_F(DevServerMalformedRequest, NicknameThatIsNotUtf8StillGivesJsonReplies) {
    EXPECT_EQ(Call("/api/user/changenick", {{"validId", ValidId}, {"userNick", "\xff\xfeRex"}, {"userUUID", uuid}})
                  .value("result", ""),
              "ok");
    // Each of the two invalid bytes becomes its own replacement character, U+FFFD, which is EF BF
    // BD in UTF-8; the valid "Rex" after them is unchanged.
    EXPECT_EQ(Login("target").value("nickname", ""), "\xEF\xBF\xBD\xEF\xBF\xBDRex");
    EXPECT_TRUE(server.Requests().has_value());
}
