#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Files installed with the build. They live in one folder: the one given by SetRoot, else the environment
// variable PUPPY_RESOURCES_DIR, else "resources" beside the executable when that folder exists, else the build's
// own resources folder (the compile definition GAME_RESOURCES_DIR), where the build packs them.
class Resources {
public:
    // name is a relative path inside the folder, such as "dt_crbin" or "ui/layout.tsv". Names that are absolute
    // or have a ".." part are refused, so nothing outside the folder can be read.
    static std::optional<std::vector<std::uint8_t>> Load(const std::string& name);

    static void SetRoot(const std::string& folder);
    static std::string Root();

    static void ResetForTests();
};
