#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class RewardedAd;

// Stand-in for the phone's rewarded-advertisement service. A load answers on the main thread in a later frame
// (through the main-thread queue); a shown advertisement runs on a thread of its own, which reports its events
// and the reward there, as the phone's service does. Settings script it (tests may Settings::Set them):
// "platform.ads.load" succeed (the default) or fail; "platform.ads.outcome" reward (the default: the player
// watches to the end), close (closed before the reward), unavailable (cannot be shown), failshow (fails to show);
// "platform.ads.deliveries" reward reports per show (default 1); "platform.ads.reachable" (default true).
class AdService {
public:
    struct RequestConfiguration {
        // Unset: the request does not say whether the user is a child.
        std::optional<bool> tagForChildDirectedTreatment;
    };
    struct Reward {
        std::string type;
        double amount = 0;
    };
    // The service's published sample unit for rewarded advertisements: it always has test advertisements.
    static constexpr const char* SampleRewardedUnitId = "sample/rewarded";
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static const RequestConfiguration& CurrentRequestConfiguration();
    // done runs at once; the game ignores it.
    static void Initialize(const std::function<void()>& done);
    static bool IsInitialized();
    // Whether the device has a network connection.
    static bool IsReachable();

    // Loads one advertisement for the unit; done gets it, or null and the error text.
    static void Load(const std::string& unitId, LoadCallback done);

    // For tests: loads asked for, shows started; WaitForShows joins every show's thread, so its reports are in.
    static int LoadCount();
    static int ShowCount();
    // Shows whose thread has not reported everything yet: an advertisement on screen.
    static int ShowsInFlight();
    static void WaitForShows();
    static void ResetForTests();
};

// One loaded rewarded advertisement. Set the event handlers before Show; they run on the show's thread.
class RewardedAd {
public:
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void(const std::string& message)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(int64_t valueMicros, const std::string& currencyCode)> OnAdPaid;

    RewardedAd(std::string unitId, int64_t serial) : unitId(std::move(unitId)), serial(serial) {}

    const std::string& UnitId() const { return unitId; }
    int64_t Serial() const { return serial; }
    std::string GetResponseInfo() const;
    // False once destroyed or shown, or when the outcome setting makes it unavailable.
    bool CanShowAd() const;
    // Shows the advertisement; onReward runs on the show's thread once per reward report.
    void Show(std::function<void(const AdService::Reward& reward)> onReward);
    // Thread-safe. Reports already under way still arrive, as they may on the phone.
    void Destroy();
    bool IsDestroyed() const { return destroyed.load(); }

private:
    std::string unitId;
    int64_t serial = 0;
    std::atomic<bool> destroyed{false};
    std::atomic<bool> shown{false};
};
