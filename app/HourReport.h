#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The run's line at each full hour of game time from launch: the best stage, the level, the gold held, the pulls
// so far, and the stage that held the party longest in that hour with its minutes there (all its stretches
// added up, a stretch across the hour's end split between the two hours).
class HourReport {
public:
    static constexpr double HourSeconds = 3600.0;

    struct State {
        // Stage values are chapter * 100 + stage; 0 before the game scene.
        int bestStage = 0;
        int level = 0;
        int64_t gold = 0;
        int64_t pulls = 0;
    };

    // The frame that ended at game time now after seconds on stage (0: none yet). Returns the line of each hour
    // the frame closed, with state as it is now.
    std::vector<std::string> Step(double now, double seconds, int stage, const State& state);

    // "2-5" for 205.
    static std::string StageText(int stage);

private:
    int closedHours = 0;
    // Seconds on each stage in the hour that is open.
    std::map<int, double> held;

    void Hold(int stage, double seconds);
    std::string Line(const State& state) const;
};
