/*
 * Turns the drone reward sheet into the shared DroneInfo::list and picks rows out of it by type.
 * ParseData loads the sheet and hands it to Read, which fills a separate vector and replaces the
 * list only at the end. A row's type is not a column: it is found by looking for the type's name
 * inside the key, both when reading and in GetDroneInfo.
 */
#include "minigames/DroneInfo.h"

#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "engine/core/Debug.h"

// Out of line: an inline static of the class's own type would need the class complete.
std::vector<DroneInfo> DroneInfo::list;

namespace {
constexpr DroneType Types[] = {DroneType::BONE, DroneType::DIA, DroneType::TICKET};
// Only the first row of each type carries the type's weight.
constexpr const char* TypeRows[] = {"BONE_00001", "DIA_00001", "TICKET_00001"};

bool IsTypeRow(const std::string& idx) {
    for (const char* row : TypeRows)
        if (idx == row) return true;
    return false;
}

// The match is exact and case sensitive. A name outside the table ends in row.Fail, so a misspelt
// ticket is reported and does not pass as NONE.
ticketType TicketTypeOf(const SheetRow& row, const SheetTable& sheet) {
    const std::string& name = row.Text("ticketType");
    constexpr struct {
        const char* name;
        ticketType type;
    } names[] = {{"EQUIP", ticketType::EQUIP},
                 {"SKILL", ticketType::SKILL},
                 {"PUPPY", ticketType::PUPPY},
                 {"NONE", ticketType::NONE}};
    for (const auto& known : names)
        if (name == known.name) return known.type;
    row.Fail(sheet.Column("ticketType"), "an unknown ticket type \"" + name + "\"");
}
}  // namespace

// These names are also the text searched for in the keys, so changing one changes which rows
// belong to the type.
const char* DroneInfo::Name(DroneType type) {
    switch (type) {
        case DroneType::BONE: return "BONE";
        case DroneType::DIA: return "DIA";
        case DroneType::TICKET: return "TICKET";
    }
    return "";
}

// Types is tried in order and the name may stand anywhere in the key: "DIA_00001" fails BONE and
// matches DIA. Without a match, type is left unset.
bool DroneInfo::TypeOf(const std::string& idx, DroneType& type) {
    for (DroneType candidate : Types) {
        if (idx.find(Name(candidate)) == std::string::npos) continue;
        type = candidate;
        return true;
    }
    return false;
}

void DroneInfo::ParseData() {
    if (!ExcelReader::GetText(Sheet)) return;
    try {
        // An error thrown while loading or reading ends up in the handler below, before list has
        // been touched.
        Read(SheetTable::Load(Sheet));
    } catch (const SheetError& error) {
        Debug::LogError(std::string("The drone rewards were not read: ") + error.what());
    }
}

void DroneInfo::Read(const SheetTable& sheet) {
    std::vector<DroneInfo> read;
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        DroneInfo info;
        info.idx = row.Text("index");
        info.typeSkinName = row.Text("typeSkinName");
        info.rewardProbability = row.Float("rewardProbability");
        // "BONE_00002" is not a type row, so its typeProbability stays 0 and the column is not
        // read for it.
        if (IsTypeRow(info.idx)) info.typeProbability = row.Float("typeProbability");
        DroneType type;
        // Only the amount columns of the row's own type are read, the others staying 0. A key
        // without a known type is still added, with no amounts.
        if (TypeOf(info.idx, type)) {
            switch (type) {
                case DroneType::BONE: info.gold = row.Float("gold"); break;
                case DroneType::DIA: info.diamond = row.Float("diamond"); break;
                case DroneType::TICKET:
                    info.equipTicket = row.Float("equipTicket");
                    info.skillTicket = row.Float("skillTicket");
                    info.puppyTicket = row.Float("puppyTicket");
                    info.ticketType = TicketTypeOf(row, sheet);
                    break;
            }
        }
        read.push_back(std::move(info));
    });
    // Comes after the last row, so an error partway through leaves the earlier rewards in place.
    list = std::move(read);
}

// Returns copies, which stay usable after Read replaces list; the result is empty when no key
// matches.
std::vector<DroneInfo> DroneInfo::GetDroneInfo(DroneType type) {
    std::vector<DroneInfo> rows;
    for (const DroneInfo& info : list)
        if (info.idx.find(Name(type)) != std::string::npos) rows.push_back(info);
    return rows;
}
