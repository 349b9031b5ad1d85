#include "skills/SkillRegistry.h"

#include "engine/core/GameObject.h"
#include "skills/Skills.h"
#include "skills/area/AcidSwamp.h"
#include "skills/area/Blizzard.h"
#include "skills/area/IcePath.h"
#include "skills/area/Lava.h"
#include "skills/buff/DoubleShot.h"
#include "skills/buff/Rage.h"
#include "skills/buff/Shield.h"
#include "skills/buff/TimeLapse.h"
#include "skills/burst/Frosty.h"
#include "skills/burst/IceThorns.h"
#include "skills/burst/PoisonMist.h"
#include "skills/lightning/BuzzlingThunder.h"
#include "skills/lightning/ThunderBolt.h"
#include "skills/lightning/ThunderStrike.h"
#include "skills/projectile/FireworkTrap.h"
#include "skills/projectile/IceSpear.h"
#include "skills/projectile/SharpnessHail.h"

const std::array<SkillClassRow, SkillClassCount>& SkillClassRows() {
    static const std::array<SkillClassRow, SkillClassCount> rows{{
        {"PuppyPress", nullptr},
        {"BurrowStrike", nullptr},
        {"FireballPool", nullptr},
        {"IceThorns", &MakeSkill<IceThorns>},
        {"Rage", &MakeSkill<Rage>},
        {"IceSpear", &MakeSkill<IceSpear>},
        {"PoisonMist", &MakeSkill<PoisonMist>},
        {"DeathScythe", nullptr},
        {"PuppyPressV2", nullptr},
        {"Lava", &MakeSkill<Lava>},
        {"Shield", &MakeSkill<Shield>},
        {"FireworkTrap", &MakeSkill<FireworkTrap>},
        {"Flare", nullptr},
        {"AimShot", nullptr},
        {"ThunderBolt", &MakeSkill<ThunderBolt>},
        {"Meteor", nullptr},
        {"AcidSwamp", &MakeSkill<AcidSwamp>},
        {"PuppyBomb", nullptr},
        {"Frosty", &MakeSkill<Frosty>},
        {"PuppyMarch", nullptr},
        {"ThunderStrike", &MakeSkill<ThunderStrike>},
        {"PuppyTurret", nullptr},
        {"SharpnessHail", &MakeSkill<SharpnessHail>},
        {"DoubleShot", &MakeSkill<DoubleShot>},
        {"BuzzlingThunder", &MakeSkill<BuzzlingThunder>},
        {"Blizzard", &MakeSkill<Blizzard>},
        {"TimeLapse", &MakeSkill<TimeLapse>},
        {"IcePath", &MakeSkill<IcePath>},
        {"UfoBeam", nullptr},
        {"ThunderRain", nullptr},
    }};
    return rows;
}
