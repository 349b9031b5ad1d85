/*
 * Turns an item route into the name the item log carries, by using the enum value as an index into
 * a fixed table.
 */
#include "data/ItemRoute.h"

#include <array>

namespace {
// Positions must follow the enum values: Mail, 14, is the fifteenth entry. With too few names the
// array would still compile and end in null pointers, which cannot become a std::string.
constexpr std::array<const char*, 39> Names = {
    "None",
    "Shop_Meat",
    "Shop_Package",
    "BoneShop",
    "ChangeNick",
    "ResetBoneshop",
    "PlayTimeReward",
    "SummonPuppy",
    "SummonEquip",
    "SummonSkill",
    "SummonMate",
    "ResetProfilestat",
    "Credit",
    "Drone",
    "Mail",
    "DailyReset",
    "PassQuest",
    "TutorialQuest",
    "DailyQuest",
    "RepeatQuest",
    "EventAttendace",
    "EventCoin",
    "EventMonthlyAttendance",
    "MinigameRamble",
    "MinigameConcentrate",
    "MinigameRecruit",
    "MinigameDrawing",
    "DungeonMine",
    "DungeonBoss",
    "DungeonMystery",
    "DungeonJail",
    "DailyRefill",
    "IdleReward",
    "ADReward",
    "Summon",
    "Pvpshop",
    "SummonPickup",
    "FriendshipShop",
    "StartMission",
};
}  // namespace

std::string ItemRouteName(ItemRoute value) {
    const auto raw = static_cast<int32_t>(value);
    // Negative values are ruled out before the unsigned cast.
    if (raw >= 0 && static_cast<std::size_t>(raw) < Names.size()) return Names[static_cast<std::size_t>(raw)];
    return std::to_string(raw);
}
