#include "skills/SkillRegistry.h"

#include "engine/core/GameObject.h"
#include "skills/Skills.h"
#include "skills/buff/DoubleShot.h"
#include "skills/buff/Rage.h"
#include "skills/buff/Shield.h"
#include "skills/buff/TimeLapse.h"
#include "skills/slam/DeathScythe.h"
#include "skills/slam/PuppyBomb.h"
#include "skills/slam/PuppyPressV2.h"
#include "skills/summon/PuppyMarch.h"
#include "skills/summon/PuppyTurret.h"
#include "skills/target/AimShot.h"
#include "skills/target/BurrowStrike.h"
#include "skills/target/PuppyPress.h"

const std::array<SkillClassRow, SkillClassCount>& SkillClassRows() {
    static const std::array<SkillClassRow, SkillClassCount> rows{{
        {"PuppyPress", &MakeSkill<PuppyPress>},
        {"BurrowStrike", &MakeSkill<BurrowStrike>},
        {"FireballPool", nullptr},
        {"IceThorns", nullptr},
        {"Rage", &MakeSkill<Rage>},
        {"IceSpear", nullptr},
        {"PoisonMist", nullptr},
        {"DeathScythe", &MakeSkill<DeathScythe>},
        {"PuppyPressV2", &MakeSkill<PuppyPressV2>},
        {"Lava", nullptr},
        {"Shield", &MakeSkill<Shield>},
        {"FireworkTrap", nullptr},
        {"Flare", nullptr},
        {"AimShot", &MakeSkill<AimShot>},
        {"ThunderBolt", nullptr},
        {"Meteor", nullptr},
        {"AcidSwamp", nullptr},
        {"PuppyBomb", &MakeSkill<PuppyBomb>},
        {"Frosty", nullptr},
        {"PuppyMarch", &MakeSkill<PuppyMarch>},
        {"ThunderStrike", nullptr},
        {"PuppyTurret", &MakeSkill<PuppyTurret>},
        {"SharpnessHail", nullptr},
        {"DoubleShot", &MakeSkill<DoubleShot>},
        {"BuzzlingThunder", nullptr},
        {"Blizzard", nullptr},
        {"TimeLapse", &MakeSkill<TimeLapse>},
        {"IcePath", nullptr},
        {"UfoBeam", nullptr},
        {"ThunderRain", nullptr},
    }};
    return rows;
}
