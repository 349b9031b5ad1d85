#pragma once
#include <cstdint>

// The blue alarms: a bonus that a rewarded advertisement pays.
enum class BlueAlarmType : int32_t {
    None = 0,
    MeatAD = 1,
    // 2 + advertisement-buff index.
    BuffAD_1 = 2,
    BuffAD_2 = 3,
    BuffAD_3 = 4,
    MonthAttendAD = 5,
};
