#pragma once
#include <functional>
#include <string>

// The engine's five kinds of log message.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// Log with a stack-trace text per message and hooks that see every message on the main thread.
class Debug {
public:
    using Handler = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;

    static void Log(const std::string& message) { Write(LogType::Log, message); }
    static void LogWarning(const std::string& message) { Write(LogType::Warning, message); }
    static void LogError(const std::string& message) { Write(LogType::Error, message); }
    static void LogAssertion(const std::string& message) { Write(LogType::Assert, message); }
    static void LogException(const std::string& message) { Write(LogType::Exception, message); }

    // Messages from other threads reach the handlers through the main-thread queue.
    static void Write(LogType type, const std::string& message);
    static void Write(LogType type, const std::string& message, const std::string& stackTrace);

    static int AddHandler(Handler handler);
    static void RemoveHandler(int id);

    // Console echo to standard error: warnings and worse by default, every kind when verbose.
    static void SetVerbose(bool verbose);
    static void SetConsole(bool enabled);

    // The calling code's stack as text, innermost frame first, without the logging frames.
    static std::string CaptureStackTrace(int skipFrames = 0);

    static void ResetForTests();
};
