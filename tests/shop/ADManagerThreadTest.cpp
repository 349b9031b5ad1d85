#include <gtest/gtest.h>

#include <thread>

#include "tests/shop/AdFixture.h"

namespace {
class ADManagerThreadTest : public AdFixture {};

// The service reports each reward twice from its own thread; only the first report of the advertisement on screen
// pays, and the grant runs on the main thread.
TEST_F(ADManagerThreadTest, AReportFromTheServiceThreadGrantsOnce) {
    Settings::Set("platform.ads.deliveries", "2");
    ReadyAds ads;
    const std::thread::id mainThread = std::this_thread::get_id();
    int granted = 0;
    bool onMain = true;
    constexpr int Shows = 20;
    for (int i = 0; i < Shows; ++i) {
        ADManager::rewardAction = [&] {
            ++granted;
            onMain = onMain && std::this_thread::get_id() == mainThread;
        };
        ADManager::ShowAd(ADTYPE::DroneX3);
        ads.Deliver();
        Step();
        EXPECT_EQ(granted, i + 1);
    }
    EXPECT_TRUE(onMain);
    EXPECT_EQ(ADManager::grants, Shows);
    EXPECT_EQ(quests->dailyUpdates, Shows);
}
}  // namespace
