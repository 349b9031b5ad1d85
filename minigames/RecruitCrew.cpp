/*
 * Moves a snake-like line of crews over the recruit board cell by cell. The leader's Move drives
 * the step: on reaching the centre of nextPos it claims that cell with SetPos, picks the next with
 * SetMoveProcess, and then does the same for the followers in subCrews order. Strays pass from
 * summons to pendings when the leader touches them and join subCrews once the tail stands on their
 * cell. The lists, the occupied cells and the start flag belong to the shared RecruitGame;
 * GameOver clears the flag, which halts movement.
 */
#include "minigames/RecruitCrew.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "minigames/ConcenGamePop.h"
#include "minigames/RecruitGame.h"
#include "social/RankBackendFunc.h"
#include "ui/SoundManager.h"

namespace {
constexpr int JoinSound = 26;
constexpr float PassedCentre = 0.01f;
// A leader steps this way for each direction: 0 left, 1 down, 2 right, 3 up (rows count downward).
constexpr int StepX[4] = {-1, 0, 1, 0};
constexpr int StepY[4] = {0, 1, 0, -1};

Vector2 Unit(Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // A zero vector stays zero instead of dividing by 0; Move relies on this when the leader
    // stands exactly on a centre.
    return length > 0 ? v * (1.0f / length) : Vector2{};
}

float SquaredLength(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}

// A cell's centre in the board's scene units.
Vector2 Centre(const RCPos& cell, float unitsPerScene) {
    const RectTransform* rect = cell.rt.Get();
    return rect ? rect->anchoredPosition * (1.0f / unitsPerScene) : Vector2{};
}

int PuppySkinCount() {
    const DBManager* store = DBManager::Instance();
    return store ? static_cast<int>(store->puppyInfoList.size()) : 0;
}

std::string PuppySkin(int position) {
    return "puppy_" + std::to_string(position);
}
}  // namespace

Vector2 RecruitCrew::ScenePosition() const {
    const RecruitGame* board = game.Get();
    const float scale = board ? board->unitsPerScene : 1.0f;
    return RectTransform::Of(gameObject()).anchoredPosition * (1.0f / scale);
}

void RecruitCrew::PlaceAt(const RCPos& cell) {
    if (const RectTransform* rect = cell.rt.Get())
        RectTransform::Of(gameObject()).anchoredPosition = rect->anchoredPosition;
}

void RecruitCrew::SetPos(int x, int y) {
    RecruitGame* board = game.Get();
    if (!board) return;
    // Releases the old cell before claiming the new one. A single entry is erased, because two
    // crews can hold the same cell for a while, as the leader and a touched stray do.
    if (auto held = std::find(board->occupy.begin(), board->occupy.end(), nowPos); held != board->occupy.end())
        board->occupy.erase(held);
    nowPos = board->Select(x, y);
    if (!nowPos) return;
    board->occupy.push_back(nowPos);
    PlaceAt(*nowPos);
}

void RecruitCrew::SetNext() {
    RecruitGame* board = game.Get();
    if (!board || !nowPos) return;
    const float scale = board->unitsPerScene;
    if (isMain) {
        const int dir = RecruitGame::direction;
        const int x = nowPos->x + StepX[dir];
        const int y = nowPos->y + StepY[dir];
        RecruitGame::nowDirection = dir;
        nextPos = board->Select(x, y);
        if (nextPos) {
            dirVector = Unit(Centre(*nextPos, scale) - Centre(*nowPos, scale));
        } else {
            // Off the board there is no cell centre, so the heading comes from the indexes. Rows
            // grow downward and scene y upward: going from row 8 to 9 gives y -1.
            dirVector = Unit({static_cast<float>(x - nowPos->x), static_cast<float>(nowPos->y - y)});
        }
        return;
    }
    const auto self = std::find_if(board->subCrews.begin(), board->subCrews.end(),
                                   [this](const ObjectRef<RecruitCrew>& crew) { return crew.Get() == this; });
    // The front entry has no one ahead, and a crew not yet in the line is not found; both keep
    // their nextPos.
    if (self == board->subCrews.begin() || self == board->subCrews.end()) return;
    const RecruitCrew* ahead = (self - 1)->Get();
    nextPos = ahead ? ahead->nowPos : nullptr;
    if (nextPos) dirVector = Unit(Centre(*nextPos, scale) - Centre(*nowPos, scale));
}

void RecruitCrew::SetDirection() {
    SkeletonAnimator* puppy = puppyObject.Get();
    // Within one column the heading has no sideways part, so the puppy keeps facing the way it
    // last did.
    if (!puppy || !nextPos || !nowPos || nextPos->x == nowPos->x) return;
    RectTransform& look = RectTransform::Of(puppy->gameObject());
    look.localScale.x = dirVector.x > 0 ? 1.0f : -1.0f;
}

void RecruitCrew::SetMoveProcess() {
    isList = true;
    SetNext();
    SetDirection();
    RecruitGame* board = game.Get();
    if (!isMain || !board || !nowPos) return;
    // Runs before the followers take their step, so the leader also loses by entering the cell the
    // tail is about to leave.
    for (std::size_t i = 1; i < board->subCrews.size(); ++i) {
        const RecruitCrew* crew = board->subCrews[i].Get();
        if (crew && crew->nowPos && crew->nowPos->x == nowPos->x && crew->nowPos->y == nowPos->y) {
            GameOver();
            break;
        }
    }
    if (board->summons.empty()) return;
    RecruitCrew* stray = board->summons.front().Get();
    if (stray && stray->nowPos == nowPos) {
        board->pendings.push_back(board->summons.front());
        board->summons.erase(board->summons.begin());
        RecruitGame::speed += 0.1f;
    }
}

void RecruitCrew::Move() {
    RecruitGame* board = game.Get();
    if (!board || !board->start || !isList) return;
    RectTransform& rect = RectTransform::Of(gameObject());
    rect.anchoredPosition += dirVector * (Time::deltaTime() * RecruitGame::totalSpeed() * board->unitsPerScene);
    if (!nextPos) {
        GameOver();
        return;
    }
    SetAnim(AnimState::Run);
    if (!isMain) return;
    const Vector2 toCentre = Unit(Centre(*nextPos, board->unitsPerScene) - ScenePosition());
    // Before the centre both unit vectors agree and the squared difference is near 0. Once it is
    // passed they are opposite, a difference of 2 that squares to 4; exactly on the centre
    // toCentre is zero and gives 1. Both exceed 0.01, and SetPos then snaps any overshoot back to
    // the centre.
    if (SquaredLength(toCentre - dirVector) <= PassedCentre) return;
    RCPos* reached = nextPos;
    SetPos(reached->x, reached->y);
    SetMoveProcess();
    // Each follower takes the cell the one ahead of it held before this step, front to back.
    for (std::size_t i = 1; i < board->subCrews.size(); ++i) {
        RecruitCrew* crew = board->subCrews[i].Get();
        if (!crew || !crew->isList || !crew->nextPos) continue;
        // With the leader gone from cell 5 to 6, the first follower moves from 4 to 5, and
        // SetMoveProcess then aims it at 6.
        crew->SetPos(crew->nextPos->x, crew->nextPos->y);
        crew->SetMoveProcess();
    }
    if (board->pendings.empty() || board->subCrews.empty()) return;
    RecruitCrew* waiting = board->pendings.front().Get();
    const RecruitCrew* last = board->subCrews.back().Get();
    // One waiting crew at most joins per step, the oldest first. The test comes after the
    // followers have moved, so it uses the tail's new cell.
    if (!waiting || !last || waiting->nowPos != last->nowPos) return;
    waiting->isList = true;
    // It holds its cell for one step, then follows.
    waiting->nextPos = waiting->nowPos;
    waiting->dirVector = {};
    board->subCrews.push_back(board->pendings.front());
    board->pendings.erase(board->pendings.begin());
    if (SoundManager* sound = SoundManager::instance.Get()) sound->On_unit_sfx_sound(JoinSound);
}

void RecruitCrew::GameOver() {
    RecruitGame* board = game.Get();
    // One result a game, however the end is reached.
    if (!board || !board->start) return;
    board->start = false;
    for (const auto* list : {&board->subCrews, &board->summons, &board->pendings}) {
        for (const ObjectRef<RecruitCrew>& ref : *list) {
            if (RecruitCrew* crew = ref.Get()) crew->SetAnim(AnimState::Death);
        }
    }
    ConcenGamePop* pop = ConcenGamePop::Get();
    if (!pop) return;
    // The score is the length of the line: crews still waiting in pendings add nothing.
    // newHighScore is read after SetScore has been given this score.
    pop->SetScore(MinigameTickets::Info(MinigameKind::Recruit).rewardType, static_cast<int>(board->subCrews.size()));
    if (pop->newHighScore)
        RankBackendFunc::InsertDataToTable(
            QuorRankType::MgameRecruit, [](const std::string&) {}, [](const std::string&) {});
}

void RecruitCrew::SetSkin() {
    SkeletonAnimator* puppy = puppyObject.Get();
    if (!puppy) return;
    if (!puppy->skeletonData()) puppy->SetSkeletonData("puppy");
    if (isMain) {
        const DBManager* store = DBManager::Instance();
        const int profile = Data::pbData.newUserInfo.profileImageIndex;
        puppy->skin = PuppySkin(store ? store->GetConvertUnitIndex(profile) : profile);
    } else {
        puppy->skin = PuppySkin(Random::Range(0, std::max(1, PuppySkinCount())));
    }
}

void RecruitCrew::SetAnim(AnimState state) {
    if (state == animStat) return;
    animStat = state;
    SkeletonAnimator* puppy = puppyObject.Get();
    if (!puppy) return;
    switch (state) {
        case AnimState::Idle:
            puppy->SetAnimation(0, "idle", true);
            break;
        case AnimState::Run:
            puppy->SetAnimation(0, "run", true);
            break;
        case AnimState::Death:
            puppy->SetAnimation(0, "death", false);
            break;
        case AnimState::None:
            break;
    }
}

void RecruitCrew::OnEnable() {
    if (isMain) return;
    isList = false;
    SetSkin();
    // SetAnim returns early for an unchanged state, so without this reset a crew enabled again
    // while still marked Idle would not restart its animation.
    animStat = AnimState::None;
    SetAnim(AnimState::Idle);
}
