/*
 * Plays a rewarded-advertisement service by script: settings decide how a load and a show turn
 * out. A load is settled at once but answered through the main-thread queue, while a show copies
 * its handlers and runs them on a thread of its own, which is kept in a list until it is joined.
 * The counters and the configuration sit in one unlocked state for the main thread; the in-flight
 * count is atomic because show threads lower it.
 */
#include "engine/platform/AdService.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/io/Settings.h"

namespace {
struct State {
    AdService::RequestConfiguration configuration;
    bool initialized = false;
    int loads = 0;
    int shows = 0;
    int64_t serial = 0;
};

// Raised by the caller and lowered as a show thread's last step, so a show still inside one of its
// handlers counts as in flight.
std::atomic<int> inFlight{0};

State& Current() {
    static State state;
    return state;
}

// The threads of shows in progress; joined by WaitForShows and when the program ends.
class ShowThreads {
public:
    // Destroying a std::thread that is still joinable ends the program, so the threads are joined
    // before the vector goes.
    ~ShowThreads() { JoinAll(); }
    void Add(std::thread thread) {
        std::lock_guard lock(mutex);
        threads.push_back(std::move(thread));
    }
    // Swaps the list out under the lock and joins outside it, so Add is not blocked while a long
    // show is waited for. A show added after the swap is left for the next call. A handler on a
    // show's thread must not call this, as a thread cannot join itself.
    void JoinAll() {
        std::vector<std::thread> running;
        {
            std::lock_guard lock(mutex);
            running.swap(threads);
        }
        for (std::thread& thread : running)
            if (thread.joinable()) thread.join();
    }

private:
    std::mutex mutex;
    std::vector<std::thread> threads;
};

ShowThreads& Shows() {
    static ShowThreads shows;
    return shows;
}

std::string Outcome() {
    return Settings::GetString("platform.ads.outcome", "reward");
}

void Fire(const std::function<void()>& handler) {
    if (handler) handler();
}
}  // namespace

void AdService::SetRequestConfiguration(const RequestConfiguration& configuration) {
    Current().configuration = configuration;
}

const AdService::RequestConfiguration& AdService::CurrentRequestConfiguration() {
    return Current().configuration;
}

void AdService::Initialize(const std::function<void()>& done) {
    Current().initialized = true;
    if (done) done();
}

bool AdService::IsInitialized() {
    return Current().initialized;
}

bool AdService::IsReachable() {
    return Settings::GetString("platform.ads.reachable", "true") != "false";
}

void AdService::Load(const std::string& unitId, LoadCallback done) {
    State& state = Current();
    ++state.loads;
    const bool fails = Settings::GetString("platform.ads.load", "succeed") == "fail";
    std::shared_ptr<RewardedAd> ad;
    std::string error;
    if (unitId.empty()) {
        error = "no advertisement unit";
    } else if (fails) {
        error = "no fill";
    } else {
        // The serial rises only for loads that succeed: after success, failure, success the two
        // advertisements hold 1 and 2.
        ad = std::make_shared<RewardedAd>(unitId, ++state.serial);
    }
    // Either ad is set and error empty, or ad is null and error holds the reason. Both are fixed
    // here, so a setting changed before the queue runs does not alter the answer.
    MainThreadQueue::Instance().Post([done = std::move(done), ad = std::move(ad), error = std::move(error)] {
        if (done) done(ad, error);
    });
}

int AdService::LoadCount() {
    return Current().loads;
}

int AdService::ShowsInFlight() {
    return inFlight.load();
}

int AdService::ShowCount() {
    return Current().shows;
}

void AdService::WaitForShows() {
    Shows().JoinAll();
}

void AdService::ResetForTests() {
    // Joined first, so no handler of a running show can meet the state while it is replaced.
    Shows().JoinAll();
    Current() = State();
}

std::string RewardedAd::GetResponseInfo() const {
    return "{\"adUnitId\": \"" + unitId + "\", \"serial\": " + std::to_string(serial) + "}";
}

bool RewardedAd::CanShowAd() const {
    return !destroyed.load() && !shown.load() && Outcome() != "unavailable";
}

void RewardedAd::Show(std::function<void(const AdService::Reward& reward)> onReward) {
    // Testing and marking in one atomic step lets a single call start the show; a repeated call
    // returns without running any handler.
    if (shown.exchange(true)) return;
    ++Current().shows;
    const std::string outcome = Outcome();
    // The fraction is cut off, so 2.9 gives 2 rewards; 0 or less gives none, though the
    // advertisement still opens and closes.
    const int deliveries = static_cast<int>(Settings::GetDouble("platform.ads.deliveries", 1));
    // The handlers are copied here, on the caller's thread, so the show never reads them while they change.
    auto run = [outcome, deliveries, onReward = std::move(onReward), failed = OnAdFullScreenContentFailed,
                opened = OnAdFullScreenContentOpened, impression = OnAdImpressionRecorded, paid = OnAdPaid,
                closed = OnAdFullScreenContentClosed] {
        if (outcome == "failshow") {
            if (failed) failed("the advertisement could not be shown");
            --inFlight;
            return;
        }
        // Rewards arrive between paid and closed, so a closed handler can already tell whether one
        // came.
        Fire(opened);
        Fire(impression);
        if (paid) paid(0, "USD");
        if (outcome == "reward") {
            for (int i = 0; i < deliveries; ++i)
                if (onReward) onReward(AdService::Reward{"Reward", 1});
        }
        Fire(closed);
        --inFlight;
    };
    // Counted before the thread starts; otherwise a quick show could lower the count to -1 first.
    ++inFlight;
    Shows().Add(std::thread(std::move(run)));
}

void RewardedAd::Destroy() {
    destroyed.store(true);
}
