#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/HourReport.h"
#include "app/RunOptions.h"
#include "app/RunSummary.h"
#include "app/ScriptedTaps.h"

// Steps the engine at a fixed 1/60 s per frame. Real-time pacing by default; with fast, as quickly as possible,
// and while work outside the frame loop is in flight (OutsideWork) no frame runs and no game time passes: only
// the replies are handed over, so the frames a run plays never depend on how long the world outside takes.
class HeadlessRunner {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    explicit HeadlessRunner(RunOptions options);

    // What a run that draws does around the frames.
    struct FrameHooks {
        // Before each frame's step: input.
        std::function<void()> beforeFrame;
        // After each frame's step: drawing.
        std::function<void()> afterFrame;
        // Once, when the seconds are up or the game quits, before the quit event.
        std::function<void()> atStop;
    };

    void SetFrameHooks(FrameHooks frameHooks) { hooks = std::move(frameHooks); }

    // Runs until the seconds are up or the game quits; returns the process exit code.
    int Run();

    int64_t Frames() const { return frames; }

private:
    void ReportScene();
    // One line each time the party reaches another stage, with the gold and level it has.
    void ReportStage();
    // One line for each content that opens as the best stage rises; the best stage the game scene first shows
    // is where the run starts counting.
    void ReportUnlocks();
    // "socket connected" and "socket disconnected" as the chat link comes and goes.
    void ReportSocket();
    // "power rank N" each time the player's own power rank comes from the backend with another value.
    void ReportPowerRank();
    // "shop package list received" each time the backend's shop list reaches the package list.
    void ReportShopList();
    // One line for each match's end: the result, the score, the starlight and the tickets left.
    void ReportPvpMatch();
    // Each dungeon run that ended: how, what it paid and the tickets left.
    void ReportDungeonEnds();
    // Each store transaction granted, refused or found granted before.
    void ReportPurchases();
    // "ad <placement> granted" for each rewarded advertisement handed over.
    void ReportAds();
    // The party's skill casts and damage so far, once any skill was cast.
    void ReportSkills();
    // The hour's line as each game hour ends.
    void ReportHour();

    RunOptions options;
    ScriptedTaps taps;
    FrameHooks hooks;
    RunSummary summary;
    HourReport hours;
    std::string lastScene;
    int shopLists = 0;
    int pvpMatches = 0;
    std::size_t dungeonEnds = 0;
    int adGrants = 0;
    int lastStage = 0;
    // The best stage value (chapter * 100 + stage) already reported; -1 before the game scene.
    int lastBest = -1;
    bool socketConnected = false;
    int lastPowerRank = 0;
    int64_t frames = 0;
};
