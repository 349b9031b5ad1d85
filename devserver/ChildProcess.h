#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// A program run beside this one (the socket peer, a test's server) that announces itself with its first line of
// output. It dies with the thread that started it, so a crash leaves nothing behind; Kill (and the destructor)
// end and reap it.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs args[0] (a path, or a name looked up on PATH) with environment entries ("NAME=value") added, and waits
    // up to 10 s for its first line. False, with the reason in error, when it did not start or said nothing.
    bool Start(const std::vector<std::string>& args, std::string& firstLine, std::string& error,
               const std::vector<std::string>& environment = {});
    // As Start, waiting for the first count lines.
    bool StartReading(const std::vector<std::string>& args, int count, std::vector<std::string>& lines,
                      std::string& error, const std::vector<std::string>& environment = {});
    void Kill();
    // Blocks until the child exits, whatever ends it, and reaps it; false when none runs.
    bool WaitForExit();
    bool Running() const { return pid > 0; }
    // The running child's process id, or -1.
    pid_t Pid() const { return pid; }

private:
    pid_t pid = -1;
};
