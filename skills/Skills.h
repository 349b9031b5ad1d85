#pragma once
#include <string>

#include "battle/IMovingObject.h"
#include "data/SkillData.h"
#include "engine/core/Behaviour.h"

class PlayerFrame;
class SkillManager;

// The base of every active skill: its own copy of its table row and list position, the side it fights for,
// the damage of one hit, its power at the skill's level and the layer mask its hit searches use.
class Skills : public Behaviour, public IMovingObject {
public:
    int skillListIndex = 0;
    // The PvP rival's skill objects.
    bool isPvpPlayer = false;

    // The side's party: the PvP rival's or the player's; nullptr while it has none.
    PlayerFrame* targetPlayer() const;
    SkillManager* targetSkillManager() const;

    void Awake() override;
    virtual void InitializeSkillData(const SkillData& row);
    // Casts the skill; the manager has already reset its slot's counters.
    virtual void SkillReady() = 0;
    virtual bool CheckReady() { return true; }
    virtual std::string GetInfo() = 0;
    // Stops the skill at once and hides its effects.
    virtual void InitializeObject() = 0;
    virtual bool CheckCondition();
    virtual bool IsCriticalAttack();
    virtual float GetDamageFactorValue();
    virtual float GetRetentionValue();
    virtual const SkillData& GetSkillData() const { return skillData; }
    virtual bool IsLocked();
    // The slot pictures of the skill while ready and while idle or cooling, by its list position.
    std::string GetSkillOnSprite() const { return "skill_on_" + std::to_string(skillListIndex); }
    std::string GetSkillOffSprite() const { return "skill_off_" + std::to_string(skillListIndex); }
    void MoveObject(float speed) override;
    void OutofArea() override {}

    const std::string& NameTranslate() const { return skillData.NameTranslate(); }
    const std::string& InfoTranslate() const { return skillData.InfoTranslate(); }
    void PlaySkillSound(int index);

    // The level the skill's numbers use: the player's record, or on the rival side the rival's snapshot.
    int SkillLevel() const;
    bool IsCriticalResult() const { return isCritical; }
    int LayerMaskValue() const { return layermask; }

    // The two colours of the numbers in descriptions.
    static constexpr const char* Highlight = "#EA3E3C";
    static constexpr const char* Red = "red";
    // The number in its default text form inside a colour tag.
    static std::string Colored(const char* color, double value);

    // Test access to the hit damage.
    double TotalDamageForTests() { return GetTotalDamage(); }

protected:
    virtual double GetTotalDamage();
    // The mask of the side's target layers.
    void SetLayerMask();

    SkillData skillData;
    bool isCritical = false;
    int layermask = 0;
};
