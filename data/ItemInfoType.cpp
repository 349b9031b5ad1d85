/*
 * Turns an item kind into its name by using the enum value as an index into a fixed table.
 */
#include "data/ItemInfoType.h"

#include <array>

namespace {
// Order is the rule here: each name's position equals its enum value, so Skill, 16, is the
// seventeenth entry.
constexpr std::array<const char*, 35> Names = {
    "None",          "MineTicket",   "JailTicket",  "BossTicket",  "MysteryTicket", "DigCount",   "ConcenTicket",
    "RecruitTicket", "DrawTicket",   "SkillSummon", "PuppySummon", "EquipSummon",   "SPuppyRand", "SEquipRand",
    "SSkillRand",    "Srand",        "Skill",       "Puppy",       "Weapon",        "Armor",      "Accessory",
    "Mate",          "Bone",         "Meat",        "APuppyRand",  "AEquipRand",    "ASkillRand", "Arand",
    "MeatPaid",      "MysteryPiece", "LuckyBox",    "SPuppyBox",   "RulletTicket",  "RemoveAD",   "BuffUnlimited",
};
}  // namespace

std::string ItemInfoTypeName(ItemInfoType value) {
    const auto raw = static_cast<int32_t>(value);
    // The sign is tested before the cast to an unsigned index; 35 falls through and gives "35".
    if (raw >= 0 && static_cast<std::size_t>(raw) < Names.size()) return Names[static_cast<std::size_t>(raw)];
    return std::to_string(raw);
}
