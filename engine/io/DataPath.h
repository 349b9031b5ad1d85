#pragma once
#include <string>

// The folder that holds this player's files (saves, preferences, caches). Chosen in this order: the folder set
// from the command line, the environment variable PUPPY_DATA_DIR, $XDG_DATA_HOME/puppyidle, then
// ~/.local/share/puppyidle. Held as an absolute path without a trailing slash, so callers append "/pbdata".
class DataPath {
public:
    // The chosen folder, created the first time it is asked for.
    static std::string Get();

    // From the command line; wins over the environment. An empty text clears it. Both this and the reset first
    // write what the local save writer holds, to the old folder.
    static void Set(const std::string& folder);

    static void ResetForTests();
};
