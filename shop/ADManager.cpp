/*
 * Takes a request for a rewarded advertisement through the removal, cooldown and queue checks,
 * shows the advertisement and pays out the stored grant. The service's reward and close callbacks
 * only set atomics in the shared Reports; Update reads them each frame and either runs
 * rewardAction or drops it. A caller must therefore store rewardAction before calling ShowAd,
 * since a refused request clears it. Loading refills the queue one advertisement at a time.
 */
#include "shop/ADManager.h"

#include <utility>

#include "backend/QuorSettings.h"
#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/ENV.h"
#include "data/LanguageManager.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/World.h"
#include "engine/io/LocalSaveWriter.h"
#include "engine/platform/AdService.h"
#include "engine/text/Formatter.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "ui/UIManager.h"

namespace {
constexpr int WatchAdQuest = 2;
constexpr int WatchAdMission = 16;

// A static inside the function is built on first use, so it does not depend on the order in which
// source files initialize their globals.
ObjectRef<ADManager>& Live() {
    static ObjectRef<ADManager> live;
    return live;
}
}  // namespace

ADManager* ADManager::Instance() {
    return Live().Get();
}

bool ADManager::IsRemoveAd() {
    const NewUserInfo& user = Data::pbData.newUserInfo;
    return user.adRemove == 1 || user.monthAdRemove == 1 || user.experienceAdRemove == 1;
}

// The reference points into the saved dictionary, so assigning through it changes the save data.
// Even a mere query adds the entry.
int64_t& ADManager::TermEnd(ADTYPE adtype) {
    return Data::pbData.newUserInfo.adTermDict.try_emplace(ToString(adtype), 0).first->second;
}

bool ADManager::IsAdTerm(ADTYPE adtype) {
    if (IsRemoveAd()) return false;
    // An end of 0 was never set: no term, also before the server clock is known.
    const int64_t end = TermEnd(adtype);
    return end != 0 && end >= ServerManager::ServerTime().Ticks();
}

int64_t ADManager::GetAdTerm(ADTYPE adtype) {
    const int64_t left = TermEnd(adtype) - ServerManager::ServerTime().Ticks();
    // Fractions are cut off: 25,000,000 ticks left give 2 seconds, and 9,999,999 give 0 although
    // IsAdTerm still reports a cooldown.
    return left < 0 ? 0 : left / TicksPerSecond;
}

void ADManager::SetAdTerm(ADTYPE adtype, int termSeconds) {
    // Replaces any running cooldown instead of extending it. 300 seconds add 3,000,000,000 ticks,
    // more than 32 bits hold, so the sum is done in 64.
    TermEnd(adtype) = ServerManager::ServerTime().Ticks() + static_cast<int64_t>(termSeconds) * TicksPerSecond;
}

bool ADManager::istestserver() {
    return QuorSettings::GetString(QuorSettings::SELECTSERVER) != "work";
}

// Clears the static state only; a live manager keeps its queue and its pending reports.
void ADManager::ResetForTests() {
    rewardAction = {};
    canLoad = false;
    grants = 0;
    lastGranted = ADTYPE::NONE;
    shown = 0;
    AdService::ResetForTests();
}

void ADManager::Awake() {
    // The first manager stays. A later one removes its own object and leaves the live reference
    // alone.
    if (Instance() && Instance() != this) {
        Destroy(gameObject());
        return;
    }
    Live() = this;
    testIDandroid = AdService::SampleRewardedUnitId;
    GameObject& object = gameObject();
    // Only a root object outside the persistent scene is moved there; one with a parent is left
    // where it is.
    if (!object.parent() && &object.scene() != &World::Get().PersistentScene()) DontDestroyOnLoad(object);
}

void ADManager::Start() {
    // A duplicate turned away in Awake must not set up the service again or start a second chain
    // of loads.
    if (Instance() != this) return;
    AdService::SetRequestConfiguration({});
    AdService::Initialize({});
    StartCoroutine(LoadWhenAllowed());
}

// The first load waits for canLoad because LoadRewardedAd picks the unit id from the remote
// settings.
Routine ADManager::LoadWhenAllowed() {
    RoutineWait allowed = WaitUntil([] { return canLoad; });
    co_await allowed;
    LoadRewardedAd();
}

void ADManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the manager that stays.
    if (Instance() == this) Live() = nullptr;
    for (const auto& ad : rewardedAdQueue) ad->Destroy();
    rewardedAdQueue.clear();
}

void ADManager::LoadRewardedAd() {
    adUnitId = istestserver() ? testIDandroid : ENV::now().adUnitId;
    // No retry is scheduled here. The next attempt comes from a request that finds the queue empty
    // or from a grant that finds it short.
    if (!AdService::IsReachable()) return;
    AdService::Load(adUnitId,
                    [self = ObjectRef<ADManager>(this)](std::shared_ptr<RewardedAd> ad, const std::string& error) {
                        if (ADManager* manager = self.Get()) {
                            manager->OnLoaded(std::move(ad), error);
                        } else if (ad) {
                            // The manager went away during the load, so there is no queue to take
                            // the advertisement and it is released here.
                            ad->Destroy();
                        }
                    });
}

void ADManager::OnLoaded(std::shared_ptr<RewardedAd> ad, const std::string& error) {
    // A failed load ends the refill chain.
    if (!ad) {
        Debug::Log("Rewarded ad failed to load an ad with error : " + error);
        return;
    }
    Debug::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    ad->OnAdImpressionRecorded = [] { Debug::Log("Rewarded ad recorded an impression."); };
    ad->OnAdClicked = [] { Debug::Log("Rewarded ad recorded a click."); };
    ad->OnAdFullScreenContentOpened = [] { Debug::Log("Rewarded ad has been opened."); };
    ad->OnAdPaid = [](int64_t micros, const std::string& currency) {
        Debug::Log("Rewarded ad paid " + std::to_string(micros) + " " + currency + ".");
    };
    // A show that ends without a reward ends the request: its grant is dropped in the next frame.
    const std::weak_ptr<Reports> weak = reports;
    const int64_t serial = ad->Serial();
    const auto ended = [weak, serial] {
        std::shared_ptr<Reports> live = weak.lock();
        // A failed exchange overwrites expected, so each call starts from a fresh copy of the
        // serial. After a reward the stored serial is already 0, so the close that follows does
        // not count as ending without one.
        int64_t expected = serial;
        if (live && live->showingSerial.compare_exchange_strong(expected, 0)) live->endedWithoutReward = true;
    };
    ad->OnAdFullScreenContentFailed = [ended](const std::string& message) {
        Debug::Log("Rewarded ad failed to show with error: " + message);
        ended();
    };
    ad->OnAdFullScreenContentClosed = [ended] {
        Debug::Log("Rewarded ad has been closed.");
        ended();
    };
    rewardedAdQueue.push_back(std::move(ad));
    // Each successful load starts the next: sizes 1 and 2 ask for another, size 3 stops.
    if (rewardedAdQueue.size() < QueueTarget) LoadRewardedAd();
}

void ADManager::ShowAd(ADTYPE adtype) {
    if (ADManager* manager = Instance()) {
        manager->Request(adtype);
        return;
    }
    Debug::LogWarning("ShowAd without an advertisement manager");
    // A grant left behind here would be paid out by some later request.
    rewardAction = {};
}

void ADManager::Request(ADTYPE adtype) {
    requested = adtype;
    if (IsRemoveAd()) {
        // Nothing on screen any more can pay: the grant is this request's.
        reports->showingSerial = 0;
        // The same flag a real reward sets, so the grant runs from Update and not inside the
        // caller's ShowAd.
        reports->isShowCompletedAd = true;
        return;
    }
    if (IsAdTerm(adtype)) {
        Notice(
            Formatter::Format(LanguageManager::TranslateSingleWord("You can watch the advertisement in {0} seconds."),
                              {GetAdTerm(adtype)}));
        rewardAction = {};
        return;
    }
    if (rewardedAdQueue.empty()) {
        // Loads for a later attempt; this request still ends without a grant.
        LoadRewardedAd();
        Notice(LanguageManager::TranslateSingleWord("There are no ads available right now. Please try again later"));
        rewardAction = {};
        return;
    }
    std::shared_ptr<RewardedAd> ad = std::move(rewardedAdQueue.front());
    rewardedAdQueue.pop_front();
    // A reward flag still set from an earlier request would otherwise pay out this request's
    // action.
    reports->isShowCompletedAd = false;
    Show(std::move(ad));
}

void ADManager::Show(std::shared_ptr<RewardedAd> ad) {
    if (!ad->CanShowAd()) {
        Debug::Log("ShowAd error");
        Debug::Log("ShowAd error: the advertisement cannot be shown");
        // It has already left the queue, so nothing else here would release it.
        ad->Destroy();
        rewardAction = {};
        return;
    }
    // Only the advertisement on screen pays, and only its first report: a second one, or one from an advertisement
    // that another request replaced, finds the serial gone.
    const int64_t serial = ad->Serial();
    // Stored before the call to Show, so that even an immediate report finds its serial. 0 means
    // that nothing on screen can pay.
    reports->showingSerial = serial;
    ++shown;
    const std::weak_ptr<Reports> weak = reports;
    // Held weakly, so the reward handler does not keep the advertisement alive.
    const std::weak_ptr<RewardedAd> weakAd = ad;
    ad->Show([weak, weakAd, serial](const AdService::Reward&) {
        if (std::shared_ptr<Reports> live = weak.lock()) {
            int64_t expected = serial;
            if (live->showingSerial.compare_exchange_strong(expected, 0)) live->isShowCompletedAd = true;
        }
        if (std::shared_ptr<RewardedAd> shownAd = weakAd.lock()) shownAd->Destroy();
    });
}

void ADManager::Notice(const std::string& text) {
    if (UIManager* root = UIManager::Instance()) root->SetVisibleSimpleNotice(text);
}

void ADManager::Update() {
    // exchange reads and clears the flag in one step, so one report pays once. If both outcomes
    // are set, the reward wins and the other is discarded.
    if (reports->isShowCompletedAd.exchange(false)) {
        reports->endedWithoutReward = false;
        HandOver();
    } else if (reports->endedWithoutReward.exchange(false)) {
        rewardAction = {};
    }
}

void ADManager::HandOver() {
    // The action is taken out and the slot cleared before it runs, so a reward may store a new
    // action and call ShowAd without losing it.
    std::function<void()> reward = std::move(rewardAction);
    rewardAction = {};
    if (reward) reward();
    // An ad's pay cannot be had again: what the reward saved is written at once.
    LocalSaveWriter::Hurry();
    ++grants;
    lastGranted = requested;
    // A grant without an advertisement (removals) used none: the queue stays at three.
    if (rewardedAdQueue.size() < QueueTarget) LoadRewardedAd();
    // Grants given because advertisements are removed count as watched too, as they take the same
    // path. A panel that does not exist is passed over.
    if (DailyQuestPanel* quests = DailyQuestPanel::inst()) {
        quests->DailyQuestUpdate(WatchAdQuest, 1);
        quests->WeeklyQuestUpdate(WatchAdQuest, 1);
    }
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(WatchAdMission, 1);
}
