#pragma once
#include <cstdint>
#include <vector>

// The attendance event: days opened so far, and per day whether it is open and whether its reward was taken.
struct UserAttendanceData {
    int32_t attendanceCount = 1;
    std::vector<int32_t> attendanceActiveCheck = {1, 0, 0, 0, 0, 0, 0, 0};
    std::vector<int32_t> attendanceRewardCheck = std::vector<int32_t>(8, 0);
    bool isTodayAttendance = false;
    bool isNotice = false;

    template <class V>
    void Visit(V& v) {
        v("attendanceCount", attendanceCount);
        v("attendanceActiveCheck", attendanceActiveCheck);
        v("attendanceRewardCheck", attendanceRewardCheck);
        v("isTodayAttendance", isTodayAttendance);
        v("isNotice", isNotice);
    }
};
