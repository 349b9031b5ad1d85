/*
 * Writes each line with its game-time stamp and flushes at once, so the log is complete even if
 * the process dies right after.
 */
#include "app/PlayLog.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/text/Formatter.h"

void PlayLog::Event(const std::string& text) {
    std::printf("[%s] %s\n", Formatter::Format("{0:0.00}", {Time::unscaledTime()}).c_str(), text.c_str());
    std::fflush(stdout);
}

void PlayLog::Error(const std::string& text) {
    ++errors;
    // Flushed first so that earlier events stay ahead of the error when both streams share a
    // terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "[%s] error: %s\n", Formatter::Format("{0:0.00}", {Time::unscaledTime()}).c_str(),
                 text.c_str());
    std::fflush(stderr);
}
