#include "backend/ServerManager.h"

#include <optional>
#include <utility>

#include "app/LoadingManager.h"
#include "data/DBManager.h"
#include "data/ExcelLoadForService.h"
#include "data/ExcelReader.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/text/Invariant.h"

namespace {
ObjectRef<ServerManager>& Current() {
    static ObjectRef<ServerManager> instance;
    return instance;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

ServerManager* ServerManager::Instance() {
    return Current().Get();
}

DateTime ServerManager::ServerTime() {
    const ServerManager* manager = Instance();
    return manager ? manager->servertime : DateTime::MinValue();
}

void ServerManager::Awake() {
    Current() = ObjectRef<ServerManager>(this);
    // Moving an object into the scene it is already in would lose it, and the loading object may carry both.
    GameObject& object = gameObject();
    if (!object.parent() && &object.scene() != &World::Get().PersistentScene()) Object::DontDestroyOnLoad(object);
}

// ---- Translation table ----

std::vector<std::string> ServerManager::SplitBuiltInRows(const std::string& text) {
    return Split(ReplaceAll(text, "End", std::string(1, ExcelReader::RowEnd)), ExcelReader::RowEnd);
}

std::vector<TranslateData> ServerManager::ReadTranslateRows(const std::vector<std::string>& rows) {
    std::vector<TranslateData> entries;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> cells = Split(ReplaceAll(rows[r], "%&", "\n"), ExcelReader::CellEnd);
        if (cells[0].empty()) break;
        const std::optional<int> index = Invariant::ParseInt(cells[0]);
        if (cells.size() < 4 || !index) continue;
        TranslateData entry;
        entry.index = *index;
        entry.english = cells[1];
        entry.korean = cells[2];
        entry.taiwan = cells[3];
        if (cells.size() >= 5) entry.indonesia = cells[4];
        entries.push_back(std::move(entry));
    }
    return entries;
}

Routine ServerManager::GetTranslateData() {
    DBManager* store = DBManager::Instance();
    if (!store) {
        Debug::LogError("ServerManager: there is no table store to load the translations into");
        co_return;
    }
    for (TranslateData& entry : ReadTranslateRows(SplitBuiltInRows(DBManager::textdata))) {
        store->translateEngDic.try_emplace(entry.english, entry);
        store->translateIndexDic.try_emplace(entry.index, std::move(entry));
    }

    RoutineWait sheetDone =
        WaitUntil([] { return ExcelReader::IsComplete(TranslateSheet) || ExcelLoadForService::isStoreReady; });
    co_await sheetDone;
    Debug::Log("번역덮어쓰기");
    store = DBManager::Instance();
    const std::optional<std::string> sheet = ExcelReader::GetText(TranslateSheet);
    if (!sheet) {
        Debug::LogError(std::string("ServerManager: the table set has no translation sheet ") + TranslateSheet +
                        "; the built-in texts stay");
    } else if (store) {
        for (TranslateData& entry : ReadTranslateRows(Split(*sheet, ExcelReader::RowEnd))) {
            store->translateEngDic.insert_or_assign(entry.english, entry);
            store->translateIndexDic.insert_or_assign(entry.index, std::move(entry));
        }
    }
    if (LanguageManager* language = LanguageManager::Instance()) language->Translate();
    if (LoadingManager* loading = LoadingManager::Instance()) loading->isTranlateComplete = true;
}

// ---- Level table ----

bool ServerManager::ParseLevelData() {
    DBManager* store = DBManager::Instance();
    const std::optional<std::string> sheet = ExcelReader::GetText(LevelSheet);
    if (!store || !sheet) {
        Debug::LogError(std::string("ServerManager: no ") +
                        (store ? "level sheet " : "table store for the level sheet ") + LevelSheet);
        return false;
    }
    std::vector<std::string> rows = Split(*sheet, ExcelReader::RowEnd);
    for (std::string& row : rows)
        if (!row.empty() && row.back() == '\r') row.pop_back();
    return store->DB_Insert_level_info(rows);
}

void ServerManager::ResetForTests() {
    isCustomLoginMode = false;
    Current() = nullptr;
}
