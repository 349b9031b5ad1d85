/*
 * Runs a party of one puppy frame by frame against target dummies and reads the results from the
 * shared save data, the UI texts and the list of hits. Tests that need worked-out stats call
 * FillTables first and ReadyParty after it, because the party takes its numbers from those tables.
 * Dummies made through Target append to one hit list, so damage, criticals and timing are judged
 * from there. The save data is global, so a test that plays several rounds resets it at the start
 * of a round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/Player_missile.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "skills/buff/Shield.h"
#include "tests/battle/ManagerFixture.h"
#include "tests/battle/PartyFixture.h"
#include "tests/support/SkillSceneFixture.h"
#include "ui/PowerUpdatePanel.h"

namespace {
class PlayerTest : public PartyFixture {
protected:
    // Attack, critical damage and life are 100 so that the percentages in the expected values stay
    // easy to follow. Entry 0 of the experience list is the price of leaving level 1, so level 2
    // costs 20. Only the first preset slot holds a puppy; -1 leaves the other two empty.
    void FillTables() {
        store->upgradeCostInfo.crpInterval = 1.0f;
        NewPuppyInfo puppy(10, 1);
        puppy.attack = 100;
        puppy.criticalDamage = 100;
        puppy.hp = 100;
        store->puppyInfoList = {puppy};
        store->exp = {10, 20, 30, 40, 50};
        Data::pbData.userPuppyInfoList = {{10, 1, 0, 0, 0, {0, 0, 0}}};
        Data::pbData.newUserInfo.presetInfoList[0].puppyIndexList = {10, -1, -1};
    }

    // Gold and experience default to 0, so a dummy pays nothing for its death unless the test asks
    // for it.
    TargetDummy& Target(Vector3 at, double life, int64_t gold = 0, int64_t exp = 0) {
        TargetDummy& dummy = *Dummy(at, hits).GetComponent<TargetDummy>();
        dummy.life = life;
        dummy.gold = gold;
        dummy.exp = exp;
        return dummy;
    }

    // Returns whichever missile the search lists first, or null when it finds none, so callers
    // poll it frame by frame.
    static Player_missile* FlyingMissile() {
        for (Player_missile* missile : Object::FindObjectsOfType<Player_missile>()) return missile;
        return nullptr;
    }

    // Counts the starts of an effect's animations.
    static void CountStarts(SkeletonAnimator* effect, int& count) {
        ASSERT_NE(effect, nullptr);
        // The listener keeps a reference to the caller's counter, so it has to be removed before
        // that counter goes out of scope.
        effect->onStart.Add([&count](TrackEntry&) { ++count; });
    }

    // CharacterInit refills the life pool, so it is called once more after PlayerInit and the
    // range change. The shield test depends on this: right after ReadyParty the current life
    // equals the full life.
    Player& ReadyParty() {
        Player& party = BuildParty();
        Step();
        party.CharacterInit();
        party.InitializeSkeletonData();
        party.PlayerInit();
        party.ChangeAttackRange();
        party.CharacterInit();
        return party;
    }

    std::vector<TargetDummy::Hit> hits;
};
}  // namespace

// Puppy 10 alone: total attack (100*1*0.01 + 1)*1 = 2, so a hit starts from 2 + 6 = 8. A normal hit is 8 × [0.9,
// 1] -> 7 or 8; a critical one (crit damage (100*30*0.01 + 30) = 60 %) is 8 + 8*0.6*[0.9, 1] -> 12 or 13.
TEST_F(PlayerTest, AHeadlessFightFindsTargetsFiresOnTheHitEventRollsCriticalsAndLevelsUp) {
    FillTables();
    // An even chance brings out both kinds of hit within the few that one kill takes: at 7 to 13
    // damage a hit, 60 life lasts 5 to 9 hits.
    Data::pbData.newUserInfo.upgradeCriticalPercent = 50;
    Player& party = ReadyParty();
    ASSERT_DOUBLE_EQ(party.playerAttackDamage, 2.0);
    ASSERT_FLOAT_EQ(party.playerCriticalPercent, 50.0f);
    Target({3.0f, 0.0f, 0.0f}, 1e9);        // beyond 2.5 of the main puppy at -1.35: never a target
    Target({0.5f, 0.0f, 0.0f}, 60, 5, 15);  // 1.85 away

    // Taken before the fight, so the check at the end counts just the missiles made during it.
    const int missilesMade = pools->missile.MadeCount();
    std::vector<Vector3> flight;
    float firstHitAt = -1;
    Player_missile* first = nullptr;
    // Ten seconds is the upper bound; the loop normally ends earlier, when the kill raises the
    // level.
    for (int frame = 0; frame < 60 * 10 && Player::Instance()->gameObject().activeSelf(); ++frame) {
        Step();
        if (!first) first = FlyingMissile();
        // Positions are recorded up to the first hit only. After that the pool may hand the same
        // object out for a later shot, which would mix two flights in one list.
        if (first && first->gameObject().activeSelf() && hits.empty()) flight.push_back(first->gameObject().position());
        if (firstHitAt < 0 && !hits.empty()) firstHitAt = static_cast<float>(frame) / 60.0f;
        if (Data::pbData.newUserInfo.userLevel > 1) break;
    }
    ASSERT_FALSE(hits.empty()) << "the puppy found the near target by overlap and its missile struck";
    EXPECT_TRUE(party.mainCharacter->AttackMode());
    // The shot leaves on "effect", 0.3 s into the attack clip played at speed 2, then flies 1.85 at 5 a second.
    EXPECT_NEAR(firstHitAt, 0.15f + 1.6f / 5.0f, 0.1f);
    // About a third of a second in the air is some 19 frames; fewer than 5 samples would make the
    // peak below meaningless.
    ASSERT_GE(flight.size(), 5u);
    const auto peak = std::max_element(flight.begin(), flight.end(), [](Vector3 a, Vector3 b) { return a.y < b.y; });
    EXPECT_GT(peak->y, 0.2f + 0.1f) << "the missile arcs above the straight line";

    bool sawCritical = false;
    bool sawNormal = false;
    for (const TargetDummy::Hit& hit : hits) {
        EXPECT_EQ(hit.skillIndex, -1) << "a missile is a normal attack";
        if (hit.isCritical) {
            sawCritical = true;
            EXPECT_TRUE(hit.damage == 12 || hit.damage == 13) << hit.damage;
        } else {
            sawNormal = true;
            EXPECT_TRUE(hit.damage == 7 || hit.damage == 8) << hit.damage;
        }
    }
    EXPECT_TRUE(sawCritical && sawNormal) << "a 50 % chance shows both within a kill";
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 5);
    EXPECT_EQ(Data::pbData.newUserInfo.userLevel, 2) << "15 experience passes the 10 of level 1";
    // 15 gained less the 10 for level 1 leaves 5, short of the 20 that level 2 costs, so there is
    // no second level-up.
    EXPECT_DOUBLE_EQ(Data::pbData.newUserInfo.exp, 5.0);
    EXPECT_EQ(top->userGoldValueText->text, "5") << "the top bar shows the gold of the kill";
    EXPECT_EQ(top->userLevelText->text, "LV. 2");
    EXPECT_LE(pools->missile.MadeCount() - missilesMade, 4) << "missiles come back to the pool and are used again";
}

TEST_F(PlayerTest, TheSameSeedGivesTheSameFight) {
    // Both runs must start from the same state, so the scene is rebuilt with the same number and
    // the save data, tables and hit list are replaced before the party is built. Anything carried
    // over from the first run could shift the second.
    auto fight = [this] {
        Rebuild(99);
        Data::pbData = PublicData{};
        store = std::make_unique<DBManager>();
        FillTables();
        Data::pbData.newUserInfo.upgradeCriticalPercent = 30;
        hits.clear();
        ReadyParty();
        // With this much life the dummy outlasts the five seconds, so the fight never stops for
        // want of a target.
        Target({0.5f, 0.0f, 0.0f}, 1e9);
        Step(60 * 5);
        std::vector<double> damages;
        // Criticals are stored as negative numbers, so a single list comparison covers both the
        // amounts and the critical rolls.
        for (const TargetDummy::Hit& hit : hits) damages.push_back(hit.damage * (hit.isCritical ? -1 : 1));
        return damages;
    };
    const std::vector<double> first = fight();
    // Without a minimum, two fights with no hits at all would compare equal and pass.
    ASSERT_GE(first.size(), 8u);
    EXPECT_EQ(fight(), first);
}

TEST_F(PlayerTest, ExperienceLevelsUpAsManyTimesAsItPaysAndStopsAtTheCap) {
    // levelUps is also the expected number of stat points, top bar effects and HUD notices, since
    // one of each belongs to a level. The third case pays exactly the price: 19 + 1 = 20 raises
    // level 2 to 3 and leaves 0.
    struct Case {
        int level;
        double exp;
        int64_t gain;
        int levelAfter;
        double expAfter;
        int levelUps;
    };
    const Case cases[] = {
        {1, 0, 65, 4, 5, 3},  // 10 + 20 + 30 and 5 left
        {1, 0, 9, 1, 9, 0},
        {2, 19, 1, 3, 0, 1},
        {5, 0, 100, 5, 0, 0},  // the table's last row: no experience is taken
    };
    for (const Case& c : cases) {
        Data::pbData = PublicData{};
        store->exp = {10, 20, 30, 40, 50};
        Player& party = BuildParty();
        NewUserInfo& u = Data::pbData.newUserInfo;
        u.userLevel = c.level;
        u.exp = c.exp;
        u.userStatPoint = 0;
        int effects = 0;
        int notices = 0;
        CountStarts(top->levelupFX_3.Get(), effects);
        CountStarts(hud->levelupLeft.Get(), notices);
        party.UserGetExp(c.gain);
        EXPECT_EQ(u.userLevel, c.levelAfter) << "from level " << c.level;
        EXPECT_DOUBLE_EQ(u.exp, c.expAfter) << "from level " << c.level;
        EXPECT_EQ(u.userStatPoint, c.levelUps);
        EXPECT_EQ(effects, c.levelUps) << "the top bar's level-up effect";
        EXPECT_EQ(notices, c.levelUps) << "the HUD's level-up";
        if (c.levelUps > 0) {
            EXPECT_EQ(top->userLevelText->text, "LV. " + std::to_string(c.levelAfter));
        }
        // The listeners refer to this round's counters, which end with the loop body, while the
        // two effects live on into the next round.
        top->levelupFX_3->onStart.Clear();
        hud->levelupLeft->onStart.Clear();
        // The old party has to be gone before the next round builds its own; the step gives the
        // destruction a frame to happen.
        Object::Destroy(party.gameObject());
        Step();
    }
    // With 400 rows at a price of 1 the table does not end at level 300 and 50 experience could
    // pay for 50 levels, so only the cap can hold the level. Unlike on the table's last row, the
    // experience is kept here.
    store->exp = std::vector<double>(400, 1.0);
    Data::pbData.newUserInfo.userLevel = 300;
    Data::pbData.newUserInfo.exp = 0;
    Player::Instance()->UserGetExp(50);
    EXPECT_EQ(Data::pbData.newUserInfo.userLevel, 300);
    EXPECT_DOUBLE_EQ(Data::pbData.newUserInfo.exp, 50.0) << "past the cap the surplus stays";
}

TEST_F(PlayerTest, HitsOnThePartyPassTheShieldOrLowerTheSharedLife) {
    FillTables();
    Player& party = ReadyParty();
    const double full = party.playerHp;  // 100*0.01*50 + 50 = 100
    ASSERT_DOUBLE_EQ(full, 100.0);
    ASSERT_DOUBLE_EQ(party.currentPlayerHp, full) << "a mode start fills the pool";

    // A shield of 5 % of the party's life, up once its opening animation is over.
    std::vector<SkillData> rows(11);
    // The other rows get indices of their own, so none of them shares 104 with the row set up
    // below.
    for (int i = 0; i < 11; ++i) rows[static_cast<std::size_t>(i)].index = 1000 + i;
    rows[10].index = 104;
    rows[10].duration = 30;
    rows[10].baseDamage = 5;
    store->skillDataList = rows;
    skills->InitializeSkill();
    Shield& shield = *skills->shield;
    shield.SkillReady();
    StepSeconds(0.7);
    ASSERT_NEAR(shield.ShieldLeftValue(), 5.0, 1e-5);
    // 30 against a shield of 5 leaves it at -25, and the remainder is not passed on to the party's
    // life.
    party.mainCharacter->TakeDamage(30, nullptr, false);
    EXPECT_DOUBLE_EQ(party.currentPlayerHp, full) << "the shield takes the whole hit";
    EXPECT_NEAR(shield.ShieldLeftValue(), -25.0, 1e-5);
    // The spent shield still took the last hit whole; after this frame the next hit reaches the
    // party.
    Step();
    party.mainCharacter->TakeDamage(1234.4, nullptr, true);
    // Life is not held at 0: 100 - 1234.4 leaves -1134.4.
    EXPECT_DOUBLE_EQ(party.currentPlayerHp, full - 1234.4);
    std::vector<std::string> texts = ShownNumbers<Damage_text>();
    // Sorting makes the comparison independent of the order in which the numbers are found. The
    // digits come before the letters, and 1234.4 is shown without its fraction.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"1,234", "Blocked"})) << "both numbers from the damage pool";
    EXPECT_FALSE(party.mainCharacter->IsAlive());

    // Brings life back to 100, so the next hit of 100 lands on exactly 0.
    party.CharacterInit();
    party.mainCharacter->TakeDamage(100, nullptr, false);
    EXPECT_FALSE(party.mainCharacter->IsAlive()) << "life of exactly 0 kills the party";
    RecordingStageLoop& loop = GameObject::Create("StageLoop").AddComponent<RecordingStageLoop>();
    manager->SetStageLoop(&loop, loop);
    // 90 frames are 1.5 seconds, enough for the death animation to end and make its report.
    Step(90);
    EXPECT_EQ(party.mainCharacter->GetAnimationName(), "death");
    EXPECT_FALSE(party.subCharacterArray[0]->IsAlive()) << "the subs die with the main puppy";
    EXPECT_EQ(loop.Count("PlayerDead"), 1) << "the death animation's end reports the party's death to the manager";
}

TEST_F(PlayerTest, ThePartyWalksToItsHomeThenCreepsAndDriftsBackWhileFighting) {
    Data::pbData.newUserInfo.tutorialClearList.clear();
    FillTables();
    Player& party = ReadyParty();
    // An equipped skill whose effect is showing scrolls with the world.
    SkillData row;
    store->skillDataList = {row};
    store->skillCountArr[1] = 1;
    Data::pbData.userSkillDataList = {UserSkillData(0, 1, 0, 1)};
    Data::pbData.newUserInfo.presetInfoList[0].skillIndexList = {0, -1, -1, -1, -1};
    skills->classRows[0].Make = &MakeSkill<ProbeSkill>;
    skills->InitializeSkill();
    GameObject& effect = skills->GetSkill(0)->gameObject();
    effect.SetActive(true);
    struct Case {
        float x;
        bool target;
        float speed;
    };
    // Without a target the party walks at 3 up to x -1.35, creeps at 0.5 up to -0.85 and then
    // stands. With a target it drifts back at 0.6 until it is home again. At speed 3 one frame
    // moves it 3 / 60 = 0.05.
    for (const Case c : {Case{-2.0f, false, 3.0f}, Case{-1.35f, false, 0.5f}, Case{-0.85f, false, 0.0f},
                         Case{-1.0f, true, -0.6f}, Case{-1.35f, true, 0.0f}}) {
        party.gameObject().SetPosition({c.x, 0, 0});
        party.mainCharacter->SetAttackMode(c.target);
        const float before = effect.position().x;
        // Update is called directly, so the movement measured is that of one party update and
        // nothing else in the scene runs.
        party.Update();
        EXPECT_NEAR(effect.position().x - before, c.speed * static_cast<float>(Frame), 1e-5)
            << "the world scrolls against the party; x " << c.x;
        EXPECT_NEAR(party.gameObject().position().x, c.x + c.speed * static_cast<float>(Frame), 1e-5) << "x " << c.x;
    }
    EXPECT_EQ(UIManager::tutoIndex, 63) << "creeping on a first stage starts the walking tutorial";
}

TEST_F(PlayerTest, APartyChangeWithRecalculationShowsThePowerToast) {
    FillTables();
    Player& party = ReadyParty();
    PowerUpdatePanel* toast = PowerUpdatePanel::Instance();
    ASSERT_NE(toast, nullptr);
    GameObject& shown = toast->powerText->gameObject();
    struct Case {
        const char* name;
        std::function<void(bool isInit)> change;
    };
    const Case cases[] = {
        {"puppy", [&party](bool isInit) { party.ChangePuppy(10, 0, isInit); }},
        {"mate", [&party](bool isInit) { party.ChangeMate(-1, 0, isInit); }},
        {"equipment", [&party](bool isInit) { party.ChangeEquipment(-1, EQUIPMENT_TYPE::NONE, 0, isInit); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so a text left by the one before cannot pass for a new toast.
        toast->powerText->SetText("");
        c.change(false);
        EXPECT_EQ(toast->powerText->text->text, "") << "no recalculation, no toast";
        c.change(true);
        EXPECT_TRUE(shown.activeInHierarchy());
        // The text is compared with the powers the party holds after the change, so the check also
        // fits a change that leaves the power as it was.
        EXPECT_EQ(toast->powerText->text->text, PowerUpdatePanel::PowerText(party.previousPower, party.power));
    }
}
