/*
 * Sends log messages to the console and to registered handlers. The console line is written at
 * once on the calling thread, while handlers run on the main thread, through MainThreadQueue when
 * the message comes from elsewhere. One mutex guards the handlers and switches, and is never held
 * while a handler runs.
 */
#include "engine/core/Debug.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/MainThreadQueue.h"

namespace {
struct LogState {
    std::mutex mutex;
    std::map<int, Debug::Handler> handlers;
    int nextId = 1;
    bool verbose = false;
    bool console = true;
};

LogState& State() {
    static LogState state;
    return state;
}

void Deliver(LogType type, const std::string& message, const std::string& stackTrace) {
    // Handlers are called from a copy, outside the lock: the mutex is not recursive, so a handler
    // that logs or removes itself would otherwise deadlock. One removed during delivery may still
    // get this message.
    std::vector<Debug::Handler> handlers;
    {
        std::lock_guard lock(State().mutex);
        for (auto& [id, handler] : State().handlers) handlers.push_back(handler);
    }
    for (auto& handler : handlers) handler(message, stackTrace, type);
}

// "module(mangled+0x12) [0x...]" becomes "demangled+0x12".
std::string FrameText(const char* symbol) {
    std::string text = symbol;
    auto open = text.find('(');
    auto plus = text.find('+', open);
    // A frame without a symbol name, such as "module(+0x12)", is returned as it is.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
    std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     std::free);
    if (status != 0 || !demangled) return text;
    return demangled.get();
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

// Skipping 1 leaves out this method besides CaptureStackTrace itself, so the trace begins at its
// caller.
void Debug::Write(LogType type, const std::string& message) { Write(type, message, CaptureStackTrace(1)); }

void Debug::Write(LogType type, const std::string& message, const std::string& stackTrace) {
    bool echo;
    {
        std::lock_guard lock(State().mutex);
        // With the default switches a warning is printed and a plain Log is not; turning the
        // console off silences both, verbose or not.
        echo = State().console && (State().verbose || type != LogType::Log);
    }
    if (echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
    if (MainThreadQueue::Instance().IsMainThread()) {
        Deliver(type, message, stackTrace);
    } else {
        // The lambda owns copies of the texts, since the caller's strings may be gone when it
        // runs. The handlers are looked up then, not now.
        MainThreadQueue::Instance().Post([type, message, stackTrace] { Deliver(type, message, stackTrace); });
    }
}

int Debug::AddHandler(Handler handler) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().handlers[id] = std::move(handler);
    return id;
}

void Debug::RemoveHandler(int id) {
    std::lock_guard lock(State().mutex);
    State().handlers.erase(id);
}

void Debug::SetVerbose(bool verbose) {
    std::lock_guard lock(State().mutex);
    State().verbose = verbose;
}

void Debug::SetConsole(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

std::string Debug::CaptureStackTrace(int skipFrames) {
    void* frames[48];
    int count = backtrace(frames, 48);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    for (int i = 1 + skipFrames; i < count; ++i) {
        // The symbol array is null when its allocation fails; each frame then shows as "?".
        text += symbols ? FrameText(symbols[i]) : std::string("?");
        text += '\n';
    }
    // The array and its strings are one allocation, so the strings must not be freed singly.
    std::free(symbols);
    return text;
}

void Debug::ResetForTests() {
    std::lock_guard lock(State().mutex);
    // The id counter keeps running, so an id from before the reset cannot remove a handler added
    // later.
    State().handlers.clear();
    State().verbose = false;
    State().console = true;
}
