#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "skills/SkillRegistry.h"

class DoubleShot;
class MainCanvasRef;
class PlayerFrame;
class Rage;
class Shield;
class Skills;

// One fighting side's active skills: the registry of skill objects bound to the table's rows, five equip slots
// from the preset in use, each counting a duration and then a cooldown on game time, and the casts by tap or on
// auto. The rival's side never draws the HUD or saves, and always casts on auto.
class SkillManager final : public Behaviour {
public:
    static constexpr int SlotCount = 5;
    static constexpr float AUTO_SKILL_DELAY = 1.0f;
    // A counter set to this has ended its phase.
    static constexpr float EndedPhase = 999.0f;
    // A newly equipped skill's duration counter: past any duration, so its whole cooldown runs first.
    static constexpr float EquippedDuration = 99.0f;

    // The class of each table row, in row order; the scene (or a test) may change a row before InitializeSkill.
    std::array<SkillClassRow, SkillClassCount> classRows = SkillClassRows();
    std::vector<ObjectRef<Skills>> iSkillList;
    std::vector<int> slotIndexList = std::vector<int>(SlotCount, -1);
    std::vector<ObjectRef<Skills>> slotSkillList = std::vector<ObjectRef<Skills>>(SlotCount);
    bool isInitializedSkill = false;
    bool isAuto = false;
    float delayTime = 0.0f;
    int presetIndex = 0;
    std::vector<float> currentCooldownValueList = std::vector<float>(SlotCount, 0.0f);
    std::vector<float> currentDurationValueList = std::vector<float>(SlotCount, 0.0f);
    // The buff skills the battle reads; empty while their rows have no class.
    ObjectRef<Shield> shield;
    ObjectRef<DoubleShot> doubleShot;
    ObjectRef<Rage> rage;
    bool isPvpPlayer = false;

    // Casts and the damage the skill's hits dealt, per registry entry, since the manager was made.
    struct Tally {
        int casts = 0;
        double damage = 0.0;
    };
    std::vector<Tally> tallies;

    void Start() override;
    void Update() override;

    void InitializeSkill();
    void InitializeSkillList();
    void InitializeSlotUi(bool isUserLevelUp);
    Skills* GetSkill(int presetIndex, int skillIndex) const;
    Skills* GetSkill(int skillIndex) const { return GetSkill(0, skillIndex); }
    int IsUsingSkill(int skillIndex) const;
    bool IsUserActivatedSkill(int skillIndex) const;
    bool IsLockedSlot(int slotIndex) const;
    bool SkillReady(int slotIndex);
    void ChangeSkillSlot(int preset, int slotIndex, int skillIndex, bool isInit);
    void ResetSkillCooldown();
    void ResetSkillDuration();
    void ResetSkillDuration(int index);
    void ResetSkillCooldownFromSkill(float value);
    int CheckResetAbleCount() const;
    void ResetSkillObject();
    void MoveObject(float speed);
    void OnClickUseAuto();
    void OnClickSkillSlot(int slotIndex);

    // The side's party; nullptr while it has none.
    PlayerFrame* targetPlayer() const;
    // The cooldown multiplier of the side's party (1 without one).
    float CoolDownRate() const;
    // Adds one hit's damage to the tally of the skill with that row id.
    void AddDamage(int skillIndex, double damage);
    // "Puppy Press 12 casts 48,210 damage; Rage 3 casts 0 damage" for the skills cast so far; empty before any.
    std::string TallyLine() const;

    static constexpr const char* slotLockedSprite = "skill_slot_locked";
    static constexpr const char* slotEmptySprite = "skill_slot_empty";

private:
    void RegisterSkills();
    // The HUD's slot row; nullptr on the rival's side or without a HUD.
    MainCanvasRef* Hud() const;
    // Slot i's picture at its native size, scaled.
    void SetSlotPicture(int i, const std::string& sprite, float scale);
    void PlayFrame(int i, const char* name, bool loop);
    void SetGauge(int i, float fill);
    void ShowSlotObject(const std::vector<ObjectRef<GameObject>>& list, int i, bool shown);
    void DrawEmptySlot(int i, const char* sprite);
    bool IsReady(int slotIndex) const;
    // The preset the slot row reads and writes; nullptr when the save has none at its index.
    static std::vector<int>* PresetSkillList();
    // Ids of occupied slots the HUD shows empty because the skill is not activated: the preset keeps them.
    std::array<int, SlotCount> hiddenSlotIds{-1, -1, -1, -1, -1};
    // Number of registry entries bound to a table row.
    std::size_t boundCount = 0;
};
