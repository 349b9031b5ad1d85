#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "data/ItemLogData.h"
#include "data/ItemObjectInfo.h"

// What a quest claim paid: the sum per reward type, the reward pop-up's entries (bones first) and the item logs to
// send (meat only: bones go unlogged).
struct QuestPay {
    static constexpr int RewardTypes = 10;
    std::array<int64_t, RewardTypes> sums{};
    std::vector<ItemObjectInfo> shown;
    std::vector<ItemLogData> logs;

    bool Any() const;
};

// One list of quests (daily or weekly) over its table and its save lists: progress, claims and claim-all. Reward
// types 0 (bones) and 1 (meat) pay; any other type pays nothing. Nothing here saves: the caller saves.
class QuestList {
public:
    static constexpr int Bones = 0;
    static constexpr int Meat = 1;

    struct Rule {
        int32_t target = 0;
        int32_t rewardType = 0;
        int32_t reward = 0;
    };

    QuestList(std::vector<Rule> rules, std::vector<int32_t>& values, std::vector<int32_t>& rewarded);
    // The daily and weekly lists of the live table store and save; empty rules without a store.
    static QuestList Daily();
    static QuestList Weekly();

    // Adds value whole to quest index unless the index is unknown, the quest has reached its target or is claimed.
    // True when it counted.
    bool Add(int index, int value);
    bool Known(int index) const;
    int32_t Progress(int index) const;
    bool Claimed(int index) const;
    // Target reached and not claimed.
    bool Claimable(int index) const;

    // Marks a claimable quest claimed and pays it; an empty pay for any other.
    QuestPay Claim(int index);
    // Marks every claimable quest claimed, then pays the bones sum and the meat sum once each.
    QuestPay ClaimAll();

private:
    static void Pay(QuestPay& pay);

    std::vector<Rule> rules_;
    std::vector<int32_t>& values_;
    std::vector<int32_t>& rewarded_;
};
