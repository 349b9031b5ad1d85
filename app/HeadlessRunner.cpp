/*
 * Drives the run from first frame to exit: each turn of the loop paces itself, delivers scripted
 * input, steps the engine once and then polls the game for news. Most report methods compare a
 * value with the one they saw last and log the difference, so they must run after the step to see
 * what that frame left behind. Some also feed the summary, which headless runs print at the end.
 */
#include "app/HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/OutsideWork.h"
#include "app/PlayLog.h"
#include "app/UnlockReport.h"
#include "backend/QuorServerSocket.h"
#include "battle/GameManager.h"
#include "data/Data.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/LocalSaveWriter.h"
#include "modes/DungeonEnds.h"
#include "modes/PvpManager.h"
#include "shop/ADManager.h"
#include "shop/IAPFunctions.h"
#include "shop/QuorShopPackage.h"
#include "skills/SkillManager.h"
#include "social/RankData.h"

// The taps are built from the member, because the parameter of the same name has already been
// moved from. This relies on options being declared before taps in the class.
HeadlessRunner::HeadlessRunner(RunOptions options)
    : options(std::move(options)), taps(this->options.taps, this->options.keys, this->options.drags) {}

void HeadlessRunner::ReportScene() {
    const std::string& name = SceneManager::GetActiveScene().name();
    if (name == lastScene) return;
    // An empty name is remembered though not logged, so a scene that comes back after an unnamed
    // one is reported again.
    lastScene = name;
    if (!name.empty()) PlayLog::Event("scene " + name);
}

void HeadlessRunner::ReportStage() {
    if (SceneManager::GetActiveScene().name() != "GameScene") return;
    const NewUserInfo& user = Data::pbData.newUserInfo;
    // Chapter 2 stage 5 becomes 205. A fall back to an earlier stage is a change as well and gets
    // its line.
    const int stage = user.userChapter * 100 + user.userStage;
    if (stage == lastStage) return;
    lastStage = stage;
    PlayLog::Event("stage " + std::to_string(user.userChapter) + "-" + std::to_string(user.userStage) + ", gold " +
                   std::to_string(user.gold) + ", level " + std::to_string(user.userLevel));
    ReportSkills();
}

void HeadlessRunner::ReportSkills() {
    const GameManager* manager = GameManager::Instance();
    // A missing game manager or skill manager leads to an empty line, which is not logged, so this
    // can be called at any point of the run, also after the quit event.
    const SkillManager* skills = manager ? manager->skillManager.Get() : nullptr;
    const std::string line = skills ? skills->TallyLine() : std::string();
    if (!line.empty()) PlayLog::Event("skills: " + line);
}

void HeadlessRunner::ReportUnlocks() {
    if (SceneManager::GetActiveScene().name() != "GameScene") return;
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const int best = user.bestChapter * 100 + user.bestStage;
    // The first look in the game scene only sets the baseline, so content that a loaded save had
    // already opened is not reported as new.
    if (lastBest < 0) lastBest = best;
    if (best <= lastBest) return;
    const std::string at = std::to_string(user.bestChapter) + "-" + std::to_string(user.bestStage);
    // The range covers a best stage that rises by several in one frame: from 203 to 206, whatever
    // opened in between is listed, each with the new best stage 2-6 as its place.
    for (UnlockContentType type : UnlockReport::OpenedBetween(lastBest, best)) {
        PlayLog::Event("unlocked " + std::string(UnlockReport::Name(type)) + " at " + at);
        summary.Unlocked(std::string(UnlockReport::Name(type)), at, Time::unscaledTime());
    }
    lastBest = best;
}

void HeadlessRunner::ReportSocket() {
    const SocketIoClient* link = QuorServerSocket::client_Chat.get();
    const bool connected = link && link->IsConnected();
    if (connected == socketConnected) return;
    socketConnected = connected;
    PlayLog::Event(connected ? "socket connected" : "socket disconnected");
}

void HeadlessRunner::ReportPowerRank() {
    const int rank = RankData::rankData_Power_Mine.rank;
    if (rank == lastPowerRank) return;
    lastPowerRank = rank;
    PlayLog::Event("power rank " + std::to_string(rank));
}

void HeadlessRunner::ReportPvpMatch() {
    if (PvpManager::matchesEnded == pvpMatches) return;
    pvpMatches = PvpManager::matchesEnded;
    PlayLog::Event("pvp match: " + PvpManager::lastMatchLine);
    summary.PvpMatch(PvpManager::lastMatchLine);
}

void HeadlessRunner::ReportDungeonEnds() {
    // The index moves along the list and stays at its end, so several runs ending in one frame
    // each get their line, and none is logged twice.
    for (; dungeonEnds < DungeonEnds::lines.size(); ++dungeonEnds) PlayLog::Event(DungeonEnds::lines[dungeonEnds]);
}

void HeadlessRunner::ReportPurchases() {
    for (const std::string& line : IAPFunctions::TakeReports()) {
        PlayLog::Event(line);
        summary.Purchase(line);
    }
}

void HeadlessRunner::ReportShopList() {
    if (QuorShopPackage::setDataCalls == shopLists) return;
    shopLists = QuorShopPackage::setDataCalls;
    PlayLog::Event("shop package list received");
}

void HeadlessRunner::ReportAds() {
    if (ADManager::grants == adGrants) return;
    adGrants = ADManager::grants;
    PlayLog::Event("ad " + ToString(ADManager::lastGranted) + " granted");
}

void HeadlessRunner::ReportHour() {
    const bool playing = SceneManager::GetActiveScene().name() == "GameScene";
    const NewUserInfo& user = Data::pbData.newUserInfo;
    if (playing) summary.StartRows();
    const HourReport::State state{user.bestChapter * 100 + user.bestStage, user.userLevel, user.gold, summary.Pulls()};
    const int stage = playing ? user.userChapter * 100 + user.userStage : 0;
    // Called in every scene, so the hours count from launch. Outside the game scene the stage is
    // 0, which HourReport adds to no stage's time.
    for (const std::string& line : hours.Step(Time::unscaledTime(), FrameSeconds, stage, state)) PlayLog::Event(line);
}

int HeadlessRunner::Run() {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds));
    while (!Application::IsQuitRequested()) {
        // With 2 seconds the loop ends after 120 frames; the small tolerance keeps a product
        // rounded just under the limit from adding one more. A limit of 0 runs no frame, and
        // without a limit only a quit ends the loop.
        if (options.seconds && frames * FrameSeconds >= *options.seconds - 1e-9) break;
        if (options.fast) {
            OutsideWork::WaitOut();
        } else {
            // The deadline moves on from the last deadline, not from the present time, so a slow
            // frame is made up by shorter waits and the pace does not drift.
            next += frame;
            std::this_thread::sleep_until(next);
        }
        // Scripted and live input both come before the step, so the frame about to run can react
        // to them.
        taps.DeliverDue();
        if (hooks.beforeFrame) hooks.beforeFrame();
        Engine::Step(FrameSeconds);
        ++frames;
        ReportScene();
        ReportStage();
        ReportUnlocks();
        ReportSocket();
        ReportPowerRank();
        ReportShopList();
        ReportPvpMatch();
        ReportDungeonEnds();
        ReportPurchases();
        ReportAds();
        ReportHour();
        if (hooks.afterFrame) hooks.afterFrame();
    }
    if (hooks.atStop) hooks.atStop();
    // Quitting saves locally (the start-up's manager does it) once saving is allowed, and waits until it landed.
    Application::RaiseQuit();
    // Flush is reached only when saving is allowed, and the line is logged only when it reports
    // success.
    if (Data::allowSave && LocalSaveWriter::Flush()) PlayLog::Event("save written");
    ReportSkills();
    if (options.headless) {
        for (const std::string& line : summary.Lines()) PlayLog::Event("summary " + line);
    }
    PlayLog::Event("stopped");
    return 0;
}
