#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

#include "app/FastBackendClock.h"
#include "app/OutsideWork.h"
#include "app/Scenes.h"
#include "app/ScriptedPlayer.h"
#include "battle/GameManager.h"
#include "bench/ChapterThreeParty.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataPath.h"
#include "engine/io/Settings.h"
#include "skills/SkillManager.h"
#include "tests/support/DevServerProcess.h"

// Half an hour of game time of the whole game scene as a fast headless run plays it: a new player starts the game
// against the local backend (login, terms, tables, the save, the comic), and from the first frame of the game scene
// the frames are stepped at 1/60 s as fast as they go, with the start-up's managers, the HUD, the scripted player
// and the backend's replies all in play. What the stage loop alone costs is StageLoopBench's figure. mid 1: the
// player is a mid-game one (chapter 3 with a grown party, best stage 5-1, five skills cast on auto), whose save is
// written and whose game scene is built again before the half hour; the label gives the skills' casts and damage.
namespace {
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int HalfHourFrames = 30 * 60 * 60;

// Steps as the fast runner does (outside work waited out between frames) until the game scene shows.
bool StartUp(double maxGameSeconds) {
    for (double t = 0; t < maxGameSeconds; t += FrameSeconds) {
        OutsideWork::WaitOut();
        if (SceneManager::GetActiveScene().name() == Scenes::Game && !SceneManager::IsLoading()) return true;
        Engine::Step(FrameSeconds);
    }
    return false;
}

// Grows the new player into a mid-game one, saves, and builds the game scene again from that save.
bool BecomeMidGamePlayer() {
    ChapterThreeParty();
    EquipFiveSkills();
    Data::SaveLocal();
    SceneManager::LoadScene(Scenes::Game);
    Engine::Step(FrameSeconds);
    return StartUp(10.0);
}

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void BM_GameSceneHalfHour(benchmark::State& state) {
    const bool midGame = state.range(0) != 0;
    std::string tally;
    // The start-up's managers keep state of their own that only the tests reset, so a process starts up once.
    static bool startedUp = false;
    for (auto _ : state) {
        state.PauseTiming();
        if (std::exchange(startedUp, true)) {
            state.SkipWithError("one start-up a process: choose one variant with --benchmark_filter=mid:0 or mid:1");
            break;
        }
        DevServerProcess devserver;
        if (!devserver.Running()) {
            state.SkipWithError(("the local backend did not start: " + devserver.StartError()).c_str());
            break;
        }
        Debug::SetConsole(false);
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("game-scene-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        for (const char* key : {"env.serverUrl", "env.serverUrldev"}) Settings::Set(key, devserver.BaseUrl());
        Settings::Set("env.cdnUrl", devserver.BaseUrl() + "/tables/");
        FastBackendClock clock(devserver.BaseUrl());
        clock.Install();
        Scenes::Register();
        GameObject& player = GameObject::Create("ScriptedPlayer");
        Object::DontDestroyOnLoad(player);
        player.AddComponent<ScriptedPlayer>();
        SceneManager::LoadScene(Scenes::Splash);
        if (!StartUp(120.0) || (midGame && !BecomeMidGamePlayer())) {
            state.SkipWithError("the start-up did not reach the game scene");
            break;
        }
        const double processorAtStart = ProcessorSeconds();
        state.ResumeTiming();
        for (int frame = 0; frame < HalfHourFrames; ++frame) {
            OutsideWork::WaitOut();
            Engine::Step(FrameSeconds);
        }
        state.PauseTiming();
        state.counters["processor_s"] = ProcessorSeconds() - processorAtStart;
        state.counters["stage"] = Data::pbData.newUserInfo.userChapter * 100 + Data::pbData.newUserInfo.userStage;
        if (GameManager* manager = GameManager::Instance(); manager && manager->skillManager.Get())
            tally = manager->skillManager.Get()->TallyLine();
        Engine::Reset();
        FastBackendClock::Uninstall();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    const double halfHours = static_cast<double>(state.iterations());
    state.counters["game_s_per_s"] =
        benchmark::Counter(halfHours * HalfHourFrames * FrameSeconds, benchmark::Counter::kIsRate);
    state.counters["s_per_frame"] =
        benchmark::Counter(halfHours * HalfHourFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (midGame) state.SetLabel(tally);
}
BENCHMARK(BM_GameSceneHalfHour)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->ArgName("mid")->Arg(0)->Arg(1);
}  // namespace
