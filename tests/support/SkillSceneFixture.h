#pragma once
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/Main_Character.h"
#include "battle/NewEnemy.h"
#include "battle/Sub_Character.h"
#include "battle/camera.h"
#include "data/UserSkillData.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "modes/PvpManager.h"
#include "modes/PvpRivalPlayer.h"
#include "skills/SkillManager.h"
#include "skills/Skills.h"
#include "tests/support/BattleSceneFixture.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

#include "ui/SoundManager.h"

// A skill that records what its manager asks of it.
class ProbeSkill final : public Skills {
public:
    int casts = 0;
    int resets = 0;
    bool ready = true;

    void SkillReady() override {
        ++casts;
        gameObject().SetActive(true);
    }
    std::string GetInfo() override { return InfoTranslate(); }
    void InitializeObject() override {
        ++resets;
        gameObject().SetActive(false);
    }
    bool CheckReady() override { return ready; }
};

// An enemy that keeps every hit it takes.
class RecordingEnemy final : public NewEnemy {
public:
    struct Hit {
        double damage;
        int skillIndex;
        bool isCritical;
    };
    std::vector<Hit> hits;

    void TakeDamage(double damage, int skillIndex, bool critical) override {
        hits.push_back({damage, skillIndex, critical});
    }
    void Recovery(float) override {}
    void Recovery(double) override {}
};

// The battle scene the skills play in: the dormant game manager with the player's skill manager, the party with
// set totals, skill rows written by the test and enemies on the target layers. Time goes only by stepping.
class SkillSceneFixture : public BattleSceneFixture {
protected:
    static constexpr double PartyAttack = 1000.0;

    // Appends a table row (rows go grade by grade) and the player's record of it: level 0 unless given, activated.
    SkillData& AddSkillRow(int index, const std::string& name, float duration, float cooldown, float baseDamage = 100,
                           float damagePerLevel = 0, int maxTarget = 3, int level = 0) {
        SkillData row;
        row.index = index;
        row.skillNameEng = name;
        row.gradeIndex = index / 100;
        row.duration = duration;
        row.cooldown = cooldown;
        row.baseDamage = baseDamage;
        row.damagePerLevel = damagePerLevel;
        row.maxTarget = maxTarget;
        row.effectType = EffectType::Normal;
        store->skillDataList.push_back(row);
        ++store->skillCountArr[static_cast<std::size_t>(row.gradeIndex + 1)];
        Data::pbData.userSkillDataList.emplace_back(index, level, 0, 1);
        return store->skillDataList.back();
    }

    // Rows 0 to count - 1, ids equal to their row, grade 0: the registry's own classes cast them.
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) AddSkillRow(i, "Skill " + std::to_string(i), 1, 1);
    }

    // Row i of the registry cast by the probe skill.
    void UseProbeFor(std::size_t row) { skills->classRows[row].Make = &MakeSkill<ProbeSkill>; }

    // The party (attack PartyAttack, no critical chance, attacking) and the dormant game manager with the
    // player's skill manager; the skills are not registered yet. The party's own frame loop is off, so its attack
    // mode and numbers stay as the test sets them.
    void BuildSkillScene() {
        BuildManager(false);
        BuildParty();
        party->SetEnabled(false);
        for (auto& sub : party->subCharacterArray) sub->SetEnabled(false);
        main = party->mainCharacter.Get();
        main->SetEnabled(false);
        main->SetTotalsForTests(PartyAttack, 0.0f);
        main->SetAttackMode(true);
        party->playerCriticalPercent = 0.0f;
        party->playerCoolDown = 1.0f;
    }

    void SetPreset(std::vector<int> ids) {
        auto& user = Data::pbData.newUserInfo;
        user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)].skillIndexList = std::move(ids);
    }

    template <typename T>
    T* Skill(std::size_t row) const {
        return dynamic_cast<T*>(skills->iSkillList[row].Get());
    }

    // An enemy tagged "Monster" with a box collider on the named layer, at x, y.
    RecordingEnemy& AddEnemy(float x, float y = 0.0f, const char* layer = "Monster", const char* tag = "Monster") {
        GameObject& object = GameObject::Create("enemy");
        object.tag = tag;
        object.layer = LayerMask::NameToLayer(layer);
        object.SetPosition({x, y, 0.0f});
        object.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
        return object.AddComponent<RecordingEnemy>();
    }

    // Effect-object skills (target strikes, slams, summoned units).
    // A skill of class T on its own hidden object, bound to row, on the player's side or the rival's; it wakes at
    // its first cast.
    template <typename T>
    T& MakeBoundSkill(const SkillData& row, bool rival = false) {
        GameObject& object = GameObject::Create(row.skillNameEng);
        object.SetActive(false);
        T& skill = object.AddComponent<T>();
        skill.isPvpPlayer = rival;
        skill.InitializeSkillData(row);
        return skill;
    }
    // The player's manager over all thirty rows (ids equal to rows, 1 s of duration and of cooldown, the registry's
    // own classes), slot 0 open and auto-cast on.
    void StartRegistry() {
        // A missing shape row or clip shows here (the fixture's tear-down drops the handler).
        Debug::AddHandler([this](const std::string& text, const std::string&, LogType type) {
            if (type != LogType::Log) problems.push_back(text);
        });
        AddRows(30);
        Data::pbData.newUserInfo.userStage = 5;
        SetPreset({-1, -1, -1, -1, -1});
        skills->InitializeSkill();
        skills->isAuto = true;
    }
    // Equips row into slot 0 and runs the given seconds; what the skill's casts and hits added to its tally.
    SkillManager::Tally CastFromSlot(int row, double seconds) {
        const SkillManager::Tally before = skills->tallies[static_cast<std::size_t>(row)];
        skills->ChangeSkillSlot(0, 0, row, false);
        StepSeconds(seconds);
        const SkillManager::Tally after = skills->tallies[static_cast<std::size_t>(row)];
        return {after.casts - before.casts, after.damage - before.damage};
    }
    // Warnings and errors logged since StartRegistry.
    std::vector<std::string> problems;
    // The game camera and the UI root's animations, so the skills' camera shakes reach the camera.
    camera& BuildShakeCamera() {
        BattleScene::BuildCameras(manager);
        GameObject& ui = GameObject::Create("UIManager");
        ui.AddComponent<UIManager>().animation_contorller = &ui.AddComponent<Uianimation_contorller>();
        return *manager->mainCamera->GetComponent<camera>();
    }

    // Skill families: every registry row with its own class (ids equal to rows; AddRows first to change a row),
    // and the skill of one row alone in slot 0, ready to cast through the manager.
    template <typename T>
    T& EquipFamilySkill(std::size_t row) {
        if (store->skillDataList.empty()) AddRows(static_cast<int>(SkillClassCount));
        Data::pbData.newUserInfo.userStage = 5;
        SetPreset({static_cast<int>(row), -1, -1, -1, -1});
        skills->InitializeSkill();
        return *Skill<T>(row);
    }
    // The sound manager on the silent backend; SkillSounds lists the skill clips it played since.
    void BuildSkillSounds() {
        skillAudio = &AudioService::UseSilentBackend();
        GameObject::Create("SoundManager").AddComponent<SoundManager>();
    }
    std::vector<std::string> SkillSounds() const {
        std::vector<std::string> clips;
        for (const PlayedSound& played : skillAudio->Played())
            if (played.clip.rfind("skill_", 0) == 0) clips.push_back(played.clip);
        return clips;
    }
    // The clip of the skill sound at a list position.
    static std::string SkillClip(std::size_t position) {
        return (position < 10 ? "skill_0" : "skill_") + std::to_string(position);
    }
    SilentAudioBackend* skillAudio = nullptr;

    Main_Character* main = nullptr;

    // For the skills whose effect objects act on their own (storms, meteors, fireballs, flares): the rival's side,
    // the screen shake, and the effect objects now shown.

    // The PvP rival's party at `at` (attack PartyAttack, no critical chance, attacking), the PvP manager and the
    // rival's skill manager over the rows written so far, registered, with id in slot 0 and auto-cast off.
    SkillManager& BuildRivalSide(int id, Vector3 at) {
        GameObject& partyObject = GameObject::Create("rival");
        partyObject.SetPosition(at);
        rival = &partyObject.AddComponent<PvpRivalPlayer>();
        rival->SetEnabled(false);
        Main_Character& rivalMain = GameObject::Create("main", &partyObject).AddComponent<Main_Character>();
        rivalMain.isPvpPlayer = true;
        rivalMain.SetEnabled(false);
        rivalMain.ownerParty = rival;
        rivalMain.SetTotalsForTests(PartyAttack, 0.0f);
        rivalMain.SetAttackMode(true);
        rival->mainCharacter = &rivalMain;
        rival->playerCriticalPercent = 0.0f;
        rival->pvpPlayerStatInfo.skillIndexList = std::vector<int32_t>{id, -1, -1, -1, -1};
        GameObject& object = GameObject::Create("RivalSkills");
        object.SetActive(false);
        SkillManager& theirs = object.AddComponent<SkillManager>();
        theirs.isPvpPlayer = true;
        object.SetActive(true);
        GameObject::Create("Pvp").AddComponent<PvpManager>().skillManager = &theirs;
        theirs.InitializeSkill();
        theirs.isAuto = false;
        return theirs;
    }

    // The UI root and the stage camera, so skills can shake the screen.
    // Components of type T whose objects are shown now.
    template <typename T>
    static std::vector<T*> Shown() {
        std::vector<T*> shown;
        for (T* found : Object::FindObjectsOfType<T>(true))
            if (found->gameObject().activeInHierarchy()) shown.push_back(found);
        return shown;
    }

    PvpRivalPlayer* rival = nullptr;
};
