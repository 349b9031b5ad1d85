#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class SheetTable;

// One row of the lucky boxes' weighted table: every box opened draws one.
class LuckyBoxData {
public:
    static constexpr const char* SheetName = "XL1_054.LuckyBoxChance";

    std::string idx;
    // A weight, written as a percentage.
    float chance = 0.0f;
    // A reward code of the product records (sheet column "rewardtype").
    int32_t rewardytpe = 0;
    int32_t equiptype = 0;
    int32_t index = 0;
    int32_t value = 0;

    // In sheet order, and their chances in the same order.
    static std::vector<LuckyBoxData> rewardList;
    static inline std::vector<float> chanceList;

    // Reads the sheet (a bad one offers a retry and keeps the rows read before), then success.
    static void SetData(const std::function<void()>& success);
    // Rows by header; rows of five cells or fewer are passed over. Throws a SheetError on a bad cell or a
    // negative or non-finite chance.
    static void Read(const SheetTable& sheet);
    // One row drawn in proportion to its chance; nullptr without rows.
    static const LuckyBoxData* GetRandomData();

    static void ResetForTests();
};
