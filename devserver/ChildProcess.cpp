/*
 * Starts a program with its standard output on a pipe and waits until it has printed the expected
 * number of lines. Start is the one-line case of StartReading, which forks, executes and reads
 * through ReadLine. The pid member is the shared state: above zero it names a child not yet
 * reaped, and Kill and WaitForExit set it back to -1.
 */
#include "devserver/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {
// The limit holds for each line, so waiting for three lines can take up to 30 seconds.
constexpr int StartTimeoutMs = 10'000;

// Waits for the first line on fd; empty when the process closed its output or the time ran out.
std::string ReadLine(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StartTimeoutMs);
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return {};
        pollfd waiting{fd, POLLIN, 0};
        // A poll cut short by a signal comes back here too; the loop then works out the time left
        // afresh, so interruptions do not extend the deadline.
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
        char c = 0;
        // Reading one byte at a time takes nothing beyond the newline, which leaves the next line
        // in the pipe for the next call.
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0) return {};
        if (c == '\n') return line;
        line.push_back(c);
    }
}
}  // namespace

bool ChildProcess::Start(const std::vector<std::string>& args, std::string& firstLine, std::string& error,
                         const std::vector<std::string>& environment) {
    std::vector<std::string> lines;
    if (!StartReading(args, 1, lines, error, environment)) return false;
    firstLine = lines.front();
    return true;
}

bool ChildProcess::StartReading(const std::vector<std::string>& args, int count, std::vector<std::string>& lines,
                                std::string& error, const std::vector<std::string>& environment) {
    Kill();
    lines.clear();
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The child's environment is built before the fork: only async-signal-safe calls may follow it there.
    std::vector<std::string> entries = environment;
    // Added entries stand before the inherited ones, so a lookup that takes the first match finds
    // the added value.
    std::vector<char*> envp;
    for (std::string& entry : entries) envp.push_back(entry.data());
    for (char** at = environ; *at; ++at) envp.push_back(*at);
    envp.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        error = "cannot make a pipe";
        return false;
    }
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent ended before prctl took effect, no death signal would come, so the child
        // leaves by itself.
        if (getppid() != parent) _exit(127);
        sigset_t none;
        sigemptyset(&none);
        // A signal mask survives exec; clearing it keeps the parent's blocked signals from being
        // blocked in the program.
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // The copy made by dup2 does not carry O_CLOEXEC, so standard output stays open across
        // exec while both pipe ends close.
        dup2(out[1], STDOUT_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // While the parent held this end open, a child that exits early would not show as end of
    // output.
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        error = "cannot fork";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        std::string line = ReadLine(out[0]);
        // An empty line counts as the end, just like closed output or a timeout.
        if (line.empty()) break;
        lines.push_back(std::move(line));
    }
    close(out[0]);
    if (static_cast<int>(lines.size()) < count) {
        error = args.front() + (lines.empty() ? " said nothing" : " said less than it should");
        Kill();
        return false;
    }
    return true;
}

bool ChildProcess::WaitForExit() {
    if (pid <= 0) return false;
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    // The system may give a reaped id to another process, so it must not stay here for a later
    // Kill.
    pid = -1;
    return true;
}

void ChildProcess::Kill() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
}
