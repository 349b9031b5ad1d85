/*
 * Checks the seven upgrade rows from the displayed values to the purchase, by a single tap or a
 * held button, and the saves that follow. A test prices the cost lists and fills the save, calls
 * Build, then presses buttons through UiInput and reads back the rows, the save and the party.
 * Purchases change the level and gold at once, but the party's stats and the local save are
 * brought up to date only when the press ends. Changes made to the save after Build need a refresh
 * of the panel before the rows show them.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UiInput.h"
#include "tests/growth/UpgradeFixture.h"
#include "ui/AlarmRed.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class Upgrade_panelTest : public UpgradeFixture {
protected:
    // The live save record itself, not a copy, so writing through it changes what the rows read.
    static NewUserInfo& User() { return Data::pbData.newUserInfo; }

    // Every main cost list priced cost a level up to its maximum; the plus lists as long as the sheet's.
    void PriceAll(int64_t cost, std::size_t plusLevels = 100) {
        // The lists are indexed by the current level, from 0 to the maximum, hence one entry more
        // than the maximum. They are sized from the store's limits, so a test that changes a limit
        // does so before this call.
        UpgradeCostData::atkList.assign(static_cast<std::size_t>(store->upgradeAttackDamageMax) + 1, cost);
        UpgradeCostData::hpList.assign(static_cast<std::size_t>(store->lifeMax) + 1, cost);
        UpgradeCostData::atkSpeedList.assign(static_cast<std::size_t>(store->attackSpeedMax) + 1, cost);
        UpgradeCostData::criticalDamageList.assign(static_cast<std::size_t>(store->attackCriticalDamage_max) + 1, cost);
        UpgradeCostData::criticalPercentList.assign(static_cast<std::size_t>(store->attackCriticalPercentMax) + 1,
                                                    cost);
        UpgradeCostData::atkPlusList.assign(plusLevels, cost);
        UpgradeCostData::hpPlusList.assign(plusLevels, cost);
    }

    // The saves written since the first one (each later save raises the record's version).
    int SavesSince(int32_t version) const { return Data::pbData.version - version; }
    // Forces a save and returns its version, the baseline from which SavesSince counts. Taken
    // after Build so that saves made while building don't count.
    int32_t SeedSave() {
        Data::SaveLocal();
        return Data::pbData.version;
    }
};
}  // namespace

TEST_F(Upgrade_panelTest, RowsShowEachUpgradesValueNowAndAfterThePurchase) {
    PriceAll(1);
    User().gold = 10;
    struct Case {
        int index;
        int level;
        const char* name;
        const char* now;
        const char* after;
    };
    // The value is a base plus level times interval. Attack speed at level 158 is 100% + 158 x
    // 0.1% = 115.8%, and Hp at level 3 is 1 + 3 x 5 = 16. The last column is one level further, as
    // the step is 1.
    const Case cases[] = {
        {0, 0, "Attack Damage", "1", "2"},
        {1, 158, "Attack Speed", "115.8%", "115.9%"},
        {2, 149, "Critical Damage", "44.9%", "45%"},
        {3, 10, "Critical Percent", "0.5%", "0.55%"},
        {4, 3, "Hp", "16", "21"},
        {5, 2, "Attack Damage +", "10%", "15%"},
        {6, 1, "Life +", "25%", "50%"},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case in a save of its own level only.
        User() = NewUserInfo{};
        User().gold = 10;
        // The order must match the row order, since the same index picks the level here and the
        // row below.
        int32_t* levels[] = {&User().upgradeAttackDamage,   &User().upgradeAttackSpeed,
                             &User().upgradeCriticalDamage, &User().upgradeCriticalPercent,
                             &User().upgradeLife,           &User().upgradeAttackDamagePlus,
                             &User().upgradeLifePlus};
        *levels[c.index] = c.level;
        // The save was replaced after Build, so the rows have to be filled again.
        panel->Initialize_upgrade_panel();
        Upgrade_object& row = Row(c.index);
        EXPECT_EQ(Text(row.upgradeNameText), c.name);
        EXPECT_EQ(Text(row.upgradeLevelText), "Lv." + std::to_string(c.level));
        EXPECT_EQ(Text(row.upgradeBeforeValueText), c.now);
        EXPECT_EQ(Text(row.upgradeAfterValueText), c.after);
        EXPECT_EQ(Text(row.upgradeCostText), "1");
        EXPECT_TRUE(row.upgradeButton->interactable);
    }
}

TEST_F(Upgrade_panelTest, RoundedValuesGoToTheEvenNeighbourOfAHalf) {
    // Set before Build, because the party takes its copy of the interval there.
    store->upgradeCostInfo.adPlusInterval = 0.5f;
    PriceAll(1);
    Build();
    // With 0.5 a level, levels 1, 3, 5 and 7 give 0.5, 1.5, 2.5 and 3.5, which round to 0, 2, 2
    // and 4. Rounding halves up would give 1 and 3 for the first and third. Level 8 is exactly 4
    // and needs no rounding.
    const std::pair<int, float> cases[] = {{1, 0.0f}, {3, 2.0f}, {5, 2.0f}, {7, 4.0f}, {8, 4.0f}};
    for (const auto& [level, value] : cases) EXPECT_EQ(Row(5).ValueAt(level), value) << level;
}

TEST_F(Upgrade_panelTest, ABigStepNearTheCapChargesOnlyTheLevelsItGives) {
    store->upgradeAttackDamageMax = 10;
    PriceAll(1);
    // Level n now costs 100 + n, so the sum charged shows exactly which levels were counted.
    std::iota(UpgradeCostData::atkList.begin(), UpgradeCostData::atkList.end(), int64_t{100});
    User().upgradeAttackDamage = 7;
    User().gold = 1000;
    Build();
    ASSERT_TRUE(UiInput::TapButton("uu_buttons/uu_button4"));
    Upgrade_object& attack = Row(0);
    // Levels 7, 8 and 9 up to the cap of 10.
    EXPECT_EQ(attack.upgrade_cost, 107 + 108 + 109);
    // Here the field holds how many levels the step would buy, cut from the chosen step to the 3
    // left below the cap.
    EXPECT_EQ(attack.currentUpgradeLevel, 3);
    // Level 10 plus the base of 1.
    EXPECT_EQ(Text(attack.upgradeAfterValueText), "11");

    // The purchase greys its own button before the tap's click arrives, so the click is refused.
    UiInput::TapButton(RowPath(0));
    EXPECT_EQ(User().upgradeAttackDamage, 10);
    // The gold taken is the 324 shown before the tap, not the price of the full step.
    EXPECT_EQ(User().gold, 1000 - 324);
    EXPECT_EQ(Text(attack.upgradeLevelText), "Lv.10");
    EXPECT_EQ(Text(attack.upgradeAfterValueText), "MAX");
    EXPECT_EQ(Text(attack.upgradeCostText), "MAX");
    EXPECT_FALSE(attack.upgradeButton->interactable);
}

TEST_F(Upgrade_panelTest, ALevelWithoutACostIsNotForSaleAndRaisesTheGoldDungeonDot) {
    // Three prices cover levels 0 to 2, so a row at level 3 has no cost to look up.
    PriceAll(5, 3);
    User().upgradeAttackDamagePlus = 3;
    // Far more than any price here, so the refusal can't come from a lack of gold.
    User().gold = 1000000;
    Build();
    // Cleared after Build, which may already have raised it, so that the call below is seen to do
    // so.
    AlarmRed::dungeonBools[0] = false;
    Upgrade_object& plus = Row(5);
    plus.CheckUpgradeCost();
    EXPECT_FALSE(plus.upgradeButton->interactable);
    EXPECT_EQ(Text(plus.upgradeCostText), "MAX");
    EXPECT_TRUE(AlarmRed::dungeonBools[0]);
    // TapButton reports false when the button doesn't take the press, so nothing is bought or
    // charged.
    EXPECT_FALSE(UiInput::TapButton(RowPath(5)));
    EXPECT_EQ(User().upgradeAttackDamagePlus, 3);
    EXPECT_EQ(User().gold, 1000000);
}

TEST_F(Upgrade_panelTest, ATapBuysOnceAndRecomputesAndSavesOnce) {
    PriceAll(5);
    User().gold = 100;
    Build();
    // One save must cover the whole tap, press and release together.
    const int32_t version = SeedSave();
    ASSERT_TRUE(UiInput::TapButton(RowPath(0)));
    EXPECT_EQ(User().upgradeAttackDamage, 1);
    EXPECT_EQ(User().gold, 95);
    EXPECT_FLOAT_EQ(party->upgradeAttackDamage, 1.0f);
    EXPECT_EQ(SavesSince(version), 1);
    // Longer than the 0.3 s after which a held button repeats, so a press that wasn't ended by the
    // release would buy again.
    StepSeconds(2.0);
    EXPECT_EQ(User().upgradeAttackDamage, 1);
    EXPECT_EQ(SavesSince(version), 1);

    // A row it cannot pay for takes neither the press nor the release.
    User().gold = 4;
    // The gold was changed behind the panel's back; this makes the rows compare it with the price
    // of 5 again and grey their buttons.
    panel->InitializeUpgradeCost();
    EXPECT_FALSE(UiInput::TapButton(RowPath(4)));
    EXPECT_EQ(User().upgradeLife, 0);
    EXPECT_EQ(User().gold, 4);
    EXPECT_EQ(SavesSince(version), 1);
}

TEST_F(Upgrade_panelTest, AHoldRepeatsFasterAndFasterAndSettlesAtRelease) {
    PriceAll(1);
    User().gold = 100000;
    Build();
    const int32_t version = SeedSave();
    ASSERT_TRUE(UiInput::HoldButton(RowPath(0)));
    const double pressed = Time::time();
    // The press itself buys the first level, at time 0. That is why the level is read only after
    // it.
    std::vector<double> purchases = {0.0};
    int level = User().upgradeAttackDamage;
    while (Time::time() - pressed < 6.0) {
        Step();
        if (User().upgradeAttackDamage != level) {
            level = User().upgradeAttackDamage;
            purchases.push_back(Time::time() - pressed);
        }
    }
    // The second purchase 0.3 s after the press, the third 0.099 s later, the fourth on the next frame.
    ASSERT_GE(purchases.size(), 100u);
    EXPECT_NEAR(purchases[1], 0.3, Frame);
    EXPECT_NEAR(purchases[2] - purchases[1], 0.099, Frame);
    EXPECT_NEAR(purchases[3] - purchases[2], Frame, 1e-6);
    // Then waits of 0.07425 s and shorter, so the gaps only shrink until one purchase comes every frame.
    for (std::size_t i = 5; i < purchases.size(); ++i)
        EXPECT_LE(purchases[i] - purchases[i - 1], purchases[i - 1] - purchases[i - 2] + 1e-6) << i;
    EXPECT_NEAR(purchases.back() - purchases[purchases.size() - 2], Frame, 1e-6);
    // Nothing recomputed or saved while the press lasts.
    EXPECT_FLOAT_EQ(party->upgradeAttackDamage, 0.0f);
    EXPECT_EQ(SavesSince(version), 0);

    EXPECT_TRUE(UiInput::Release());
    // The loop notes at most one purchase a frame, so this equality also shows that no frame
    // bought two levels.
    EXPECT_EQ(User().upgradeAttackDamage, static_cast<int>(purchases.size()));
    EXPECT_EQ(User().gold, 100000 - static_cast<int64_t>(purchases.size()));
    EXPECT_FLOAT_EQ(party->upgradeAttackDamage, static_cast<float>(purchases.size()));
    EXPECT_EQ(SavesSince(version), 1);
}

TEST_F(Upgrade_panelTest, AHoldEndsWhenTheGoldRunsOut) {
    PriceAll(10);
    // 35 gold at 10 a level buys three levels and leaves 5, which can't pay for a fourth.
    User().gold = 35;
    Build();
    const int32_t version = SeedSave();
    ASSERT_TRUE(UiInput::HoldButton(RowPath(1)));
    StepSeconds(2.0);
    EXPECT_EQ(User().upgradeAttackSpeed, 3);
    EXPECT_EQ(User().gold, 5);
    // The hold ended by itself with the button still down, and the recompute and the single save
    // came with it.
    EXPECT_FALSE(Row(1).isClickUpgrade);
    EXPECT_FLOAT_EQ(party->upgradeAttackSpeed, 0.003f);
    EXPECT_EQ(SavesSince(version), 1);
    // Letting go afterwards must not settle a second time.
    UiInput::Release();
    EXPECT_EQ(SavesSince(version), 1);
}

TEST_F(Upgrade_panelTest, TheStepIsSavedAtOnceAndRestoredWhenThePanelStarts) {
    PriceAll(2);
    User().gold = 1000;
    // The save keeps the index of the step button, not the step: index 2 stands for 10 levels and
    // index 1 for 5.
    User().currentUuIndex = 2;
    Build();
    EXPECT_EQ(Upgrade_object::upgradeUnit, 10);
    // Ten levels at 2 gold each.
    EXPECT_EQ(Row(0).upgrade_cost, 20);
    EXPECT_EQ(panel->uu_buttons[2]->GetComponent<Image>()->sprite, panel->uu_onoff[1]);
    const int32_t version = SeedSave();

    ASSERT_TRUE(UiInput::TapButton("uu_buttons/uu_button1"));
    EXPECT_EQ(Upgrade_object::upgradeUnit, 5);
    EXPECT_EQ(User().currentUuIndex, 1);
    EXPECT_EQ(SavesSince(version), 1);
    // A different row from the one checked before, now priced for five levels without a refresh
    // from the test.
    EXPECT_EQ(Row(4).upgrade_cost, 10);
    EXPECT_EQ(panel->uu_buttons[1]->GetComponent<Image>()->sprite, panel->uu_onoff[1]);
    // The button chosen earlier goes back to the unselected sprite, so only one looks selected.
    EXPECT_EQ(panel->uu_buttons[2]->GetComponent<Image>()->sprite, panel->uu_onoff[0]);

    ASSERT_TRUE(UiInput::TapButton(RowPath(4)));
    // One tap buys the whole step of five levels for 10 gold.
    EXPECT_EQ(User().upgradeLife, 5);
    EXPECT_EQ(User().gold, 990);
}
