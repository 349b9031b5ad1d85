#pragma once
#include <cstdint>

#include "data/ItemInfoType.h"
#include "data/NewUserInfo.h"

// The ticket kinds the bone and friendship shops sell: the item log type of each summon ticket kind, and the save
// counter and log type of each mini-game ticket kind.
class ShopTicketKinds {
public:
    static constexpr int Kinds = 4;
    // The mate summon ticket, which the bone shop never offers.
    static constexpr int MateSummon = 1;

    static ItemInfoType SummonTicketLogType(int kind) {
        switch (kind) {
            case 0:
                return ItemInfoType::PuppySummon;
            case 2:
                return ItemInfoType::EquipSummon;
            case 3:
                return ItemInfoType::SkillSummon;
            default:
                return ItemInfoType::None;
        }
    }

    // The item log type of each dungeon ticket kind: mine, boss, mystery, jail.
    static ItemInfoType DungeonTicketLogType(int kind) {
        switch (kind) {
            case 0:
                return ItemInfoType::MineTicket;
            case 1:
                return ItemInfoType::BossTicket;
            case 2:
                return ItemInfoType::MysteryTicket;
            case 3:
                return ItemInfoType::JailTicket;
            default:
                return ItemInfoType::None;
        }
    }

    struct RambleTicket {
        int32_t* counter = nullptr;
        ItemInfoType logType = ItemInfoType::None;
    };
    // No counter for a kind outside 0 to 3.
    static RambleTicket RambleTicketOf(NewUserInfo& user, int kind) {
        switch (kind) {
            case 0:
                return {&user.digCount, ItemInfoType::DigCount};
            case 1:
                return {&user.concenGameCount, ItemInfoType::ConcenTicket};
            case 2:
                return {&user.recruitGameCount, ItemInfoType::RecruitTicket};
            case 3:
                return {&user.drawGameCount, ItemInfoType::DrawTicket};
            default:
                return {};
        }
    }
};
