#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "shop/ADTYPE.h"

class RewardedAd;

// Rewarded advertisements: a feature stores its grant in rewardAction and asks for a placement with ShowAd. The
// manager keeps up to three loaded advertisements, checks removals and per-placement cooldowns (kept in the save on
// the server clock), and runs the grant once, on the main thread, in the frame after the service reported the
// reward. One object, kept across scene loads.
class ADManager final : public Behaviour {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // The queue is topped up to this many loaded advertisements.
    static constexpr std::size_t QueueTarget = 3;

    static inline std::function<void()> rewardAction;
    // Set by the start routine once the remote settings and the event schedule are in.
    static inline bool canLoad = false;

    std::deque<std::shared_ptr<RewardedAd>> rewardedAdQueue;
    std::string adUnitId;
    std::string testIDandroid;

    static ADManager* Instance();

    // Advertisements removed for good, for a month or on trial.
    static bool IsRemoveAd();
    // The placement cools down: its end lies at or after the server time. Never while advertisements are removed.
    static bool IsAdTerm(ADTYPE adtype);
    // Whole seconds left of the placement's cooldown; 0 once it has ended.
    static int64_t GetAdTerm(ADTYPE adtype);
    // The cooldown ends termSeconds after the server time.
    static void SetAdTerm(ADTYPE adtype, int termSeconds);

    // Asks the live manager for the placement; the grant stored in rewardAction runs in a later frame, or never.
    // Without a manager the request ends at once, without a grant.
    static void ShowAd(ADTYPE adtype);
    static void ShowAd(int adtype) { ShowAd(static_cast<ADTYPE>(adtype)); }
    void LoadRewardedAd();
    // True unless the remote setting "connect_server" is "work": the service's sample unit, not the flavor's.
    static bool istestserver();

    // Grants handed over so far, and the placement of the last one (the headless run reports them).
    static inline int grants = 0;
    static inline ADTYPE lastGranted = ADTYPE::NONE;
    // Advertisements shown by the service (not counting removals).
    static inline int shown = 0;

    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the service's threads may touch: the serial of the advertisement on screen and the two outcomes.
    struct Reports {
        std::atomic<int64_t> showingSerial{0};
        std::atomic<bool> isShowCompletedAd{false};
        std::atomic<bool> endedWithoutReward{false};
    };

    // The stored end of a placement's cooldown, added with 0 on first touch.
    static int64_t& TermEnd(ADTYPE adtype);
    void Request(ADTYPE adtype);
    void Show(std::shared_ptr<RewardedAd> ad);
    void OnLoaded(std::shared_ptr<RewardedAd> ad, const std::string& error);
    void HandOver();
    static void Notice(const std::string& text);
    Routine LoadWhenAllowed();

    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    ADTYPE requested = ADTYPE::NONE;
};
