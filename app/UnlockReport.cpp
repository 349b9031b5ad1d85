#include "app/UnlockReport.h"

#include <array>

#include "guide/UnlockStages.h"

namespace {
constexpr std::array<std::string_view, 54> Names = {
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
};
}  // namespace

std::vector<UnlockContentType> UnlockReport::OpenedBetween(int after, int best) {
    std::vector<UnlockContentType> opened;
    for (const UnlockStages::Row& row : UnlockStages::list) {
        // The first row of a type is the one the game goes by.
        if (UnlockStages::Find(row.type) != &row) continue;
        const int value = row.chapter * 100 + row.stage;
        if (value > after && value <= best) opened.push_back(row.type);
    }
    return opened;
}

std::string_view UnlockReport::Name(UnlockContentType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : Names[0];
}
