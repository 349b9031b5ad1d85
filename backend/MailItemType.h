#pragma once
#include <cstdint>

// What a mail attachment grants; the gaps in the numbering grant nothing.
enum class MailItemType : int32_t {
    None = -1,
    Bone = 0,
    Meat = 1,
    Puppy = 2,
    Weapon = 3,
    Armor = 4,
    Accessory = 5,
    SummonTicket = 6,
    Skill = 7,
    Mate = 8,
    DigCount = 9,
    ConcenCount = 10,
    RecruitCount = 11,
    DrawCount = 12,
    DungeonTicket = 13,
    LuckyBox = 22,
    SPuppyBox = 26,
    RoulletTicket = 27,
    RemoveAD = 28,
    BuffUnlimited = 29,
};
