/*
 * Defines the relic enumerations and translates their values to and from the names used in the
 * sheets. Each name array is indexed by the enum's integer value, so an enum and its array must
 * list the same members in the same order, from 0 without gaps. Parse turns a position into a
 * value and NameOf turns a value back into a position. The sheet readers use the first and the
 * lookup error messages the second.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The relic sheets' value names, written exactly as here (spelling slips included).
enum class RelicGrade : int32_t { C = 0, B = 1, A = 2, S = 3 };
enum class RelicStatType : int32_t { Origin = 0, Additonal = 1 };
// RelicAddtionalData also casts positions in ValueTypes straight to this type, without going
// through Parse.
enum class RelicOptionValueType : int32_t { Lowest = 0, Low = 1, Middle = 2, High = 3, Highest = 4 };
// Numbered implicitly from Attack = 0 to ReduceMateDungeonMaxHP = 35. A member inserted in the
// middle shifts all later ones, so its name must go to the same place in OptionTypes.
enum class RelicOptionType : int32_t {
    Attack,
    MaxHP,
    BossDamage,
    AddGold,
    RecorveryHP,
    ReduceMonsterDamage,
    AddExp,
    AddMoveSpeed,
    AddCrirticalDamage,
    AddCrirticalRate,
    Add1stPuppyAttackSpeed,
    Add1stEquipmentStat,
    Add2ndEquipmentStat,
    Add3rdSkillStat,
    Add2ndSkillCooldown,
    BonusAttackDamage,
    AddAttackSpeed,
    AddGoldDungeonDamage,
    BonusTrioStat,
    ReduceMonsterMaxHP,
    AddIdleReward,
    ReduceMonsterMoveSpeed,
    ReduceBossMaxHP,
    SkillCooldown,
    Add1stSkillCooldown,
    Add2ndPuppyDamage,
    Add2ndPuppyMaxHP,
    AddMysteryDungeonAttackSpeed,
    AddShovelReward,
    AddSkillSpeed,
    BossPush,
    PercentRecorveryHP,
    PercentAddAttack,
    AddAllEquipmentStat,
    AddBossDungeonAttack,
    ReduceMateDungeonMaxHP,
};

// Names by value and back.
class RelicNames {
public:
    static constexpr std::array<std::string_view, 4> Grades = {"C", "B", "A", "S"};
    static constexpr std::array<std::string_view, 2> StatTypes = {"Origin", "Additonal"};
    static constexpr std::array<std::string_view, 5> ValueTypes = {"Lowest", "Low", "Middle", "High", "Highest"};
    // The size is written out by hand: one name too many does not compile, but one too few
    // compiles and leaves an empty name at the end.
    static constexpr std::array<std::string_view, 36> OptionTypes = {
        "Attack",
        "MaxHP",
        "BossDamage",
        "AddGold",
        "RecorveryHP",
        "ReduceMonsterDamage",
        "AddExp",
        "AddMoveSpeed",
        "AddCrirticalDamage",
        "AddCrirticalRate",
        "Add1stPuppyAttackSpeed",
        "Add1stEquipmentStat",
        "Add2ndEquipmentStat",
        "Add3rdSkillStat",
        "Add2ndSkillCooldown",
        "BonusAttackDamage",
        "AddAttackSpeed",
        "AddGoldDungeonDamage",
        "BonusTrioStat",
        "ReduceMonsterMaxHP",
        "AddIdleReward",
        "ReduceMonsterMoveSpeed",
        "ReduceBossMaxHP",
        "SkillCooldown",
        "Add1stSkillCooldown",
        "Add2ndPuppyDamage",
        "Add2ndPuppyMaxHP",
        "AddMysteryDungeonAttackSpeed",
        "AddShovelReward",
        "AddSkillSpeed",
        "BossPush",
        "PercentRecorveryHP",
        "PercentAddAttack",
        "AddAllEquipmentStat",
        "AddBossDungeonAttack",
        "ReduceMateDungeonMaxHP",
    };

    static std::string Name(RelicGrade v) { return NameOf(Grades, v); }
    static std::string Name(RelicStatType v) { return NameOf(StatTypes, v); }
    static std::string Name(RelicOptionValueType v) { return NameOf(ValueTypes, v); }
    static std::string Name(RelicOptionType v) { return NameOf(OptionTypes, v); }

    // The value named exactly so, or nothing.
    template <typename Enum, std::size_t N>
    static std::optional<Enum> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
        // The first match gives the value: "A" in Grades is found at i = 2, which is
        // RelicGrade::A. An unknown name falls through to nullopt.
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == name) return static_cast<Enum>(i);
        }
        return std::nullopt;
    }

private:
    template <std::size_t N, typename Enum>
    static std::string NameOf(const std::array<std::string_view, N>& names, Enum value) {
        // A negative value wraps to a huge index, so the single test against N covers both ends. A
        // grade of 7 comes back as "7" and one of -1 as "-1", which keeps error messages readable
        // for values without a name.
        const auto i = static_cast<std::size_t>(value);
        return i < N ? std::string(names[i]) : std::to_string(static_cast<int32_t>(value));
    }
};
