#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One summon kind of the summon screen: its prices, advertisement limits and summon-level rewards. Its list
// position is the kind: 0 puppy, 1 mate, 2 equipment, 3 skill.
struct SummonData {
    int32_t index = 0;
    // An English text key: the card's title.
    std::string name{};
    int32_t adLimit = 0;
    int32_t adCount = 0;
    // Entry 0 for the small diamond pull, entry 1 for the large one.
    std::vector<int32_t> diamondCostList{};
    std::vector<int32_t> diamondCountList{};
    std::vector<int32_t> diamondBonusCountList{};
    // Entry L: summons needed to rise from summon level L (1 to 9); entry 9 is also what each claim of the
    // level-10 reward consumes.
    std::vector<int32_t> levelTargetList{};
    std::vector<int32_t> levelRewardTypeList{};
    // Entry i: summon tickets paid by the reward of summon level i + 1.
    std::vector<int32_t> levelRewardValueList{};
};
