/*
 * Runs a round of the game: the countdown, the button lock, the supply of strays and the steering
 * input. Init returns the puppies to the pool, resets the round and puts the leader on its start
 * cell. Update then advances the timers, brings in a stray once the round has started, and reads
 * the keys. Direction and speed are statics that outlive a panel, so a new round has to go through
 * ResetSteering. The occupied list holds pointers into allPos, which ties the two together.
 */
#include "minigames/RecruitGame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/GameManager.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"

namespace {
constexpr float CountdownSeconds = 4.0f;
constexpr float Boost = 3.0f;
constexpr float SpeedPerSecond = 0.01f;
constexpr int StartX = 4;
constexpr int StartY = 4;
constexpr int Right = 2;
constexpr float StartSpeed = 0.5f;
}  // namespace

RecruitGame::RecruitGame() : MinigamePanel(GameManager::GAMEMODE::MINIGAME_RECRUIT, true) {}

void RecruitGame::CheckTime() {
    MinigameTickets::CheckTime(MinigameKind::Recruit, refillTimer);
}

void RecruitGame::ResetStatics() {
    ResetSteering();
    refillTimer = REFILLTIME;
}

void RecruitGame::ResetSteering() {
    direction = Right;
    nowDirection = Right;
    speed = StartSpeed;
    addSpeed = 0;
}

// Clears isfirst before calling Init again; otherwise Init would start this coroutine once more
// instead of setting up the round.
Routine RecruitGame::DelayInit() {
    co_await NextFrame();
    isfirst = false;
    Init();
}

void RecruitGame::Init() {
    // The board's layout settles in the first frame the panel shows.
    if (isfirst) {
        StartCoroutine(DelayInit());
        return;
    }
    // Filled once, because Select and FindEmpty hand out pointers into this vector and refilling
    // it would leave them dangling. Index 40 becomes (40 % 9, 40 / 9) = (4, 4).
    if (allPos.empty()) {
        allPos.reserve(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const int index = static_cast<int>(i);
            allPos.push_back({index % BoardSize, index / BoardSize, positions[i]});
        }
    }
    // Stops before index 0, the leader, which does not belong to the pool.
    for (std::size_t i = subCrews.size(); i > 1; --i) {
        if (RecruitCrew* crew = subCrews[i - 1].Get()) ToPool(*crew);
    }
    for (auto* list : {&summons, &pendings}) {
        for (std::size_t i = list->size(); i > 0; --i) {
            if (RecruitCrew* crew = (*list)[i - 1].Get()) ToPool(*crew);
        }
    }
    subCrews.clear();
    summons.clear();
    pendings.clear();
    start = false;
    startTime = CountdownSeconds;
    SetStun(true);
    // SetStun(true) has just written one second, so the longer lock must be set after it.
    stunTime = CountdownSeconds;
    ResetSteering();
    if (RecruitCrew* leader = mainCrew.Get()) {
        leader->game = this;
        leader->SetSkin();
        leader->animStat = RecruitCrew::AnimState::None;
        leader->SetAnim(RecruitCrew::AnimState::Idle);
        leader->SetPos(StartX, StartY);
        leader->SetMoveProcess();
        subCrews.emplace_back(leader);
    }
}

void RecruitGame::ToPool(RecruitCrew& crew) {
    pools.emplace_back(&crew);
    crew.gameObject().SetParent(poolParent.Get(), false);
    crew.gameObject().SetActive(false);
}

void RecruitGame::Update() {
    SetRectSize();
    ResetStun();
    StartCountDown();
    SummonCrew();
    // A minute of play adds 0.6, taking the base speed from 0.5 to 1.1.
    if (start) speed += SpeedPerSecond * Time::deltaTime();
    InputKey();
}

void RecruitGame::SetRectSize() {
    RectTransform* panel = panelRect.Get();
    RectTransform* bg = bgRect.Get();
    if (!panel || !bg) return;
    const Rect area = panel->rect();
    const Rect picture = bg->rect();
    if (picture.width <= 0 || picture.height <= 0) return;
    // The larger ratio makes the picture cover the panel: 1000 x 2000 over 500 x 500 gives max(2,
    // 4) = 4, and the extra width hangs over the sides.
    const float scale = std::max(area.width / picture.width, area.height / picture.height);
    bg->localScale = {scale, scale, 1.0f};
}

void RecruitGame::ResetStun() {
    if (stunTime <= 0) return;
    stunTime -= Time::deltaTime();
    if (stunTime <= 0) SetStun(false);
}

void RecruitGame::StartCountDown() {
    if (start || startTime <= 0) return;
    startTime -= Time::deltaTime();
    // Truncation makes the text read 3, 2, 1; play begins once startTime falls below 1, about
    // three seconds into the four.
    const int shown = static_cast<int>(std::trunc(startTime));
    if (auto* text = countdownText.Get()) text->SetText(std::to_string(shown));
    if (shown > 0) return;
    if (auto* text = countdownText.Get()) text->SetText("");
    start = true;
    // The smallest positive value lets the next ResetStun see a running lock and release the
    // buttons. Zero would make it return early and leave them disabled.
    stunTime = std::numeric_limits<float>::min();
    startTime = 0;
}

void RecruitGame::SummonCrew() {
    if (!start || !summons.empty() || pools.empty()) return;
    RCPos* cell = FindEmpty();
    // A full board takes no stray; the puppy stays in the pool.
    if (!cell) return;
    ObjectRef<RecruitCrew> stray = pools.front();
    pools.erase(pools.begin());
    RecruitCrew* crew = stray.Get();
    if (!crew) return;
    summons.push_back(stray);
    crew->game = this;
    crew->gameObject().SetParent(subParent.Get(), false);
    crew->gameObject().SetAsFirstSibling();
    crew->gameObject().SetActive(true);
    crew->SetPos(cell->x, cell->y);
}

void RecruitGame::InputKey() {
    if (Input::GetKeyDown(KeyCode::UpArrow)) {
        _OnClickDirection(3);
    } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
        _OnClickDirection(1);
    } else if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        _OnClickDirection(0);
    } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
        _OnClickDirection(2);
    }
    if (!Input::AnyKeyOrPointerHeld()) _OnClickUp();
}

// Codes are 0 left, 1 down, 2 right, 3 up, so the opposite lies two steps on: heading right, (2 +
// 2) % 4 = 0, and a press on left is ignored.
void RecruitGame::_OnClickDirection(int dir) {
    if (dir == nowDirection) {
        addSpeed = Boost;
    } else if (dir != (nowDirection + 2) % 4) {
        direction = dir;
    }
}

void RecruitGame::_OnClickUp() {
    addSpeed = 0;
}

RCPos* RecruitGame::Select(int x, int y) {
    if (x < 0 || x >= BoardSize || y < 0 || y >= BoardSize) return nullptr;
    const std::size_t index = static_cast<std::size_t>(x + BoardSize * y);
    return index < allPos.size() ? &allPos[index] : nullptr;
}

RCPos* RecruitGame::FindEmpty() {
    std::vector<RCPos*> free;
    for (RCPos& cell : allPos) {
        // Cells are compared by address, and a cell entered more than once stays taken until its
        // last entry is gone.
        if (std::find(occupy.begin(), occupy.end(), &cell) == occupy.end()) free.push_back(&cell);
    }
    if (free.empty()) return nullptr;
    return free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

void RecruitGame::SetStun(bool isStun) {
    stun = isStun;
    if (isStun) stunTime = 1;
    for (const ObjectRef<Button>& ref : btns) {
        if (Button* button = ref.Get()) button->interactable = !isStun;
    }
}
