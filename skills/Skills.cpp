/*
 * Holds what active skills share: finding their side's party, working out their level, and turning
 * both into the damage of one hit. A skill needs its row through InitializeSkillData before its
 * numbers mean anything, since SkillLevel looks records up by the position computed there.
 * GetTotalDamage then combines the party's attack, the power at that level and a critical roll.
 * The isPvpPlayer flag picks the rival's or the player's objects throughout, and lookups that find
 * no party or record fall back to zero or false.
 */
#include "skills/Skills.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "battle/GameManager.h"
#include "battle/Main_Character.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "modes/PvpManager.h"
#include "modes/PvpRivalPlayer.h"
#include "skills/SkillManager.h"
#include "ui/SoundManager.h"

namespace {
// The single-precision 0.01 widened to double, as the damage rules take it.
constexpr double Percent = static_cast<double>(0.01f);
}  // namespace

PlayerFrame* Skills::targetPlayer() const {
    if (isPvpPlayer) return PvpRivalPlayer::Instance();
    return Player::Instance();
}

SkillManager* Skills::targetSkillManager() const {
    if (isPvpPlayer) {
        PvpManager* pvp = PvpManager::inst();
        return pvp ? pvp->skillManager.Get() : nullptr;
    }
    GameManager* manager = GameManager::Instance();
    return manager ? manager->skillManager.Get() : nullptr;
}

void Skills::Awake() {
    SetLayerMask();
}

// The mask is worked out once in Awake, so isPvpPlayer has to be set before then, or this has to
// run again after the flag changes.
void Skills::SetLayerMask() {
    layermask = isPvpPlayer ? LayerMask::GetMask("PvpRivalTarget") : LayerMask::GetMask("Boss", "Monster");
}

// Keeps a clone of the row and derives the list position, which is also the index into the
// player's saved skill records.
void Skills::InitializeSkillData(const SkillData& row) {
    skillData = row.Clone();
    int lowerGrades = 0;
    if (const DBManager* db = DBManager::Instance()) {
        // The loop includes the entry at gradeIndex itself and stops early when the array is
        // shorter. With counts {0, 5}, grade 1 and index 102, the position is 0 + 5 + 102 - 100 =
        // 7.
        for (int g = 0; g <= skillData.gradeIndex && g < static_cast<int>(db->skillCountArr.size()); ++g)
            lowerGrades += db->skillCountArr[static_cast<std::size_t>(g)];
    }
    skillListIndex = lowerGrades + skillData.index - 100 * skillData.gradeIndex;
}

bool Skills::CheckCondition() {
    const PlayerFrame* party = targetPlayer();
    const Main_Character* main = party ? party->mainCharacter.Get() : nullptr;
    return main && main->AttackMode();
}

bool Skills::IsCriticalAttack() {
    const PlayerFrame* party = targetPlayer();
    const float chance = party ? party->playerCriticalPercent : 0.0f;
    // The roll is kept in isCritical, so IsCriticalResult tells about the latest roll only and
    // must be read before the next hit is computed.
    isCritical = Random::Range(0.0f, 100.0f) <= chance;
    return isCritical;
}

int Skills::SkillLevel() const {
    if (isPvpPlayer) {
        // The rival's skills take their levels from its snapshot only; a skill it does not list has level 0.
        const PvpRivalPlayer* rival = PvpRivalPlayer::Instance();
        if (!rival || !rival->pvpPlayerStatInfo.skillIndexList) return 0;
        const auto& ids = *rival->pvpPlayerStatInfo.skillIndexList;
        const auto& levels = rival->pvpPlayerStatInfo.skillLevelList;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == skillData.index) return levels && i < levels->size() ? (*levels)[i] : 0;
        }
        return 0;
    }
    const auto& records = Data::pbData.userSkillDataList;
    // A position outside the saved list counts as level 0, which leaves a skill with its base
    // damage and base retention.
    if (skillListIndex < 0 || static_cast<std::size_t>(skillListIndex) >= records.size()) return 0;
    return records[static_cast<std::size_t>(skillListIndex)].level;
}

float Skills::GetDamageFactorValue() {
    return skillData.baseDamage + skillData.damagePerLevel * static_cast<float>(SkillLevel());
}

float Skills::GetRetentionValue() {
    return skillData.retentionValue + skillData.retentionPerLevel * static_cast<float>(SkillLevel());
}

// Each call rolls the spread and the critical anew, so two calls for the same hit can differ; a
// caller that needs one number must keep it.
double Skills::GetTotalDamage() {
    const float spread = Random::Range(0.8f, 1.3f);
    const PlayerFrame* party = targetPlayer();
    const Main_Character* main = party ? party->mainCharacter.Get() : nullptr;
    const double attack = main ? main->TotalAttackDamage() : 0.0;
    const double rage = party ? static_cast<double>(party->rageBuffValue) : 0.0;
    // Rage is added to the attack before the skill's percentage applies, so it scales with the
    // skill. Attack 100, no rage and factor 150 give 150; a critical bonus of 50 percent raises
    // that to 225, and a spread of 1.2 makes it 270.
    double base = (attack + rage) * static_cast<double>(GetDamageFactorValue()) * Percent;
    if (IsCriticalAttack()) base += base * static_cast<double>(main ? main->TotalCriticalDamage() : 0.0f) * Percent;
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    return static_cast<double>(static_cast<int64_t>(std::nearbyint(base * static_cast<double>(spread))));
}

bool Skills::IsLocked() {
    if (isPvpPlayer) return false;
    const auto& records = Data::pbData.userSkillDataList;
    if (skillListIndex < 0 || static_cast<std::size_t>(skillListIndex) >= records.size()) return false;
    return records[static_cast<std::size_t>(skillListIndex)].isActivated != 0;
}

// Speed is in units per second and moves the object towards negative x; an inactive skill keeps
// its position.
void Skills::MoveObject(float speed) {
    if (!gameObject().activeInHierarchy()) return;
    Vector3 p = gameObject().position();
    p.x -= speed * Time::deltaTime();
    gameObject().SetPosition(p);
}

void Skills::PlaySkillSound(int index) {
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlaySkillSound(index, isPvpPlayer ? 0.3f : 1.0f);
}

std::string Skills::Colored(const char* color, double value) {
    return std::string("<color=") + color + ">" + Formatter::Format("{0}", {value}) + "</color>";
}
