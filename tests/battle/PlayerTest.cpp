#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/Player_missile.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "tests/battle/PartyFixture.h"

namespace {
// A monster stand-in: a box on the "Monster" layer with a life; the hook below lowers it and pays the kill.
class TargetDummy final : public Behaviour {
public:
    double life = 0;
};

struct Hit {
    double damage;
    bool isCritical;
};

class PlayerTest : public PartyFixture {
protected:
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

    GameObject& Dummy(Vector3 at, double life) {
        GameObject& object = GameObject::Create("Monster");
        object.tag = "Monster";
        object.layer = LayerMask::NameToLayer("Monster");
        object.SetPosition(at);
        object.AddComponent<BoxCollider2D>().size = {0.3f, 0.6f};
        object.AddComponent<TargetDummy>().life = life;
        return object;
    }

    // A fixed pool of missiles that the party takes from and returns to.
    void MissilePool(int size) {
        for (int k = 0; k < size; ++k) {
            GameObject& object = GameObject::Create("missile");
            object.SetActive(false);
            object.AddComponent<SkeletonAnimator>().SetSkeletonData("player_missile");
            CircleCollider2D& trigger = object.AddComponent<CircleCollider2D>();
            trigger.isTrigger = true;
            trigger.radius = 0.1f;
            missiles.push_back(&object.AddComponent<Player_missile>());
        }
        PartyHooks::getMissile = [this]() -> Player_missile* {
            for (Player_missile* missile : missiles) {
                if (!missile->gameObject().activeSelf()) {
                    ++taken;
                    return missile;
                }
            }
            return nullptr;
        };
        PartyHooks::enqueueMissile = [](Player_missile& missile) { missile.gameObject().SetActive(false); };
    }

    void PayKills(int64_t gold, int64_t exp) {
        PartyHooks::enemyTakeDamage = [this, gold, exp](GameObject& enemy, double damage, int skillIndex,
                                                        bool isCritical) {
            EXPECT_EQ(skillIndex, -1);
            hits.push_back({damage, isCritical});
            TargetDummy* dummy = enemy.GetComponent<TargetDummy>();
            dummy->life -= damage;
            if (dummy->life > 0) return;
            enemy.SetActive(false);
            Player::Instance()->UserGetGold(static_cast<long>(gold));
            Player::Instance()->UserGetExp(exp);
        };
    }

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

    std::vector<Player_missile*> missiles;
    std::vector<Hit> hits;
    int taken = 0;
};
}  // namespace

// Puppy 10 alone: total attack (100*1*0.01 + 1)*1 = 2, so a hit starts from 2 + 6 = 8. A normal hit is 8 × [0.9,
// 1] -> 7 or 8; a critical one (crit damage (100*30*0.01 + 30) = 60 %) is 8 + 8*0.6*[0.9, 1] -> 12 or 13.
TEST_F(PlayerTest, AHeadlessFightFindsTargetsFiresOnTheHitEventRollsCriticalsAndLevelsUp) {
    FillTables();
    Data::pbData.newUserInfo.upgradeCriticalPercent = 50;
    Player& party = ReadyParty();
    ASSERT_DOUBLE_EQ(party.playerAttackDamage, 2.0);
    ASSERT_FLOAT_EQ(party.playerCriticalPercent, 50.0f);
    MissilePool(4);
    PayKills(5, 15);
    Dummy({3.0f, 0.0f, 0.0f}, 1e9);  // beyond 2.5 of the main puppy at -1.35: never a target
    Dummy({0.5f, 0.0f, 0.0f}, 60);   // 1.85 away

    std::vector<Vector3> flight;
    float firstHitAt = -1;
    for (int frame = 0; frame < 60 * 10 && Player::Instance()->gameObject().activeSelf(); ++frame) {
        Step();
        if (missiles[0]->gameObject().activeSelf() && hits.empty())
            flight.push_back(missiles[0]->gameObject().position());
        if (firstHitAt < 0 && !hits.empty()) firstHitAt = static_cast<float>(frame) / 60.0f;
        if (Data::pbData.newUserInfo.userLevel > 1) break;
    }
    ASSERT_FALSE(hits.empty()) << "the puppy found the near target by overlap and its missile struck";
    EXPECT_TRUE(party.mainCharacter->AttackMode());
    // The shot leaves on "effect", 0.3 s into the attack clip played at speed 2, then flies 1.85 at 5 a second.
    EXPECT_NEAR(firstHitAt, 0.15f + 1.6f / 5.0f, 0.1f);
    ASSERT_GE(flight.size(), 5u);
    const auto peak = std::max_element(flight.begin(), flight.end(), [](Vector3 a, Vector3 b) { return a.y < b.y; });
    EXPECT_GT(peak->y, 0.2f + 0.1f) << "the missile arcs above the straight line";

    bool sawCritical = false;
    bool sawNormal = false;
    for (const Hit& hit : hits) {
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
    EXPECT_DOUBLE_EQ(Data::pbData.newUserInfo.exp, 5.0);
    EXPECT_LE(taken, 60) << "missiles come from the pool";
    EXPECT_EQ(missiles.size(), 4u);
}

TEST_F(PlayerTest, TheSameSeedGivesTheSameFight) {
    auto fight = [this] {
        Engine::Reset();
        PartyHooks::Reset();
        Random::InitState(99);
        Data::pbData = PublicData{};
        store = std::make_unique<DBManager>();
        FillTables();
        Data::pbData.newUserInfo.upgradeCriticalPercent = 30;
        missiles.clear();
        hits.clear();
        ReadyParty();
        MissilePool(4);
        PayKills(1, 1);
        Dummy({0.5f, 0.0f, 0.0f}, 1e9);
        Step(60 * 5);
        std::vector<double> damages;
        for (const Hit& hit : hits) damages.push_back(hit.damage * (hit.isCritical ? -1 : 1));
        return damages;
    };
    const std::vector<double> first = fight();
    ASSERT_GE(first.size(), 8u);
    EXPECT_EQ(fight(), first);
}

TEST_F(PlayerTest, ExperienceLevelsUpAsManyTimesAsItPaysAndStopsAtTheCap) {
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
        PartyHooks::showLevelupFX = [&effects] { ++effects; };
        PartyHooks::showLevelUp = [&notices] { ++notices; };
        party.UserGetExp(c.gain);
        EXPECT_EQ(u.userLevel, c.levelAfter) << "from level " << c.level;
        EXPECT_DOUBLE_EQ(u.exp, c.expAfter) << "from level " << c.level;
        EXPECT_EQ(u.userStatPoint, c.levelUps);
        EXPECT_EQ(effects, c.levelUps);
        EXPECT_EQ(notices, c.levelUps);
    }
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
    std::vector<std::string> texts;
    PartyHooks::damageText = [&texts](Vector3, const std::string& text, bool, bool isPlayer) {
        EXPECT_TRUE(isPlayer);
        texts.push_back(text);
    };
    double shield = 0;
    PartyHooks::shieldLeftValue = [&shield](PlayerFrame&) { return shield; };
    PartyHooks::blockDamage = [&shield](PlayerFrame&, double damage) { shield -= damage; };
    const double full = party.playerHp;  // 100*0.01*50 + 50 = 100
    ASSERT_DOUBLE_EQ(full, 100.0);
    ASSERT_DOUBLE_EQ(party.currentPlayerHp, full) << "a mode start fills the pool";

    shield = 5;
    party.mainCharacter->TakeDamage(30, nullptr, false);
    EXPECT_DOUBLE_EQ(party.currentPlayerHp, full) << "the shield takes the whole hit";
    EXPECT_DOUBLE_EQ(shield, -25);
    party.mainCharacter->TakeDamage(1234.4, nullptr, true);
    EXPECT_DOUBLE_EQ(party.currentPlayerHp, full - 1234.4);
    EXPECT_EQ(texts, (std::vector<std::string>{"Blocked", "1,234"}));
    EXPECT_FALSE(party.mainCharacter->IsAlive());

    party.CharacterInit();
    party.mainCharacter->TakeDamage(100, nullptr, false);
    EXPECT_FALSE(party.mainCharacter->IsAlive()) << "life of exactly 0 kills the party";
    bool died = false;
    PartyHooks::playerDead = [&died] { died = true; };
    Step(90);
    EXPECT_EQ(party.mainCharacter->GetAnimationName(), "death");
    EXPECT_FALSE(party.subCharacterArray[0]->IsAlive()) << "the subs die with the main puppy";
    EXPECT_TRUE(died) << "the death animation's end reports the party's death";
}

TEST_F(PlayerTest, ThePartyWalksToItsHomeThenCreepsAndDriftsBackWhileFighting) {
    FillTables();
    Player& party = ReadyParty();
    float scrolled = 0;
    PartyHooks::moveObjects = [&scrolled](float speed) { scrolled = speed; };
    struct Case {
        float x;
        bool target;
        float speed;
    };
    for (const Case c : {Case{-2.0f, false, 3.0f}, Case{-1.35f, false, 0.5f}, Case{-0.85f, false, 0.0f},
                         Case{-1.0f, true, -0.6f}, Case{-1.35f, true, 0.0f}}) {
        party.gameObject().SetPosition({c.x, 0, 0});
        party.mainCharacter->SetAttackMode(c.target);
        party.Update();
        EXPECT_FLOAT_EQ(scrolled, -c.speed) << "x " << c.x;
        EXPECT_NEAR(party.gameObject().position().x, c.x + c.speed * static_cast<float>(Frame), 1e-5) << "x " << c.x;
    }
    EXPECT_EQ(UIManager::tutoIndex, 63) << "creeping on a first stage starts the walking tutorial";
}
