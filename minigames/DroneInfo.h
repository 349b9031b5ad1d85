#pragma once
#include <string>
#include <vector>

class SheetTable;

// What a drone carries: gold, diamonds or summon tickets.
enum class DroneType { BONE = 0, DIA = 1, TICKET = 2 };
// The summon ticket a ticket row pays.
enum class ticketType { EQUIP = 0, SKILL = 1, PUPPY = 2, NONE = 3 };

// One reward row of the drones: its type comes from the key ("BONE_00001"), the amounts from the columns of that
// type, and rewardProbability weighs it against the other rows of its type.
class DroneInfo {
public:
    static constexpr const char* Sheet = "XL1_035.DroneReward";

    std::string idx;
    std::string typeSkinName;
    float typeProbability = 0;
    float gold = 0;
    float diamond = 0;
    float equipTicket = 0;
    float skillTicket = 0;
    float puppyTicket = 0;
    float rewardProbability = 0;
    ::ticketType ticketType = ::ticketType::NONE;

    // The rows in sheet order.
    static std::vector<DroneInfo> list;

    // Reads the sheet from the sheet store into list; nothing without the sheet. A sheet it cannot read is logged
    // and leaves list as it was.
    static void ParseData();
    // Replaces list with the rows of sheet; throws a SheetError, leaving list as it was.
    static void Read(const SheetTable& sheet);
    // The rows whose key holds the type's name, in list order.
    static std::vector<DroneInfo> GetDroneInfo(DroneType type);
    // The member name of a type ("BONE", "DIA", "TICKET").
    static const char* Name(DroneType type);
    // The first type whose name the key holds; false for none.
    static bool TypeOf(const std::string& idx, DroneType& type);

    static void ResetForTests() { list.clear(); }
};
