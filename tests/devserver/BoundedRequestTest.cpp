#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "devserver/Form.h"
#include "devserver/Router.h"
#include "tests/devserver/DevServerTest.h"
#include "tests/support/ProcessMemory.h"

namespace {
using namespace std::chrono_literals;
constexpr int64_t MB = 1024 * 1024;

struct DevServerBounds : DevServerTest {
    std::string uuid;
    void SetUp() override {
        DevServerTest::SetUp();
        if (HasFatalFailure()) return;
        uuid = Guest("bounded");
    }

    std::string SavePrefix() const {
        return std::string("validId=") + ValidId + "&collectName=data_user_public&userUUID=" + uuid + "&data=";
    }

    // A save whose data is an array of empty objects, the most tree per byte, exactly size bytes long.
    std::string ArraySave(size_t size) const {
        std::string body = SavePrefix() + "[";
        while (body.size() + 6 <= size) body += "{},";
        body += "{}";
        body.append(size - body.size() - 1, ' ');
        return body + "]";
    }

    // A save of one long text, a record the server keeps, exactly size bytes long.
    std::string TextSave(size_t size) const {
        const std::string head = SavePrefix() + "{\"a\":\"";
        return head + std::string(size - head.size() - 2, 'x') + "\"}";
    }

    // A login of one-letter fields and nothing else, exactly size bytes long.
    static std::string FieldsLogin(size_t size) {
        std::string body;
        while (body.size() + 2 <= size) body += "a&";
        body.resize(size, 'a');
        return body;
    }

    struct Sent {
        std::string path;
        std::string body;
    };

    // Posts each body on its own link, all at once; the statuses in order, 0 for no answer.
    std::vector<int> AllAtOnce(const std::vector<Sent>& sends) {
        std::vector<int> statuses(sends.size(), 0);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < sends.size(); ++i) {
            threads.emplace_back([&, i] {
                const auto reply = server.PostBody(sends[i].path, sends[i].body, Session(uuid));
                statuses[i] = reply ? reply->status : 0;
            });
        }
        for (std::thread& thread : threads) thread.join();
        return statuses;
    }
};

// A raw link to the server, for clients that send what no HTTP library would.
class RawLink {
public:
    explicit RawLink(int port) : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawLink() { close(fd); }
    RawLink(const RawLink&) = delete;
    RawLink& operator=(const RawLink&) = delete;

    bool Send(std::string_view bytes) { return connected && send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }
    // What the server sent so far, without waiting.
    std::string Received() {
        char buffer[4096];
        while (true) {
            pollfd waiting{fd, POLLIN, 0};
            if (poll(&waiting, 1, 0) <= 0) break;
            const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            received.append(buffer, static_cast<size_t>(n));
        }
        return received;
    }
    bool connected = false;

private:
    int fd;
    std::string received;
};
}  // namespace

// Each route takes a body up to its cap and refuses one byte more unread.
TEST_F(DevServerBounds, BodiesAreTakenUpToTheirRoutesCapAndRefusedPastIt) {
    const size_t save = Router::BodyCap("/api/user/saveuserdata");
    const size_t login = Router::BodyCap("/api/user/login");
    EXPECT_EQ(save, 2 * MB);
    EXPECT_EQ(Router::BodyCap("/test/reply"), 2 * MB);
    EXPECT_EQ(login, 64 * 1024);
    const std::string reply = "path=/api/user/loaduserdata&body=";
    struct Case {
        const char* path;
        std::string body;
        int status;
    };
    const Case cases[] = {
        {"/api/user/saveuserdata", TextSave(save), 200},
        {"/api/user/saveuserdata", TextSave(save + 1), 413},
        {"/test/reply", reply + std::string(save - reply.size(), 'x'), 200},
        {"/test/reply", reply + std::string(save + 1 - reply.size(), 'x'), 413},
        {"/api/user/login", FieldsLogin(login), 400},
        {"/api/user/login", FieldsLogin(login + 1), 413},
        {"/api/inven/getitem", "validId=x&data=" + std::string(login + 1, '['), 413},
    };
    for (const Case& each : cases) {
        const auto answer = server.PostBody(each.path, each.body, Session(uuid));
        ASSERT_TRUE(answer) << each.path << " with " << each.body.size() << " bytes";
        EXPECT_EQ(answer->status, each.status) << each.path << " with " << each.body.size() << ": " << answer->body;
    }
    // The refusal names the path as it came, bytes that are no UTF-8 included.
    RawLink raw(server.Port());
    ASSERT_TRUE(raw.Send("POST /api/\xff\xfe HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n"));
    for (int tries = 0; tries < 100 && raw.Received().empty(); ++tries) std::this_thread::sleep_for(20ms);
    EXPECT_EQ(raw.Received().rfind("HTTP/1.1 413", 0), 0u) << raw.Received();
    EXPECT_EQ(Login("bounded").value("uuid", ""), uuid) << "the server goes on";
}

// Eight bodies at their cap at once cost the server a small multiple of them; eight past it cost nothing.
TEST_F(DevServerBounds, MemoryStaysASmallMultipleOfTheBodiesInFlight) {
    const pid_t pid = server.Pid();
    const int64_t startUp = ProcessMemory::Resident(pid);
    ASSERT_GT(startUp, 0);
    const size_t save = Router::BodyCap("/api/user/saveuserdata");
    const size_t login = Router::BodyCap("/api/user/login");

    std::vector<Sent> over;
    for (int i = 0; i < 4; ++i) over.push_back({"/api/user/saveuserdata", ArraySave(save + 1)});
    for (int i = 0; i < 4; ++i) over.push_back({"/api/user/login", FieldsLogin(login + 1)});
    for (int status : AllAtOnce(over)) EXPECT_EQ(status, 413);
    EXPECT_LT(ProcessMemory::Resident(pid), startUp + 50 * MB);

    ProcessMemory::ResetPeak(pid);
    const int64_t before = ProcessMemory::Resident(pid);
    std::vector<Sent> atCap;
    int64_t total = 0;
    for (int i = 0; i < 4; ++i) atCap.push_back({"/api/user/saveuserdata", ArraySave(save)});
    for (int i = 0; i < 4; ++i) atCap.push_back({"/api/user/login", FieldsLogin(login)});
    for (const Sent& sent : atCap) total += static_cast<int64_t>(sent.body.size());
    // Answered: an array is no save record, and a login has far fewer fields.
    for (int status : AllAtOnce(atCap)) EXPECT_EQ(status, 400);
    EXPECT_LT(ProcessMemory::Peak(pid), before + 10 * total)
        << "peak " << ProcessMemory::Peak(pid) / MB << " MB from " << before / MB << " MB for " << total / MB << " MB";
}

// A field longer than any the game sends, or one field more than its largest form, is refused before a route
// reads it (past the body's cap, unread); the longest ordinary field still passes.
TEST_F(DevServerBounds, OverlongFieldsAndTooManyFieldsAreBadRequests) {
    const std::string longest(Router::FieldBytes, 'n');
    const std::string overlong(60'000, 'n');
    const std::string longName(Router::NameBytes + 1, 'k');
    struct Case {
        const char* path;
        DevServerProcess::Fields fields;
        int status;
    };
    const Case cases[] = {
        {"/api/friend/findbynickname", {{"validId", ValidId}, {"nickname", std::string(100'000, 'n')}}, 413},
        {"/api/friend/findbynickname", {{"validId", ValidId}, {"nickname", overlong}}, 400},
        {"/api/friend/findbynickname", {{"validId", ValidId}, {"nickname", longest}}, 200},
        {"/api/user/changenick", {{"validId", ValidId}, {"userNick", overlong}, {"userUUID", uuid}}, 400},
        {"/api/user/login",
         {{"validId", ValidId}, {"userId", overlong}, {"userPw", GuestPassword}, {"userLoginType", "guest"}},
         400},
        {"/api/user/loginlog", {{"validId", ValidId}, {"userUUID", uuid}, {"loginDay", "1"}, {longName, "1"}}, 400},
    };
    for (const Case& each : cases) {
        const auto reply = server.Post(each.path, each.fields, Session(uuid));
        ASSERT_TRUE(reply) << each.path;
        EXPECT_EQ(reply->status, each.status) << each.path << ": " << reply->body;
    }

    DevServerProcess::Fields login = {
        {"validId", ValidId}, {"userId", "bounded"}, {"userPw", GuestPassword}, {"userLoginType", "guest"}};
    while (login.size() < Form::MaxFields) login.emplace_back("extra", "1");
    EXPECT_EQ(Call("/api/user/login", login).value("uuid", ""), uuid);
    login.emplace_back("extra", "1");
    EXPECT_NE(Call("/api/user/login", login, 400).value("error", "").find("fields"), std::string::npos);
}

// Links that trickle their head hold no worker: the server time answers at once beside them, and each of them
// is answered 408 once its exchange has run too long.
TEST_F(DevServerBounds, SlowClientsHoldNoWorkerAndEndAtTheirDeadline) {
    constexpr int SlowLinks = 40;
    std::vector<std::unique_ptr<RawLink>> links;
    for (int i = 0; i < SlowLinks; ++i) {
        links.push_back(std::make_unique<RawLink>(server.Port()));
        ASSERT_TRUE(links.back()->connected);
    }
    const std::string head = "GET /api/server/servertime HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ";
    const auto started = std::chrono::steady_clock::now();
    size_t sent = 0;
    std::vector<double> answers;
    const auto refused = [&] {
        int count = 0;
        for (auto& link : links) count += link->Received().rfind("HTTP/1.1 408", 0) == 0;
        return count;
    };
    // A byte a second on every link, past the exchange deadline of ten seconds until each is refused; a busy
    // machine may take its time to accept them all.
    while (refused() < SlowLinks && std::chrono::steady_clock::now() - started < 20s) {
        for (auto& link : links) link->Send(std::string(1, head[sent % head.size()]));
        ++sent;
        if (sent >= 2 && answers.size() < 3) {
            const auto asked = std::chrono::steady_clock::now();
            const auto reply = server.Get("/api/server/servertime");
            EXPECT_TRUE(reply && reply->status == 200);
            answers.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
        }
        std::this_thread::sleep_until(started + std::chrono::seconds(sent));
    }
    ASSERT_EQ(answers.size(), 3u);
    for (double seconds : answers) EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(refused(), SlowLinks);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 9s) << "refused only once the deadline passed";
}
