#pragma once
#include "data/PvpSeason.h"
#include "engine/time/DateTime.h"

// One PvP season window; a season without an end closes at DateTime::MaxValue.
struct PvpSeasonInfo {
    DateTime startTime;
    DateTime endTime;
    PvpSeason seasonName = PvpSeason::None;
};
