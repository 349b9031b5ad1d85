#include "shop/PassQuestFunction.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "data/Data.h"

namespace {
using State = PassQuestFunction::PassListState;

State StepState(std::vector<int32_t>& states, int nowStep, int step) {
    if (states.size() < static_cast<std::size_t>(PassQuestFunction::StepCount))
        states.resize(PassQuestFunction::StepCount, static_cast<int32_t>(State::YET));
    step = std::clamp(step, 1, PassQuestFunction::StepCount);
    int32_t& state = states[static_cast<std::size_t>(step - 1)];
    if (step < nowStep && state == static_cast<int32_t>(State::YET)) state = static_cast<int32_t>(State::PENDING);
    return static_cast<State>(state);
}
}  // namespace

PassQuestFunction::PassListState PassQuestFunction::GetFreeState(int index, int step) {
    PassQuestSaveData& pass = Data::pbData.newUserInfo.passSaveList.at(static_cast<std::size_t>(index));
    return StepState(pass.freeState, pass.nowStep, step);
}

PassQuestFunction::PassListState PassQuestFunction::GetPremiumState(int index, int step) {
    PassQuestSaveData& pass = Data::pbData.newUserInfo.passSaveList.at(static_cast<std::size_t>(index));
    if (!pass.isPremium) return PassListState::LOCK;
    return StepState(pass.premiumState, pass.nowStep, step);
}
