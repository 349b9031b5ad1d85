#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/time/DateTime.h"

// The starting missions: the day they opened (the smallest date-time until then), the daily resets since,
// the play time counted while their button shows, and per day and mission row the progress.
struct UserStartMissionData {
    struct MissionData {
        int32_t missionProgress = 0;
        bool isRewarded = false;

        template <class V>
        void Visit(V& v) {
            v("missionProgress", missionProgress);
            v("isRewarded", isRewarded);
        }
    };

    DateTime startTime = DateTime::MinValue();
    int32_t currentDate = 0;
    float playTime = 0;
    // Day as decimal text -> mission row index as decimal text -> state.
    std::map<std::string, std::map<std::string, MissionData>> missionDataDic;

    // The state of mission index of day date; a missing one is created (progress 0, not rewarded), unsaved.
    MissionData& GetMissionData(int date, int index) {
        return missionDataDic[std::to_string(date)][std::to_string(index)];
    }

    template <class V>
    void Visit(V& v) {
        v("startTime", startTime);
        v("currentDate", currentDate);
        v("playTime", playTime);
        v("missionDataDic", missionDataDic);
    }
};
