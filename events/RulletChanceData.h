#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class SheetTable;

// One row of the roulette's weighted table: the reward of a sector and where the sector sits on the wheel.
class RulletChanceData {
public:
    static constexpr const char* SheetName = "XL1_056.RulletChance";

    std::string idx;
    std::string rewardname;
    float chance = 0.0f;
    // Wheel rotation, in degrees, that puts the sector under the pointer.
    float angle = 0.0f;
    int32_t rewardtype = 0;
    int32_t equiptype = 0;
    int32_t index = 0;
    int32_t value = 0;

    // In sheet order, and their chances in the same order.
    static std::vector<RulletChanceData> list;
    static inline std::vector<float> chanceList;

    // Reads the sheet (a bad one offers a retry and keeps the rows read before), then success.
    static void SetData(const std::function<void()>& success);
    // Rows by header; rows of five cells or fewer are passed over. Throws a SheetError on a bad cell or a
    // negative or non-finite chance.
    static void Read(const SheetTable& sheet);
    // One row drawn in proportion to its chance; nullptr without rows.
    static const RulletChanceData* GetRandomData();

    static void ResetForTests();
};
