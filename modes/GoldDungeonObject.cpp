/*
 * Runs the gold dungeon's target: it loads the level table, counts the run down and turns damage
 * into experience and gold. InitializeDungeon starts a run by taking the level from the entry
 * panel, filling the life and clearing the end flags. From then on TakeDamage lowers the life and
 * may end the run as a clear, while Update ends it when the time is up. Both only raise flags; a
 * later Update shows the result once, guarded by isResultLoad. The level table is static, so all
 * targets share one load.
 */
#include "modes/GoldDungeonObject.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "backend/QuorFunnel.h"
#include "battle/GameManager.h"
#include "battle/Heal_text.h"
#include "battle/Player.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/text/Formatter.h"
#include "modes/GoldDungeonBattlePanel.h"
#include "modes/GoldDungeonInfoPanel.h"
#include "social/ConfigPop.h"
#include "ui/UIManager.h"

namespace {
const Vector3 StartPosition{18.0f, -9.5f, -0.5f};
constexpr int HitSkill = 400;
// An index into skillHitSpineList, so it must stay below HitEffectCount; with five effects, slot 4
// is the last one.
constexpr int HitEffectSlot = 4;
constexpr int HitEffectCount = 5;
}  // namespace

void GoldDungeonObject::Template(GameObject& root) {
    root.name = "GoldDungeonObject";
    root.tag = "Monster";
    root.layer = LayerMask::NameToLayer("Boss");
    root.AddComponent<BoxCollider2D>().size = {1.2f, 1.6f};
    GameObject& body = GameObject::Create("body", &root);
    SkeletonAnimator& skel = body.AddComponent<SkeletonAnimator>();
    skel.SetSkeletonData("gold_dungeon_target");
    body.AddComponent<MeshRenderer>();
    GoldDungeonObject& target = root.AddComponent<GoldDungeonObject>();
    target.skeleton = &skel;
    // The order of creation is the index that TakeDamage uses later. Each effect starts hidden and
    // is switched on by a hit.
    for (int i = 0; i < HitEffectCount; ++i) {
        GameObject& hit = GameObject::Create("hit", &root);
        SkeletonAnimator& effect = hit.AddComponent<SkeletonAnimator>();
        effect.SetSkeletonData("boss_hit_effect");
        hit.SetActive(false);
        target.skillHitSpineList.emplace_back(&effect);
    }
}

// Fills the shared dataList once. The flag is set before the sheet is read, so a missing or broken
// sheet is not tried again until ResetForTests clears it.
void GoldDungeonObject::LoadTable() {
    if (isInitialized) return;
    dataList.clear();
    isInitialized = true;
    const std::optional<std::string> text = ExcelReader::GetText(SheetKey);
    if (!text) return;
    const SheetTable sheet = SheetTable::FromText(SheetKey, *text);
    try {
        sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [](const SheetRow& row) {
            // Only rows whose first cell contains "GD" are levels; other rows are passed over and
            // do not count towards the level number.
            if (row.Text(0).find("GD") == std::string::npos) return;
            dataList.push_back({row.Float(1), row.Float(2), row.Float(3)});
        });
    } catch (const SheetError& error) {
        // Rows added before the error stay in dataList, so the table may be shorter but is still
        // usable.
        Debug::LogError(error.what());
    }
}

int GoldDungeonObject::LevelCount() {
    LoadTable();
    return static_cast<int>(dataList.size());
}

GoldDungeonData GoldDungeonObject::GetClearData(int currentLevel) {
    LoadTable();
    // Levels count from 1 and rows from 0. With 20 rows, level 1 reads row 0, level 25 reads row
    // 19, and level 0 also reads row 0. The empty check above must come first, as std::clamp needs
    // its lower bound not to exceed the upper one.
    if (dataList.empty()) return {};
    // The highest level stops at the table's last row; a saved level past it reads that row.
    const int at = std::clamp(currentLevel, 1, static_cast<int>(dataList.size())) - 1;
    return dataList[static_cast<std::size_t>(at)];
}

float GoldDungeonObject::GetTotalHp(int currentLevel) {
    return GetClearData(currentLevel).baseHp;
}

void GoldDungeonObject::ResetForTests() {
    dataList.clear();
    isInitialized = false;
}

void GoldDungeonObject::Awake() {
    hitDelay = 0;
    shakeIntensity = 0.2f;
    LoadTable();
    ObjectRef<GoldDungeonObject> self(this);
    if (SkeletonAnimator* body = skeleton.Get()) {
        // The handler lives as long as the body's event, so it holds a reference and looks the
        // target up again on each call. A finished "damage" animation goes back to the idle loop;
        // a finished "death" hides the body, which InitializeDungeon shows again for the next run.
        body->onComplete.Add([self](TrackEntry& entry) {
            GoldDungeonObject* target = self.Get();
            SkeletonAnimator* animation = target ? target->skeleton.Get() : nullptr;
            if (!animation) return;
            const std::string& name = entry.AnimationName();
            if (name.find("damage") != std::string::npos) animation->SetAnimation(0, "idle", true);
            if (name.find("death") != std::string::npos) animation->gameObject().SetActive(false);
        });
    }
}

void GoldDungeonObject::InitializeDungeon() {
    gameObject().SetPosition(StartPosition);
    TotalDamage = 0;
    TotalExp = 0;
    TotalGold = 0;
    // The level must be known before the life is read from the table below. Without an entry panel
    // the target keeps the level it had.
    if (GoldDungeonInfoPanel* entry = GoldDungeonInfoPanel::Get()) CurrentLevel = entry->CurrentLevel;
    monsterDebuffList.clear();
    currentTime = RunSeconds;
    isEnd = isClear = isResultLoad = false;
    totalHp = currentHp = GetTotalHp(CurrentLevel);
    GoldDungeonBattlePanel* hud = GoldDungeonBattlePanel::Get();
    lifeBarObject = hud ? hud->lifeBar.Get() : nullptr;
    if (SkeletonAnimator* body = skeleton.Get()) {
        body->gameObject().SetActive(true);
        body->SetAnimation(0, "idle", true);
    }
    if (hud) hud->SetVisiblePanel(1);
    gameObject().SetActive(true);
}

void GoldDungeonObject::MoveObject(float speed) {
    const Vector3 at = gameObject().position();
    // A positive speed moves the target to the left, scaled by the frame time so that the pace
    // doesn't depend on the frame rate.
    gameObject().SetPosition({at.x - speed * Time::deltaTime(), at.y, at.z});
}

void GoldDungeonObject::Update() {
    NewEnemy::Update();
    GameManager* manager = GameManager::Instance();
    if (!manager || manager->currentGameMode != GameManager::GAMEMODE::GOLDMODE) return;
    GoldDungeonBattlePanel* hud = GoldDungeonBattlePanel::Get();
    if (!isEnd) {
        // The time is tested before it is reduced, so ending takes several frames. With 0.01 s
        // left and a frame of 0.02 s, this frame leaves -0.01, the next sets isEnd, and the one
        // after shows the result.
        if (currentTime <= 0) {
            isEnd = true;
        } else {
            currentTime -= Time::deltaTime();
            if (hud) hud->UpdateTimerText(currentTime);
        }
    } else if (!isResultLoad) {
        // Reached once per run, after a kill or a time-out; isClear, set only by a kill, tells the
        // two apart.
        if (hud) {
            if (isClear) {
                hud->InitializeGameClear();
            } else {
                hud->InitializeGameOver();
            }
        }
        if (QuorFunnel::inst())
            QuorFunnel::LogDungeon("GoldDungeon", isClear, Data::pbData.newUserInfo.userLevel, "GoldDungeon");
        if (Player* party = Player::Instance()) party->SetAttackable(false);
        isResultLoad = true;
        StopShake({});
    }
    if (MonsterLifeBarObject* bar = lifeBarObject.Get()) bar->MoveLifeBar(&gameObject(), true);
    if (hitDelay > 0) hitDelay -= Time::deltaTime();
}

// Hits after the end are ignored, so the totals stay as the ending left them.
void GoldDungeonObject::TakeDamage(double damage, int skillIndex, bool isCritical) {
    if (isEnd) return;
    currentHp -= static_cast<float>(damage);
    TotalDamage += damage;
    const GoldDungeonData level = GetClearData(CurrentLevel);
    // The part of the life taken so far, worked out from the remaining life and not from this hit.
    // With 1000 life and 750 left the share is 0.25, so a level worth 200 gold shows 50. A level
    // without life gives 0 instead of a division by zero.
    const float share = totalHp > 0 ? 1.0f - currentHp / totalHp : 0.0f;
    TotalExp = static_cast<int64_t>(std::trunc(share * level.exp));
    TotalGold = static_cast<int64_t>(std::trunc(share * level.gold));
    if (skillIndex == HitSkill && static_cast<int>(skillHitSpineList.size()) > HitEffectSlot) {
        const DBManager* db = DBManager::Instance();
        const int shown = db ? db->GetConvertSkillIndex(HitSkill) : -1;
        // The converted index comes from data and may be -1 or past the list, so it is checked
        // before it is used.
        if (shown >= 0 && shown < static_cast<int>(skillHitSpineList.size()) && skillHitSpineList[shown])
            skillHitSpineList[shown]->gameObject().SetActive(true);
        if (ObjectRef<SkeletonAnimator> hit = skillHitSpineList[HitEffectSlot]) {
            hit->gameObject().SetActive(true);
            // Add returns the handler's id only after the lambda has been built, so the id sits in
            // a shared box that the lambda reads when the animation completes. The handler then
            // removes itself; otherwise each hit would leave one more behind.
            auto completeId = std::make_shared<int>(0);
            *completeId = hit->onComplete.Add([hit, completeId](TrackEntry& entry) {
                if (!hit || entry.AnimationName() != "animation") return;
                hit->ClearTracks();
                hit->onComplete.Remove(*completeId);
                hit->gameObject().SetActive(false);
            });
            hit->SetAnimation(0, "animation", false);
        }
    }
    if (MonsterLifeBarObject* bar = lifeBarObject.Get()) {
        bar->SetLifeGuage(totalHp > 0 ? currentHp / totalHp : 0.0f, false);
        bar->MoveLifeBar(&gameObject(), true);
    }
    if (currentHp <= 0) {
        // The last blow may take more than was left: 1100 damage on 1000 life makes the share 1.1.
        // The totals are therefore set to the level's exact life and pay.
        TotalDamage = totalHp;
        TotalExp = static_cast<int64_t>(std::trunc(level.exp));
        TotalGold = static_cast<int64_t>(std::trunc(level.gold));
        if (SkeletonAnimator* body = skeleton.Get()) body->SetAnimation(0, "death", false);
        isEnd = isClear = true;
    } else {
        // The flinch plays at most once every HitDelaySeconds, so quick hits don't keep restarting
        // it. The damage itself counts every time.
        if (hitDelay <= 0) {
            if (SkeletonAnimator* body = skeleton.Get()) body->SetAnimation(0, "damage", false);
            hitDelay = HitDelaySeconds;
        }
        NewEnemy::TakeDamage(damage, skillIndex, isCritical);
    }
    if (UIManager* root = UIManager::Instance())
        root->Damage_text_init(gameObject(), Formatter::FormatNumber(damage, "N0"), isCritical, false);
    if (GoldDungeonBattlePanel* hud = GoldDungeonBattlePanel::Get()) hud->UpdateBattlePanel();
}

void GoldDungeonObject::Recovery(float value) {
    // The float overload takes a fraction of the full life, the double one an amount: 0.1f on 1000
    // life heals about 100. The cast to double picks the other overload; a float product would
    // call this one again without end.
    Recovery(static_cast<double>(value) * totalHp);
}

void GoldDungeonObject::Recovery(double value) {
    const float before = currentHp;
    // Healing stops at the full life and also takes back counted damage, never below zero.
    // Experience and gold follow at the next hit, which works them out from the remaining life.
    currentHp = std::min(totalHp, static_cast<float>(currentHp + value));
    TotalDamage = std::max(0.0, TotalDamage - value);
    // Shows what was really gained, so a heal at full life shows no number.
    if (currentHp > before && !ConfigPop::config.lowspec) Heal_text::Show(gameObject(), currentHp - before);
}
