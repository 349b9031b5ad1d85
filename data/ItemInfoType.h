#pragma once
#include <cstdint>
#include <string>

// Item kinds of the backend's item log (Bone is gold, Meat free diamonds, MeatPaid paid diamonds).
enum class ItemInfoType : int32_t {
    None = 0,
    MineTicket = 1,
    JailTicket = 2,
    BossTicket = 3,
    MysteryTicket = 4,
    DigCount = 5,
    ConcenTicket = 6,
    RecruitTicket = 7,
    DrawTicket = 8,
    SkillSummon = 9,
    PuppySummon = 10,
    EquipSummon = 11,
    SPuppyRand = 12,
    SEquipRand = 13,
    SSkillRand = 14,
    Srand = 15,
    Skill = 16,
    Puppy = 17,
    Weapon = 18,
    Armor = 19,
    Accessory = 20,
    Mate = 21,
    Bone = 22,
    Meat = 23,
    APuppyRand = 24,
    AEquipRand = 25,
    ASkillRand = 26,
    Arand = 27,
    MeatPaid = 28,
    MysteryPiece = 29,
    LuckyBox = 30,
    SPuppyBox = 31,
    RulletTicket = 32,
    RemoveAD = 33,
    BuffUnlimited = 34,
};

// The member name, letter for letter; a value without a name gives its number as text.
std::string ItemInfoTypeName(ItemInfoType value);
