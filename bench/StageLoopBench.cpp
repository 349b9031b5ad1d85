#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "bench/ChapterThreeParty.h"
#include "bench/PackedTables.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/DataBackend.h"
#include "data/ExcelReader.h"
#include "data/NewUserPuppyInfo.h"
#include "data/UserAccessoryData.h"
#include "data/UserArmorData.h"
#include "data/UserCollectionData.h"
#include "data/UserMateData.h"
#include "data/UserSkillData.h"
#include "data/UserWeaponData.h"
#include "data/tables/TableStep.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/random/Random.h"
#include "skills/SkillManager.h"

// One hour of game time of the stage loop at chapter 3: the game scene as the game builds it, on the game's own
// tables, with a party of three puppies and three mates, stepped headless at 1/60 s per frame; with or without five
// skills equipped and cast on auto.
namespace {
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int HourFrames = 60 * 60 * 60;

// Takes every save at once, as a backend on a fast network would.
class AnsweringBackend final : public DataBackend {
public:
    void LoadUserData(const std::string&, Callback, Callback fail) override { fail("offline"); }
    void SaveUserData(const std::string&, const std::string&, Callback ok, Callback) override {
        if (ok) ok("{}");
    }
    void SetUserLevel(Callback, Callback) override {}
    void SaveErrorReport(const std::string&, Callback, Callback) override {}
    std::string UserNickname() const override { return "bench"; }
};

// Resident set figures from /proc, in megabytes: the current one and the peak.
double ProcStatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0.0;
}

// A player at chapter 3 with the first three puppies and mates of the tables in the current preset.
void ChapterThreeSave() {
    Data::pbData = PublicData{};
    Data::pbData.newUserInfo.nickname = "bench";
    ChapterThreeParty();
    // The start-up gives every table row its record, as the loading scene does.
    for (const auto& complete : {&UserCollectionData::SetDefault, &UserAccessoryData::SetDefault,
                                 &UserArmorData::SetDefault, &UserWeaponData::SetDefault, &UserMateData::SetDefault,
                                 &UserSkillData::SetDefault, &NewUserPuppyInfo::SetDefault}) {
        complete({});
    }
}

struct GameSceneRun {
    std::unique_ptr<DBManager> store;
    AnsweringBackend backend;
    std::filesystem::path folder;
    int errors = 0;
    int handler = -1;
    bool looping = false;
    bool withSkills = false;

    GameSceneRun(bool looping, bool withSkills) : looping(looping), withSkills(withSkills) {}

    bool Build() {
        Debug::SetConsole(false);
        handler = Debug::AddHandler([this](const std::string&, const std::string&, LogType type) {
            if (type == LogType::Error) ++errors;
        });
        Engine::Reset();
        Data::Reset();
        ExcelReader::ResetForTests();
        Resources::ResetForTests();
        Random::InitState(3);
        folder = std::filesystem::temp_directory_path() / ("stage-loop-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataPath::Set(folder.string());
        PlayerPrefs::ResetInstanceForTests();
        PlayerPrefs::Instance().SetString("isLoop", looping ? "true" : "false");
        store = std::make_unique<DBManager>();
        TableStep::SetFailureHandler([](const std::string&, TableStep::Action) {});
        if (!ReadPackedTables()) return false;
        ChapterThreeSave();
        if (withSkills) EquipFiveSkills();
        DataBackend::Install(&backend);
        Data::allowSave = true;
        Scenes::BuildGame();
        return GameManager::Instance() && Player::Instance();
    }

    ~GameSceneRun() {
        DataBackend::Install(nullptr);
        Engine::Reset();
        Data::Reset();
        TableStep::SetFailureHandler({});
        store.reset();
        ExcelReader::ResetForTests();
        PlayerPrefs::ResetInstanceForTests();
        DataPath::ResetForTests();
        Debug::RemoveHandler(handler);
        std::filesystem::remove_all(folder);
    }
};

// loop 1: loop mode, the idle player's steady state: wave after full wave of chapter 3, never leaving it. loop 0: the
// stage loop proper from 3-1, through waves, bosses, clears and their local saves, as far as the party gets.
// skills 1: five skills in the slots, cast on auto; the label gives their casts and damage.
void BM_StageLoopHour(benchmark::State& state) {
    const bool looping = state.range(0) != 0;
    const bool withSkills = state.range(1) != 0;
    int stagesAdvanced = 0;
    int errors = 0;
    std::string tally;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<GameSceneRun>(looping, withSkills);
        if (!run->Build()) {
            state.SkipWithError("the game scene could not be built from the packed tables");
            break;
        }
        const NewUserInfo& user = Data::pbData.newUserInfo;
        const int firstStage = user.userChapter * 10 + user.userStage;
        state.ResumeTiming();
        for (int frame = 0; frame < HourFrames; ++frame) Engine::Step(FrameSeconds);
        state.PauseTiming();
        stagesAdvanced = user.userChapter * 10 + user.userStage - firstStage;
        errors = run->errors;
        if (const SkillManager* skills = GameManager::Instance()->skillManager.Get()) tally = skills->TallyLine();
        run.reset();
        state.ResumeTiming();
    }
    const double hours = static_cast<double>(state.iterations());
    state.counters["game_s_per_s"] = benchmark::Counter(hours * HourFrames * FrameSeconds, benchmark::Counter::kIsRate);
    state.counters["s_per_frame"] =
        benchmark::Counter(hours * HourFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rss_MB"] = ProcStatusMegabytes("VmRSS");
    state.counters["peak_rss_MB"] = ProcStatusMegabytes("VmHWM");
    state.counters["stages_advanced"] = stagesAdvanced;
    state.counters["errors_logged"] = errors;
    state.SetLabel(tally);
}
BENCHMARK(BM_StageLoopHour)
    ->ArgNames({"loop", "skills"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
}  // namespace
