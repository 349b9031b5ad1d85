/*
 * Runs the party's leading puppy: its idle, run, attack and death states, the hits it takes, and
 * the party HP those hits drain. Death passes through several steps: TakeDamage clears isAlive,
 * the next Update starts the death clip, and that clip's completion tells the Player that the
 * party has fallen. Mate animations are switched along with the puppy's own.
 */
#include "battle/Main_Character.h"

#include <cmath>
#include <string>

#include "battle/Mate.h"
#include "battle/NewEnemy.h"
#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "skills/SkillManager.h"
#include "skills/buff/DoubleShot.h"
#include "skills/buff/Shield.h"
#include "ui/UIManager.h"

namespace {
// A whole number with thousands separators, halves away from zero.
std::string FormatN0(double value) {
    // Rounding comes before the sign test, so -0.4 gives "0" and not "-0".
    const double rounded = std::round(value);
    const std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
    std::string text = rounded < 0 ? "-" : "";
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one with six
        // left and one with three left, giving "1,234,567".
        if (k > 0 && (digits.size() - k) % 3 == 0) text.push_back(',');
        text.push_back(digits[k]);
    }
    return text;
}

// Stores the puppy under its converted id in both the active preset and the support list. Each
// write has its own bounds check, so a missing preset or a short list skips only that write.
void WritePresetPuppy(int slot, int index) {
    auto& user = Data::pbData.newUserInfo;
    const DBManager* db = DBManager::Instance();
    const int id = db ? db->GetReverseConvertUnitIndex(index) : index;
    const std::size_t s = static_cast<std::size_t>(slot);
    if (user.currentPresetIndex >= 0 &&
        static_cast<std::size_t>(user.currentPresetIndex) < user.presetInfoList.size()) {
        auto& list = user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)].puppyIndexList;
        if (s < list.size()) list[s] = id;
    }
    if (s < user.supportPuppyIndexList.size()) user.supportPuppyIndexList[s] = id;
}
}  // namespace

void Main_Character::Update() {
    SkeletonAnimator* animator = FindSkeleton();
    if (isAlive) {
        attackMode = AttackProcess();
        if (attackMode) {
            if (GetAnimationName() == "run") PlayLoop("idle");
            PlayMate("idle", true);
        } else {
            const PlayerFrame* party = TargetPlayer();
            // Out of combat with a party that may not run, the current animation is left as it is.
            if (!party || !party->IsRunable) return;
            if (GetAnimationName() == "idle") {
                if (animator) animator->ClearTrack(1);
                PlayLoop("run");
            }
            PlayMate("run", true);
        }
        return;
    }
    // Update keeps coming after death; once the death clip is playing this stops it from being
    // restarted every frame.
    if (GetAnimationName() == "death" || !animator) return;
    animator->ClearTracks();
    // A puppy changed since its last attack has no handlers yet; its death must still be heard.
    InstallHandlers();
    animator->SetAnimation(0, "death", false);
    PlayMate("death", false);
    StopHitShake();
}

void Main_Character::SpineAnimationHandleEvent(TrackEntry& trackEntry, const AnimationEvent& e) {
    Character::SpineAnimationHandleEvent(trackEntry, e);
    if (e.name != "effect") return;
    const SkillManager* skills = TargetSkillManager();
    const DoubleShot* doubleShot = skills ? skills->doubleShot.Get() : nullptr;
    const float bonus = doubleShot ? doubleShot->TotalShotDamageValue : 0.0f;
    // The bonus is a percentage: 50 fires the extra missile with a factor of 0.5.
    if (bonus > 0.0f) FireMissile(true, bonus * 0.01f);
}

void Main_Character::SpineAnimationHandleComplete(TrackEntry& trackEntry) {
    Character::SpineAnimationHandleComplete(trackEntry);
    if (trackEntry.AnimationName() != "death") return;
    // Only the leader of the player's own party reports the defeat; one that belongs to another
    // PlayerFrame does not.
    if (Player* player = Player::Instance(); player && TargetPlayer() == player) player->New_Player_die();
}

void Main_Character::TakeDamage(double damage, GameObject* target, bool isCritical) {
    if (!isAlive) return;
    PlayerFrame* party = TargetPlayer();
    if (!party) return;
    Player* player = dynamic_cast<Player*>(party);
    const Sub_Character* first = party->subCharacterArray[0].Get();
    const Sub_Character* second = party->subCharacterArray[1].Get();
    // Unit indices of the three party slots for the passives, with -1 for an empty one. When a
    // friend plays along, the third slot uses the friend's index.
    std::array<int, 3> units{UnitIndex(), first ? first->UnitIndex() : -1, -1};
    if (second) units[2] = player && player->isWithFriend ? second->friendUnitIndex : second->UnitIndex();
    NewEnemy* enemy = target ? target->GetComponent<NewEnemy>() : nullptr;

    PassiveManager& passives = party->passiveManager;
    const double d = passives.ActiveTypeByTakeDamage(units, damage, enemy);
    UIManager* root = UIManager::Instance();
    SkillManager* skills = TargetSkillManager();
    Shield* shield = skills ? skills->shield.Get() : nullptr;
    // Any shield value left takes the whole hit, after the passives have adjusted it. The early
    // return skips HP, shake and damage clip, so a hit of 100 on a shield with 10 left still costs
    // no HP here.
    if (shield && shield->ShieldLeftValue() > 0.0) {
        if (root) root->Damage_text_init(gameObject(), "Blocked", false, true);
        shield->BlockDamage(d);
        passives.ActiveTypeAfterTakeDamage(units, enemy);
        return;
    }
    if (root) root->Damage_text_init(gameObject(), FormatN0(d), isCritical, true);
    party->currentPlayerHp -= d;
    passives.ActiveTypeAfterTakeDamage(units, enemy);
    if (Player* own = Player::Instance()) own->RefreshLifeBar();

    // Only the flag changes here; Update sees it and starts the death clip. Later hits return at
    // the top of this method.
    if (party->currentPlayerHp <= 0.0) {
        isAlive = false;
        return;
    }
    StartHitShake();
    const std::string name = GetAnimationName();
    // The damage clip replaces only idle or run, so a hit never cuts off an attack on track 0.
    if (name == "idle" || name == "run") {
        if (SkeletonAnimator* animator = FindSkeleton()) animator->SetAnimation(0, "damage", false);
    }
}

void Main_Character::Initialize() {
    Character::Initialize();
    PlayerFrame* party = TargetPlayer();
    if (!party) return;
    const Player* player = dynamic_cast<Player*>(party);
    // A party with a friend starts from the friend HP total, any other from its own playerHp.
    party->currentPlayerHp = player && player->isWithFriend ? player->friendPlayerHp : party->playerHp;
    if (Player* own = Player::Instance()) own->RefreshLifeBar();
}

void Main_Character::ChangePuppy(int index) {
    Character::ChangePuppy(index);
    // A PvP puppy is not written to the user's saved line-up; slot 0 is the leader's place.
    if (!isPvpPlayer) WritePresetPuppy(0, index);
}
