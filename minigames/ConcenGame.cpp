/*
 * Runs one round as a set of timers that Update steps every frame. Init draws the round's
 * pictures, fills the belt and locks the buttons; StartCountDown then opens play, CountTime closes
 * it and EndGame hands the score to the result pop-up. Taps and arrow keys both end in
 * _OnClickButton, which compares the pressed kind with targetNums[AimSlot]. The countdown, the
 * mismatch lock and the end of the round share stun and stunTime. SetStun(true) writes both, so
 * code that wants another length must set stunTime after calling it.
 */
#include "minigames/ConcenGame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GameManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "minigames/ConcenGamePop.h"
#include "social/RankBackendFunc.h"
#include "ui/SoundManager.h"

namespace {
constexpr float GameSeconds = 30.0f;
constexpr float CountdownSeconds = 4.0f;
constexpr float MismatchLock = 1.0f;
constexpr float MatchAim = 0.2f;
constexpr float SlideRate = 15.0f;
constexpr int KindCount = 3;

int RandomIndex(const std::vector<std::string>& sprites) {
    return Random::Range(0, static_cast<int>(sprites.size()));
}

// An index outside the list gives a reference to a static string, so callers need no range check
// and the reference outlives the call.
const std::string& At(const std::vector<std::string>& sprites, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : none;
}
}  // namespace

ConcenGame::ConcenGame() : MinigamePanel(GameManager::GAMEMODE::MINIGAME_CONCENTRATION, true) {}

void ConcenGame::CheckTime() {
    MinigameTickets::CheckTime(MinigameKind::Concen, refillTimer);
}

void ConcenGame::Init() {
    // The three indices come first because KindSprite reads them both for the buttons below and
    // for the belt in SetTargets. That keeps buttons and belt on the same pictures for the whole
    // round.
    n_weapon = RandomIndex(weaponSprite);
    n_armor = RandomIndex(armorSprite);
    n_accessory = RandomIndex(accessorySprite);
    for (int kind = 0; kind < KindCount && kind < static_cast<int>(btnImgage.size()); ++kind) {
        if (Image* image = btnImgage[static_cast<std::size_t>(kind)].Get()) image->sprite = KindSprite(kind);
    }
    SetAim(0, 0);
    MakeNums();
    SetTargets();
    isMove = false;
    if (RectTransform* strip = moveTarget.Get()) strip->anchoredPosition = {};
    gametime = GameSeconds;
    ShowTime();
    start = false;
    startTime = CountdownSeconds;
    SetStun(true);
    stunTime = CountdownSeconds;
    if (SkeletonAnimator* puppy = puppyObject.Get()) {
        const DBManager* store = DBManager::Instance();
        const int profile = Data::pbData.newUserInfo.profileImageIndex;
        puppy->SetSkeletonData("puppy");
        puppy->skin = "puppy_" + std::to_string(store ? store->GetConvertUnitIndex(profile) : profile);
        puppy->SetAnimation(0, "idle", true);
        // Attack and damage play once and then fall back to the idle loop. The name test keeps a
        // completed idle pass from restarting itself.
        puppy->onComplete.Add([self = ObjectRef<SkeletonAnimator>(puppy)](TrackEntry& entry) {
            SkeletonAnimator* live = self.Get();
            if (live && entry.AnimationName() != "idle") live->SetAnimation(0, "idle", true);
        });
    }
    score = 0;
}

void ConcenGame::Update() {
    SetResolution();
    ResetAim();
    ResetStun();
    MoveBelt();
    CountTime();
    StartCountDown();
    InputKey();
}

// Works only when the panel's height changes. For a height of 1000 the first background becomes
// 500 high and the others 500 + 500 * 0.28 = 640; the width is scaled by the same factor, so the
// picture keeps its proportions.
void ConcenGame::SetResolution() {
    RectTransform* full = fullRect.Get();
    if (!full) return;
    const float height = full->rect().height;
    if (height == lastFullHeight) return;
    lastFullHeight = height;
    for (std::size_t i = 0; i < bgRect.size(); ++i) {
        RectTransform* bg = bgRect[i].Get();
        // A background without height would make the scale below divide by zero.
        if (!bg || bg->sizeDelta.y <= 0) continue;
        const float newHeight = i == 0 ? height * 0.5f : height * 0.5f + height * 0.5f * (1 - BOTTOMRATIO);
        bg->sizeDelta = {bg->sizeDelta.x * newHeight / bg->sizeDelta.y, newHeight};
    }
}

void ConcenGame::ResetAim() {
    if (aimTime <= 0) return;
    aimTime -= Time::deltaTime();
    if (aimTime <= 0) SetAim(0, 0);
}

void ConcenGame::ResetStun() {
    if (stunTime <= 0) return;
    stunTime -= Time::deltaTime();
    if (stunTime <= 0) SetStun(false);
}

// Covers a share of the remaining distance each frame, so the strip slows as it nears -198: at 60
// frames per second t is 0.25 and x goes 0, -49.5, -86.6. The cap at 1 stops a long frame from
// overshooting. isMove stays true until the next accepted press settles the strip.
void ConcenGame::MoveBelt() {
    if (!isMove) return;
    RectTransform* strip = moveTarget.Get();
    if (!strip) return;
    const float t = std::min(1.0f, Time::deltaTime() * SlideRate);
    Vector2& at = strip->anchoredPosition;
    at = {at.x + (-SlideDistance - at.x) * t, at.y + (0 - at.y) * t};
}

void ConcenGame::CountTime() {
    if (gametime <= 0 || !start) return;
    gametime -= Time::deltaTime();
    ShowTime();
    // A clock that lands on 0 exactly ends too; below 0 alone would never end then.
    if (gametime > 0) return;
    // Set back to 0 before the second ShowTime, so the display does not end on a negative time.
    gametime = 0;
    ShowTime();
    SetStun(true);
    // Subtracting frame times never brings this near 0, so ResetStun keeps the buttons locked
    // until Init sets a new time.
    stunTime = std::numeric_limits<float>::max();
    EndGame();
}

void ConcenGame::EndGame() {
    ConcenGamePop* pop = ConcenGamePop::Get();
    if (!pop) return;
    pop->SetScore(MinigameTickets::Info(MinigameKind::Concen).rewardType, score);
    // The pop-up keeps a new high score with the result; the ranking gets it from the save.
    if (pop->newHighScore)
        RankBackendFunc::InsertDataToTable(
            QuorRankType::MgameConcen, [](const std::string&) {}, [](const std::string&) {});
}

void ConcenGame::StartCountDown() {
    if (start || startTime <= 0) return;
    startTime -= Time::deltaTime();
    // Truncation shows 3, 2, 1 and opens play as soon as startTime falls below 1, so about three
    // of the four seconds are waited.
    const int shown = static_cast<int>(std::trunc(startTime));
    if (auto* text = countdownText.Get()) text->SetText(std::to_string(shown));
    if (shown > 0) return;
    if (auto* text = countdownText.Get()) text->SetText("");
    start = true;
    // The smallest positive normal float still counts as a running timer for ResetStun, which
    // takes it below 0 on the next frame and unlocks the buttons. A plain 0 would be skipped there
    // and leave them locked.
    stunTime = std::numeric_limits<float>::min();
}

void ConcenGame::InputKey() {
    if (Input::GetKeyDown(KeyCode::DownArrow)) {
        _OnClickButton(1);
    } else if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        _OnClickButton(0);
    } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
        _OnClickButton(2);
    }
}

void ConcenGame::_OnClickButton(int idx) {
    // Arrow keys bypass the buttons' interactable state, so the lock has to be tested here too.
    if (stun || !start) return;
    // Settles an earlier slide before comparing, so a quick second press is judged against the
    // picture moving under the aim, not the one already matched.
    StopMove();
    if (targetNums.size() <= AimSlot) return;
    SoundManager* sound = SoundManager::instance.Get();
    SkeletonAnimator* puppy = puppyObject.Get();
    if (idx == targetNums[AimSlot]) {
        isMove = true;
        SetAim(1, MatchAim);
        if (puppy) puppy->SetAnimation(0, "attack", false);
        if (sound) sound->On_coin_sfx_sound(0);
        ++score;
    } else {
        SetAim(2, MismatchLock);
        SetStun(true);
        if (puppy) puppy->SetAnimation(0, "damage", false);
        if (sound) sound->On_button_sfx_sound(0);
    }
}

void ConcenGame::SetStun(bool isStun) {
    stun = isStun;
    if (isStun) stunTime = MismatchLock;
    for (const ObjectRef<Button>& ref : btns) {
        if (Button* button = ref.Get()) button->interactable = !isStun;
    }
}

void ConcenGame::MakeNums() {
    targetNums.clear();
    while (targetNums.size() < targetImages.size()) targetNums.push_back(Random::Range(0, KindCount));
}

void ConcenGame::SetTargets() {
    for (std::size_t i = 0; i < targetImages.size() && i < targetNums.size(); ++i) {
        if (Image* image = targetImages[i].Get()) image->sprite = KindSprite(targetNums[i]);
    }
}

// Puts the strip back at its start and moves the kinds one place forward, so the picture that had
// slid from slot 4 to the aim is now slot 3's own. One kind leaves and one joins, which keeps the
// list as long as the belt.
void ConcenGame::StopMove() {
    if (!isMove) return;
    isMove = false;
    if (RectTransform* strip = moveTarget.Get()) strip->anchoredPosition = {};
    if (!targetNums.empty()) targetNums.erase(targetNums.begin());
    targetNums.push_back(Random::Range(0, KindCount));
    SetTargets();
}

// Sprite 0 is the plain mark, 1 the match and 2 the mismatch. With 0 seconds the mark stays until
// the next call, because ResetAim ignores a timer at 0.
void ConcenGame::SetAim(int sprite, float seconds) {
    aimTime = seconds;
    if (Image* image = aimImage.Get()) image->sprite = At(aimSprite, sprite);
}

const std::string& ConcenGame::KindSprite(int kind) const {
    switch (kind) {
        case 0:
            return At(weaponSprite, n_weapon);
        case 1:
            return At(armorSprite, n_armor);
        default:
            return At(accessorySprite, n_accessory);
    }
}

void ConcenGame::ShowTime() {
    if (auto* text = timerText.Get()) text->SetText(Formatter::Format("{0:0.00}", {gametime}));
}
