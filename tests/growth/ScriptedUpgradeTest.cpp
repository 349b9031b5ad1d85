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
    void Price(int64_t attack, int64_t speed, int64_t criticalDamage, int64_t criticalPercent, int64_t life) {
        UpgradeCostData::atkList.assign(100, attack);
        UpgradeCostData::atkSpeedList.assign(100, speed);
        UpgradeCostData::criticalDamageList.assign(100, criticalDamage);
        UpgradeCostData::criticalPercentList.assign(100, criticalPercent);
        UpgradeCostData::hpList.assign(100, life);
        UpgradeCostData::atkPlusList.assign(100, 1000);
        UpgradeCostData::hpPlusList.assign(100, 1000);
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

TEST_F(ScriptedUpgradeTest, TapsTheCheapestRowItCanAffordAtStepOneThroughWhatLiesInFront) {
    Price(5, 3, 4, 3, 3);
    User().gold = 9;
    User().currentUuIndex = 3;
    Build();
    GameObject::Create("ScriptedPlayer").AddComponent<ScriptedPlayer>();

    // Step 1 first, then attack speed: the cheapest, and the first of the rows tied at 3.
    std::string printed = Look();
    EXPECT_EQ(Upgrade_object::upgradeUnit, 1);
    EXPECT_EQ(User().currentUuIndex, 0);
    EXPECT_EQ(User().upgradeAttackSpeed, 1);
    EXPECT_NE(printed.find("tapped "), std::string::npos) << printed;
    EXPECT_NE(printed.find("upgradeObject1/upgradeButton (Attack Speed Lv.1, 3 gold)"), std::string::npos) << printed;

    UpgradeCostData::atkSpeedList.assign(100, 4);
    panel->InitializeUpgradeCost();
    printed = Look();
    EXPECT_EQ(User().upgradeCriticalPercent, 1);
    EXPECT_EQ(User().gold, 3);

    // Only life is left at 3; a cover over the rows shields it.
    UpgradeCostData::criticalPercentList.assign(100, 4);
    panel->InitializeUpgradeCost();
    GameObject& cover = GameObject::Create("cover");
    cover.AddComponent<Canvas>().sortingOrder = 500;
    UiLayout::Stretch(cover.AddComponent<Image>().rectTransform());
    printed = Look();
    EXPECT_EQ(User().upgradeLife, 0);
    EXPECT_NE(printed.find("upgradeObject4/upgradeButton blocked by cover"), std::string::npos) << printed;
    EXPECT_EQ(Look(), "");

    cover.SetActive(false);
    printed = Look();
    EXPECT_EQ(User().upgradeLife, 1);
    EXPECT_EQ(User().gold, 0);
    EXPECT_EQ(Look(), "");
}
