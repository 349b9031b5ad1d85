/*
 * Runs HttpClient against a real local server and checks what reaches the server and what comes
 * back. A request finishes off the test's thread and its completion waits in MainThreadQueue; the
 * callback runs only when some thread drains that queue. The tests therefore poll, with DrainUntil
 * where the callback should run and WaitUntil where it should not yet. The fixture starts the
 * server before the client and ends the client first. InFlight and AllInFlight count a request
 * until its callback has run or its client is destroyed.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"

namespace {
using namespace std::chrono_literals;

// Every byte value, several times over, so any text handling of the body shows.
std::string AllBytes() {
    std::string bytes;
    // 64 rounds of 256 values make 16384 bytes, among them NUL, line breaks and sequences that are
    // not valid UTF-8.
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

// A real HTTP server on 127.0.0.1 and a client talking to it. "/slow" answers only once the gate opens.
struct HttpClientTest : testing::Test {
    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    std::mutex gateMutex;
    std::condition_variable gate;
    bool gateOpen = false;
    // Raised before the handler waits at the gate, so a test can tell that its requests are open
    // at the server and still unanswered.
    std::atomic<int> slowArrived{0};
    std::atomic<int> headerArrived{0};
    // Optional so that it can be created after the server is up and destroyed at a chosen moment,
    // in a test or in TearDown.
    std::optional<HttpClient> client;

    void SetUp() override {
        // The queue is shared by the whole process, so completions left by an earlier test are
        // dropped before this one starts.
        MainThreadQueue::Instance().Clear();
        MainThreadQueue::Instance().SetMainThread(std::this_thread::get_id());
        server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello puppies", "text/plain");
        });
        server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(AllBytes(), "application/octet-stream");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server.Post("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(R"({"result":"db down"})", "application/json");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json params = nlohmann::json::array();
            // Each field becomes a two-element array, name then value. httplib keeps params in a
            // multimap, so the order sent is lost here and only req.body still shows it.
            for (const auto& [name, value] : req.params) params.push_back({name, value});
            res.set_content(
                nlohmann::json{{"raw", req.body}, {"type", req.get_header_value("Content-Type")}, {"params", params}}
                    .dump(),
                "application/json");
        });
        server.Get("/header", [this](const httplib::Request& req, httplib::Response& res) {
            ++headerArrived;
            // The brackets tell a header that arrived empty, "[]", from one that never arrived,
            // "none".
            res.set_content(req.has_header("X-Extra") ? "[" + req.get_header_value("X-Extra") + "]" : "none",
                            "text/plain");
        });
        server.Post("/header", [this](const httplib::Request& req, httplib::Response& res) {
            ++headerArrived;
            res.set_content(req.get_header_value("X-Extra") + "|" + req.body, "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++slowArrived;
            std::unique_lock lock(gateMutex);
            // Waits with a predicate, so a gate that is already open passes at once and a spurious
            // wakeup doesn't count. The 5 seconds let the handler end even if nobody opens the
            // gate.
            gate.wait_for(lock, 5s, [this] { return gateOpen; });
            res.set_content("late", "text/plain");
        });
        // Sends small replies at once instead of holding them back to be merged with later data.
        server.set_tcp_nodelay(true);
        // The system picks a free port, so test runs side by side don't collide. Binding before
        // the thread starts makes the port known to Url.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        // stop() only takes effect once the accept loop runs.
        ASSERT_TRUE(WaitUntil([this] { return server.is_running(); }));
        client.emplace();
    }

    // The order matters: the client goes first, then the gate opens, then the server stops.
    // Joining before the gate opens would wait for handlers still held in "/slow". GoogleTest
    // calls this even when an assertion ended SetUp early, hence the check that the thread was
    // started.
    void TearDown() override {
        client.reset();
        {
            // Changing the flag under the lock keeps a handler from missing the notification
            // between checking the flag and going to sleep.
            std::lock_guard lock(gateMutex);
            gateOpen = true;
        }
        gate.notify_all();
        if (serverThread.joinable()) {
            server.stop();
            serverThread.join();
        }
        MainThreadQueue::Instance().Clear();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Network replies take real time: poll a few seconds at most.
    static bool WaitUntil(const std::function<bool()>& done) {
        // 5000 sleeps of 1 ms each give at least 5 seconds; the last check catches a condition met
        // during the final sleep.
        for (int i = 0; i < 5000; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    // Drains before each check on the calling thread, so callbacks run there and can write to the
    // test's locals without a lock.
    static bool DrainUntil(const std::function<bool()>& done) {
        return WaitUntil([&] {
            MainThreadQueue::Instance().Drain();
            return done();
        });
    }

    // Sends one GET and drains until it completes.
    HttpResponse GetAndWait(const std::string& url, double timeoutSeconds = HttpClient::DefaultTimeoutSeconds) {
        std::optional<HttpResponse> got;
        client->Get(
            url, [&](const HttpResponse& r) { got = r; }, timeoutSeconds);
        EXPECT_TRUE(DrainUntil([&] { return got.has_value(); })) << url;
        // If nothing arrived, the failure is already recorded and an empty response lets the
        // caller carry on.
        return got.value_or(HttpResponse{});
    }
};

TEST_F(HttpClientTest, GetDeliversStatusAndBody) {
    const HttpResponse response = GetAndWait(Url("/text"));
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.Text(), "hello puppies");
    EXPECT_EQ(response.error, "");
}

TEST_F(HttpClientTest, DownloadKeepsEveryByte) {
    const HttpResponse response = GetAndWait(Url("/bytes"));
    ASSERT_EQ(response.status, 200);
    const std::string expected = AllBytes();
    // Converting to unsigned bytes matters above 127, where a plain char may be negative.
    EXPECT_EQ(response.body, std::vector<std::uint8_t>(expected.begin(), expected.end()));
}

TEST_F(HttpClientTest, ManyRequestsAtOnceEachCompleteOnce) {
    std::map<int, int> calls;
    for (int i = 0; i < 20; ++i) {
        // Odd requests fetch the short text and even ones the large body, so replies of different
        // sizes overlap.
        client->Get(Url(i % 2 ? "/text" : "/bytes"), [&calls, i](const HttpResponse& r) {
            EXPECT_EQ(r.status, 200);
            ++calls[i];
        });
    }
    // Exact however fast the server answers, because no callback can run before the first drain.
    EXPECT_EQ(client->InFlight(), 20u);
    ASSERT_TRUE(DrainUntil([&] { return client->InFlight() == 0; }));
    ASSERT_EQ(calls.size(), 20u);
    // Counting per request shows one that completed twice, which a single total could hide behind
    // another that never completed.
    for (const auto& [i, count] : calls) EXPECT_EQ(count, 1) << i;
}

TEST_F(HttpClientTest, FormFieldsArriveEncodedAndDecodeBackInOrder) {
    const HttpClient::FormFields fields = {
        {"space", "a b  c"},  {"amp", "x&y"}, {"eq", "k=v"},        {"plus", "1+1"},
        {"utf8", "멍멍 🐶 é"}, {"empty", ""},  {"odd name&=", "ok"},
    };
    std::optional<HttpResponse> got;
    client->PostForm(Url("/echo"), fields, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(DrainUntil([&] { return got.has_value(); }));
    ASSERT_EQ(got->status, 200) << got->error;
    const auto echo = nlohmann::json::parse(got->Text());

    EXPECT_EQ(echo["type"], "application/x-www-form-urlencoded");
    // A multimap on both sides compares names and values without regard to order; the order is
    // checked on the raw body below.
    std::multimap<std::string, std::string> decoded, expected(fields.begin(), fields.end());
    for (const auto& pair : echo["params"]) decoded.emplace(pair[0], pair[1]);
    EXPECT_EQ(decoded, expected);

    // The wire form keeps the given order, and only the separators are bare.
    const std::string raw = echo["raw"];
    std::vector<std::string> names;
    // Splits the body at each "&" and keeps what precedes "=". For "a=1&b=2", 7 long, the first
    // pass takes "a" and moves to 4; the second finds no "&", takes "b" and moves to 8, which ends
    // the loop.
    for (size_t start = 0; start <= raw.size();) {
        const size_t end = std::min(raw.find('&', start), raw.size());
        names.push_back(raw.substr(start, raw.find('=', start) - start));
        start = end + 1;
    }
    // A bare "&" inside a name or value would add an entry here.
    ASSERT_EQ(names.size(), fields.size()) << raw;
    // Leaves out the last field, whose name contains a space and both separators and so looks
    // different once encoded.
    for (size_t i = 0; i + 1 < fields.size(); ++i) EXPECT_EQ(names[i], fields[i].first);
    EXPECT_EQ(raw.find(' '), std::string::npos) << raw;
}

// A caller's header reaches the server as given; a request with one that could split it into two never leaves.
TEST_F(HttpClientTest, CallersHeadersArriveAndUnsafeOnesFailTheRequest) {
    // The three requests are open together, so this also shows that the header given to one
    // doesn't leak into the others.
    std::optional<HttpResponse> posted, plain, got;
    client->PostForm(Url("/header"), {{"a", "1"}}, [&](const HttpResponse& r) { posted = r; },
                     HttpClient::DefaultTimeoutSeconds, {{"X-Extra", "abc123"}});
    client->Get(Url("/header"), [&](const HttpResponse& r) { plain = r; });
    client->Get(Url("/header"), [&](const HttpResponse& r) { got = r; }, HttpClient::DefaultTimeoutSeconds,
                {{"X-Extra", ""}});
    ASSERT_TRUE(DrainUntil([&] { return posted && plain && got; }));
    EXPECT_EQ(posted->Text(), "abc123|a=1");
    EXPECT_EQ(plain->Text(), "none");
    EXPECT_EQ(got->Text(), "none") << "an empty header is left out";

    // Covers a line break in the value and in the name, a colon in the name, an empty name and an
    // embedded NUL, which is why that string is given its length.
    const HttpClient::Headers unsafe[] = {
        {{"X-Extra", "a\r\nX-Injected: 1"}},
        {{"X-Extra", "a\nb"}},
        {{"X-Ex:tra", "a"}},
        {{"", "a"}},
        {{"X-Extra\r\nX-Injected", "a"}},
        {{"X-Extra", std::string("a\0b", 3)}},
    };
    // Taken after the accepted requests have completed, so any later rise could only come from one
    // that should have been refused.
    const int arrivedBefore = headerArrived.load();
    for (const HttpClient::Headers& headers : unsafe) {
        std::optional<HttpResponse> refused;
        client->Get(
            Url("/header"), [&](const HttpResponse& r) { refused = r; }, HttpClient::DefaultTimeoutSeconds, headers);
        // A refusal is reported like any other failure, through the callback on a drain, so
        // callers need no second error path.
        ASSERT_TRUE(DrainUntil([&] { return refused.has_value(); }));
        EXPECT_FALSE(refused->IsSuccess());
        EXPECT_FALSE(refused->error.empty());
    }
    EXPECT_EQ(headerArrived.load(), arrivedBefore);
}

// An empty field list still makes a complete request with a status and a callback.
TEST_F(HttpClientTest, PostWithoutFieldsSendsAnEmptyForm) {
    std::optional<HttpResponse> got;
    client->PostForm(Url("/echo"), {}, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(DrainUntil([&] { return got.has_value(); }));
    ASSERT_EQ(got->status, 200);
    EXPECT_EQ(nlohmann::json::parse(got->Text())["raw"], "");
}

// A reply with an error status is still a reply: status and body stay readable, and only IsSuccess
// and error mark the failure. The error text joins the code and its standard reason phrase.
TEST_F(HttpClientTest, ErrorStatusFailsButKeepsItsBody) {
    struct Case {
        bool post;
        std::string path;
        long status;
        std::string body, error;
    };
    const Case cases[] = {
        {false, "/missing", 404, "no such page", "HTTP 404 Not Found"},
        {true, "/broken", 500, R"({"result":"db down"})", "HTTP 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        std::optional<HttpResponse> got;
        auto done = [&](const HttpResponse& r) { got = r; };
        if (c.post)
            client->PostForm(Url(c.path), {{"validId", "puppy"}}, done);
        else
            client->Get(Url(c.path), done);
        ASSERT_TRUE(DrainUntil([&] { return got.has_value(); })) << c.path;
        EXPECT_EQ(got->status, c.status);
        EXPECT_FALSE(got->IsSuccess());
        EXPECT_EQ(got->Text(), c.body);
        EXPECT_EQ(got->error, c.error);
    }
}

TEST_F(HttpClientTest, RefusedConnectionIsATransportFailure) {
    // A bound socket that never listens: the port is ours and refuses every connection.
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    // Zeroed, so the port is 0 and bind lets the system choose one; getsockname then reads back
    // which. Addresses and ports are held in network byte order, hence htonl and ntohs.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/text";

    const HttpResponse response = GetAndWait(url);
    // Closed only after the reply, since the port could otherwise pass to another process that
    // does accept connections.
    close(socketFd);
    // Status 0 means that no HTTP reply came, which separates this from an error status sent by a
    // server.
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_TRUE(response.body.empty());
    EXPECT_NE(response.error.find("connect"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, UnansweredRequestFailsAfterItsTimeout) {
    // 0.2 seconds is far below the 5 the handler may wait, so the timeout is what ends the
    // request.
    const HttpResponse response = GetAndWait(Url("/slow"), 0.2);
    // Shows that the request had reached the server, so the time ran out waiting for the reply and
    // not while connecting.
    EXPECT_EQ(slowArrived.load(), 1);
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.empty());
    EXPECT_NE(response.error.find("timeout"), std::string::npos) << response.error;
    EXPECT_EQ(client->InFlight(), 0u);
}

TEST_F(HttpClientTest, CallbacksRunOnlyWhenTheQueueIsDrainedOnTheDrainingThread) {
    bool called = false;
    std::thread::id ranOn;
    client->Get(Url("/text"), [&](const HttpResponse&) {
        called = true;
        ranOn = std::this_thread::get_id();
    });
    // Waits without draining: the completion is now queued, and the callback must still not have
    // run.
    ASSERT_TRUE(WaitUntil([] { return MainThreadQueue::Instance().Pending() > 0; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(client->InFlight(), 1u) << "counts until its callback has run";

    // Uses a thread other than the one SetUp registered, which shows that the callback runs on
    // whichever thread drains. The join comes before called and ranOn are read, so those reads
    // need no lock.
    std::thread drainer([] { MainThreadQueue::Instance().Drain(); });
    const std::thread::id drainerId = drainer.get_id();
    drainer.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(ranOn, drainerId);
    EXPECT_EQ(client->InFlight(), 0u);
}

TEST_F(HttpClientTest, CallbackCanSendTheNextRequest) {
    std::string second;
    client->Get(Url("/text"), [&](const HttpResponse&) {
        // The finished request has already left the count when its callback starts, so the one
        // sent from inside brings it from 0 to 1.
        EXPECT_EQ(client->InFlight(), 0u);
        client->Get(Url("/missing"), [&](const HttpResponse& r) { second = r.Text(); });
        EXPECT_EQ(client->InFlight(), 1u);
    });
    ASSERT_TRUE(DrainUntil([&] { return !second.empty(); }));
    EXPECT_EQ(second, "no such page");
}

// Catches the requests in different states: one completed and queued, three held at the server,
// and a form post that may be in either state. None may call back, since callbacks capture locals
// that could be gone by then.
TEST_F(HttpClientTest, DestroyingTheClientDropsOpenAndQueuedCompletions) {
    int calls = 0;
    client->Get(Url("/text"), [&](const HttpResponse&) { ++calls; });
    ASSERT_TRUE(WaitUntil([] { return MainThreadQueue::Instance().Pending() > 0; }));
    for (int i = 0; i < 3; ++i) client->Get(Url("/slow"), [&](const HttpResponse&) { ++calls; });
    client->PostForm(Url("/echo"), {{"a", "b"}}, [&](const HttpResponse&) { ++calls; });
    // Makes sure that the three are really open at the server, not merely about to be sent, when
    // the client is destroyed.
    ASSERT_TRUE(WaitUntil([this] { return slowArrived.load() == 3; }));

    client.reset();
    MainThreadQueue::Instance().Drain();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(HttpClient::AllInFlight(), 0u) << "what a destroyed client left open no longer counts";
}

TEST_F(HttpClientTest, EveryClientsOpenRequestsCountTogetherUntilTheirCallbacksRan) {
    auto other = std::make_unique<HttpClient>();
    // A request without a callback counts as well, until the drain handles its completion.
    client->Get(Url("/text"), {});
    other->Get(Url("/text"), {});
    other->Get(Url("/slow"), {});
    EXPECT_EQ(HttpClient::AllInFlight(), 3u);
    ASSERT_TRUE(WaitUntil([this] { return slowArrived.load() == 1; }));
    ASSERT_TRUE(DrainUntil([this] { return client->InFlight() == 0; }));
    // The other client's "/text" may or may not have completed by now, so the total is compared
    // with that client's own count and not with a fixed number.
    EXPECT_EQ(HttpClient::AllInFlight(), other->InFlight());
    // Its "/slow" request is still held at the gate, so only destroying the client can bring the
    // total to 0.
    other.reset();
    EXPECT_EQ(HttpClient::AllInFlight(), 0u);
}

}  // namespace
