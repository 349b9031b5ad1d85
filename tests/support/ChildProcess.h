#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// A program a test runs beside it, which announces itself with its first line of output. It dies with the thread
// that started it, so a crashed test leaves nothing behind; Kill (and the destructor) end and reap it.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs args[0] (a path, or a name looked up on PATH) and waits up to 10 s for its first line. False, with the
    // reason in error, when it did not start or said nothing.
    bool Start(const std::vector<std::string>& args, std::string& firstLine, std::string& error);
    void Kill();
    bool Running() const { return pid > 0; }

private:
    pid_t pid = -1;
};
