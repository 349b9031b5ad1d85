/*
 * Checks the advertisement buff panel and the trial that removes advertisements, both of which
 * work on timers in the game manager with a copy in the save. The panel gives its buffs free in
 * its first opening and afterwards starts a timer only when an advertisement pays. The trial popup
 * is driven by the manager's CheckExperienceTime, and accepting it makes later requests pay
 * without a show. Opening and closing take frames, so the tests step before reading a hidden
 * state.
 */
#include <gtest/gtest.h>

#include <string>

#include "shop/AdBuffPanel.h"
#include "shop/ExperienceAdRemovePop.h"
#include "tests/shop/AdFixture.h"

namespace {
class AdBuffPanelTest : public AdFixture {
protected:
    // Opens through the root, as the game does, and returns the shared panel instance, which must
    // already be in its shown state.
    AdBuffPanel& Open() {
        root->OnAdBuffPanel();
        AdBuffPanel* panel = AdBuffPanel::inst();
        EXPECT_NE(panel, nullptr);
        EXPECT_EQ(panel->state, PopupState::Show);
        return *panel;
    }
    // The closing runs over several frames, so the state is read only after ten of them.
    void Close(AdBuffPanel& panel) {
        panel._OnClickClose();
        Step(10);
        EXPECT_EQ(panel.state, PopupState::Hide) << "hidden once its panel is gone";
    }
    float Timer(int i) const { return manager->adBuffTimeArray[static_cast<std::size_t>(i)]; }
    bool Pressable(const AdBuffPanel& panel, int i) const {
        return panel.buttonList[static_cast<std::size_t>(i)]->interactable;
    }
};

TEST_F(AdBuffPanelTest, TheFirstOpeningGivesEveryBuffFreeAndTheNextAsksForAnAdvertisement) {
    ReadyAds ads;
    AdBuffPanel& panel = Open();
    EXPECT_EQ(panel.buttonText[0]->text, "Free now!");
    EXPECT_FALSE(panel.adImageList[0]->gameObject().activeSelf());
    // All three are pressed within the same opening: the first press must not end the free offer
    // for the other two.
    for (int i = 0; i < AdBuffPanel::BuffCount; ++i) panel.OnClickWatchButton(i);
    for (int i = 0; i < AdBuffPanel::BuffCount; ++i) {
        // A buff lasts 900 seconds, and the running timer and the saved copy have to agree.
        EXPECT_EQ(Timer(i), 900.0f) << i;
        EXPECT_EQ(user().adBuffTimeList[static_cast<std::size_t>(i)], 900.0f);
        EXPECT_FALSE(Pressable(panel, i));
    }
    EXPECT_FALSE(user().isFirstBuff);
    EXPECT_EQ(AdService::ShowCount(), 0) << "no advertisement in the first opening";
    EXPECT_EQ(missions->total, 3);
    // Three presses leave a single entry, so the tutorial step is not recorded again by the later
    // buffs.
    EXPECT_EQ(user().tutorialClearList, std::vector<int32_t>{41});
    Close(panel);

    // Both the timer and its saved copy are cleared so that the buffs have run out when the panel
    // opens again.
    manager->adBuffTimeArray = {0, 0, 0};
    user().adBuffTimeList = {0, 0, 0};
    // The earlier reference is used on after this, which relies on closing to hide the panel, not
    // destroy it.
    Open();
    EXPECT_EQ(panel.buttonText[1]->text, "Watch AD");
    EXPECT_TRUE(panel.adImageList[1]->gameObject().activeSelf());
    panel.OnClickWatchButton(1);
    EXPECT_EQ(Timer(1), 0.0f) << "not before the advertisement";
    ads.Deliver();
    EXPECT_EQ(AdService::ShowCount(), 1);
    EXPECT_EQ(Timer(1), 900.0f);
    // The save holds the tick at which the cooldown ends, so a term of 0 stores the current server
    // time.
    EXPECT_EQ(user().adTermDict.at("BuffPower"), server->servertime.Ticks()) << "a term of 0 is recorded";
}

TEST_F(AdBuffPanelTest, CoversShowWholeMinutesOrAutoAndATimeOutOffersTheBuffAgain) {
    AdBuffPanel& panel = Open();
    // Minutes are cut, not rounded: 899 / 60 is 14.98 and shows 14m, and 59 seconds still shows
    // 0m. A timer at 0 has no cover.
    manager->adBuffTimeArray = {899.0f, 59.0f, 0};
    panel.TimeCheck();
    EXPECT_EQ(panel.coverTextList[0]->text, "14m");
    EXPECT_EQ(panel.coverTextList[1]->text, "0m");
    EXPECT_FALSE(panel.coverImageList[2]->activeSelf());

    // The automatic buff covers every button whatever its timer says, including the third, whose
    // timer is 0.
    user().autoBuff = 1;
    panel.InitBuffPanel();
    panel.TimeCheck();
    for (int i = 0; i < AdBuffPanel::BuffCount; ++i) {
        EXPECT_EQ(panel.coverTextList[static_cast<std::size_t>(i)]->text, "Auto");
        EXPECT_FALSE(Pressable(panel, i));
    }
    panel.OnClickWatchButton(2);
    EXPECT_EQ(Timer(2), 0.0f) << "nothing to take while the auto buff runs";

    user().autoBuff = 0;
    manager->adBuffTimeArray = {0, 59.0f, 0};
    user().adBuffTimeList = {0, 59.0f, 0};
    // The call alone reopens the button; the saved value is taken from the timer, still 59 here,
    // and is not forced to 0.
    panel.BuffTimeOut(1);
    EXPECT_TRUE(Pressable(panel, 1));
    EXPECT_EQ(user().adBuffTimeList[1], 59.0f) << "the saved copy follows the game manager's timer";
}

TEST_F(AdBuffPanelTest, TheTrialIsOfferedFromDayTwoAndMakesEveryAdvertisementPayAtOnce) {
    struct Case {
        const char* name;
        int64_t loginDay;
        int adRemove;
        bool offered;
    };
    // The offer needs login day 2 or later and no owned removal; the last case meets the day but
    // must still stay hidden.
    const Case cases[] = {
        {"first day", 1, 0, false},
        {"second day", 2, 0, true},
        {"removal owned", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data::Reset();
        user().loginDay = c.loginDay;
        user().adRemove = c.adRemove;
        manager->CheckExperienceTime();
        Popups* trial = registry->GetPopup(ExperienceAdRemovePop::Name);
        ASSERT_NE(trial, nullptr);
        EXPECT_EQ(trial->state == PopupState::Show, c.offered);
        EXPECT_EQ(user().isExperienceRemoveAD, c.adRemove == 1) << "a removal owned needs no trial";
        // All cases share one popup, so it is hidden again, or the next case would find it shown.
        if (trial->state == PopupState::Show) trial->Hide();
    }

    ReadyAds ads;
    Data::Reset();
    user().loginDay = 2;
    manager->CheckExperienceTime();
    auto& pop = *static_cast<ExperienceAdRemovePop*>(registry->GetPopup(ExperienceAdRemovePop::Name));
    EXPECT_TRUE(pop.afterPanel->activeSelf());
    pop._OnClickGetButton();
    EXPECT_EQ(user().experienceAdRemove, 1);
    // The trial's end is stored as an absolute server tick three days ahead, not as a remaining
    // duration.
    EXPECT_EQ(user().experienceAdTime, server->servertime.AddDays(3).Ticks());
    Step(10);
    EXPECT_EQ(pop.state, PopupState::Hide);
    // The save still has login day 2, so it is the accepted trial that keeps the popup from
    // returning.
    manager->CheckExperienceTime();
    EXPECT_EQ(pop.state, PopupState::Hide) << "never offered again";

    int granted = 0;
    ADManager::rewardAction = [&] { ++granted; };
    ADManager::ShowAd(ADTYPE::DungeonGold);
    // One frame is enough, with no delivery from the service, because the trial's grant does not
    // wait for a show.
    Step();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(AdService::ShowCount(), 0);
}
}  // namespace
