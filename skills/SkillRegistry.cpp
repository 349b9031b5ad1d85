/*
 * Holds the fixed list that ties skill classes to the skill table by position; SkillManager copies
 * it, creates an object for each entry with a Make and binds entry i to data row i.
 */
#include "skills/SkillRegistry.h"

#include "engine/core/GameObject.h"
#include "skills/Skills.h"
#include "skills/buff/DoubleShot.h"
#include "skills/buff/Rage.h"
#include "skills/buff/Shield.h"
#include "skills/buff/TimeLapse.h"
#include "skills/fireball/FireballPool.h"
#include "skills/flare/Flare.h"
#include "skills/meteor/Meteor.h"
#include "skills/storm/ThunderRain.h"
#include "skills/storm/UfoBeam.h"

const std::array<SkillClassRow, SkillClassCount>& SkillClassRows() {
    // Keep the order and the nullptr entries: Rage is entry 4 and so gets data row 4, and removing
    // a line above it would hand it another skill's numbers. A new class replaces the nullptr in
    // its own line. The list is const and shared, so a manager changes only its copy.
    static const std::array<SkillClassRow, SkillClassCount> rows{{
        {"PuppyPress", nullptr},
        {"BurrowStrike", nullptr},
        {"FireballPool", &MakeSkill<FireballPool>},
        {"IceThorns", nullptr},
        {"Rage", &MakeSkill<Rage>},
        {"IceSpear", nullptr},
        {"PoisonMist", nullptr},
        {"DeathScythe", nullptr},
        {"PuppyPressV2", nullptr},
        {"Lava", nullptr},
        {"Shield", &MakeSkill<Shield>},
        {"FireworkTrap", nullptr},
        {"Flare", &MakeSkill<Flare>},
        {"AimShot", nullptr},
        {"ThunderBolt", nullptr},
        {"Meteor", &MakeSkill<Meteor>},
        {"AcidSwamp", nullptr},
        {"PuppyBomb", nullptr},
        {"Frosty", nullptr},
        {"PuppyMarch", nullptr},
        {"ThunderStrike", nullptr},
        {"PuppyTurret", nullptr},
        {"SharpnessHail", nullptr},
        {"DoubleShot", &MakeSkill<DoubleShot>},
        {"BuzzlingThunder", nullptr},
        {"Blizzard", nullptr},
        {"TimeLapse", &MakeSkill<TimeLapse>},
        {"IcePath", nullptr},
        {"UfoBeam", &MakeSkill<UfoBeam>},
        {"ThunderRain", &MakeSkill<ThunderRain>},
    }};
    return rows;
}
