/*
 * Holds the table of the three minigames and refills their tickets by elapsed server time. The
 * table points at members of the user data, so one routine serves each game: Info finds the row,
 * and count and stamp are read and written through it. A frame timer decides when to look; the
 * server clock decides how many tickets are due.
 */
#include "minigames/MinigameTickets.h"

#include <algorithm>
#include <optional>

#include "backend/QuorServer.h"
#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/Time.h"
#include "engine/time/DateTime.h"

namespace {
using Mode = GameManager::GAMEMODE;

// Info indexes by the value of MinigameKind, so the rows must keep the enum's order.
constexpr MinigameInfo Games[MinigameTickets::Count] = {
    {MinigameKind::Concen, &NewUserInfo::concenGameCount, &NewUserInfo::cGame_rTime, &NewUserInfo::concenHigh, 2, 7,
     ItemInfoType::ConcenTicket, ItemInfoType::EquipSummon, ItemRoute::MinigameConcentrate, "Summon Equipment Ticket",
     static_cast<int>(Mode::MINIGAME_CONCENTRATION), UnlockContentType::ConcenGame, ADTYPE::MiniGameConcen,
     ADTYPE::MiniGameConcenSweep, "Mini_ConcenGame", "Sweep_Concentrate", 3, "concengame"},
    {MinigameKind::Recruit, &NewUserInfo::recruitGameCount, &NewUserInfo::rGame_rTime, &NewUserInfo::recruitHigh, 0, 2,
     ItemInfoType::RecruitTicket, ItemInfoType::PuppySummon, ItemRoute::MinigameRecruit, "Summon Puppy Ticket",
     static_cast<int>(Mode::MINIGAME_RECRUIT), UnlockContentType::RecruitGame, ADTYPE::MiniGameRecruit,
     ADTYPE::MiniGameRecruitSweep, "Mini_RecruitGame", "Sweep_Recruit", 4, "recruitGame"},
    {MinigameKind::Drawing, &NewUserInfo::drawGameCount, &NewUserInfo::sGame_rTime, &NewUserInfo::drawHigh, 3, 800,
     ItemInfoType::DrawTicket, ItemInfoType::SkillSummon, ItemRoute::MinigameDrawing, "Summon Skill Ticket",
     static_cast<int>(Mode::MINIGAME_DRAWING), UnlockContentType::SkillGame, ADTYPE::MiniGameSkill,
     ADTYPE::MiniGameSkillSweep, "Mini_SkillPracticeGame", "Sweep_Skill", 5, "drawingGame"},
};

constexpr int64_t RefillTicks = static_cast<int64_t>(MinigameTickets::REFILLTIME) * TimeSpan::TicksPerSecond;
}  // namespace

const MinigameInfo& MinigameTickets::Info(MinigameKind kind) {
    return Games[static_cast<int>(kind)];
}

const MinigameInfo* MinigameTickets::ByRewardType(int rewardType) {
    for (const MinigameInfo& game : Games) {
        if (game.rewardType == rewardType) return &game;
    }
    return nullptr;
}

// Returns a reference into the user data, so writing to it changes the stored count.
int32_t& MinigameTickets::TicketCount(MinigameKind kind) {
    return Data::pbData.newUserInfo.*Info(kind).count;
}

void MinigameTickets::CheckTime(MinigameKind kind, float& refillTimer) {
    const MinigameInfo& game = Info(kind);
    NewUserInfo& user = Data::pbData.newUserInfo;
    int32_t& count = user.*game.count;
    if (count >= MAXCOUNT) return;
    refillTimer += Time::deltaTime();
    if (refillTimer <= REFILLTIME) return;
    const int64_t now = ServerManager::ServerTime().Ticks();
    // A server clock behind the stamp (a clock set back, a stamp from another device) adds nothing.
    const int64_t periods = std::max<int64_t>(0, (now - user.*game.stamp) / RefillTicks);
    // Whole periods only, capped at the free room: 2.5 periods with one ticket missing add 1.
    const int32_t add = static_cast<int32_t>(std::min<int64_t>(periods, MAXCOUNT - count));
    refillTimer = 0;
    count += add;
    QuorServer::GetItemLog(game.ticketItem, add, ItemRoute::DailyRefill, std::nullopt);
    // When nothing was added the stamp stays, so the time waited still counts at the next look.
    // Otherwise it moves to now and a part period is dropped: 2.5 periods with room for two give 2
    // tickets and lose the half.
    if (add >= 1) user.*game.stamp = now;
}
