#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class SheetTable;

// The three passes: 30 steps each, one quest a step, and the state of each step's free and premium reward. The
// stage loop reports kills and stage values; the pass pop-up reads the states and claims the rewards. Changes only
// the save in memory; the caller saves.
class PassQuestFunction {
public:
    enum class PassQuestType { NONE = 0, MONSTER = 1, BOSS = 2, ATTACK = 3, CRIDAMAGE = 4, HP = 5, STAGE = 6 };
    enum class PassListState { NONE = 0, LOCK = 1, YET = 2, PENDING = 3, COMPLETE = 4 };
    struct PassQuestInfo {
        std::string idx;
        PassQuestType type = PassQuestType::NONE;
        int32_t goal = 0;
        std::string description;
        int32_t premiumRewardType = 0;
        int32_t premiumRewardValue = 0;
        int32_t rewardType = 0;
        int32_t rewardValue = 0;
    };
    // One paid reward: its type (1 meat, any other bones) and amount.
    using Paid = std::pair<int32_t, int64_t>;

    static constexpr const char* SheetName = "XL1_026.PassQuestData";
    static constexpr int PassCount = 3;
    // Steps per pass; a later step reads the last one, and nowStep 31 means the pass is done.
    static constexpr int StepCount = 30;
    static constexpr int32_t MeatReward = 1;

    // The table's rows by id ("PASQ000001").
    static inline std::map<std::string, PassQuestInfo> info;
    // The table's expiry cell, kept; no rule reads it.
    static inline int64_t expireTime = 0;

    static void LoadPassQuestInfo(std::function<void()> Success);
    static void Read(const SheetTable& sheet);
    // The row of a pass and step (above 30 read as 30); a row of type NONE whose goal is never reached when the
    // pass index or the row is unknown.
    static PassQuestInfo GetPassQuestInfo(int index, int step);
    static const PassQuestInfo* GetPassQuestInfo(const std::string& idx);
    static PassQuestType GetTypeByString(const std::string& text);

    // Adds value to the current step of every pass whose current quest has this type; each moves at most one step.
    static void AddProgress(PassQuestType questType, int value);
    static int32_t GetProgress(int index, int step);
    // A changed value is stored, the step check runs and the pop-up refreshes.
    static void SetProgress(int index, int step, int32_t value);
    // The current step moves on once its progress reaches the goal; never past 31.
    static void HandleProgress(int index, const PassQuestInfo& row);
    // An upgrade-level step takes the player's level of that upgrade.
    static void SettingProgress(int index);
    // A step before the current one that is still YET becomes PENDING here. The premium track reads LOCK until it
    // is bought.
    static PassListState GetFreeState(int index, int step);
    static PassListState GetPremiumState(int index, int step);
    static void SetFreeState(int index, int step, PassListState state);
    static void SetPremiumState(int index, int step, PassListState state);
    // Pads a state list with YET (a progress list with 0) to the table's rows, and never below 30.
    static void MakeList(std::vector<int32_t>& list, int32_t fill = static_cast<int32_t>(PassListState::YET));

    // Claims one PENDING reward: COMPLETE, and its amount paid; nothing for any other state.
    static std::vector<Paid> Claim(int index, int step, bool premium);
    // Claims every PENDING reward of a pass, both tracks: bones first, then meat, each summed.
    static std::vector<Paid> ClaimAll(int index);
    // Pays one reward type as a single claim does.
    static void Pay(int32_t type, int64_t amount);

    static void ResetForTests() {
        info.clear();
        expireTime = 0;
    }
};
