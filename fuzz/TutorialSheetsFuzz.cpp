#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/tables/QuestTables.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "engine/core/Debug.h"
#include "guide/TutorialQuestManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

namespace {
// The tutorial quest sheet: a failed read keeps the quests and kind lists it had; a good one appends its rows, every
// listed quest index is one of them, and the last quest index follows the table.
void QuestSheet(const std::string& text) {
    TutorialQuestManager::ResetForTests();
    DBManager store;
    store.tutorialDataList.push_back(TutorialData{7, "kept", "kept", 1, 0, 1, 1});
    TutorialQuestManager::monsterHuntList = {7};
    const SheetTable sheet = SheetTable::FromText(QuestTables::TutorialSheet, text);
    const bool read = TableStep::Run([&] { QuestTables::ReadTutorialQuests(sheet, store); }, [] {});
    if (!read) {
        if (store.tutorialDataList.size() != 1 || TutorialQuestManager::monsterHuntList != std::vector<int32_t>{7})
            __builtin_trap();
        return;
    }
    if (store.tutorialDataList.empty() || store.tutorialDataList.front().Index != 7) __builtin_trap();
    if (TutorialQuestManager::maxTutoCount != static_cast<int32_t>(store.tutorialDataList.size()) - 1) __builtin_trap();
    for (const std::vector<int32_t>* list :
         {&TutorialQuestManager::monsterHuntList, &TutorialQuestManager::stageList,
          &TutorialQuestManager::upgradeAttackDamageList, &TutorialQuestManager::tutorialValueAssignList}) {
        for (int32_t index : *list) {
            bool found = false;
            for (const TutorialData& quest : store.tutorialDataList) found = found || quest.Index == index;
            if (!found) __builtin_trap();
        }
    }
}

// The tutorial menu sheet: a failed read keeps the menu it had; a good one replaces it.
void MenuSheet(const std::string& text) {
    DBManager store;
    store.tutorialMenuInfoList.push_back(TutorialMenuInfo{0, "kept", 0, 1, UnlockContentType::None});
    const SheetTable sheet = SheetTable::FromText(QuestTables::TutorialMenuSheet, text);
    const bool read = TableStep::Run([&] { QuestTables::ReadTutorialMenu(sheet, store); }, [] {});
    if (!read && (store.tutorialMenuInfoList.size() != 1 || store.tutorialMenuInfoList.front().title != "kept"))
        __builtin_trap();
    for (const TutorialMenuInfo& row : store.tutorialMenuInfoList) {
        if (static_cast<int>(row.unlockType) < 0) __builtin_trap();
    }
}
}  // namespace

// The first byte picks the sheet (even: the quest chain, odd: the tutorial menu); the rest is its sheet text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        QuestSheet(text);
    } else {
        MenuSheet(text);
    }
    TutorialQuestManager::ResetForTests();
    return 0;
}
