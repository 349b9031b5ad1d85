#include "skills/SkillRegistry.h"

#include "engine/core/GameObject.h"
#include "skills/Skills.h"

const std::array<SkillClassRow, SkillClassCount>& SkillClassRows() {
    static const std::array<SkillClassRow, SkillClassCount> rows{{
        {"PuppyPress", nullptr},
        {"BurrowStrike", nullptr},
        {"FireballPool", nullptr},
        {"IceThorns", nullptr},
        {"Rage", nullptr},
        {"IceSpear", nullptr},
        {"PoisonMist", nullptr},
        {"DeathScythe", nullptr},
        {"PuppyPressV2", nullptr},
        {"Lava", nullptr},
        {"Shield", nullptr},
        {"FireworkTrap", nullptr},
        {"Flare", nullptr},
        {"AimShot", nullptr},
        {"ThunderBolt", nullptr},
        {"Meteor", nullptr},
        {"AcidSwamp", nullptr},
        {"PuppyBomb", nullptr},
        {"Frosty", nullptr},
        {"PuppyMarch", nullptr},
        {"ThunderStrike", nullptr},
        {"PuppyTurret", nullptr},
        {"SharpnessHail", nullptr},
        {"DoubleShot", nullptr},
        {"BuzzlingThunder", nullptr},
        {"Blizzard", nullptr},
        {"TimeLapse", nullptr},
        {"IcePath", nullptr},
        {"UfoBeam", nullptr},
        {"ThunderRain", nullptr},
    }};
    return rows;
}
