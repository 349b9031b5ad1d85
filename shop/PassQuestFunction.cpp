/*
 * Tracks quest progress and reward states for the passes, working directly on passSaveList in the
 * save. Read fills info from the sheet and has to run before progress can count, since an unknown
 * row has type NONE and a goal out of reach. AddProgress and SettingProgress feed SetProgress,
 * which stores the value and lets HandleProgress move nowStep. Reward states are not touched at
 * that moment: reading one later turns YET into PENDING for a passed step, and the claim methods
 * turn PENDING into COMPLETE and pay.
 */
#include "shop/PassQuestFunction.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "data/Data.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "engine/core/Debug.h"
#include "shop/PassPopup.h"

namespace {
using Type = PassQuestFunction::PassQuestType;
using State = PassQuestFunction::PassListState;

// The row ids of each pass begin with its letters, followed by the step in six digits.
constexpr std::array<std::string_view, PassQuestFunction::PassCount> PassPrefixes = {"PASQ", "PAST", "PASK"};

// The texts are lookup keys compared whole and case-sensitively with the sheet's second column, so
// a spelling changed here must change there too. A text not listed gives NONE, and AddProgress
// does not advance such a step.
constexpr std::array<std::pair<std::string_view, Type>, 6> TypeTexts = {{
    {"monster", Type::MONSTER},
    {"boss", Type::BOSS},
    {"attack", Type::ATTACK},
    {"criiticaldam", Type::CRIDAMAGE},
    {"hp", Type::HP},
    {"stage", Type::STAGE},
}};

// Maps 0 to 1 and 31, the nowStep of a finished pass, to 30, so step - 1 is a valid list index.
int ClampStep(int step) {
    return std::clamp(step, 1, PassQuestFunction::StepCount);
}

// The bound is the size of the saved list, not PassCount, so callers must handle null even for a
// pass that has table rows.
PassQuestSaveData* Pass(int index) {
    auto& passes = Data::pbData.newUserInfo.passSaveList;
    if (index < 0 || static_cast<std::size_t>(index) >= passes.size()) return nullptr;
    return &passes[static_cast<std::size_t>(index)];
}

// Pass 0 and step 7 give "PASQ000007". The clamped step has at most two digits, so 6 - size cannot
// wrap; index is not checked here and must already be within PassPrefixes.
std::string StepId(int index, int step) {
    std::string number = std::to_string(ClampStep(step));
    number.insert(0, 6 - number.size(), '0');
    return std::string(PassPrefixes[static_cast<std::size_t>(index)]) + number;
}

// Turns the two characters backslash and n from a cell into one line break. A backslash before
// anything else, or at the very end, is kept.
std::string WithLineBreaks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Padding comes first so that the element exists even when the saved list is empty. The reference
// points into the vector and ends with its next resize.
int32_t& StateAt(std::vector<int32_t>& states, int step) {
    PassQuestFunction::MakeList(states);
    return states[static_cast<std::size_t>(ClampStep(step) - 1)];
}

// This read also writes. With nowStep 4, a stored YET at step 3 becomes PENDING, while step 4
// stays YET. COMPLETE is left alone, so a claimed reward does not become claimable again.
State ReadState(std::vector<int32_t>& states, int nowStep, int step) {
    int32_t& state = StateAt(states, step);
    if (step < nowStep && state == static_cast<int32_t>(State::YET)) state = static_cast<int32_t>(State::PENDING);
    return static_cast<State>(state);
}

void RunRefresh() {
    if (PassPopup::RefreshAction) PassPopup::RefreshAction();
}
}  // namespace

void PassQuestFunction::LoadPassQuestInfo(std::function<void()> Success) {
    TableStep::Run([] { Read(SheetTable::Load(SheetName)); }, Success);
}

void PassQuestFunction::Read(const SheetTable& sheet) {
    // Pointers handed out by the id lookup are dangling from here on.
    info.clear();
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [](const SheetRow& cells) {
        const std::string& idx = cells.Text(std::size_t{0});
        // Drops headings and other rows without a pass id.
        if (idx.find("PAS") == std::string::npos) return;
        PassQuestInfo row;
        row.idx = idx;
        row.type = GetTypeByString(cells.Text(std::size_t{1}));
        row.goal = cells.Int(std::size_t{2});
        row.description = WithLineBreaks(cells.Text(std::size_t{3}));
        const std::string& expiry = cells.Text(std::size_t{4});
        // The last row with a usable date decides the value.
        if (!expiry.empty() && expiry != "0") expireTime = Data::DateParse(expiry).Ticks();
        row.premiumRewardType = cells.Int(std::size_t{5});
        row.premiumRewardValue = cells.Int(std::size_t{6});
        row.rewardType = cells.Int(std::size_t{7});
        row.rewardValue = cells.Int(std::size_t{8});
        // A repeated id replaces the earlier row. The key is copied before the assignment moves
        // row away.
        info[row.idx] = std::move(row);
    });
}

PassQuestFunction::PassQuestInfo PassQuestFunction::GetPassQuestInfo(int index, int step) {
    PassQuestInfo missing;
    // The default goal of 0 would count as reached at once and let HandleProgress step past a
    // missing row.
    missing.goal = INT32_MAX;
    if (index < 0 || index >= PassCount) return missing;
    const PassQuestInfo* row = GetPassQuestInfo(StepId(index, step));
    return row ? *row : missing;
}

const PassQuestFunction::PassQuestInfo* PassQuestFunction::GetPassQuestInfo(const std::string& idx) {
    const auto found = info.find(idx);
    return found == info.end() ? nullptr : &found->second;
}

PassQuestFunction::PassQuestType PassQuestFunction::GetTypeByString(const std::string& text) {
    for (const auto& [name, type] : TypeTexts)
        if (name == text) return type;
    return Type::NONE;
}

// Only ever grows the list, so saved values stay and fill reaches just the new entries.
void PassQuestFunction::MakeList(std::vector<int32_t>& list, int32_t fill) {
    const std::size_t length = std::max<std::size_t>(info.size(), StepCount);
    if (list.size() < length) list.resize(length, fill);
}

void PassQuestFunction::AddProgress(PassQuestType questType, int value) {
    if (questType == Type::NONE) return;
    bool matched = false;
    for (int index = 0; index < PassCount; ++index) {
        PassQuestSaveData* pass = Pass(index);
        if (!pass) continue;
        // Remembered so that a move made inside SetProgress shows below. At 9 of 10, adding 5
        // stores 14 and moves on; the surplus stays with the old step.
        const int step = pass->nowStep;
        const PassQuestInfo row = GetPassQuestInfo(index, step);
        if (row.type != questType) continue;
        matched = true;
        SetProgress(index, step, GetProgress(index, step) + value);
        // The check once more, for a step that reached its goal without a change; never a second step.
        if (pass->nowStep == step) HandleProgress(index, row);
    }
    // Comes after the loop because the second check can move a step after SetProgress has already
    // refreshed.
    if (matched) RunRefresh();
}

int32_t PassQuestFunction::GetProgress(int index, int step) {
    PassQuestSaveData* pass = Pass(index);
    if (!pass) return 0;
    MakeList(pass->progress, 0);
    return pass->progress[static_cast<std::size_t>(ClampStep(step) - 1)];
}

void PassQuestFunction::SetProgress(int index, int step, int32_t value) {
    PassQuestSaveData* pass = Pass(index);
    if (!pass) return;
    MakeList(pass->progress, 0);
    int32_t& stored = pass->progress[static_cast<std::size_t>(ClampStep(step) - 1)];
    // An equal value ends here, without a step check or a refresh.
    if (stored == value) return;
    stored = value;
    // The check concerns the current step, whichever step was written.
    HandleProgress(index, GetPassQuestInfo(index, pass->nowStep));
    RunRefresh();
}

// row must belong to the current step, as its goal is compared with that step's progress. One call
// moves one step at most.
void PassQuestFunction::HandleProgress(int index, const PassQuestInfo& row) {
    PassQuestSaveData* pass = Pass(index);
    if (!pass || pass->nowStep > StepCount) return;
    if (GetProgress(index, pass->nowStep) >= row.goal) ++pass->nowStep;
}

void PassQuestFunction::SettingProgress(int index) {
    PassQuestSaveData* pass = Pass(index);
    if (!pass) return;
    const NewUserInfo& user = Data::pbData.newUserInfo;
    const int step = pass->nowStep;
    // Upgrade levels are totals, so they replace the stored progress instead of adding to it.
    switch (GetPassQuestInfo(index, step).type) {
        case Type::ATTACK:
            SetProgress(index, step, user.upgradeAttackDamage);
            break;
        case Type::CRIDAMAGE:
            SetProgress(index, step, user.upgradeCriticalDamage);
            break;
        case Type::HP:
            SetProgress(index, step, user.upgradeLife);
            break;
        default:
            break;
    }
}

PassQuestFunction::PassListState PassQuestFunction::GetFreeState(int index, int step) {
    PassQuestSaveData* pass = Pass(index);
    if (!pass) return State::NONE;
    return ReadState(pass->freeState, pass->nowStep, step);
}

PassQuestFunction::PassListState PassQuestFunction::GetPremiumState(int index, int step) {
    PassQuestSaveData* pass = Pass(index);
    if (!pass) return State::NONE;
    // LOCK is returned but not stored. Once isPremium is set, steps passed earlier still hold YET
    // and read as PENDING.
    if (!pass->isPremium) return State::LOCK;
    return ReadState(pass->premiumState, pass->nowStep, step);
}

void PassQuestFunction::SetFreeState(int index, int step, PassListState state) {
    if (PassQuestSaveData* pass = Pass(index)) StateAt(pass->freeState, step) = static_cast<int32_t>(state);
}

void PassQuestFunction::SetPremiumState(int index, int step, PassListState state) {
    if (PassQuestSaveData* pass = Pass(index)) StateAt(pass->premiumState, step) = static_cast<int32_t>(state);
}

// Any type other than MeatReward, unknown ones included, is paid through GetGold.
void PassQuestFunction::Pay(int32_t type, int64_t amount) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    if (type == MeatReward) {
        user.GetDiamond(amount);
    } else {
        user.GetGold(amount);
    }
}

std::vector<PassQuestFunction::Paid> PassQuestFunction::Claim(int index, int step, bool premium) {
    const PassListState state = premium ? GetPremiumState(index, step) : GetFreeState(index, step);
    // An unknown pass reads NONE and also ends here. After a claim the state is COMPLETE, so a
    // repeated call pays nothing.
    if (state != State::PENDING) return {};
    const PassQuestInfo row = GetPassQuestInfo(index, step);
    const int32_t type = premium ? row.premiumRewardType : row.rewardType;
    const int64_t amount = premium ? row.premiumRewardValue : row.rewardValue;
    if (premium) {
        SetPremiumState(index, step, State::COMPLETE);
    } else {
        SetFreeState(index, step, State::COMPLETE);
    }
    Pay(type, amount);
    return {{type, amount}};
}

std::vector<PassQuestFunction::Paid> PassQuestFunction::ClaimAll(int index) {
    // Every completed reward is paid as its single claim would be: meat for type 1, bones for any other type.
    int64_t bones = 0;
    int64_t meat = 0;
    // Without premium the second round reads LOCK at each step and adds nothing.
    for (const bool premium : {false, true}) {
        for (int step = 1; step <= StepCount; ++step) {
            const PassListState state = premium ? GetPremiumState(index, step) : GetFreeState(index, step);
            if (state != State::PENDING) continue;
            const PassQuestInfo row = GetPassQuestInfo(index, step);
            const int32_t type = premium ? row.premiumRewardType : row.rewardType;
            (type == MeatReward ? meat : bones) += premium ? row.premiumRewardValue : row.rewardValue;
            if (premium) {
                SetPremiumState(index, step, State::COMPLETE);
            } else {
                SetFreeState(index, step, State::COMPLETE);
            }
        }
    }
    std::vector<Paid> paid;
    // Free rewards of 100 bones and 5 meat plus a premium one of 200 bones give {0, 300} and {1,
    // 5}. A zero sum gets no entry.
    if (bones > 0) paid.emplace_back(0, bones);
    if (meat > 0) paid.emplace_back(MeatReward, meat);
    for (const auto& [type, amount] : paid) Pay(type, amount);
    return paid;
}
