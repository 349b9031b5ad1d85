#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/Data.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "engine/core/Debug.h"
#include "events/MonthAttendData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// A month-attendance sheet text: the reader either fills the board or fails with its reason and keeps the board it
// had; a board it fills has the days 1 to n, and the save's list it pads or clears matches it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    MonthAttendData::ResetForTests();
    MonthAttendData::dic[1] = MonthAttendData{"MATD_keep", 1, MonthAttendData::TYPE::DigCount, 1};
    const SheetTable sheet =
        SheetTable::FromText(MonthAttendData::Sheet, std::string(reinterpret_cast<const char*>(data), size));
    const bool read = TableStep::Run([&] { MonthAttendData::Read(sheet); }, [] {});
    if (!read && (MonthAttendData::dic.size() != 1 || MonthAttendData::dic[1].idx != "MATD_keep")) __builtin_trap();
    int day = 0;
    for (const auto& [key, row] : MonthAttendData::dic) {
        if (key != ++day || row.day != key) __builtin_trap();
        if (static_cast<int>(row.type) < 0 || static_cast<int>(row.type) > 13) __builtin_trap();
    }
    Data::pbData.newUserInfo.monthAttendList = {2};
    MonthAttendData::InitUserData();
    if (Data::pbData.newUserInfo.monthAttendList.size() != std::max<std::size_t>(1, MonthAttendData::dic.size()))
        __builtin_trap();
    MonthAttendData::ResetUserData();
    if (Data::pbData.newUserInfo.monthAttendList.size() != MonthAttendData::dic.size()) __builtin_trap();
    return 0;
}
