/*
 * Turns the quest, mission, tutorial and event sheets into entries of the DBManager store, taking
 * cells by column number. Each reader parses its whole sheet into local containers and changes the
 * store, or the static lists of TutorialQuestManager, only after the last row has parsed, so a
 * SheetError thrown half way discards nothing but locals. ReadRows does the parsing and Append the
 * storing; readers that replace a list assign the parsed result instead. The two readers that
 * build maps work on a local map, which also shows them duplicate keys.
 */
#include "data/tables/QuestTables.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Data.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockData.h"

namespace {
constexpr auto UntilEmpty = SheetTable::Rows::UntilEmptyFirstCell;

// Holding the entries in a local list until the end is what makes a read all or nothing: if read
// throws on row 7, the six entries built so far vanish with the list. A sheet without data rows
// gives an empty list.
template <typename Row, typename Read>
std::vector<Row> ReadRows(const SheetTable& sheet, Read read) {
    std::vector<Row> rows;
    sheet.ForEachRow(UntilEmpty, [&](const SheetRow& row) { rows.push_back(read(row)); });
    return rows;
}

// Adds behind what the list already holds, so reading the same sheet twice stores its rows twice.
// The elements are moved out of rows, whose contents the caller must not use afterwards.
template <typename Row>
void Append(std::vector<Row>& list, std::vector<Row>&& rows) {
    for (Row& row : rows) list.push_back(std::move(row));
}

// The tutorial quest lists a kind keyword feeds; the last flag says whether the kind also assigns its value.
struct TutorialKind {
    std::string_view keyword;
    std::vector<int32_t>* list;
    bool assignsValue;
};

// The position of an entry here is also its position in the pending lists of ReadTutorialQuests.
// The keywords are compared with the sheet's cell byte for byte, spaces included.
std::vector<TutorialKind> TutorialKinds() {
    using Q = TutorialQuestManager;
    return {
        {"공격력 강화", &Q::upgradeAttackDamageList, true},
        {"공격속도 강화", &Q::upgradeAttackSpeedList, true},
        {"치명타 데미지 강화", &Q::upgradeCriticalDamageList, true},
        {"치명타 확률 강화", &Q::upgradeCriticalPercentList, true},
        {"체력 강화", &Q::upgradeLifeList, true},
        {"스테이지 클리어", &Q::stageList, true},
        {"몬스터 격파", &Q::monsterHuntList, false},
        // The summon kinds count pulls; the game's summons report them by summon kind.
        {"퍼피 소환", &Q::summonCharacterList, false},
        {"동료 소환", &Q::summonMateList, false},
        {"장비 소환", &Q::summonEquipitemList, false},
        {"스킬 소환", &Q::summonSkillList, false},
    };
}

// Takes a member's number or its name. A number counts only if it fills the whole text: "3" gives
// the member with value 3, while "3x" goes on to the name search. A number outside 0 to LastKind
// is refused at once. BuffUnlimited bounds both ways, so a member with a higher value is not found
// unless LastKind is raised.
std::optional<ItemInfoType> ItemInfoTypeOf(const std::string& text) {
    constexpr int32_t LastKind = static_cast<int32_t>(ItemInfoType::BuffUnlimited);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) {
        if (number < 0 || number > LastKind) return std::nullopt;
        return static_cast<ItemInfoType>(number);
    }
    for (int32_t kind = 0; kind <= LastKind; ++kind) {
        if (ItemInfoTypeName(static_cast<ItemInfoType>(kind)) == text) return static_cast<ItemInfoType>(kind);
    }
    return std::nullopt;
}
}  // namespace

void QuestTables::ReadDailyQuests(const SheetTable& sheet, DBManager& store) {
    // Braced initialisers run from left to right, so when several cells of a row are bad the error
    // names the leftmost one.
    Append(store.dailyQuestDataList, ReadRows<DailyQuestData>(sheet, [](const SheetRow& row) {
               return DailyQuestData{row.Int(0), row.Text(2), row.Int(3), row.Int(4), row.Int(5)};
           }));
}

void QuestTables::ReadRepeatQuests(const SheetTable& sheet, DBManager& store) {
    Append(store.repeatQuestDataList, ReadRows<RepeatQuestData>(sheet, [](const SheetRow& row) {
               return RepeatQuestData{row.Int(0), row.Text(2), row.Int(3), row.Int(4), row.Int(5)};
           }));
}

void QuestTables::ReadWeeklyQuests(const SheetTable& sheet, DBManager& store) {
    Append(store.weeklyQuestDataList, ReadRows<WeeklyQuestData>(sheet, [](const SheetRow& row) {
               return WeeklyQuestData{row.Int(0), row.Text(2), row.Int(3), row.Int(4), row.Int(5), row.Bool(6)};
           }));
}

void QuestTables::ReadStartMissions(const SheetTable& sheet, DBManager& store) {
    // The copy includes the groups already stored, so a clash with an earlier sheet is caught as
    // well as one within this sheet, and a failure leaves the stored map untouched.
    auto groups = store.startMissionDic;
    sheet.ForEachRow(UntilEmpty, [&](const SheetRow& row) {
        const int32_t group = row.Int(0);
        const int32_t entry = row.Int(1);
        const StartMissionInfo mission{row.Int(2), row.Int(3), row.Int(4), row.Int(5), row.Int(6)};
        // The index operator creates an empty entry map for a group seen for the first time.
        // emplace never overwrites, so a false second means the pair was taken.
        if (!groups[group].emplace(entry, mission).second) {
            row.Fail(1, "group " + std::to_string(group) + " already has entry " + std::to_string(entry));
        }
    });
    store.startMissionDic = std::move(groups);
}

void QuestTables::ReadStartMissionTitles(const SheetTable& sheet, DBManager& store) {
    // Cell 0 only marks the end of the rows here; it must be filled but need not be a number.
    Append(store.startMissionTitleList, ReadRows<std::string>(sheet, [](const SheetRow& row) { return row.Text(1); }));
}

void QuestTables::ReadTutorialQuests(const SheetTable& sheet, DBManager& store) {
    const std::vector<TutorialKind> kinds = TutorialKinds();
    // joined[k] collects the quest indices for kinds[k], while assigned keeps sheet order across
    // all kinds. With the stage clear keyword, a quest of index 12 goes into joined[5] and into
    // assigned. A keyword that matches no kind is no error: the quest is stored but joins no list.
    std::vector<std::vector<int32_t>> joined(kinds.size());
    std::vector<int32_t> assigned;
    std::vector<TutorialData> rows = ReadRows<TutorialData>(sheet, [&](const SheetRow& row) {
        const TutorialData quest{row.Int(0), row.Text(2), row.Text(4), row.Int(5), row.Int(6), row.Int(7), row.Int(8)};
        const std::string& keyword = row.Text(1);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (kinds[k].keyword != keyword) continue;
            joined[k].push_back(quest.Index);
            if (kinds[k].assignsValue) assigned.push_back(quest.Index);
        }
        return quest;
    });

    // From here on no cell is read, so a bad cell can no longer leave the quest table and the kind
    // lists out of step.
    Append(store.tutorialDataList, std::move(rows));
    for (std::size_t k = 0; k < kinds.size(); ++k) Append(*kinds[k].list, std::move(joined[k]));
    Append(TutorialQuestManager::tutorialValueAssignList, std::move(assigned));
    // Counts the whole stored list, not just this sheet's rows: 40 quests give 39, and an empty
    // table gives -1.
    TutorialQuestManager::maxTutoCount = static_cast<int32_t>(store.tutorialDataList.size()) - 1;
}

void QuestTables::ReadTutorialMenu(const SheetTable& sheet, DBManager& store) {
    // The right side is complete before the assignment, so a bad cell keeps the previous menu.
    store.tutorialMenuInfoList = ReadRows<TutorialMenuInfo>(sheet, [](const SheetRow& row) {
        return TutorialMenuInfo{row.Int(0), row.Text(1), row.Int(2), row.Int(3),
                                UnlockData::GetUnlockType(row.Text(4))};
    });
}

void QuestTables::ReadEventAttendance(const SheetTable& sheet, DBManager& store) {
    Append(store.eventAttendanceDataList, ReadRows<AttendanceData>(sheet, [](const SheetRow& row) {
               return AttendanceData{row.Int(0),     row.Text(2),    row.IntList(3),
                                     row.IntList(4), row.IntList(5), row.IntList(6)};
           }));
}

void QuestTables::ReadEventTimes(const SheetTable& sheet, DBManager& store) {
    // Starts empty rather than as a copy, so a title clashes only within this sheet and windows
    // from an earlier read disappear.
    decltype(store.eventTimeDataDic) windows;
    sheet.ForEachRow(UntilEmpty, [&](const SheetRow& row) {
        const std::string& title = row.Text(0);
        const EventTimeData window{title, Data::DateParse(row.Text(1)).Ticks(), Data::DateParse(row.Text(2)).Ticks()};
        if (!windows.emplace(title, window).second) row.Fail(0, "the event \"" + title + "\" has a window already");
    });
    store.eventTimeDataDic = std::move(windows);
}

void QuestTables::ReadOpenEvent(const SheetTable& sheet, DBManager& store) {
    store.openEventItemInfoList = ReadRows<OpenEventItemInfo>(sheet, [](const SheetRow& row) {
        // The slot number in cell 0 goes last, because the struct takes the item's type, index and
        // amount first.
        OpenEventItemInfo slot{row.Int(1), row.Int(2), row.Int(3), row.Int(0)};
        const std::optional<ItemInfoType> kind = ItemInfoTypeOf(row.Text(4));
        // Fail does not return, so the optional holds a value when it is dereferenced below.
        if (!kind) row.Fail(4, "\"" + row.Text(4) + "\" names no item kind");
        slot.itemInfoType = *kind;
        return slot;
    });
}

void QuestTables::ReadTips(const SheetTable& sheet, DBManager& store) {
    Append(store.tipTextList, ReadRows<TipText>(sheet, [](const SheetRow& row) {
               return TipText{row.Int(0), row.Text(1)};
           }));
}
