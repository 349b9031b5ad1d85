/*
 * Runs a PvP match from set-up to result. GameSetting finds the season, readies the rival and, in
 * the Pinata season, installs BreakPinataGame as the match step and spends the ticket and the
 * chosen items. BreakPinataGame applies the wind and counts down the timers that _OnClickItemSlot
 * starts. GameOver notes the winner and starts EndGame, which settles score and starlight and
 * opens the result pop-up; CloseGame removes the step and hides the match's objects. In
 * pvpItemIndexList, -1 stands for no item.
 */
#include "modes/PvpManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/ServerManager.h"
#include "battle/GameManager.h"
#include "battle/Main_Character.h"
#include "battle/Player.h"
#include "battle/Sub_Character.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "modes/PvpPinataObject.h"
#include "modes/PvpPlayerInfoObject.h"
#include "modes/PvpResultPop.h"
#include "modes/PvpRivalPlayer.h"
#include "skills/SkillManager.h"
#include "social/RankBackendFunc.h"
#include "social/RankData.h"
#include "ui/PopupRef.h"

namespace {
constexpr int PopupSortOrder = 50;
// The item indexes that _OnClickItemSlot acts on. Those below FirstDebuff are buffs, the same
// split as PvpItem::IsDebuff.
constexpr int WindShield = 0;
constexpr int StoneThrow = 1;
constexpr int BoneThrowItem = 1000;
constexpr int PushBack = 1001;
constexpr int FirstDebuff = 1000;
constexpr float PushBackDistance = 5.0f;
// The largest horizontal gap at which a party counts as standing at its pinata.
constexpr float AttackReach = 1.5f;
constexpr float SkillIconScale = 0.6f;
constexpr int SkillSlots = 5;
// Indexed by winner: 0 for the player's win, 1 for a loss, 2 for a draw. The order must match
// those codes.
constexpr const char* Outcomes[] = {"Win", "Lose", "Draw"};

// A missing party or main character counts as not attacking, so the wind still moves that side.
bool Attacking(const PlayerFrame* party) {
    const Main_Character* main = party ? party->mainCharacter.Get() : nullptr;
    return main && main->AttackMode();
}

// Buff indexes are list positions as they stand, while debuff indexes first lose 1000: item 1001
// reads debuffItemSpriteList[1]. An index outside the list gives an empty name.
std::string ItemSprite(const PvpManager& pvp, int item) {
    const std::vector<std::string>& list = item < FirstDebuff ? pvp.buffItemSpriteList : pvp.debuffItemSpriteList;
    const int at = item < FirstDebuff ? item : item - FirstDebuff;
    return at >= 0 && static_cast<std::size_t>(at) < list.size() ? list[static_cast<std::size_t>(at)] : std::string();
}
}  // namespace

// Chains the item animations: when a start animation completes, its looping idle follows. The
// shield also has an end animation, which puts the object away.
void PvpManager::Awake() {
    if (SkeletonAnimator* shield = skeletonWindShield.Get()) {
        shield->onComplete.Add([this, shield](TrackEntry& entry) {
            if (entry.AnimationName() == "start") {
                shield->SetAnimation(0, "idle", true);
            } else if (entry.AnimationName() == "end") {
                shield->gameObject().SetActive(false);
                // Pressing the item hung the shield on the player, so it is taken back under the
                // manager here and its local position is reset.
                shield->gameObject().SetParent(&gameObject());
                shield->gameObject().SetLocalPosition(Vector3{});
            }
        });
    }
    if (SkeletonAnimator* stone = skeletonStoneThrow.Get()) {
        stone->onComplete.Add([stone](TrackEntry& entry) {
            if (entry.AnimationName() == "1. buff_start") stone->SetAnimation(0, "2. buff_idle", true);
        });
    }
}

// Returns the first row whose span contains the server's time. Both bounds are exclusive, so a
// season is not open at its exact start or end moment. No database or no matching row gives None.
PvpManager::Season PvpManager::CurrentSeasonCheck() const {
    const DBManager* db = DBManager::Instance();
    if (!db) return Season::None;
    const DateTime now = ServerManager::ServerTime();
    for (const PvpSeasonInfo& row : db->pvpSeasonInfoList) {
        if (row.startTime < now && now < row.endTime) return row.seasonName;
    }
    return Season::None;
}

// Prepares the rival and the skill icons in any case, but starts a match only in the Pinata
// season. The early return comes before SpendTicketAndItems, so no ticket or item is used when no
// match starts.
void PvpManager::GameSetting() {
    currentSeason = CurrentSeasonCheck();
    PvpRivalPlayer* rival = pvpRivalPlayer.Get();
    if (rival) {
        rival->gameObject().SetActive(true);
        rival->SetMountDefault();
        rival->InitializeSkeletonData();
        rival->PlayerInit();
        rival->CharacterInit();
        rival->SetAttackable(true);
        rival->SetRunable(true);
        rival->PlayerInit();
    }
    SetRivalSkills();
    if (currentSeason != Season::Pinata) {
        isPlaying = false;
        Debug::Log("PvpManager: no season open, the match does not start");
        return;
    }
    isPlaying = true;
    isEnd = false;
    PinataGameSetting();
    if (PvpPlayerInfoObject* tag = pvpPlayerInfoObjectList[0].Get()) tag->SetTargetPlayer(Player::Instance());
    if (PvpPlayerInfoObject* tag = pvpPlayerInfoObjectList[1].Get()) tag->SetTargetPlayer(rival);
    SpendTicketAndItems();
}

// Loads the rival's skills into the manager's own SkillManager and draws one icon and background
// for each of the five slots.
void PvpManager::SetRivalSkills() {
    SkillManager* skills = skillManager.Get();
    const PvpRivalPlayer* rival = pvpRivalPlayer.Get();
    if (!skills || !rival) return;
    skills->gameObject().SetActive(true);
    skills->InitializeSkill();
    const DBManager* db = DBManager::Instance();
    const auto& ids = rival->pvpPlayerStatInfo.skillIndexList;
    for (int i = 0; i < SkillSlots; ++i) {
        // A missing or short list is filled up with -1, the mark of an empty slot. With three ids,
        // slots 3 and 4 get -1, a hidden icon and the lock animation.
        const int id = ids && static_cast<std::size_t>(i) < ids->size() ? (*ids)[static_cast<std::size_t>(i)] : -1;
        skills->ChangeSkillSlot(0, i, id, false);
        const auto slot = static_cast<std::size_t>(i);
        Image* icon = slot < pvpPlayerSkillImageList.size() ? pvpPlayerSkillImageList[slot].Get() : nullptr;
        SkeletonAnimator* bg = slot < pvpPlayerSkillBgList.size() ? pvpPlayerSkillBgList[slot].Get() : nullptr;
        if (id == -1) {
            if (icon) icon->gameObject().SetActive(false);
            if (bg) bg->SetAnimation(0, "skill_lock", true);
            continue;
        }
        if (icon) {
            icon->gameObject().SetActive(true);
            const int at = db ? db->GetConvertSkillIndex(id) : -1;
            icon->sprite = "skill_on_" + std::to_string(at);
            // SetNativeSize restores the sprite's own size first, so the factor does not build up
            // over matches: a 100 by 100 sprite ends at 60 by 60 each time.
            if (icon->SetNativeSize())
                icon->rectTransform().sizeDelta = icon->rectTransform().sizeDelta * SkillIconScale;
        }
        if (bg) bg->SetAnimation(0, "skill_off", true);
    }
    skills->ResetSkillCooldown();
}

// Clears what the last match left in the timers and the wind. With windTime and windTarget both at
// zero, the first StepWind call starts a gust at once.
void PvpManager::PinataGameSetting() {
    GameProcess = [this] { BreakPinataGame(); };
    windShieldTime = 0.0f;
    windTime = 0.0f;
    windDir = 0.0f;
    windTarget = 0.0f;
    windChangeSpeed = 2.0f;
    stoneThrowTime = 0.0f;
    if (GameObject* bone = flyingBone.Get()) bone->SetActive(false);
    for (const auto& pinata : pvpPinataObjectList) {
        if (!pinata) continue;
        pinata->gameObject().SetActive(true);
        pinata->Initialize();
    }
    const Player* player = Player::Instance();
    if (PvpRivalPlayer* rival = pvpRivalPlayer.Get(); rival && player) {
        // Lines the rival up with the player horizontally, so both start level; its height and
        // depth stay as they were.
        Vector3 at = rival->gameObject().position();
        at.x = player->gameObject().position().x;
        rival->gameObject().SetPosition(at);
    }
}

void PvpManager::SpendTicketAndItems() {
    auto& user = Data::pbData.newUserInfo;
    user.sportsTicket -= 1;
    bool any = false;
    for (std::size_t s = 0; s < 2; ++s) {
        // A reference into pvpItemIndexList, so setting it to -1 below also removes the choice for
        // later matches.
        int& item = pvpItemIndexList[s];
        if (item != -1) {
            // The save keys item counts by the index as text, as PvpItemList writes them. A chosen
            // item with no entry there is dropped from its slot.
            const auto owned = user.pvpItemDict.find(std::to_string(item));
            if (owned != user.pvpItemDict.end()) {
                owned->second -= 1;
            } else {
                item = -1;
            }
        }
        Image* icon = pvpItemImageList[s].Get();
        GameObject* cover = pvpItemCoverImageList[s].Get();
        if (item == -1) {
            if (icon) icon->gameObject().SetActive(false);
            if (cover) cover->SetActive(true);
        } else {
            any = true;
            if (icon) {
                icon->gameObject().SetActive(true);
                icon->sprite = ItemSprite(*this, item);
            }
            if (cover) cover->SetActive(false);
        }
        // Resets the slot to its ready state: marker off, button pressable, cover off for a real
        // item. finishItem later tells a running item by a locked button with the cover still
        // hidden.
        if (GameObject* marker = pvpItemOnImageList[s].Get()) marker->SetActive(false);
        if (Button* button = pvpItemButtonList[s].Get()) button->interactable = true;
    }
    // The group of item buttons is shown only if at least one slot still holds an item.
    if (GameObject* group = pvpItemSlot.Get()) group->SetActive(any);
}

// Moves windDir towards windTarget and picks a new target when windTime runs out. Gusts and calms
// alternate: a nonzero target is followed by a target of zero for 1 to 5 seconds, and a zero
// target by a new gust.
void PvpManager::StepWind(float dt) {
    if (windTime <= 0.0f) {
        if (windTarget != 0.0f) {
            windTarget = 0.0f;
            windTime = Random::Range(1.0f, 5.0f);
            if (SkeletonAnimator* wind = windSpine.Get()) wind->gameObject().SetActive(false);
        } else {
            if (SkeletonAnimator* wind = windSpine.Get()) wind->gameObject().SetActive(true);
            const float r = Random::Range(0.0f, 10.0f);
            // About nine gusts in ten take this branch: 0.5 to 3 seconds long, with a random
            // strength and an even chance of either direction.
            if (r > 1.0f) {
                windTime = Random::Range(0.5f, 3.0f);
                windTarget = Random::Range(1.0f, MAX_WIND_POWER);
                if (Random::Range(0, 2) == 0) windTarget = -windTarget;
            } else {
                windTime = 0.5f;
                // The rare squall sets the wind to -15 at once instead of building up. At a change
                // speed of 10 it has eased to -10 when its 0.5 seconds end; the target then
                // becomes 0, which it reaches about one second later.
                windDir = -15.0f;
                windTarget = -5.0f;
                windChangeSpeed = 10.0f;
            }
        }
    }
    const float step = windChangeSpeed * dt;
    // Snaps to the target when the rest is no more than one step, which prevents swinging around
    // it. It also ends the squall's faster change. At the usual speed of 2, a one-second gust with
    // target 3 only gets to 2 before it fades.
    if (std::fabs(windTarget - windDir) <= step) {
        windDir = windTarget;
        windChangeSpeed = 2.0f;
    } else {
        windDir += windDir < windTarget ? step : -step;
    }
    SkeletonAnimator* wind = windSpine.Get();
    Image* arrow = windDirImage.Get();
    if (windDir != 0.0f) {
        if (wind) {
            wind->gameObject().SetActive(true);
            windMirrored = windDir >= 0.0f;
            // The animation speed follows the strength: full power plays at 2, half power at 1,
            // and a faint wind at no less than 0.3.
            wind->timeScale = std::max(std::fabs(windDir) / MAX_WIND_POWER * 2.0f, 0.3f);
        }
        if (arrow) {
            arrow->gameObject().SetActive(true);
            arrow->sprite = windDirSpriteList[windDir < 0.0f ? 0 : 1];
        }
    } else {
        if (wind) wind->gameObject().SetActive(false);
        if (arrow) arrow->gameObject().SetActive(false);
    }
    windTime -= dt;
}

void PvpManager::BreakPinataGame() {
    const float dt = Time::deltaTime();
    // The wind is stepped first, so both parties are moved by this frame's value.
    StepWind(dt);
    Player* player = Player::Instance();
    PvpRivalPlayer* rival = pvpRivalPlayer.Get();
    const PvpPinataObject* mine = pvpPinataObjectList[0].Get();
    const PvpPinataObject* theirs = pvpPinataObjectList[1].Get();
    // Measures the signed gap to the pinata, so a party that has passed it also counts as there.
    auto atPinata = [](const PlayerFrame* party, const PvpPinataObject* pinata) {
        return party && pinata && pinata->gameObject().position().x - party->gameObject().position().x <= AttackReach;
    };

    // The wind moves a party unless it is attacking at its own pinata while the wind is zero or
    // positive; a negative wind still drives it away. The player's side is moved through
    // GameManager, the rival by its own position.
    if (player && !(Attacking(player) && windDir >= 0.0f && atPinata(player, mine))) {
        float w = windDir;
        // The shield takes the player's move speed off the wind and drops the rest if it is not
        // positive. With a move speed of 4, wind 6 counts as 2, while wind 3 or -15 counts as 0.
        // The rival gets the unshielded wind.
        if (windShieldTime > 0.0f) w = windDir > player->playerMoveSpeed ? windDir - player->playerMoveSpeed : 0.0f;
        if (GameManager* manager = GameManager::Instance()) manager->MoveObjects(w);
    }
    if (rival && !(Attacking(rival) && windDir >= 0.0f && atPinata(rival, theirs))) {
        Vector3 at = rival->gameObject().position();
        at.x += windDir * dt;
        rival->gameObject().SetPosition(at);
    }

    // Closes a timed item in slot 0 once its timer is out. It returns true only for the given item
    // with a locked button and a cover still hidden; showing the cover makes the next call return
    // false, so the closing animation is started once.
    auto finishItem = [this](int item) {
        Button* button = pvpItemButtonList[0].Get();
        GameObject* cover = pvpItemCoverImageList[0].Get();
        if (pvpItemIndexList[0] != item || !button || button->interactable || !cover || cover->activeSelf())
            return false;
        if (GameObject* marker = pvpItemOnImageList[0].Get()) marker->SetActive(false);
        cover->SetActive(true);
        return true;
    };
    if (windShieldTime > 0.0f) {
        windShieldTime -= dt;
    } else if (finishItem(WindShield)) {
        if (SkeletonAnimator* shield = skeletonWindShield.Get()) shield->SetAnimation(0, "end", false);
    }
    if (stoneThrowTime > 0.0f) {
        stoneThrowTime -= dt;
        // The stone effect is not attached to the player, so it is placed one unit above the
        // player on each step.
        if (SkeletonAnimator* stone = skeletonStoneThrow.Get(); stone && player)
            stone->gameObject().SetPosition(player->gameObject().position() + Vector3{0.0f, 1.0f, 0.0f});
    } else if (finishItem(StoneThrow)) {
        if (SkeletonAnimator* stone = skeletonStoneThrow.Get()) stone->gameObject().SetActive(false);
    }
}

// Scrolls the match's objects by the given speed. The rival moves left for a positive speed,
// scaled by the frame time.
void PvpManager::MoveObjects(float speed) {
    const float dt = Time::deltaTime();
    if (currentSeason == Season::Pinata) {
        for (const auto& pinata : pvpPinataObjectList) {
            if (pinata) pinata->MoveObject(speed);
        }
    }
    if (SkillManager* skills = skillManager.Get()) skills->MoveObject(speed);
    if (PvpRivalPlayer* rival = pvpRivalPlayer.Get()) {
        Vector3 at = rival->gameObject().position();
        at.x -= speed * dt;
        rival->gameObject().SetPosition(at);
    }
}

// The first call sets the winner and starts EndGame. A further call once the match has ended turns
// the result into a draw; EndGame waits a second before it reads winner, so two nearly
// simultaneous finishes settle as a draw.
void PvpManager::GameOver(int index) {
    if (isEnd) {
        winner = 2;
        return;
    }
    winner = index;
    isEnd = true;
    if (currentSeason == Season::Pinata) {
        // Stops both sides from attacking while the result is being settled.
        if (Player* player = Player::Instance()) player->SetAttackable(false);
        if (PvpRivalPlayer* rival = pvpRivalPlayer.Get()) rival->SetAttackable(false);
    }
    StartCoroutine(EndGame());
}

Routine PvpManager::EndGame() {
    co_await WaitForSeconds(1.0);
    auto& user = Data::pbData.newUserInfo;
    // The old score and rank are kept before the changes below, because the result pop-up shows
    // them beside the new ones.
    const int beforeScore = user.sportsScore;
    const int beforeRank = RankData::rankData_sportsGame_Mine.rank;
    // A win adds WinScore, a loss takes the same amount but stops at zero, and both pay
    // StarlightPay. A draw changes neither value.
    if (winner == 0) {
        user.sportsScore += WinScore;
        user.starlight += StarlightPay;
    } else if (winner == 1) {
        user.sportsScore = std::max(user.sportsScore - WinScore, 0);
        user.starlight += StarlightPay;
    }
    // The new rank is asked for only after the score has been inserted. The second wait gives the
    // reply time to arrive; the pop-up reads whatever rank is stored by then.
    RankBackendFunc::InsertDataToTable(
        QuorRankType::Sports, [](const std::string&) { RankBackendFunc::GetMyRank(QuorRankType::Sports, {}, {}); }, {});
    co_await WaitForSeconds(1.0);
    Data::SaveLocal();
    const int result = std::clamp(winner, 0, 2);
    const int starlight = result == 2 ? 0 : StarlightPay;
    lastMatchLine = std::string(Outcomes[result]) + ", score " + std::to_string(beforeScore) + " -> " +
                    std::to_string(user.sportsScore) + ", starlight +" + std::to_string(starlight) + ", tickets left " +
                    std::to_string(user.sportsTicket);
    ++matchesEnded;
    Debug::Log("PvpManager: " + lastMatchLine);
    PopupRef* registry = PopupRef::inst();
    if (PvpResultPop* pop = registry ? registry->Get<PvpResultPop>(PvpResultPop::PopupName) : nullptr) {
        pop->Show(PopupSortOrder);
        pop->InitializePanel(winner, beforeScore, user.sportsScore, beforeRank, RankData::rankData_sportsGame_Mine.rank,
                             StarlightPay, WinScore);
    }
}

// Clears the step so the wind and timers stop, then hides the rival, the skills and the season's
// objects. Setting isEnd makes a late GameOver call change only winner and not start EndGame.
void PvpManager::CloseGame() {
    GameProcess = nullptr;
    if (PvpRivalPlayer* rival = pvpRivalPlayer.Get()) rival->gameObject().SetActive(false);
    if (SkillManager* skills = skillManager.Get()) skills->gameObject().SetActive(false);
    isPlaying = false;
    isEnd = true;
    for (const auto& tag : pvpPlayerInfoObjectList) {
        // Detaches the name tags from their players, which GameSetting assigns again for the next
        // match.
        if (PvpPlayerInfoObject* live = tag.Get()) live->targetPlayer = nullptr;
    }
    if (currentSeason == Season::Pinata) {
        for (const auto& pinata : pvpPinataObjectList) {
            if (pinata) pinata->gameObject().SetActive(false);
        }
        if (SkeletonAnimator* wind = windSpine.Get()) wind->gameObject().SetActive(false);
        if (GameObject* bone = flyingBone.Get()) bone->SetActive(false);
    }
}

// Puts the slot in its running state, marker on and button locked, and then starts the item's
// effect. Timed items are closed later by BreakPinataGame, the bone by its own routine, and the
// push at once.
void PvpManager::_OnClickItemSlot(int slot) {
    if (slot < 0 || slot > 1) return;
    const auto s = static_cast<std::size_t>(slot);
    if (GameObject* marker = pvpItemOnImageList[s].Get()) marker->SetActive(true);
    if (Button* button = pvpItemButtonList[s].Get()) button->interactable = false;
    Player* player = Player::Instance();
    switch (pvpItemIndexList[s]) {
        case WindShield:
            windShieldTime = WIND_SHIELD_MAX_TIME;
            if (SkeletonAnimator* shield = skeletonWindShield.Get(); shield && player) {
                // Hung on the player so that it follows without being moved each step; Awake's
                // handler takes it back after the end animation.
                shield->gameObject().SetParent(&player->gameObject());
                shield->gameObject().SetLocalPosition(Vector3{});
                shield->gameObject().SetActive(true);
                // Clears what an earlier use left on the tracks before the start animation plays.
                shield->ClearTracks();
                shield->SetAnimation(0, "start", false);
            }
            break;
        case StoneThrow:
            stoneThrowTime = STONE_THROW_MAX_TIME;
            if (SkeletonAnimator* stone = skeletonStoneThrow.Get(); stone && player) {
                stone->gameObject().SetPosition(player->gameObject().position() + Vector3{0.0f, 1.0f, 0.0f});
                stone->gameObject().SetActive(true);
                stone->ClearTracks();
                stone->SetAnimation(0, "1. buff_start", false);
            }
            break;
        case BoneThrowItem:
            StartCoroutine(BoneThrow());
            break;
        case PushBack:
            if (PvpRivalPlayer* rival = pvpRivalPlayer.Get()) {
                Vector3 at = rival->gameObject().position();
                // Sets the rival back five units in one go. No timer is involved, so the slot is
                // marked as spent right here.
                at.x -= PushBackDistance;
                rival->gameObject().SetPosition(at);
            }
            if (GameObject* marker = pvpItemOnImageList[s].Get()) marker->SetActive(false);
            if (GameObject* cover = pvpItemCoverImageList[s].Get()) cover->SetActive(true);
            break;
        default:
            break;
    }
}

// Finds the slot by item index, since BoneThrow ends long after the press and does not know which
// slot it came from.
void PvpManager::MarkItemUsed(int itemIndex) {
    for (std::size_t s = 0; s < 2; ++s) {
        if (pvpItemIndexList[s] != itemIndex) continue;
        if (GameObject* marker = pvpItemOnImageList[s].Get()) marker->SetActive(false);
        if (GameObject* cover = pvpItemCoverImageList[s].Get()) cover->SetActive(true);
    }
}

// Takes one random companion of the rival out of the fight: it runs 60 units to the left, comes
// back, and only then counts again. The bone's flight runs beside it as a separate routine.
Routine PvpManager::BoneThrow() {
    PvpRivalPlayer* rival = pvpRivalPlayer.Get();
    std::vector<ObjectRef<Sub_Character>> listed;
    if (rival) {
        for (const auto& sub : rival->subCharacterArray) {
            // Skips empty companion places, whose unit index is -1.
            if (sub && sub->UnitIndex() != -1) listed.push_back(sub);
        }
    }
    StartCoroutine(BoneFly());
    // With no companion to hit, the bone still flies, but the item is spent at once.
    if (listed.empty()) {
        MarkItemUsed(BoneThrowItem);
        co_return;
    }
    // The upper bound is exclusive: with three companions the draw is 0, 1 or 2.
    const ObjectRef<Sub_Character> picked =
        listed[static_cast<std::size_t>(Random::Range(0, static_cast<int>(listed.size())))];
    // Kept as a reference because the routine pauses many times, and the rival or the unit may be
    // gone when it resumes.
    const ObjectRef<PvpRivalPlayer> party(rival);
    Sub_Character* sub = picked.Get();
    sub->isNeutralization = true;
    const float origin = sub->gameObject().localPosition().x;
    // Run after the flag changes, here and again once the unit is back, so the rival is set up
    // with its current companions.
    rival->PlayerInit();
    co_await WaitForSeconds(0.5);
    auto moveBy = [&picked, &party](float sign) {
        Sub_Character* unit = picked.Get();
        const PvpRivalPlayer* owner = party.Get();
        if (!unit || !owner) return;
        Vector3 at = unit->gameObject().localPosition();
        // Runs at twice the rival's move speed. With a move speed of 3 that is 6 units a second,
        // so 60 units take about 10 seconds each way.
        at.x += sign * owner->playerMoveSpeed * 2.0f * Time::deltaTime();
        unit->gameObject().SetLocalPosition(at);
    };
    // The unit runs off backwards and comes back (the engine draws no mirrored units).
    while (picked.Get() && picked.Get()->gameObject().localPosition().x > origin - 60.0f) {
        moveBy(-1.0f);
        co_await NextFrame();
    }
    while (picked.Get() && picked.Get()->gameObject().localPosition().x < origin) {
        moveBy(1.0f);
        co_await NextFrame();
    }
    if (Sub_Character* unit = picked.Get()) {
        Vector3 at = unit->gameObject().localPosition();
        // The last step may overshoot, so the unit is put back exactly on its starting place.
        at.x = origin;
        unit->gameObject().SetLocalPosition(at);
        unit->isNeutralization = false;
    }
    if (PvpRivalPlayer* owner = party.Get()) owner->PlayerInit();
    MarkItemUsed(BoneThrowItem);
}

// Flies the bone in an arc from 2 units right of the bottom bar to 10 units left of it, one step
// per frame, then hides it. Without a bar the path is laid around the origin.
Routine PvpManager::BoneFly() {
    GameObject* bone = flyingBone.Get();
    GameObject* bar = bottomBar.Get();
    if (!bone) co_return;
    const ObjectRef<GameObject> boneRef(bone);
    const ObjectRef<GameObject> barRef(bar);
    const Vector3 start = bar ? bar->position() : Vector3{};
    const float x0 = start.x + 2.0f;
    const float x1 = start.x - 10.0f;
    const float y1 = start.y;
    const float d = x1 - x0;
    const float a = d / 2.5f * PROJECTILE_HEIGHT_ARC;
    bone->SetPosition(Vector3{x0, start.y, start.z});
    bone->SetActive(true);
    while (GameObject* live = boneRef.Get()) {
        const Vector3 old = live->position();
        const float step = PROJECTILE_SPEED * Time::deltaTime();
        // Held at the end point, so a long frame cannot carry the bone past it.
        const float x = old.x - step <= x1 ? x1 : old.x - step;
        // The bar's height is read again on each step, so the path's base line starts from where
        // the bar is now and ends at its height at launch.
        const float barY = barRef.Get() ? barRef.Get()->position().y : y1;
        const float t = (x - x0) / d;
        // The last term is a parabola that is zero at both ends and equals a halfway. With the bar
        // at x 0, x0 is 2, x1 is -10 and d is -12; at x -4 it gives a * -6 * 6 / -36, which is a.
        const float y = barY + (y1 - barY) * t + a * (x - x0) * (x - x1) / (-0.25f * d * d);
        const Vector3 next{x, y, old.z};
        // Taken from the step just made, so it has to be computed before the position is
        // overwritten.
        flyingBoneAngle = LookAt2D(next - old);
        live->SetPosition(next);
        if (std::fabs(x - x1) <= std::numeric_limits<float>::epsilon() || x <= x1) {
            live->SetActive(false);
            co_return;
        }
        co_await NextFrame();
    }
}

// Returns the direction's angle in degrees, counted from the positive x axis: (1, 0) gives 0, (0,
// 1) gives 90 and (-1, 0) gives 180. The factor converts from radians.
float PvpManager::LookAt2D(Vector3 forward) {
    return std::atan2(forward.y, forward.x) * 57.29578f;
}
