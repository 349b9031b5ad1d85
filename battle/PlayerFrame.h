#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/SelfPassive.h"
#include "data/EQUIPMENT_TYPE.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "skills/PassiveManager.h"

class Main_Character;
struct MateData;
class SkillManager;
class Mate;
class Sub_Character;

// A hero party on the battlefield: one main puppy, two sub puppies, three mates and three equipment slots; its
// combat numbers; one life pool the three puppies share; healing and the one-second passive tick. The player's
// party and the PvP rival's derive from it.
class PlayerFrame : public Behaviour {
public:
    // Stat kinds of the mount tables: [kind][slot].
    using MountTable = std::vector<std::vector<float>>;

    ObjectRef<Main_Character> mainCharacter;
    std::array<ObjectRef<Sub_Character>, 2> subCharacterArray;
    std::array<ObjectRef<Mate>, 3> mateArray;
    std::array<int32_t, 3> equipmentArray{-1, -1, -1};
    std::array<EQUIPMENT_TYPE, 3> equipmentTypeArray{EQUIPMENT_TYPE::NONE, EQUIPMENT_TYPE::NONE, EQUIPMENT_TYPE::NONE};
    // One effect per SelfPassive kind, indexed by the kind.
    std::vector<ObjectRef<SkeletonAnimator>> passiveEffectList;
    int32_t nowIndex = 0;
    std::string animationName;
    ObjectRef<SkeletonAnimator> healEffectFront;
    ObjectRef<SkeletonAnimator> healEffectBack;
    ObjectRef<SkeletonAnimator> upgradeEffect;
    // The party's own passive engine.
    PassiveManager passiveManager;

    int64_t power = 0;
    bool IsAttackable = true;
    bool IsRunable = true;
    double currentPlayerHp = 0.0;
    float passiveTime = 1.0f;

    double playerAttackDamage = 0.0;
    float playerAttackSpeed = 0.0f;
    float attackDelay = 0.0f;
    float playerCriticalDamage = 0.0f;
    float playerCriticalPercent = 0.0f;
    double playerHp = 0.0;
    float playerGoldIncrease = 1.0f;
    float playerExpIncrease = 1.0f;
    float playerMoveSpeed = 5.0f;
    float playerCoolDown = 1.0f;
    int64_t rageBuffValue = 0;

    float upgradeAttackDamage = 0.0f;
    float upgradeAttackSpeed = 0.0f;
    float upgradeCriticalDamage = 0.0f;
    float upgradeCriticalPercent = 0.0f;
    float upgradeHp = 0.0f;
    float mateRetentionTotalAttackPerValue = 0.0f;
    float skillRetentionTotalAttackPerValue = 0.0f;
    float equipmentRetentionTotalAttackPerValue = 0.0f;
    float collectionAttackPerValue = 0.0f;
    float collectionHpPerValue = 0.0f;
    float collectionAttackSpeedPerValue = 0.0f;
    float collectionCriticalPercentPerValue = 0.0f;
    float collectionCriticalDamagePerValue = 0.0f;
    MountTable mateTotalMountList;
    MountTable equipmentTotalMountList;
    std::vector<float> mateMountList = std::vector<float>(3, 0.0f);
    std::vector<float> buddyHpRecoveryValueList = std::vector<float>(3, 0.0f);
    float buddyHpRecoveryTotalValue = 0.0f;

    // The working rates of the last calculation, after the passives (combat power reads them).
    float attackDamageRate = 0.0f;
    float criticalDamageRate = 0.0f;
    float hpRate = 0.0f;

    // Copied from the upgrade cost record when the party is made.
    const float UPGRADE_ATTACK_INTERVAL;
    const float UPGRADE_ATTACKSPEED_INTERVAL;
    const float UPGRADE_CRITICALDAMAGE_INTERVAL;
    const float UPGRADE_CRITICALPERCENT_INTERVAL;
    const float UPGRADE_HP_INTERVAL;
    const float UPGRADE_ATTACK_PLUS_INTERVAL;
    const float UPGRADE_HP_PLUS_INTERVAL;
    static constexpr int STAT_ATTACK_INTERVAL = 5;
    static constexpr float STAT_CRITICALDAMAGE_INTERVAL = 0.05f;
    static constexpr int STAT_HP_INTERVAL = 5;
    static constexpr float STAT_COOLDOWN_INTERVAL = 0.001f;
    static constexpr float STAT_MOVESPEED_INTERVAL = 0.001f;
    static constexpr float DEFAULT_POSITION_X = -1.35f;
    static constexpr float MAX_POSITION_X = -0.85f;
    static constexpr float PLAYER_MIN_COOLDOWN = 0.5f;

    PlayerFrame();

    virtual void ChangeAttackRange();
    void Update() override;
    virtual void InitializeSkeletonData();
    virtual void ChangePuppy(int puppyIndex, int slotIndex, bool isInit);
    virtual void ChangeMate(int mateIndex, int slotIndex, bool isInit);
    virtual void ChangeEquipment(int equipIndex, EQUIPMENT_TYPE typeIndex, int slotIndex, bool isInit);
    virtual void PlayerInit();
    virtual void InitializePlayerUpgradeStatus();
    virtual void InitializePlayerMateStatus();
    virtual void InitializePlayerEquipmentStatus();
    virtual void InitializeBuddyHpRecoveryTotalValue();
    virtual bool IsApplyBuddyValue(int slotIndex);
    virtual float GetTotalAttackRetentionValue();
    virtual void InitializeCollectionBuff();
    virtual bool AdBuffCheck() { return false; }
    // The skills of this party's side (the player's or the PvP rival's); nullptr without one.
    SkillManager* SideSkillManager() const;
    // The running rage skill's flat attack bonus, 0 without one.
    int64_t RageBuffValue() const;
    virtual void RecoveryPlayerLifePerSecondByMate();
    virtual void RecoveryPlayerLife(float percent);
    virtual void RecoveryPlayerLife(long value);

    bool IsBuddy(int slotIndex);
    void SetMountDefault();
    void CharacterInit();
    void SetAttackable(bool attackable);
    void SetRunable(bool runable);
    void CallPassiveEffect(SelfPassive wantType);
    static std::string SettingSpineString(SelfPassive wantType);
    void HealAnimationState_Complete(TrackEntry& trackEntry);
    void PassiveAnimationStateComplete(TrackEntry& trackEntry);

    // The puppy of a party slot: 0 the main puppy, 1 and 2 the sub puppies; nullptr when missing.
    class Character* SlotCharacter(int slotIndex) const;

protected:
    // The stat points the totals read: the save's for the player's party, the PvP record's for the rival.
    struct StatPoints {
        int32_t attackDamage, criticalDamage, life, cooldown, moveSpeed;

        template <typename Levels>
        static StatPoints Of(const Levels& levels) {
            return {levels.userStatAttackDamage, levels.userStatCriticalDamage, levels.userStatLife,
                    levels.userStatCooldown, levels.userStatMoveSpeed};
        }
    };
    // What the advertisement buffs multiply: the puppies' attack, the gold and the experience.
    struct AdBuffRates {
        float attack = 1.0f;
        float gold = 1.0f;
        float exp = 1.0f;
    };

    // Both sub puppies copy the main puppy's attack mode and alive flag.
    void SyncSubCharacters();
    // The upgrade work values from a record of upgrade levels and stat points (the save or the PvP record).
    template <typename Levels>
    void SetUpgradeStatus(const Levels& levels) {
        upgradeAttackDamage = UPGRADE_ATTACK_INTERVAL * static_cast<float>(levels.upgradeAttackDamage) +
                              UPGRADE_ATTACK_PLUS_INTERVAL * static_cast<float>(levels.upgradeAttackDamagePlus) +
                              static_cast<float>(STAT_ATTACK_INTERVAL * levels.userStatAttackDamage);
        upgradeAttackSpeed = UPGRADE_ATTACKSPEED_INTERVAL * static_cast<float>(levels.upgradeAttackSpeed);
        upgradeCriticalDamage = UPGRADE_CRITICALDAMAGE_INTERVAL * static_cast<float>(levels.upgradeCriticalDamage) +
                                STAT_CRITICALDAMAGE_INTERVAL * static_cast<float>(levels.userStatCriticalDamage);
        upgradeCriticalPercent = UPGRADE_CRITICALPERCENT_INTERVAL * static_cast<float>(levels.upgradeCriticalPercent);
        upgradeHp = UPGRADE_HP_INTERVAL * static_cast<float>(levels.upgradeLife) +
                    UPGRADE_HP_PLUS_INTERVAL * static_cast<float>(levels.upgradeLifePlus) +
                    static_cast<float>(STAT_HP_INTERVAL * levels.userStatLife);
    }
    // The player's advertisement buffs now, each raised by the save's buff upgrade.
    AdBuffRates CurrentAdBuffRates();
    // Slot s's mate bonus from its table row at a mate level: the buddy value when IsApplyBuddyValue, doubled for
    // a buddy. The row's personality must be 0, 1 or 2.
    void SetMateMount(int slotIndex, const MateData& row, float level);
    // The totals of one recalculation up to the passives' individual bonus: the stat steps, the rates, each
    // puppy's totals, attack speed, critical percent, life, cooldown and move speed. False, with nothing changed,
    // without all three puppies.
    bool CalculatePartyTotals(const StatPoints& points, const AdBuffRates& buffs);
    float BaseAttack(const StatPoints& points) const;
    float BaseCriticalDamage(const StatPoints& points) const;
    double BaseLife(const StatPoints& points) const;
    // playerAttackSpeed, attackDelay and playerCriticalPercent from the work values and the collection bonuses.
    void SetAttackPace(float attackSpeed, float criticalPercent);
    // The stat points shorten the cooldown (never below the minimum) and raise the move speed.
    void ApplyPacePoints(const StatPoints& points);
    // The passive tick of one frame; slot2Unit is the unit passed for slot 2.
    void PassiveTick(int slot2Unit);
    // The scene's heal effects play once and a heal number shows value at the main puppy (unless low-spec).
    void ShowHealEffects(double value);
    // The combat power of one set of sums with the working rates of the last calculation.
    double CombatPower(double attack, double criticalDamage, double life) const;
};
