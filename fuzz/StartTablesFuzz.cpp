#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/ExcelReader.h"
#include "data/MonsterStatInfo.h"
#include "data/ServerSetting.h"
#include "data/UpgradeCostData.h"
#include "data/tables/DungeonBossTable.h"
#include "data/tables/TableStep.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "events/LuckyBoxData.h"
#include "events/PlayTimeProductData.h"
#include "events/RulletChanceData.h"
#include "events/MonthAttendData.h"
#include "guide/UnlockData.h"
#include "minigames/DroneInfo.h"
#include "minigames/WalkUpgradeData.h"
#include "modes/BuddyDungeonMosnterInfo.h"
#include "modes/GoldDungeonObject.h"

namespace {
using Action = std::function<void()>;
using Reader = std::function<void(Action)>;

// The game's own table set, as the build packed it: every input replaces one of its sheets.
std::map<std::string, std::string>& BaseSheets() {
    static std::map<std::string, std::string> sheets;
    return sheets;
}

std::vector<std::string> Rows(const std::string& text) {
    std::vector<std::string> rows;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(ExcelReader::RowEnd, start);
        rows.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return rows;
        start = end + 1;
    }
}

// The readers that read a sheet of the workbook when first needed, outside the start's table steps (a step added
// to the start joins by itself): a new one joins here with one line.
const std::vector<std::function<void()>> LaterReaders = {
    [] { ServerManager::ParseLevelData(); },
    [] { ServerManager::ReadTranslateRows(Rows(ExcelReader::GetText(ServerManager::TranslateSheet).value_or(""))); },
    ServerSetting::SetServerSetting,
    [] { DungeonBossTable::Load(); },
    [] { GoldDungeonObject::LevelCount(); },
    BuddyDungeonMosnterInfo::ParseData,
    DroneInfo::ParseData,
};

// What the readers filled, emptied between inputs so one input's rows never meet the next's.
void ResetTables() {
    Engine::Reset();
    MonsterStatInfo::ResetForTests();
    UnlockData::ResetForTests();
    UpgradeCostData::ResetForTests();
    ServerSetting::ResetForTests();
    GoldDungeonObject::ResetForTests();
    BuddyDungeonMosnterInfo::ResetForTests();
    PlayTimeProductData::ResetForTests();
    LuckyBoxData::ResetForTests();
    RulletChanceData::ResetForTests();
    MonthAttendData::ResetForTests();
    DroneInfo::ResetForTests();
    WalkUpgradeData::ResetForTests();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    const std::optional<std::vector<std::uint8_t>> bytes = Resources::Load("dt_crbin");
    std::optional<std::map<std::string, std::string>> sheets =
        bytes ? ExcelReader::DecryptStore(*bytes, ExcelReader::SourceAddress()) : std::nullopt;
    if (!sheets) {
        Debug::SetConsole(true);
        Debug::LogError("start_tables: no readable dt_crbin in " + Resources::Root());
        std::abort();
    }
    BaseSheets() = std::move(*sheets);
    return 0;
}

// A sheet key, a line break and that sheet's text in the sheet store's form (cells end with TAB, rows with VT).
// Every table reader of the start runs on the game's table set with that one sheet replaced: each step either
// completes or fails with its reason through the failure handler, never both, never neither, and nothing but a
// sheet error leaves a reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) return 0;
    const std::string key(input.substr(0, lineEnd));
    std::map<std::string, std::string> sheets = BaseSheets();
    const auto sheet = sheets.find(key);
    if (sheet == sheets.end()) return 0;
    sheet->second = input.substr(lineEnd + 1);

    ResetTables();
    ExcelReader::ResetForTests();
    ExcelReader::SetData(std::move(sheets));
    auto store = std::make_unique<DBManager>();
    int failures = 0;
    TableStep::SetFailureHandler([&](const std::string& error, TableStep::Action) {
        if (error.empty()) __builtin_trap();
        ++failures;
    });

    ServerManager& manager = GameObject::Create("ServerManager").AddComponent<ServerManager>();
    std::vector<Reader> readers = manager.FirstTableSteps();
    for (Reader& reader : manager.LateTableSteps()) readers.push_back(std::move(reader));
    for (const std::function<void()>& read : LaterReaders)
        readers.push_back([read](Action done) {
            read();
            done();
        });
    for (const Reader& reader : readers) {
        int done = 0;
        const int failedBefore = failures;
        reader([&] { ++done; });
        if (done + (failures - failedBefore) != 1) __builtin_trap();
    }

    TableStep::SetFailureHandler({});
    store.reset();
    ResetTables();
    ExcelReader::ResetForTests();
    return 0;
}
