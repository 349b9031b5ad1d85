#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/ServerManager.h"
#include "data/ExcelReader.h"
#include "data/tables/TableStep.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"

// Fills the table store from the tables the build packed, through every table step of the start in its order;
// false when the resource is missing or a step fails. Resources' root must be set first.
inline bool ReadPackedTables() {
    const std::optional<std::vector<std::uint8_t>> bytes = Resources::Load("dt_crbin");
    if (!bytes) return false;
    std::optional<std::map<std::string, std::string>> sheets =
        ExcelReader::DecryptStore(*bytes, ExcelReader::SourceAddress());
    if (!sheets) return false;
    ExcelReader::SetData(std::move(*sheets));
    ServerManager& reader = GameObject::Create("ServerManager").AddComponent<ServerManager>();
    std::vector<ServerManager::TableReader> steps = reader.FirstTableSteps();
    for (ServerManager::TableReader& step : reader.LateTableSteps()) steps.push_back(std::move(step));
    for (const ServerManager::TableReader& step : steps) {
        step([] {});
        if (!TableStep::LastError().empty()) return false;
    }
    return ServerManager::ParseLevelData();
}
