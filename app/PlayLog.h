#pragma once
#include <string>

// One line per notable event of a run on standard output, stamped with the unscaled game time.
class PlayLog {
public:
    static void Event(const std::string& text);
    // The same on standard error, as "error: text".
    static void Error(const std::string& text);

    // The lines Error wrote this run.
    static inline int errors = 0;
};
