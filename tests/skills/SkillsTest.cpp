/*
 * Checks the base behaviour that skills share, through a bare probe component: damage rolls, list
 * position, level scaling, side selection, translated names and movement with the world. Each test
 * builds the scene first, because the data store, party and skill manager it then uses belong to
 * that scene. Most tests add a data row and bind a probe to it; the probe combines the row with
 * the party's totals and the level held by its side. Queued random values take the chance out of
 * the damage and critical checks.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/physics/LayerMask.h"
#include "engine/random/Random.h"
#include "modes/PvpManager.h"
#include "modes/PvpRivalPlayer.h"
#include "tests/support/SkillSceneFixture.h"

namespace {

class SkillsTest : public SkillSceneFixture {
protected:
    // A probe bound to a row of its own, on the player's side.
    ProbeSkill& BoundProbe(const SkillData& row) {
        // Every call creates a new object, so a test may bind several probes at once. isPvpPlayer
        // is left at its default, which is why the probe reads the player's party and records
        // until a test changes it.
        GameObject& object = GameObject::Create("probe");
        ProbeSkill& skill = object.AddComponent<ProbeSkill>();
        skill.InitializeSkillData(row);
        return skill;
    }
};

// The draws are set: value() 0.4 gives the spread exactly 1.0, 0 gives 0.8 and 1 gives 1.3; the critical roll
// is 100 × its value. 2^20 attack at 256 % makes base × spread exactly 2,684,354.5, a half that goes to the even
// neighbour; three times that is 8,053,063.5, which goes up.
TEST_F(SkillsTest, TotalDamageFollowsTheDrawsAndRoundsHalvesToEven) {
    struct Case {
        double attack;
        int64_t rage;
        float critical;
        float spreadDraw, rollDraw;
        double expected;
    };
    // The ties depend on single precision. An exact 2.56 times 1,048,576 is 2,684,354.56, which
    // would round to 2,684,355; the float nearest 2.56 is slightly smaller and lands on the half.
    // The third row splits the same attack between base and rage, showing that the two are added
    // before the factor applies.
    const Case cases[] = {
        {1048576.0, 0, 0.0f, 0.4f, 0.5f, 2684354.0},
        {3145728.0, 0, 0.0f, 0.4f, 0.5f, 8053064.0},
        {524288.0, 524288, 0.0f, 0.4f, 0.5f, 2684354.0},
        // 1000 at 256 %: 2559.99994...; the spread's ends.
        {1000.0, 0, 0.0f, 0.0f, 0.5f, 2048.0},
        {1000.0, 0, 0.0f, 1.0f, 0.5f, 3328.0},
        // A roll at or under the chance doubles the base with critical damage 100 %.
        {1000.0, 0, 50.0f, 0.4f, 0.5f, 5120.0},
        {1000.0, 0, 50.0f, 0.4f, 0.51f, 2560.0},
    };
    BuildSkillScene();
    SkillData& row = AddSkillRow(0, "Press", 2, 10, 256);
    ProbeSkill& skill = BoundProbe(row);
    for (const Case& c : cases) {
        main->SetTotalsForTests(c.attack, 100.0f);
        party->rageBuffValue = c.rage;
        party->playerCriticalPercent = c.critical;
        // The queue is consumed in order, spread first and critical roll second, so it is refilled
        // for every case. Swapping the two values would change both the damage and the critical
        // result.
        Random::SetNextValuesForTests({c.spreadDraw, c.rollDraw});
        EXPECT_EQ(skill.TotalDamageForTests(), c.expected) << c.attack << " rolled " << c.rollDraw;
        EXPECT_EQ(skill.IsCriticalResult(), c.critical >= 100.0f * c.rollDraw);
    }
}

TEST_F(SkillsTest, ARollOfZeroIsCriticalEvenAtNoChance) {
    BuildSkillScene();
    ProbeSkill& skill = BoundProbe(AddSkillRow(0, "Press", 2, 10));
    party->playerCriticalPercent = 0.0f;
    // This check draws only the roll, so one value is queued. The comparison includes equality: 0
    // >= 0 is critical, while 0.001 becomes 0.1 and exceeds a chance of 0.
    Random::SetNextValuesForTests({0.0f});
    EXPECT_TRUE(skill.IsCriticalAttack());
    Random::SetNextValuesForTests({0.001f});
    EXPECT_FALSE(skill.IsCriticalAttack());
}

TEST_F(SkillsTest, ListPositionCountsTheLowerGrades) {
    BuildSkillScene();
    AddSkillRow(0, "A", 1, 1);
    AddSkillRow(1, "B", 1, 1);
    AddSkillRow(2, "C", 1, 1);
    AddSkillRow(100, "D", 1, 1);
    AddSkillRow(101, "E", 1, 1);
    AddSkillRow(200, "F", 1, 1);
    // An id holds the grade in its hundreds and the place within the grade in the rest. Id 101
    // follows three rows of grade 0 and one of its own grade, giving 3 + 1 = 4; id 200 follows 3 +
    // 2 rows, giving 5.
    EXPECT_EQ(BoundProbe(store->skillDataList[0]).skillListIndex, 0);
    EXPECT_EQ(BoundProbe(store->skillDataList[3]).skillListIndex, 3);
    EXPECT_EQ(BoundProbe(store->skillDataList[4]).skillListIndex, 4);
    EXPECT_EQ(BoundProbe(store->skillDataList[5]).skillListIndex, 5);
}

TEST_F(SkillsTest, PowerAndHoldingBonusFollowTheLevel) {
    BuildSkillScene();
    SkillData& row = AddSkillRow(0, "Press", 2, 10, 150, 15, 3, 4);
    row.retentionValue = 1.0f;
    row.retentionPerLevel = 0.5f;
    ProbeSkill& skill = BoundProbe(row);
    // Level 4 adds four steps to each base: 150 + 4 × 15 = 210 for power, and 1 + 4 × 0.5 = 3 for
    // the holding bonus.
    EXPECT_FLOAT_EQ(skill.GetDamageFactorValue(), 210.0f);
    EXPECT_FLOAT_EQ(skill.GetRetentionValue(), 3.0f);
}

TEST_F(SkillsTest, TheSideChoosesTheMaskAndTheParty) {
    BuildSkillScene();
    GameObject& rivalObject = GameObject::Create("rival");
    PvpRivalPlayer& rival = rivalObject.AddComponent<PvpRivalPlayer>();

    GameObject& playerObject = GameObject::Create("mine");
    // The object is inactive while the component is added, so the side is settled before the skill
    // first becomes active.
    playerObject.SetActive(false);
    ProbeSkill& mine = playerObject.AddComponent<ProbeSkill>();
    playerObject.SetActive(true);
    GameObject& rivalSkillObject = GameObject::Create("theirs");
    rivalSkillObject.SetActive(false);
    ProbeSkill& theirs = rivalSkillObject.AddComponent<ProbeSkill>();
    theirs.isPvpPlayer = true;
    rivalSkillObject.SetActive(true);

    EXPECT_EQ(mine.LayerMaskValue(), LayerMask::GetMask("Monster", "Boss"));
    EXPECT_EQ(theirs.LayerMaskValue(), LayerMask::GetMask("PvpRivalTarget"));
    EXPECT_EQ(mine.targetPlayer(), party);
    EXPECT_EQ(theirs.targetPlayer(), &rival);
    EXPECT_EQ(mine.targetSkillManager(), skills);
}

// The rival's skills take their levels from its snapshot alone: a skill it does not list, or a snapshot without
// a list or without levels, gives level 0, never the player's own level 2.
TEST_F(SkillsTest, TheRivalsLevelsComeFromItsSnapshot) {
    BuildSkillScene();
    GameObject::Create("rival").AddComponent<PvpRivalPlayer>();
    ProbeSkill& a = BoundProbe(AddSkillRow(0, "Listed", 1, 1, 100, 10, 3, 2));
    ProbeSkill& b = BoundProbe(AddSkillRow(1, "Unlisted", 1, 1, 100, 10, 3, 2));
    EXPECT_FLOAT_EQ(b.GetDamageFactorValue(), 120.0f) << "the player's side reads the player's record";
    // The probes are already bound when they change sides, so the level has to be looked up on
    // each call, not kept from binding.
    a.isPvpPlayer = b.isPvpPlayer = true;
    using List = std::optional<std::vector<int32_t>>;
    struct Case {
        const char* what;
        List ids, levels;
        float listed, unlisted;
    };
    // A level is found by the id's position in the list. Id 0 sits second in {5, 0}, so it takes
    // the second level, 7, and gives 100 + 7 × 10 = 170. In {5, 3, 0} it sits third, past the two
    // levels, and falls back to level 0.
    const Case cases[] = {
        {"listed with a level", List{{5, 0}}, List{{1, 7}}, 170.0f, 100.0f},
        {"listed without levels", List{{5, 0}}, std::nullopt, 100.0f, 100.0f},
        {"listed past the levels", List{{5, 3, 0}}, List{{1, 7}}, 100.0f, 100.0f},
        {"no skill list", std::nullopt, List{{7, 7}}, 100.0f, 100.0f},
    };
    for (const Case& c : cases) {
        PvpRivalPlayer::Instance()->pvpPlayerStatInfo.skillIndexList = c.ids;
        PvpRivalPlayer::Instance()->pvpPlayerStatInfo.skillLevelList = c.levels;
        EXPECT_FLOAT_EQ(a.GetDamageFactorValue(), c.listed) << c.what;
        EXPECT_FLOAT_EQ(b.GetDamageFactorValue(), c.unlisted) << c.what;
    }
    PvpRivalPlayer::ResetStatics();
    EXPECT_FLOAT_EQ(b.GetDamageFactorValue(), 100.0f) << "no rival party";
}

TEST_F(SkillsTest, NamesFollowTheLanguagePreference) {
    BuildSkillScene();
    SkillData& row = AddSkillRow(0, "Press", 1, 1);
    row.skillNameKor = "kor";
    row.skillNameTw = "tw";
    ProbeSkill& skill = BoundProbe(row);
    const std::pair<int, const char*> cases[] = {{23, "kor"}, {41, "tw"}, {0, "Press"}, {24, "Press"}};
    for (const auto& [language, name] : cases) {
        // The same probe serves every case without being bound again, so the name must follow the
        // preference at the time of the call. Codes 0 and 24 fall back to the row's base name.
        PlayerPrefs::Instance().SetInt("Language", language);
        EXPECT_EQ(skill.NameTranslate(), name) << language;
    }
}

TEST_F(SkillsTest, OnlyAnActiveSkillMovesWithTheWorld) {
    BuildSkillScene();
    ProbeSkill& skill = BoundProbe(AddSkillRow(0, "Press", 1, 1));
    skill.gameObject().SetPosition({2.0f, 1.0f, 0.0f});
    Step();
    skill.MoveObject(6.0f);
    EXPECT_NEAR(skill.gameObject().position().x, 2.0f - 6.0f * static_cast<float>(Frame), 1e-5);
    // The second move must leave x where the first put it, so the expected value stays at one
    // frame's travel.
    skill.gameObject().SetActive(false);
    skill.MoveObject(6.0f);
    EXPECT_NEAR(skill.gameObject().position().x, 2.0f - 6.0f * static_cast<float>(Frame), 1e-5);
}

}  // namespace
