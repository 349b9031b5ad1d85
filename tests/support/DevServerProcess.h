#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/ChildProcess.h"

// The local backend as a child process for a test: started on a free port with a fresh database in a temporary
// folder and the test hooks on, killed and reaped by the destructor. Link test_support and add
// add_dependencies(<tests> devserver) so the binary is built first. The server also dies when the thread that
// started it ends, so a crashed test leaves no server behind: start it from the test's own thread. The servers of
// one test process share a test-hook key, which every call here on a /test/ path carries.
class DevServerProcess {
public:
    static constexpr const char* TestHookHeader = "X-Test-Hook-Key";
    static constexpr const char* TestHookKeyVariable = "DEVSERVER_TEST_HOOK_KEY";

    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Headers = std::vector<std::pair<std::string, std::string>>;
    struct Reply {
        int status = 0;
        std::string body;
    };

    // extraArgs go after the standard ones (for example {"--valid-id", "other.id"}). testMode false leaves out
    // --test-mode, for the tests of the server itself; the hook helpers then fail.
    // socket also starts its chat socket's peer (SocketUrl); without it the server runs with --no-socket.
    explicit DevServerProcess(std::vector<std::string> extraArgs = {}, bool testMode = true, bool socket = false);
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // False when the server did not start; the reason is in StartError().
    bool Running() const { return port > 0; }
    const std::string& StartError() const { return startError; }
    // "http://127.0.0.1:PORT", no trailing slash.
    const std::string& BaseUrl() const { return baseUrl; }
    int Port() const { return port; }
    // The server's process id, for tests that watch its memory or its children.
    pid_t Pid() const { return process.Pid(); }
    // The process id of its chat socket's peer (Node, its child), or -1 while none runs.
    pid_t SocketPeerPid() const;
    const std::string& DbPath() const { return dbPath; }
    // "http://127.0.0.1:PORT/chat" when started with its socket; empty otherwise.
    const std::string& SocketUrl() const { return socketUrl; }

    // Ends the server and starts it again on the same port and database, as after a crash; false when it did
    // not come back.
    bool Restart();

    // The test-hook key of this process's servers: the one its environment names, else a random one put there on
    // first use, so that a game a test runs finds it too.
    static const std::string& TestHookKey();

    // Blocking calls, for tests and the hooks below; nullopt when no HTTP answer came. A call on a /test/ path
    // carries the test-hook key unless headers name that header.
    std::optional<Reply> Post(const std::string& path, const Fields& fields, const Headers& headers = {}) const;
    std::optional<Reply> PostBody(const std::string& path, const std::string& body, const Headers& headers = {}) const;
    std::optional<Reply> Get(const std::string& path) const;

    // The test hooks; each returns false when the server refused or did not answer.
    bool SetDelay(const std::string& path, double seconds) const;
    bool SetStatus(const std::string& path, int code) const;  // 0 clears
    bool SetReply(const std::string& path, const std::string& body) const;
    bool ClearReply(const std::string& path) const;
    bool Reset() const;
    // time: DateTime ticks as decimal text, or "MM/dd/yyyy HH:mm:ss". The clock only moves forward.
    bool SetClock(const std::string& time) const;
    // The requests received since the last reset, oldest first: [{"path": ..., "form": {name: value, ...}}],
    // form fields in the order sent.
    std::optional<nlohmann::ordered_json> Requests() const;

    // The chat socket's hooks (a server started with its socket). payload: raw JSON text of the event's one
    // argument, or nullopt for none; uuid: that player's links, or empty for every link.
    bool SocketPush(const std::string& event, const std::optional<std::string>& payload = std::nullopt,
                    const std::string& uuid = "") const;
    // The peer closes and listens again on its port after downMs.
    bool SocketRestart(int downMs) const;
    // Silences the player's links (every link when uuid is empty) without closing them.
    bool SocketFreeze(const std::string& uuid = "") const;
    // What the peer received: [{"id", "event", "args"}]; null when the hook failed.
    nlohmann::json SocketEvents() const;

    // Percent-encodes the fields as a form body.
    static std::string EncodeForm(const Fields& fields);

private:
    ChildProcess process;
    int port = 0;
    std::vector<std::string> extraArgs;
    bool testMode = true;
    bool socket = false;
    std::string socketUrl;
    std::string folder;
    std::string dbPath;
    std::string baseUrl;
    std::string startError;

    void Start(int wantedPort);
    void Kill();
    void Stop();
    bool HookOk(const std::string& path, const Fields& fields) const;
};
