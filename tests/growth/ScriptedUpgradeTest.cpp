#include <gtest/gtest.h>

#include <string>

#include "app/ScriptedPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/growth/UpgradeFixture.h"
#include "ui/UiLayout.h"

namespace {
// The headless new player over the upgrade rows.
class ScriptedUpgradeTest : public UpgradeFixture {
protected:
    void Price(int64_t attack, int64_t speed, int64_t criticalDamage, int64_t criticalPercent, int64_t life,
               int64_t attackPlus = 1000, int64_t lifePlus = 1000) {
        UpgradeCostData::atkList.assign(100, attack);
        UpgradeCostData::atkSpeedList.assign(100, speed);
        UpgradeCostData::criticalDamageList.assign(100, criticalDamage);
        UpgradeCostData::criticalPercentList.assign(100, criticalPercent);
        UpgradeCostData::hpList.assign(100, life);
        UpgradeCostData::atkPlusList.assign(100, attackPlus);
        UpgradeCostData::hpPlusList.assign(100, lifePlus);
    }

    // One look of the scripted player, with what it printed.
    std::string Look() {
        testing::internal::CaptureStdout();
        StepSeconds(ScriptedPlayer::UpgradeLookSeconds);
        return testing::internal::GetCapturedStdout();
    }

    static NewUserInfo& User() { return Data::pbData.newUserInfo; }
};
}  // namespace

// The fixture's rows add 1 attack, 0.001 speed, 0.1 % critical damage, 0.05 % critical chance, 5 life, 5 attack
// and 25 life a level: at level 0 the plus rows raise attack and life sixfold and 26-fold.
TEST_F(ScriptedUpgradeTest, BuysTheRowThatAddsTheMostPowerPerGoldAndSavesForIt) {
    Price(50, 3, 4, 3, 80, 40, 250);
    User().gold = 100;
    User().currentUuIndex = 3;
    Build();
    GameObject::Create("ScriptedPlayer").AddComponent<ScriptedPlayer>();

    // Step 1 first, then attack plus (5 / 40 gold), not the cheaper speed or critical chance rows.
    std::string printed = Look();
    EXPECT_EQ(Upgrade_object::upgradeUnit, 1);
    EXPECT_EQ(User().currentUuIndex, 0);
    EXPECT_NE(printed.find("upgradeObject5/upgradeButton (Attack Damage + Lv.1, 40 gold)"), std::string::npos)
        << printed;
    EXPECT_EQ(User().upgradeAttackDamagePlus, 1);
    EXPECT_EQ(User().gold, 60);

    // Now life plus leads (25 / 250 gold against attack plus's 5/6 / 40): the 60 gold held are kept for it.
    for (int look = 0; look < 4; ++look) printed += Look();
    EXPECT_EQ(User().gold, 60) << printed;
    EXPECT_EQ(User().upgradeAttackSpeed + User().upgradeCriticalPercent + User().upgradeAttackDamagePlus, 1);

    User().gold = 250;
    panel->InitializeUpgradeCost();
    printed = Look();
    EXPECT_EQ(User().upgradeLifePlus, 1);
    EXPECT_EQ(User().gold, 0);
}

// A gain per gold for each row at level 0 of the fixture's values: the share of power the level adds over its cost.
TEST_F(ScriptedUpgradeTest, TheGainPerGoldIsTheShareOfPowerTheNextLevelAddsOverItsCost) {
    Price(50, 2, 4, 3, 80, 40, 250);
    Build();
    const struct {
        int row;
        double gain;
    } cases[] = {{0, 1.0 / 50}, {1, 0.001 / 2}, {2, 0.0},       {3, 0.05 * 30 / 10000 / 3},
                 {4, 5.0 / 80}, {5, 5.0 / 40},  {6, 25.0 / 250}};
    for (const auto& c : cases)
        EXPECT_NEAR(ScriptedPlayer::UpgradeGainPerGold(*panel, Row(c.row)), c.gain, c.gain * 1e-4 + 1e-12)
            << "row " << c.row;
    // A row at its cap sells nothing.
    User().upgradeAttackDamagePlus = Row(5).GetMaxLevel();
    panel->InitializeUpgradeCost();
    EXPECT_EQ(ScriptedPlayer::UpgradeGainPerGold(*panel, Row(5)), 0.0);
}

TEST_F(ScriptedUpgradeTest, ARowUnderACoverIsNotTappedUntilTheCoverGoes) {
    Price(5, 30, 40, 30, 3);
    User().gold = 3;
    Build();
    GameObject::Create("ScriptedPlayer").AddComponent<ScriptedPlayer>();
    GameObject& cover = GameObject::Create("cover");
    cover.AddComponent<Canvas>().sortingOrder = 500;
    UiLayout::Stretch(cover.AddComponent<Image>().rectTransform());
    std::string printed = Look();
    EXPECT_EQ(User().upgradeLife, 0);
    EXPECT_NE(printed.find("upgradeObject4/upgradeButton blocked by cover"), std::string::npos) << printed;
    EXPECT_EQ(Look(), "") << "said once while the same cover lies in front";

    cover.SetActive(false);
    printed = Look();
    EXPECT_EQ(User().upgradeLife, 1);
    EXPECT_EQ(User().gold, 0);
    EXPECT_EQ(Look(), "");
}
