/*
 * Turns a mission's reward code, index and value into a change of the player record, plus an entry
 * to show and, for kinds that have a log type, an entry to log. Grant and Sprite switch over the
 * same codes, so a new code needs a case in both. Grant writes straight to the shared Data::pbData
 * record and hands the two entries back in Pay, leaving their use to the caller.
 */
#include "events/StartMissionReward.h"

#include <array>
#include <cstddef>

#include "data/Data.h"
#include "ui/ItemSprites.h"

namespace {
constexpr int Bones = 0;
constexpr int Meat = 1;
constexpr int SummonTickets = 6;
constexpr int DungeonTickets = 8;
constexpr int Counts = 10;
// Digs and the three mini-game tickets show as the goods after the shovel.
constexpr int CountGoodsOffset = 3;

// Marks a kind without a log type; Grant compares against it and then leaves Pay::log empty.
constexpr ItemInfoType Unlogged = ItemInfoType::None;
// By ticket kind: puppy, mate, equipment, skill.
constexpr std::array<ItemInfoType, 4> SummonLogs = {ItemInfoType::PuppySummon, Unlogged, ItemInfoType::EquipSummon,
                                                    ItemInfoType::SkillSummon};
// By dungeon: mine, boss, mystery, jail.
constexpr std::array<ItemInfoType, 4> DungeonLogs = {ItemInfoType::MineTicket, ItemInfoType::BossTicket,
                                                     ItemInfoType::MysteryTicket, ItemInfoType::JailTicket};
// By count index, in the same order as the cases of CountOf: an entry moved here alone would log
// one counter while another is raised.
constexpr std::array<ItemInfoType, 4> CountLogs = {ItemInfoType::DigCount, ItemInfoType::ConcenTicket,
                                                   ItemInfoType::RecruitTicket, ItemInfoType::DrawTicket};

// An index outside the table gives Unlogged instead of reading past the array: with four kinds, 3
// reads the last entry, while 4 and -1 are unlogged.
template <std::size_t N>
ItemInfoType LogOf(const std::array<ItemInfoType, N>& kinds, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? kinds[static_cast<std::size_t>(index)] : Unlogged;
}

// The player-record counter a code-10 reward raises, by reward index; null for an unknown index.
int32_t* CountOf(NewUserInfo& user, int index) {
    switch (index) {
        case 0:
            return &user.digCount;
        case 1:
            return &user.concenGameCount;
        case 2:
            return &user.recruitGameCount;
        case 3:
            return &user.drawGameCount;
        default:
            return nullptr;
    }
}
}  // namespace

StartMissionReward::Pay StartMissionReward::Grant(const StartMissionInfo& mission) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    ItemInfoType logged = Unlogged;
    switch (mission.rewardType) {
        case Bones:
            user.GetGold(mission.rewardValue);
            logged = ItemInfoType::Bone;
            break;
        case Meat:
            user.GetDiamond(mission.rewardValue);
            logged = ItemInfoType::Meat;
            break;
        case SummonTickets:
            user.GetSummonTicket(mission.rewardIndex, mission.rewardValue);
            logged = LogOf(SummonLogs, mission.rewardIndex);
            break;
        case DungeonTickets:
            user.GetDungeonTicket(mission.rewardIndex, mission.rewardValue);
            logged = LogOf(DungeonLogs, mission.rewardIndex);
            break;
        case Counts: {
            int32_t* count = CountOf(user, mission.rewardIndex);
            // Leaves before anything is added, so an unknown index returns a Pay with paid false
            // and no log.
            if (!count) return {};
            *count += mission.rewardValue;
            logged = LogOf(CountLogs, mission.rewardIndex);
            break;
        }
        default:
            return {};
    }
    Pay pay;
    pay.paid = true;
    pay.shown = ItemObjectInfo(mission.rewardType, -1, 0, mission.rewardIndex, mission.rewardValue, false, std::nullopt);
    // A mate summon ticket, index 1, ends here with paid true and shown filled but no log entry.
    if (logged != Unlogged) pay.log = ItemLogData(logged, mission.rewardValue, ItemRoute::StartMission, std::nullopt);
    return pay;
}

std::string StartMissionReward::Sprite(const StartMissionInfo& mission) {
    switch (mission.rewardType) {
        case Bones:
        case Meat:
            return ItemSprites::Goods(mission.rewardType);
        case SummonTickets:
            return ItemSprites::SummonTicket(mission.rewardIndex);
        case DungeonTickets:
            return ItemSprites::DungeonTicket(mission.rewardIndex);
        case Counts:
            // The offset skips the goods up to the shovel: index 0, the digs, shows goods 3 and
            // index 3 shows goods 6.
            return ItemSprites::Goods(mission.rewardIndex + CountGoodsOffset);
        default:
            // An unknown code gets the same picture as bones, whose code is 0.
            return ItemSprites::Goods(0);
    }
}
