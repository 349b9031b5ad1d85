#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/PlayLog.h"
#include "app/RunOptions.h"
#include "engine/io/DataPath.h"

int main(int argc, char** argv) {
    std::string error;
    const std::optional<RunOptions> options = RunOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), RunOptions::Usage());
        return 2;
    }
    if (!options->dataDir.empty()) DataPath::Set(options->dataDir);
    PlayLog::Event("started, data in " + DataPath::Get());
    HeadlessRunner runner(*options);
    return runner.Run();
}
