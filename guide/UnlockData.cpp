#include "guide/UnlockData.h"

#include <array>
#include <utility>

namespace {
using Type = UnlockContentType;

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
}  // namespace

UnlockContentType UnlockData::GetUnlockType(std::string_view key) {
    for (const auto& [name, type] : Keys) {
        if (name == key) return type;
    }
    return Type::None;
}
