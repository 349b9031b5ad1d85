#pragma once
#include <cstdint>
#include <string>

// Where an item gain or spend came from, as the backend's item log names it.
enum class ItemRoute : int32_t {
    None = 0,
    Shop_Meat = 1,
    Shop_Package = 2,
    BoneShop = 3,
    ChangeNick = 4,
    ResetBoneshop = 5,
    PlayTimeReward = 6,
    SummonPuppy = 7,
    SummonEquip = 8,
    SummonSkill = 9,
    SummonMate = 10,
    ResetProfilestat = 11,
    Credit = 12,
    Drone = 13,
    Mail = 14,
    DailyReset = 15,
    PassQuest = 16,
    TutorialQuest = 17,
    DailyQuest = 18,
    RepeatQuest = 19,
    EventAttendace = 20,
    EventCoin = 21,
    EventMonthlyAttendance = 22,
    MinigameRamble = 23,
    MinigameConcentrate = 24,
    MinigameRecruit = 25,
    MinigameDrawing = 26,
    DungeonMine = 27,
    DungeonBoss = 28,
    DungeonMystery = 29,
    DungeonJail = 30,
    DailyRefill = 31,
    IdleReward = 32,
    ADReward = 33,
    Summon = 34,
    Pvpshop = 35,
    SummonPickup = 36,
    FriendshipShop = 37,
    StartMission = 38,
};

// The member name, letter for letter; a value without a name gives its number as text.
std::string ItemRouteName(ItemRoute value);
