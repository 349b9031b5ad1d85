/*
 * Follows an advertisement request from ShowAd to its reward: cooldown check, load queue, showing,
 * and a grant that is paid in a later frame. A grant runs the caller's action once and also counts
 * towards daily and weekly quests and missions; a refused or failed request must drop the action
 * without paying. The manager's state is largely static and outlives its object, so cases that
 * share a test reset it. Platform settings are set before an advertisement manager is created,
 * since they decide what it can load.
 */
#include <gtest/gtest.h>

#include "data/ENV.h"
#include "shop/ADManager.h"
#include "tests/shop/AdFixture.h"

namespace {
class ADManagerTest : public AdFixture {};

TEST_F(ADManagerTest, ShowAdGrantsInTheNextFrameOrShowsWhyNot) {
    const std::string NoAds = "There are no ads available right now. Please try again later";
    struct Case {
        const char* name;
        int adRemove;
        int term;  // seconds of the placement's cooldown; -1 for none
        const char* outcome;
        bool reachable;
        bool grants;
        std::string notice;
    };
    // An owned removal comes before the cooldown: the second case pays despite 180 seconds left,
    // while the same term without the removal gives the notice. A failure while showing is silent,
    // unlike having nothing loaded.
    const Case cases[] = {
        {"watched to the end", 0, -1, "reward", true, true, ""},
        {"removed, even while cooling down", 1, 180, "reward", true, true, ""},
        {"cooling down", 0, 180, "reward", true, false, "You can watch the advertisement in 180 seconds."},
        {"no advertisement loaded", 0, -1, "reward", false, false, NoAds},
        {"closed before the reward", 0, -1, "close", true, false, ""},
        {"cannot be shown", 0, -1, "unavailable", true, false, ""},
        {"fails to show", 0, -1, "failshow", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run in one fixture, so the static manager state, save, notice and counters are
        // cleared by hand; otherwise one case's grant or cooldown would leak into the next.
        ADManager::ResetForTests();
        Data::Reset();
        root->simpleNoticeText->text.clear();
        quests->dailyUpdates = quests->weeklyUpdates = 0;
        missions->total = 0;
        // Both settings must be in place before ReadyAds is constructed, because loading already
        // depends on whether the service is reachable.
        Settings::Set("platform.ads.outcome", c.outcome);
        Settings::Set("platform.ads.reachable", c.reachable ? "true" : "false");
        ReadyAds ads;
        user().adRemove = c.adRemove;
        if (c.term >= 0) ADManager::SetAdTerm(ADTYPE::GetMeat, c.term);

        int granted = 0;
        ADManager::rewardAction = [&] { ++granted; };
        ADManager::ShowAd(ADTYPE::GetMeat);
        // Holds even with the removal owned: the grant is queued instead of being run inside
        // ShowAd.
        EXPECT_EQ(granted, 0) << "never in the frame of the request";
        ads.Deliver();
        EXPECT_EQ(granted, c.grants ? 1 : 0);
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_FALSE(ADManager::rewardAction) << "a request that ends leaves no action behind";
        EXPECT_EQ(quests->dailyUpdates, c.grants ? 1 : 0);
        EXPECT_EQ(quests->weeklyUpdates, c.grants ? 1 : 0);
        EXPECT_EQ(missions->total, c.grants ? 1 : 0);
        // The index is not reset between cases, so it is checked only after a grant; otherwise it
        // is compared with itself.
        EXPECT_EQ(missions->lastIndex, c.grants ? 16 : missions->lastIndex);
        EXPECT_EQ(ADManager::lastGranted, c.grants ? ADTYPE::GetMeat : ADTYPE::NONE);
        // The manager has to be gone before the next case creates its own, because a second one
        // does not survive beside the first. The step lets the destruction take effect.
        Object::Destroy(ads.manager->gameObject());
        Step();
    }
}

TEST_F(ADManagerTest, TermsCountDownOnTheServerClockByPlacementName) {
    ReadyAds ads;
    server->servertime = Now;
    EXPECT_FALSE(ADManager::IsAdTerm(ADTYPE::GetMeat));
    // The save keys terms by the placement's name, so renaming a placement would lose its running
    // cooldown.
    EXPECT_EQ(user().adTermDict.at("GetMeat"), 0) << "added with 0 at first touch";
    ADManager::SetAdTerm(ADTYPE::GetMeat, 180);
    EXPECT_EQ(ADManager::GetAdTerm(ADTYPE::GetMeat), 180);
    server->servertime = Now.AddSeconds(1);
    EXPECT_EQ(ADManager::GetAdTerm(ADTYPE::GetMeat), 179);
    ADManager::ShowAd(ADTYPE::GetMeat);
    EXPECT_EQ(Notice(), "You can watch the advertisement in 179 seconds.");
    // One second past the end: 180 - 181 would be -1, but the remaining term stops at 0.
    server->servertime = Now.AddSeconds(181);
    EXPECT_FALSE(ADManager::IsAdTerm(ADTYPE::GetMeat));
    EXPECT_EQ(ADManager::GetAdTerm(ADTYPE::GetMeat), 0);
}

TEST_F(ADManagerTest, TheQueueFillsToThreeAfterLoadingIsAllowedAndRefillsAfterAGrant) {
    GameObject::Create("ADManager").AddComponent<ADManager>();
    Step(5);
    EXPECT_EQ(AdService::LoadCount(), 0) << "nothing loads before the start routine allows it";
    // This static gate is separate from the manager's existence; once open, the frame loop fills
    // the queue without further calls.
    ADManager::canLoad = true;
    Step(10);
    ADManager* manager = ADManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->rewardedAdQueue.size(), 3u);
    EXPECT_EQ(AdService::LoadCount(), 3) << "no further load once three are ready";
    EXPECT_EQ(manager->adUnitId, AdService::SampleRewardedUnitId) << "no \"connect_server\": the sample unit";

    ADManager::ShowAd(ADTYPE::SummonPuppy);
    // Showing takes the advertisement out of the queue at once, before its reward arrives.
    EXPECT_EQ(manager->rewardedAdQueue.size(), 2u);
    // Waits for the service to finish the show first, so that the steps after it can process the
    // reward and the refill.
    AdService::WaitForShows();
    Step(5);
    EXPECT_EQ(manager->rewardedAdQueue.size(), 3u) << "the grant loaded one more";
    EXPECT_EQ(AdService::LoadCount(), 4);
    user().adRemove = 1;
    for (int i = 0; i < 3; ++i) {
        ADManager::ShowAd(ADTYPE::SummonPuppy);
        Step();
    }
    // One grant came from the watched advertisement and three from the removal, while the load
    // count stays at the 3 + 1 from before.
    EXPECT_EQ(ADManager::grants, 4);
    EXPECT_EQ(AdService::LoadCount(), 4) << "grants without an advertisement leave the full queue alone";
    user().adRemove = 0;

    QuorSettings::SetData(R"({"connect_server": "work"})");
    // The unit id is chosen when loading, so a changed setting shows up only after another load.
    manager->LoadRewardedAd();
    EXPECT_EQ(manager->adUnitId, ENV::now().adUnitId) << "\"work\" uses the flavor's unit";

    GameObject::Create("ADManager2").AddComponent<ADManager>();
    Step();
    EXPECT_EQ(ADManager::Instance(), manager) << "a second manager goes at once";
}

TEST_F(ADManagerTest, WithoutANetworkNothingLoadsAndALoadFailureIsOnlyLogged) {
    Settings::Set("platform.ads.reachable", "false");
    ReadyAds offline;
    EXPECT_EQ(AdService::LoadCount(), 0);
    // Destroyed with a step so that the second ReadyAds starts with its own manager.
    Object::Destroy(offline.manager->gameObject());
    Step();
    Settings::Set("platform.ads.reachable", "true");
    Settings::Set("platform.ads.load", "fail");
    ReadyAds failing;
    // The count includes attempts that fail; the offline manager made none, so this one is the
    // failing manager's single try.
    EXPECT_EQ(AdService::LoadCount(), 1) << "no retry after a failure";
    EXPECT_TRUE(failing.manager->rewardedAdQueue.empty());
}
}  // namespace
