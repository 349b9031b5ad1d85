#pragma once
#include <cstdint>
#include <functional>
#include <vector>

class SheetTable;

// One play-time reward; row i belongs to slot i.
class PlayTimeProductData {
public:
    static constexpr const char* SheetName = "XL1_039.PlayTimeProductData";

    int32_t idx = 0;
    // The summon ticket kind of reward type 6, and the index the reward entry carries.
    int32_t type = 0;
    // 0 gold, 1 diamonds, 6 summon tickets.
    int32_t rewardType = 0;
    // The full amount, paid during the first seven days.
    int64_t rewardValue = 0;

    static std::vector<PlayTimeProductData> list;

    // Reads the sheet (a bad one offers a retry and keeps the rows read before), marks the panel initialized,
    // then success.
    static void ParseData(const std::function<void()>& success);
    // Rows by header; rows of one cell or fewer are passed over. Throws a SheetError on a bad cell.
    static void Read(const SheetTable& sheet);

    static void ResetForTests();
};
