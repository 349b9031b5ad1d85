#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "engine/core/Time.h"
#include "engine/io/DataPath.h"
#include "guide/UnlockPop.h"
#include "modes/PvpManager.h"
#include "modes/PvpRivalPlayer.h"
#include "tests/support/SkillSceneFixture.h"
#include "ui/MainCanvasRef.h"

namespace {

// Rows 0 to 2 are cast by probes: "A" lasts 2 s and cools 10 s, "B" 1 s and 4 s, "C" 3 s and 6 s.
class SkillManagerTest : public SkillSceneFixture {
protected:
    void SetUp() override {
        SkillSceneFixture::SetUp();
        warnings = Debug::AddHandler([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Warning) logged.push_back(text);
        });
        BuildSkillScene();
        AddSkillRow(0, "A", 2, 10);
        AddSkillRow(1, "B", 1, 4);
        AddSkillRow(2, "C", 3, 6);
        for (std::size_t row = 0; row < 3; ++row) UseProbeFor(row);
        // Slot 0 opens past stage 4; the other slots stay locked without unlock rows.
        Data::pbData.newUserInfo.userStage = 5;
    }
    void TearDown() override {
        Debug::RemoveHandler(warnings);
        SkillSceneFixture::TearDown();
    }

    void Start(std::vector<int> preset) {
        SetPreset(std::move(preset));
        skills->InitializeSkill();
    }
    ProbeSkill& Probe(std::size_t row) { return *Skill<ProbeSkill>(row); }

    int warnings = 0;
    std::vector<std::string> logged;
};

// A tap casts at once (the start leaves every slot ready); the slot is ready again after its duration and its
// cooldown times the party's multiplier, counted on scaled time.
TEST_F(SkillManagerTest, ASlotIsReadyAfterItsDurationAndItsScaledCooldown) {
    struct Case {
        float coolDown, timeScale;
        double readyAfter;  // unscaled seconds
    };
    const Case cases[] = {{1.0f, 1.0f, 12.0}, {0.5f, 1.0f, 7.0}, {0.5f, 2.0f, 3.5}};
    Start({0, -1, -1, -1, -1});
    for (const Case& c : cases) {
        party->playerCoolDown = c.coolDown;
        Time::SetTimeScale(c.timeScale);
        skills->ResetSkillCooldown();
        const int before = Probe(0).casts;
        skills->OnClickSkillSlot(0);
        ASSERT_EQ(Probe(0).casts, before + 1);
        StepSeconds(c.readyAfter - 0.1);
        skills->OnClickSkillSlot(0);
        EXPECT_EQ(Probe(0).casts, before + 1) << "still cooling at " << c.readyAfter - 0.1 << " s";
        StepSeconds(0.2);
        skills->OnClickSkillSlot(0);
        EXPECT_EQ(Probe(0).casts, before + 2) << "ready by " << c.readyAfter + 0.1 << " s";
    }
}

TEST_F(SkillManagerTest, AutoCastsOneSkillASecondAndOnlyWhileAttacking) {
    Start({0, 1, 2, -1, -1});
    skills->isAuto = true;
    Step();
    EXPECT_EQ(Probe(0).casts, 1) << "the first ready slot";
    EXPECT_EQ(Probe(1).casts, 0) << "never two in one frame";
    StepSeconds(0.95);
    EXPECT_EQ(Probe(1).casts, 0);
    StepSeconds(0.1);
    EXPECT_EQ(Probe(1).casts, 1) << "one second later";
    EXPECT_EQ(Probe(2).casts, 0);

    main->SetAttackMode(false);
    StepSeconds(3.0);
    EXPECT_EQ(Probe(2).casts, 0) << "auto waits for the party to attack";
    main->SetAttackMode(true);
    Step();
    EXPECT_EQ(Probe(2).casts, 1);
}

// Under auto a tap casts only while the party attacks; without auto whenever the slot is ready; never while the
// skill refuses or the party cannot fight.
TEST_F(SkillManagerTest, TapsCastAReadySlot) {
    struct Case {
        bool isAuto, attacking, skillReady, alive, attackable;
        int casts;
    };
    const Case cases[] = {
        {false, false, true, true, true, 1}, {true, false, true, true, true, 0},  {true, true, true, true, true, 1},
        {false, true, false, true, true, 0}, {false, true, true, false, true, 0}, {false, true, true, true, false, 0},
    };
    Start({0, -1, -1, -1, -1});
    for (const Case& c : cases) {
        skills->ResetSkillCooldown();
        skills->isAuto = c.isAuto;
        main->SetAttackMode(c.attacking);
        main->SetIsAlive(c.alive);
        party->IsAttackable = c.attackable;
        Probe(0).ready = c.skillReady;
        const int before = Probe(0).casts;
        skills->OnClickSkillSlot(0);
        EXPECT_EQ(Probe(0).casts - before, c.casts) << "auto " << c.isAuto << " attacking " << c.attacking;
    }
}

// An equip stops every running effect, starts the new skill's whole cooldown and writes the preset's first five
// ids once; the rival's manager never saves.
TEST_F(SkillManagerTest, AnEquipCoolsTheNewSkillAndSavesThePresetOnce) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skill-equip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    DataPath::Set(folder.string());
    Data::allowSave = true;
    Start({0, -1, -1, -1, -1, 7});
    skills->OnClickSkillSlot(0);
    ASSERT_TRUE(Probe(0).gameObject().activeSelf());
    Data::pbDic.clear();

    skills->ChangeSkillSlot(0, 1, 2, false);
    EXPECT_FALSE(Probe(0).gameObject().activeSelf()) << "the running effect stops";
    EXPECT_EQ(skills->currentCooldownValueList[1], 0.0f);
    EXPECT_EQ(skills->currentDurationValueList[1], 99.0f);
    EXPECT_EQ(skills->currentDurationValueList[0], 999.0f) << "every running duration ends";
    EXPECT_EQ(Data::pbData.newUserInfo.presetInfoList[0].skillIndexList, (std::vector<int>{0, 2, -1, -1, -1, 7}));
    ASSERT_EQ(Data::pbDic.size(), 1u) << "one local save";
    EXPECT_NE(Data::pbDic.begin()->second.find("\"skillIndexList\":[0,2,-1,-1,-1,7]"), std::string::npos);

    skills->isAuto = true;
    StepSeconds(5.9);
    EXPECT_EQ(Probe(2).casts, 0) << "the new skill cools down for its whole 6 s first";
    StepSeconds(0.2);
    EXPECT_EQ(Probe(2).casts, 1);

    Data::allowSave = false;
    DataPath::ResetForTests();
    std::filesystem::remove_all(folder);
}

TEST_F(SkillManagerTest, AModeChangeReadiesEverySlotAndStopsEveryEffect) {
    Start({0, 1, -1, -1, -1});
    skills->OnClickSkillSlot(0);
    skills->OnClickSkillSlot(1);
    Step();
    ASSERT_TRUE(Probe(0).gameObject().activeSelf());
    const int resets = Probe(1).resets;
    manager->ChangeGameMode(static_cast<int>(GameManager::GAMEMODE::GOLDMODE));
    EXPECT_FALSE(Probe(0).gameObject().activeSelf());
    EXPECT_EQ(Probe(1).resets, resets + 1);
    EXPECT_EQ(skills->currentCooldownValueList, std::vector<float>(5, 999.0f));
    EXPECT_EQ(skills->currentDurationValueList, std::vector<float>(5, 999.0f));
}

// A skill the player has not activated shows as an empty slot and never casts; a later equip elsewhere keeps its id
// in the preset.
TEST_F(SkillManagerTest, ANotActivatedSkillNeverCastsAndThePresetKeepsIt) {
    Data::pbData.userSkillDataList[0].isActivated = 0;
    Start({0, 1, -1, -1, -1});
    EXPECT_EQ(skills->slotIndexList[0], -1);
    skills->isAuto = true;
    StepSeconds(2.0);
    EXPECT_EQ(Probe(0).casts, 0);
    EXPECT_EQ(Probe(1).casts, 1);
    skills->ChangeSkillSlot(0, 1, 2, false);
    EXPECT_EQ(Data::pbData.newUserInfo.presetInfoList[0].skillIndexList, (std::vector<int>{0, 2, -1, -1, -1}));
}

// Ids no row has and short lists leave empty slots with a warning; rows without a class too.
TEST_F(SkillManagerTest, BadSlotListsLeaveEmptySlots) {
    AddSkillRow(3, "Without class", 1, 1);
    skills->classRows[3].Make = nullptr;
    Start({55, 1, 3});
    EXPECT_EQ(skills->slotSkillList[0], nullptr);
    EXPECT_NE(skills->slotSkillList[1], nullptr);
    EXPECT_EQ(skills->slotSkillList[2], nullptr);
    EXPECT_EQ(skills->slotIndexList, (std::vector<int>{55, 1, 3, -1, -1}));
    skills->isAuto = true;
    StepSeconds(1.0);
    EXPECT_EQ(Probe(1).casts, 1);
    EXPECT_FALSE(skills->SkillReady(0));
    auto mentions = [&](const std::string& part) {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("skill 55")) << "the unknown id";
    EXPECT_TRUE(mentions("3 of 5")) << "the short list";
    EXPECT_TRUE(mentions("skill 3, which has no skill class yet")) << testing::PrintToString(logged);
}

// The rival's side reads its snapshot's slots, always casts on auto, and never saves.
TEST_F(SkillManagerTest, TheRivalCastsOnAutoFromItsSnapshotAndNeverSaves) {
    Start({0, 1, 2, -1, -1});
    GameObject& rivalObject = GameObject::Create("rival");
    PvpRivalPlayer& rival = rivalObject.AddComponent<PvpRivalPlayer>();
    GameObject& mainObject = GameObject::Create("main", &rivalObject);
    rival.mainCharacter = &mainObject.AddComponent<Main_Character>();
    rival.mainCharacter->isPvpPlayer = true;
    rival.mainCharacter->SetEnabled(false);
    rival.SetEnabled(false);
    rival.mainCharacter->ownerParty = &rival;
    rival.mainCharacter->SetAttackMode(true);
    rival.pvpPlayerStatInfo.skillIndexList = std::vector<int32_t>{2, -1, -1, -1, -1};
    GameObject& object = GameObject::Create("RivalSkills");
    object.SetActive(false);
    SkillManager& theirs = object.AddComponent<SkillManager>();
    theirs.isPvpPlayer = true;
    for (std::size_t row = 0; row < 3; ++row) theirs.classRows[row].Make = &MakeSkill<ProbeSkill>;
    object.SetActive(true);
    GameObject::Create("Pvp").AddComponent<PvpManager>().skillManager = &theirs;
    theirs.InitializeSkill();
    EXPECT_TRUE(theirs.isAuto);
    EXPECT_EQ(theirs.slotIndexList, (std::vector<int>{2, -1, -1, -1, -1}));
    Step();
    auto* probe = dynamic_cast<ProbeSkill*>(theirs.iSkillList[2].Get());
    EXPECT_EQ(probe->casts, 1);
    EXPECT_TRUE(probe->isPvpPlayer);
    theirs.ChangeSkillSlot(0, 0, 1, false);
    EXPECT_EQ(Data::pbData.newUserInfo.presetInfoList[0].skillIndexList, (std::vector<int>{0, 1, 2, -1, -1}))
        << "the player's preset is untouched";
    EXPECT_EQ(Probe(2).casts, 0) << "the player's own skills are apart";
}

// The run's log line: casts and the damage the skill's hits dealt, for the skills cast so far.
TEST_F(SkillManagerTest, TheTallyNamesTheCastSkills) {
    Start({0, 1, 2, -1, -1});
    EXPECT_EQ(skills->TallyLine(), "") << "nothing before a cast";
    for (int cast = 0; cast < 2; ++cast) {
        skills->ResetSkillCooldown();
        ASSERT_TRUE(skills->SkillReady(0));
        ASSERT_TRUE(skills->SkillReady(2));
    }
    skills->AddDamage(0, 48000.0);
    skills->AddDamage(0, 210.4);
    skills->AddDamage(1, 5.0);
    EXPECT_EQ(skills->TallyLine(), "A 2 casts 48,210 damage; C 2 casts 0 damage");
}

// The HUD's slot row: a tap on a slot's button casts it; its overlay and gauge follow the duration, then the
// cooldown; the auto button turns auto on.
TEST_F(SkillManagerTest, TheHudRowCastsByTapAndShowsTheCycle) {
    BuildHud();
    MainCanvasRef* hud = MainCanvasRef::instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->slotBackgroundImageList.size(), 5u);
    Start({0, -1, -1, -1, -1});
    Step();
    Button* slot = hud->slotBackgroundImageList[0]->GetComponent<Button>();
    slot->onClick.Invoke();
    EXPECT_EQ(Probe(0).casts, 1);
    EXPECT_TRUE(hud->spineObjectList[0]->activeSelf()) << "the active effect shows";
    StepSeconds(1.0);
    EXPECT_TRUE(hud->slotCooldownImageList[0]->activeSelf());
    EXPECT_NEAR(hud->slotCooldownGuageList[0]->fillAmount(), 0.5f, 0.02f) << "half of the 2 s duration left";
    StepSeconds(6.0);
    EXPECT_FALSE(hud->spineObjectList[0]->activeSelf());
    EXPECT_NEAR(hud->slotCooldownGuageList[0]->fillAmount(), 0.5f, 0.02f) << "half of the 10 s cooldown";
    EXPECT_EQ(hud->slotImageList[0]->sprite, Probe(0).GetSkillOffSprite());
    StepSeconds(5.1);
    EXPECT_EQ(hud->slotImageList[0]->sprite, Probe(0).GetSkillOnSprite());
    EXPECT_EQ(hud->startSpineAnimationList[0]->CurrentAnimationName(0), "skill_ready");
    EXPECT_EQ(hud->slotImageList[1]->sprite, SkillManager::slotLockedSprite);

    skills->isAuto = false;
    UnlockPop::ResetForTests();
    hud->skillAutoButtonImage->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(skills->isAuto) << "auto stays locked without its unlock";
}

}  // namespace
