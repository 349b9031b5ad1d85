/*
 * Loads the unlock sheet into two shared stores holding the same rows: dic for lookup by content
 * type, and list ordered by chapter and stage. ParseData passes Read to the table step; Read
 * builds a row from the cells, Keep adds it to both stores unless its type is taken, and SortList
 * orders the list once all rows are in. Find answers from dic, so it gives nullptr until rows are
 * loaded. The test helpers change both stores together.
 */
#include "guide/UnlockData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "engine/core/Debug.h"

namespace {
using Type = UnlockContentType;

// Sheet spellings match exactly, case included, and may differ from the enum name, as
// "dungeon_mys" does. A new content needs an entry here and its name in TypeNames at the position
// of its enum value, with both array sizes raised.
constexpr std::array<std::pair<std::string_view, Type>, 53> Keys = {{
    {"puppy2", Type::Puppy2},
    {"puppy3", Type::Puppy3},
    {"equip", Type::Equip},
    {"mate", Type::Mate},
    {"mate1", Type::Mate1},
    {"mate2", Type::Mate2},
    {"mate3", Type::Mate3},
    {"skill", Type::Skill},
    {"skill1", Type::Skill1},
    {"skill2", Type::Skill2},
    {"skill3", Type::Skill3},
    {"skill4", Type::Skill4},
    {"skill5", Type::Skill5},
    {"dungeon", Type::Dungeon},
    {"dungeon_gold", Type::Dungeon_Gold},
    {"dungeon_mate", Type::Dungeon_Mate},
    {"dungeon_boss", Type::Dungeon_Boss},
    {"dungeon_mys", Type::Dungeon_Mystery},
    {"shop", Type::Shop},
    {"shop_skill", Type::Shop_Skill},
    {"shop_equip", Type::Shop_Equip},
    {"shop_puppy", Type::Shop_Puppy},
    {"pass", Type::Pass},
    {"collection", Type::Collection},
    {"friend", Type::Friend},
    {"shop_bone", Type::Shop_Bone},
    {"playtime", Type::PlayTimeReward},
    {"ranking", Type::Ranking},
    {"chat", Type::Chat},
    {"ramble", Type::Ramble},
    {"concengame", Type::ConcenGame},
    {"recruitgame", Type::RecruitGame},
    {"skillgame", Type::SkillGame},
    {"equip1", Type::Equip1},
    {"equip2", Type::Equip2},
    {"equip3", Type::Equip3},
    {"monthattend", Type::MonthAttend},
    {"hardtimebtn", Type::HardTimeBtn},
    {"supertimebtn", Type::SuperTimeBtn},
    {"eventIcon", Type::eventIcon},
    {"idlegift", Type::IdleGift},
    {"firstpurchase", Type::FirstPurchase},
    {"alchemy1", Type::Alchemy1},
    {"alchemy2", Type::Alchemy2},
    {"alchemy3", Type::Alchemy3},
    {"alchemy4", Type::Alchemy4},
    {"alchemy5", Type::Alchemy5},
    {"operationevent", Type::OperationEvent},
    {"pvp", Type::PVP},
    {"X2Speed", Type::X2Speed},
    {"VIP", Type::VIP},
    {"NewbieMission", Type::NewbieMission},
    {"AdBuff", Type::AdBuff},
}};

// The contents by value, as the code names them.
constexpr std::array<std::string_view, 54> TypeNames = {{
    "None",           "Puppy2",       "Puppy3",          "Equip",
    "Mate",           "Mate1",        "Mate2",           "Mate3",
    "Skill",          "Skill1",       "Skill2",          "Skill3",
    "Skill4",         "Skill5",       "Dungeon",         "Dungeon_Gold",
    "Dungeon_Mate",   "Dungeon_Boss", "Dungeon_Mystery", "Shop",
    "Shop_Skill",     "Shop_Equip",   "Shop_Puppy",      "Pass",
    "Collection",     "Friend",       "Shop_Bone",       "PlayTimeReward",
    "Ranking",        "Chat",         "Ramble",          "ConcenGame",
    "RecruitGame",    "SkillGame",    "Equip1",          "Equip2",
    "Equip3",         "MonthAttend",  "HardTimeBtn",     "SuperTimeBtn",
    "eventIcon",      "IdleGift",     "FirstPurchase",   "Alchemy1",
    "Alchemy2",       "Alchemy3",     "Alchemy4",        "Alchemy5",
    "OperationEvent", "PVP",          "X2Speed",         "VIP",
    "NewbieMission",  "AdBuff",
}};

// Keeps chapters in order while stages stay below 100: chapter 1 stage 99 gives 199, chapter 2
// stage 5 gives 205. Chapter 1 stage 100 would tie with chapter 2 stage 0.
constexpr int StagesValuePerChapter = 100;

std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A sheet cell spells a line break as a backslash and an n. The length check keeps a
        // backslash at the very end from reading past the text; it is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Skips the n, which the line break already covers.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

UnlockContentType UnlockData::GetUnlockType(std::string_view key) {
    for (const auto& [name, type] : Keys) {
        if (name == key) return type;
    }
    // An unknown or blank key does not drop the row: Read still offers it to Keep under None.
    return Type::None;
}

std::string_view UnlockData::GetTypeName(UnlockContentType type) {
    const auto value = static_cast<std::size_t>(type);
    // A negative value becomes a huge one in the cast, so it also falls back to "None".
    return value < TypeNames.size() ? TypeNames[value] : TypeNames[0];
}

UnlockShowStyle UnlockData::GetUnlockShowStyle(std::string_view key) {
    if (key == "tutorial") return UnlockShowStyle::Tutorial;
    if (key == "popup") return UnlockShowStyle::Popup;
    return UnlockShowStyle::None;
}

int UnlockData::StageValue() const {
    return chapter * StagesValuePerChapter + stage;
}

void UnlockData::ParseData(std::function<void()> Success) {
    TableStep::Run([] { Read(SheetTable::Load(SheetName)); }, Success);
}

void UnlockData::Read(const SheetTable& sheet) {
    const std::size_t idxColumn = sheet.Column("idx");
    const std::size_t typeColumn = sheet.Column("type");
    const std::size_t desColumn = sheet.Column("desEn");
    const std::size_t chapterColumn = sheet.Column("chapter");
    const std::size_t stageColumn = sheet.Column("stage");
    const std::size_t styleColumn = sheet.Column("showStyle");
    const std::size_t noticeColumn = sheet.Column("notice");
    // Both stores must be emptied before reading, since Keep refuses a type already in dic and a
    // reload would otherwise retain the old rows.
    dic.clear();
    list.clear();
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& cells) {
        // Cells past a short row's end read as empty text.
        auto text = [&cells](std::size_t column) -> std::string {
            return column < cells.CellCount() ? cells.Text(column) : std::string();
        };
        UnlockData row;
        row.idx = text(idxColumn);
        row.type = GetUnlockType(text(typeColumn));
        row.desEn = WithLineBreaks(text(desColumn));
        // Unlike the text cells, the numbers have no default. A SheetError logs and leaves out
        // this row alone; the return ends just the lambda, so later rows are still read.
        try {
            row.chapter = cells.Int(chapterColumn);
            row.stage = cells.Int(stageColumn);
        } catch (const SheetError& error) {
            Debug::LogError(std::string("UnlockData: row left out: ") + error.what());
            return;
        }
        row.showStyle = GetUnlockShowStyle(text(styleColumn));
        // Only the exact text "True" counts; "true", "1" or an empty cell gives false.
        row.notice = text(noticeColumn) == "True";
        Keep(std::move(row));
    });
    SortList();
}

void UnlockData::Keep(UnlockData row) {
    // The first row of a type wins, and later duplicates are ignored in both stores.
    if (dic.count(row.type)) return;
    // The copy into dic must come before the move into list, or dic would receive a moved-from
    // row.
    dic.emplace(row.type, row);
    list.push_back(std::move(row));
}

void UnlockData::SortList() {
    // The stable sort leaves rows with equal stage values in the order they were added.
    std::stable_sort(list.begin(), list.end(),
                     [](const UnlockData& a, const UnlockData& b) { return a.StageValue() < b.StageValue(); });
}

const UnlockData* UnlockData::Find(UnlockContentType type) {
    const auto found = dic.find(type);
    // The pointer refers to the entry inside dic, so don't hold it across a reload or a removal of
    // that type.
    return found == dic.end() ? nullptr : &found->second;
}

void UnlockData::SetRowForTests(UnlockContentType type, int chapter, int stage) {
    // Removing first lets the new row replace an existing one, which Keep would otherwise
    // preserve.
    RemoveRowForTests(type);
    UnlockData row;
    row.type = type;
    row.chapter = chapter;
    row.stage = stage;
    Keep(std::move(row));
    SortList();
}

void UnlockData::RemoveRowForTests(UnlockContentType type) {
    dic.erase(type);
    std::erase_if(list, [type](const UnlockData& row) { return row.type == type; });
}

void UnlockData::ResetForTests() {
    dic.clear();
    list.clear();
}
