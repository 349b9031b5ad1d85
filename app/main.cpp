#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/FastBackendClock.h"
#include "app/HeadlessRunner.h"
#include "app/PlayLog.h"
#include "app/RunOptions.h"
#include "app/Scenes.h"
#include "app/ScriptedPlayer.h"
#include "app/WindowRunner.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/io/Settings.h"
#include "engine/random/Random.h"
#include "engine/time/SeededClock.h"
#if GAME_DEV_TOOLS
#include "data/dev/DevTools.h"
#endif

namespace {
// Set to 1, the run prints a line each time a local save has landed.
constexpr const char* ReportSavesVariable = "PUPPY_REPORT_SAVES";
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<RunOptions> options =
        RunOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), RunOptions::Usage());
        return 2;
    }
    if (!options->dataDir.empty()) DataPath::Set(options->dataDir);
    for (const auto& [key, value] : options->settings) Settings::Set(key, value);
    if (options->seed) {
        Random::InitState(*options->seed);
        SeededClock::Install(*options->seed);
    }
    // The data folder's path is the key of the save files, so the run never names it.
    PlayLog::Event("started");
    AtomicFile::RemoveLeftovers(DataPath::Get());

    std::optional<FastBackendClock> fastClock;
    if (!options->backendUrl.empty()) {
        for (const char* key : {"env.serverUrl", "env.serverUrldev"}) Settings::Set(key, options->backendUrl);
        Settings::Set("env.cdnUrl", options->backendUrl + "/tables/");
        if (options->fast) fastClock.emplace(options->backendUrl).Install();
    }
    // A run on a backend of its own talks to that backend's chat socket only: without --socket it has none.
    if (!options->socketUrl.empty() || !options->backendUrl.empty()) {
        for (const char* key : {"env.serverSocketUrl", "env.serverSocketUrldev"})
            Settings::Set(key, options->socketUrl);
    }

    HeadlessRunner runner(*options);
    // For the kill harness: each landed local save, so it knows what the files must hold at least.
    if (const char* report = std::getenv(ReportSavesVariable); report && std::string_view(report) == "1") {
        LocalSaveWriter::SetLandedObserver([] {
            const Data::SaveVersions& landed = Data::localWriteVersions;
            PlayLog::Event("save landed: versions " + std::to_string(landed.publicVersion) + " and " +
                           std::to_string(landed.privateVersion));
        });
    }

#if GAME_DEV_TOOLS
    DevTools::Install();
#endif
    WindowRunner display(*options);
    if (!display.Start(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    display.Attach(runner);

    Scenes::Register();
    if (options->Autoplays()) {
        GameObject& player = GameObject::Create("ScriptedPlayer");
        Object::DontDestroyOnLoad(player);
        player.AddComponent<ScriptedPlayer>();
    }
    SceneManager::LoadScene(Scenes::Splash);
    const int code = runner.Run();
    FastBackendClock::Uninstall();
    return display.Failed() ? 1 : code;
}
