#include "tests/support/DevServerProcess.h"

#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <filesystem>

namespace {
constexpr int StartTimeoutMs = 10'000;
constexpr const char* ListeningPrefix = "listening on http://127.0.0.1:";

// Waits for the first line on fd; empty when the process closed its output or the time ran out.
std::string ReadLine(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StartTimeoutMs);
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return {};
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0) return {};
        if (c == '\n') return line;
        line.push_back(c);
    }
}
}  // namespace

DevServerProcess::DevServerProcess(std::vector<std::string> extraArgs, bool testMode)
    : extraArgs(std::move(extraArgs)), testMode(testMode) {
    std::string pattern = (std::filesystem::temp_directory_path() / "devserver-XXXXXX").string();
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
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        startError = "cannot make a pipe";
        return;
    }
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec. The server dies with the test, even when the test crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        dup2(out[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        startError = "cannot fork";
        return;
    }
    const std::string line = ReadLine(out[0]);
    close(out[0]);
    int number = 0;
    const std::string digits =
        line.rfind(ListeningPrefix, 0) == 0 ? line.substr(std::string(ListeningPrefix).size()) : "";
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || number <= 0) {
        startError = "devserver did not report its address (got \"" + line + "\")";
        return;
    }
    port = number;
    baseUrl = "http://127.0.0.1:" + std::to_string(port);
}

bool DevServerProcess::Restart() {
    if (folder.empty()) return false;
    const int oldPort = port;
    Kill();
    Start(oldPort);
    return Running() && port == oldPort;
}

void DevServerProcess::Kill() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    port = 0;
}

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
    if (!result) return std::nullopt;
    return DevServerProcess::Reply{result->status, result->body};
}

httplib::Client MakeClient(int port) {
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
    httplib::Headers sent;
    for (const auto& [name, value] : headers) sent.emplace(name, value);
    return ToReply(client.Post(path, sent, body, "application/x-www-form-urlencoded"));
}

std::optional<DevServerProcess::Reply> DevServerProcess::Get(const std::string& path) const {
    if (!Running()) return std::nullopt;
    httplib::Client client = MakeClient(port);
    return ToReply(client.Get(path));
}

bool DevServerProcess::HookOk(const std::string& path, const Fields& fields) const {
    const std::optional<Reply> reply = Post(path, fields);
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
    nlohmann::ordered_json log = nlohmann::ordered_json::parse(reply->body, nullptr, false);
    if (!log.is_array()) return std::nullopt;
    return log;
}
