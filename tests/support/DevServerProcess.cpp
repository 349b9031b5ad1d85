/*
 * Runs the devserver binary as a child process and talks to it over HTTP on loopback. The
 * constructor makes a temporary folder for the database, then Start launches the child and takes
 * the port and socket address from its first two lines of output. That port doubles as the running
 * flag: Kill sets it to 0, and Post, PostBody and Get then return nullopt without connecting. The
 * hook helpers go through HookOk or Get, and HeadersFor adds the shared key to their requests.
 * Restart keeps the folder and asks for the old port, while Stop deletes the folder.
 */
#include "tests/support/DevServerProcess.h"

#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>

namespace {
constexpr const char* ListeningPrefix = "listening on http://127.0.0.1:";

// Matches only at position 0, so a path with /test/ further in gets no key.
bool IsTestHookPath(const std::string& path) {
    return path.rfind("/test/", 0) == 0;
}

// The headers with the test-hook key added for a /test/ path, unless they carry that header already.
httplib::Headers HeadersFor(const std::string& path, const DevServerProcess::Headers& headers) {
    // A key the caller passes is sent as it stands and alone, so a test can send a wrong one.
    httplib::Headers sent;
    bool keyed = false;
    for (const auto& [name, value] : headers) {
        sent.emplace(name, value);
        keyed = keyed || name == DevServerProcess::TestHookHeader;
    }
    if (IsTestHookPath(path) && !keyed) sent.emplace(DevServerProcess::TestHookHeader, DevServerProcess::TestHookKey());
    return sent;
}
}  // namespace

const std::string& DevServerProcess::TestHookKey() {
    static std::once_flag once;
    static std::string key;
    std::call_once(once, [] {
        // A variable that is set but empty counts as unset and gets a random key of 32 hex digits.
        if (const char* set = getenv(TestHookKeyVariable); set && *set) {
            key = set;
            return;
        }
        std::random_device random;
        static const char digits[] = "0123456789abcdef";
        for (int i = 0; i < 32; ++i) key.push_back(digits[random() % 16]);
        // Overwrites, since the variable may exist with an empty value, which would otherwise stay
        // in place.
        setenv(TestHookKeyVariable, key.c_str(), 1);
    });
    return key;
}

namespace {
// Made before main, while no other thread can be reading the environment.
const bool keyMadeAtStart = !DevServerProcess::TestHookKey().empty();
}  // namespace

DevServerProcess::DevServerProcess(std::vector<std::string> extraArgs, bool testMode, bool socket)
    : extraArgs(std::move(extraArgs)), testMode(testMode), socket(socket) {
    TestHookKey();
    std::string pattern = (std::filesystem::temp_directory_path() / "devserver-XXXXXX").string();
    // mkdtemp replaces the X's in pattern itself, so the real folder name is read from it
    // afterwards; on failure folder stays empty, which Restart and Stop test for.
    if (!mkdtemp(pattern.data())) {
        startError = "cannot make a temporary folder";
        return;
    }
    folder = pattern;
    dbPath = folder + "/devserver.db";
    Start(0);
}

DevServerProcess::~DevServerProcess() {
    Stop();
}

void DevServerProcess::Start(int wantedPort) {
    startError.clear();
    std::vector<std::string> args = {DEVSERVER_BINARY, "--port", std::to_string(wantedPort), "--db", dbPath};
    if (testMode) args.push_back("--test-mode");
    if (!socket) args.push_back("--no-socket");
    // Tests start from an empty database unless they ask for the seeded rivals.
    const auto seeded = std::find(extraArgs.begin(), extraArgs.end(), "--seed");
    if (seeded == extraArgs.end()) args.push_back("--no-seed");
    // --seed is handled here and not passed on: {"--seed", "--valid-id", "a"} sends just the last
    // two, without --no-seed.
    for (const std::string& arg : extraArgs)
        if (arg != "--seed") args.push_back(arg);
    std::vector<std::string> lines;
    if (!process.StartReading(args, 2, lines, startError, {std::string(TestHookKeyVariable) + "=" + TestHookKey()}))
        return;
    const std::string& line = lines[0];
    constexpr std::string_view SocketOn = "socket on ";
    socketUrl = lines[1].rfind(SocketOn, 0) == 0 ? lines[1].substr(SocketOn.size()) : "";
    if (socket && socketUrl.empty()) {
        process.Kill();
        startError = "devserver started no socket (" + lines[1] + ")";
        return;
    }
    int number = 0;
    const std::string digits =
        line.rfind(ListeningPrefix, 0) == 0 ? line.substr(std::string(ListeningPrefix).size()) : "";
    // from_chars stops at the first non-digit, so end must reach the end of the text: "8123" gives
    // 8123, while "8123/" is refused.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || number <= 0) {
        process.Kill();
        startError = "devserver did not report its address (got \"" + line + "\")";
        return;
    }
    // Set only after both lines have passed, because a positive port is what Running reports.
    port = number;
    baseUrl = "http://127.0.0.1:" + std::to_string(port);
}

pid_t DevServerProcess::SocketPeerPid() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
        const std::string name = entry.path().filename().string();
        if (!std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;
        // A process may end between the listing and this read; text is then empty, no ')' is found
        // and the entry is skipped.
        std::ifstream stat(entry.path() / "stat");
        const std::string text((std::istreambuf_iterator<char>(stat)), {});
        // "pid (comm) state ppid ...": the name may hold spaces, so the fields are read after its last ')'.
        const size_t close = text.rfind(')');
        char state = 0;
        pid_t parent = 0;
        // With Pid() 790, "812 (node) S 790 ..." reads state S and parent 790, so 812 is returned.
        if (close != std::string::npos && text.find("(node)") != std::string::npos &&
            std::sscanf(text.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == Pid())
            return std::atoi(name.c_str());
    }
    return -1;
}

bool DevServerProcess::Restart() {
    if (folder.empty()) return false;
    // Read before Kill, which zeroes port; without the saved number Start could not ask for the
    // old address again.
    const int oldPort = port;
    Kill();
    Start(oldPort);
    return Running() && port == oldPort;
}

void DevServerProcess::Kill() {
    process.Kill();
    port = 0;
}

// The server ends before its folder goes, so it can't write there during the removal. Errors are
// dropped because the destructor calls this and must not throw.
void DevServerProcess::Stop() {
    Kill();
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

std::string DevServerProcess::EncodeForm(const Fields& fields) {
    static const char digits[] = "0123456789ABCDEF";
    auto encode = [](std::string& out, const std::string& text) {
        // Bytes are taken as unsigned so that c >> 4 stays within 0 to 15 for non-ASCII text. "a
        // b&" becomes "a%20b%26".
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out.push_back(static_cast<char>(c));
            } else {
                out.push_back('%');
                out.push_back(digits[c >> 4]);
                out.push_back(digits[c & 0xF]);
            }
        }
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body.push_back('&');
        encode(body, name);
        body.push_back('=');
        encode(body, value);
    }
    return body;
}

namespace {
std::optional<DevServerProcess::Reply> ToReply(const httplib::Result& result) {
    // Only a missing answer is nullopt; a 404 or 500 still comes back as a Reply with its status.
    if (!result) return std::nullopt;
    return DevServerProcess::Reply{result->status, result->body};
}

httplib::Client MakeClient(int port) {
    // Built anew for every call with the current port, so a call after Restart holds no old
    // connection.
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(30));
    return client;
}
}  // namespace

std::optional<DevServerProcess::Reply> DevServerProcess::Post(const std::string& path, const Fields& fields,
                                                              const Headers& headers) const {
    return PostBody(path, EncodeForm(fields), headers);
}

std::optional<DevServerProcess::Reply> DevServerProcess::PostBody(const std::string& path, const std::string& body,
                                                                  const Headers& headers) const {
    if (!Running()) return std::nullopt;
    httplib::Client client = MakeClient(port);
    return ToReply(client.Post(path, HeadersFor(path, headers), body, "application/x-www-form-urlencoded"));
}

std::optional<DevServerProcess::Reply> DevServerProcess::Get(const std::string& path) const {
    if (!Running()) return std::nullopt;
    httplib::Client client = MakeClient(port);
    return ToReply(client.Get(path, HeadersFor(path, {})));
}

bool DevServerProcess::HookOk(const std::string& path, const Fields& fields) const {
    const std::optional<Reply> reply = Post(path, fields);
    // No answer and any status other than 200 both count as failure.
    return reply && reply->status == 200;
}

bool DevServerProcess::SetDelay(const std::string& path, double seconds) const {
    return HookOk("/test/delay", {{"path", path}, {"seconds", std::to_string(seconds)}});
}

bool DevServerProcess::SetStatus(const std::string& path, int code) const {
    return HookOk("/test/status", {{"path", path}, {"code", std::to_string(code)}});
}

bool DevServerProcess::SetReply(const std::string& path, const std::string& body) const {
    return HookOk("/test/reply", {{"path", path}, {"body", body}});
}

bool DevServerProcess::ClearReply(const std::string& path) const {
    // The body field is left out altogether; SetReply with an empty text would still send body=.
    return HookOk("/test/reply", {{"path", path}});
}

bool DevServerProcess::Reset() const {
    return HookOk("/test/reset", {});
}

bool DevServerProcess::SetClock(const std::string& time) const {
    return HookOk("/test/clock", {{"time", time}});
}

std::optional<nlohmann::ordered_json> DevServerProcess::Requests() const {
    const std::optional<Reply> reply = Get("/test/requests");
    if (!reply || reply->status != 200) return std::nullopt;
    // With exceptions off, malformed text gives a discarded value, which is not an array and so
    // ends as nullopt.
    nlohmann::ordered_json log = nlohmann::ordered_json::parse(reply->body, nullptr, false);
    if (!log.is_array()) return std::nullopt;
    return log;
}

bool DevServerProcess::SocketPush(const std::string& event, const std::optional<std::string>& payload,
                                  const std::string& uuid) const {
    Fields fields = {{"event", event}};
    // nullopt sends no payload field, while an empty string sends an empty one.
    if (payload) fields.emplace_back("payload", *payload);
    if (!uuid.empty()) fields.emplace_back("uuid", uuid);
    return HookOk("/test/socket/push", fields);
}

bool DevServerProcess::SocketRestart(int downMs) const {
    return HookOk("/test/socket/restart", {{"downMs", std::to_string(downMs)}});
}

bool DevServerProcess::SocketFreeze(const std::string& uuid) const {
    return HookOk("/test/socket/freeze", uuid.empty() ? Fields{} : Fields{{"uuid", uuid}});
}

nlohmann::json DevServerProcess::SocketEvents() const {
    const std::optional<Reply> reply = Get("/test/socket/events");
    if (!reply || reply->status != 200) return nullptr;
    const nlohmann::json events = nlohmann::json::parse(reply->body, nullptr, false);
    return events.is_array() ? events : nlohmann::json();
}
