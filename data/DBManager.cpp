#include "data/DBManager.h"

namespace {
DBManager* instance = nullptr;
}  // namespace

DBManager::DBManager() {
    instance = this;
}

DBManager::~DBManager() {
    if (instance == this) instance = nullptr;
}

DBManager* DBManager::Instance() {
    return instance;
}

int DBManager::GetConvertUnitIndex(int index) const {
    for (std::size_t i = 0; i < puppyInfoList.size(); ++i) {
        if (puppyInfoList[i].index == index) return static_cast<int>(i);
    }
    return index;
}

std::optional<int> DBManager::GetUnitOrderIndex(int index) const {
    const int position = GetConvertUnitIndex(index);
    // An id without a row converts to itself, which may still be the position of some other row.
    if (position < 0 || static_cast<std::size_t>(position) >= puppyInfoList.size()) return std::nullopt;
    const NewPuppyInfo& row = puppyInfoList[static_cast<std::size_t>(position)];
    if (row.index != index) return std::nullopt;
    return row.orderIndex;
}
