// tablepack CONTENT_DIR SETTINGS_FILE OUT_DIR
// Packs content/ into the built-in resources; the build runs it whenever content/ or the settings change.
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "data/ExcelReader.h"
#include "tools/TablePacker.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tablepack CONTENT_DIR SETTINGS_FILE OUT_DIR\n");
        return 2;
    }
    const std::string settings = argv[2];
    // The game's own settings reader finds the key, so the tool and the game agree on where it lives.
    ::setenv("PUPPY_SETTINGS", settings.c_str(), 1);
    const std::string address = ExcelReader::SourceAddress(ExcelReader::Xl1);
    if (address.empty()) {
        std::fprintf(stderr, "tablepack: %s does not set tables.xl1Url, the key of the built-in tables\n",
                     settings.c_str());
        return 1;
    }
    std::string error;
    if (!TablePacker::Pack(argv[1], settings, address, argv[3], error)) {
        std::fprintf(stderr, "tablepack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
