#include "app/HourReport.h"

#include <algorithm>

#include "engine/text/Formatter.h"

namespace {
// Frame times are sums of 1/60 s, which land a hair to either side of an hour's end.
constexpr double Tolerance = 1e-6;
}  // namespace

std::vector<std::string> HourReport::Step(double now, double seconds, int stage, const State& state) {
    std::vector<std::string> lines;
    double from = now - seconds;
    for (double end = (closedHours + 1) * HourSeconds; now >= end - Tolerance; end += HourSeconds) {
        Hold(stage, end - from);
        lines.push_back(Line(state));
        held.clear();
        ++closedHours;
        from = end;
    }
    Hold(stage, now - from);
    return lines;
}

std::string HourReport::StageText(int stage) {
    return std::to_string(stage / 100) + "-" + std::to_string(stage % 100);
}

void HourReport::Hold(int stage, double seconds) {
    if (stage > 0 && seconds > 0) held[stage] += seconds;
}

std::string HourReport::Line(const State& state) const {
    // The first of equal holds is the lower stage, so the line never depends on the map's order of ties.
    const auto longest =
        std::max_element(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::string hold =
        longest == held.end()
            ? "no stage"
            : Formatter::Format("longest {0} for {1:0.0} min", {StageText(longest->first), longest->second / 60.0});
    return Formatter::Format("hour {0}: best {1}, level {2}, gold {3:N0}, pulls {4}, {5}",
                             {closedHours + 1, StageText(state.bestStage), state.level, state.gold, state.pulls, hold});
}
