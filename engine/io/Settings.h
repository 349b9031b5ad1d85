#pragma once
#include <string>

// Build settings and secrets (addresses, keys, identifiers), read once from a JSON object file: the path in the
// environment variable PUPPY_SETTINGS, else "settings.json" in the built-in resources folder. Nested objects name
// their members with dots, so {"env": {"serverUrl": "..."}} and {"env.serverUrl": "..."} set the same key. A
// missing or unreadable file leaves only the defaults the callers pass. Values never go to the log, only keys.
class Settings {
public:
    // Text values as they are; numbers and booleans as their JSON text.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // A number, or a text that is wholly one; anything else gives the default.
    static double GetDouble(const std::string& key, double defaultValue = 0.0);
    static bool Has(const std::string& key);
    // Overrides the file for the rest of the run (tests, the runner).
    static void Set(const std::string& key, const std::string& value);

    // Forgets every value and Set; the next read loads the file again.
    static void ResetForTests();
};
