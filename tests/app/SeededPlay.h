#pragma once
#include <string>
#include <vector>

#include "tests/app/GameRun.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/DevServerProcess.h"

namespace GameRun {
// A fast headless run with seed from a fresh data folder, against a fresh backend with its chat socket whose clock
// starts at the same seed; its rivals are seeded too unless seededRivals is false (as scripts/play starts it).
// extra goes on the game's command line. A backend that does not start is the run's failure, with its reason.
inline Result SeededPlay(int seed, int seconds, const std::string& extra = "", bool seededRivals = true) {
    std::vector<std::string> backendArgs = {"--clock-seed", std::to_string(seed)};
    if (seededRivals) backendArgs.insert(backendArgs.begin(), "--seed");
    DevServerProcess devserver(backendArgs, true, true);
    if (!devserver.Running()) return {-1, "the backend did not start: " + devserver.StartError()};
    const TempFolder folder("puppyidle-seeded-play");
    return Run("--headless --fast --seconds " + std::to_string(seconds) + " --seed " + std::to_string(seed) +
               " --data-dir " + folder.path + " --backend " + devserver.BaseUrl() + " --socket " +
               devserver.SocketUrl() + (extra.empty() ? "" : " " + extra));
}
}  // namespace GameRun
