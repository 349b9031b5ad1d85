/*
 * Plays one puppy's part in a scene with routines that advance by frames or timed waits. Auto
 * lines are passed one at a time from autoDialogueLineQueue into lineTextList, and PlayDialogue is
 * the one step, for callers and the auto routine alike, that turns a page, opens the next line or
 * hides the bubble. Walks queue behind a single routine, while each jump starts its own.
 * Initialize has to run before MoveSpeechBubble, which counts from the bubble position recorded
 * there.
 */
#include "guide/IntroDialoguePuppy.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace {
// A jump's speed counts as reversed within this part of its start value, so float steps end it on time.
constexpr float JumpEndTolerance = 1e-4f;
}  // namespace

bool IntroDialoguePuppy::isTalk() const {
    const GameObject* bubble = speechBubble.Get();
    return bubble && bubble->activeSelf();
}

RectTransform* IntroDialoguePuppy::Figure() const {
    SkeletonAnimator* figure = skeletonAnimation.Get();
    return figure ? &RectTransform::Of(figure->gameObject()) : nullptr;
}

// The position is scaled in place, so a second call scales it again: x 200 at ratio 0.5 goes to
// 100, then to 50.
void IntroDialoguePuppy::Initialize(float ratio) {
    RectTransform& rect = RectTransform::Of(gameObject());
    rect.anchoredPosition = rect.anchoredPosition * ratio;
    if (GameObject* bubble = speechBubble.Get()) originSpeechBubblePos = RectTransform::Of(*bubble).anchoredPosition;
    gameObject().SetActive(true);
}

void IntroDialoguePuppy::InsertDialogue(const std::string& text) {
    lineTextList.push_back(text);
}

// A space right behind a full page counts as a cut: "aaa bbb ccc" at 7 gives "aaa bbb" and "ccc".
// An empty line still gives one empty page, so PlayDialogue can read pages.front() unchecked.
std::vector<std::string> IntroDialoguePuppy::Pages(const std::string& line, int chars) {
    std::vector<std::string> cut;
    // At least one character a page, or the loop would never move on.
    const std::size_t most = chars < 1 ? 1 : static_cast<std::size_t>(chars);
    std::size_t at = 0;
    while (line.size() - at > most) {
        std::size_t end = line.rfind(' ', at + most);
        // No space past the page's start: the word is cut at the limit.
        if (end == std::string::npos || end <= at) end = at + most;
        cut.push_back(line.substr(at, end - at));
        at = end;
        while (at < line.size() && line[at] == ' ') ++at;
    }
    cut.push_back(line.substr(at));
    return cut;
}

void IntroDialoguePuppy::PlayDialogue() {
    if (GameObject* hint = tapHint.Get()) hint->SetActive(false);
    showTime = ShowSeconds;
    RichText* text = speechText.Get();
    // Written as page + 1 because pages is empty before the first line, where size() - 1 would
    // wrap round.
    if (isTalk() && page + 1 < pages.size()) {
        if (text) text->text = pages[++page];
        return;
    }
    GameObject* bubble = speechBubble.Get();
    if (!bubble) return;
    if (lineTextList.empty()) {
        bubble->SetActive(false);
        return;
    }
    pages = Pages(lineTextList.front(), bubbleChars);
    lineTextList.pop_front();
    page = 0;
    if (text) text->text = pages.front();
    // Right of the centre the bubble opens the other way; its text is turned back so it still reads.
    const float side = RectTransform::Of(gameObject()).anchoredPosition.x > 0 ? -1.0f : 1.0f;
    RectTransform::Of(*bubble).localScale.x = side;
    if (text) text->rectTransform().localScale.x = side;
    bubble->SetActive(true);
}

void IntroDialoguePuppy::Update() {
    // PlayDialogue hid the hint and reset the time, so the hint stays away for a page's first two
    // seconds.
    if (isTalk() && showTime > 0) {
        showTime -= Time::deltaTime();
        return;
    }
    // The hint asks for the tap that moves the bubble on; a puppy that speaks by itself needs none, and one
    // without a bubble has nothing to move on.
    if (GameObject* hint = tapHint.Get()) {
        const bool wanted = isTalk() && !isAuto();
        if (hint->activeSelf() != wanted) hint->SetActive(wanted);
    }
}

void IntroDialoguePuppy::AutoDialogue(const std::string& line) {
    autoDialogueLineQueue.push_back(line);
    // A running routine finds the new line in the queue itself; a second one would turn the same
    // bubble's pages too.
    if (!autoRunning) StartCoroutine(PlayAutoDialogue());
}

Routine IntroDialoguePuppy::PlayAutoDialogue() {
    autoRunning = true;
    while (!autoDialogueLineQueue.empty()) {
        InsertDialogue(autoDialogueLineQueue.front());
        autoDialogueLineQueue.pop_front();
        PlayDialogue();
        // With nothing else in lineTextList, a line of two pages opens at once, turns after 1 s
        // and closes after 2 s, which ends this loop.
        while (isTalk()) {
            co_await WaitForSeconds(AutoLineSeconds);
            PlayDialogue();
        }
    }
    autoRunning = false;
}

void IntroDialoguePuppy::Jump(float speed, int count) {
    StartCoroutine(PlayJump(count, speed * SpeedUnit));
}

// The fall is ten times the start speed, so a jump takes about 0.2 s at any speed: Jump(1, 1)
// starts at 1000 units a second and peaks near 50.
Routine IntroDialoguePuppy::PlayJump(int count, float speed) {
    RectTransform* figure = Figure();
    if (!figure || speed <= 0) co_return;
    const float rest = figure->anchoredPosition.y;
    for (int jump = 0; jump < count; ++jump) {
        float rise = speed;
        while (true) {
            co_await NextFrame();
            const float dt = Time::deltaTime();
            figure->anchoredPosition.y += rise * dt;
            rise -= 10.0f * speed * dt;
            if (rise <= -speed * (1.0f - JumpEndTolerance)) break;
        }
        // Frame steps rarely land on the start height; putting it back keeps repeated jumps from
        // drifting.
        figure->anchoredPosition.y = rest;
    }
}

void IntroDialoguePuppy::Turn() {
    if (RectTransform* figure = Figure()) figure->localScale.x = -figure->localScale.x;
}

void IntroDialoguePuppy::Move(int index, float speed) {
    targetIndexQueue.emplace_back(index, speed * SpeedUnit);
    if (!moving) StartCoroutine(PlayMove());
}

Routine IntroDialoguePuppy::PlayMove() {
    moving = true;
    if (SkeletonAnimator* figure = skeletonAnimation.Get()) figure->SetAnimation(0, "run", true);
    RectTransform& rect = RectTransform::Of(gameObject());
    while (!targetIndexQueue.empty()) {
        const auto [index, speed] = targetIndexQueue.front();
        targetIndexQueue.pop_front();
        const RectTransform* waypoint = index >= 0 && static_cast<std::size_t>(index) < mileStoneList.size()
                                            ? mileStoneList[static_cast<std::size_t>(index)].Get()
                                            : nullptr;
        // A missing waypoint costs that walk alone; the rest of the queue goes on.
        if (!waypoint) {
            Debug::LogError(gameObject().name + " has no waypoint " + std::to_string(index));
            continue;
        }
        while (true) {
            co_await NextFrame();
            const Vector2 goal = waypoint->anchoredPosition;
            const Vector2 from = rect.anchoredPosition;
            const float dx = goal.x - from.x;
            const float dy = goal.y - from.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            const float step = speed * Time::deltaTime();
            // Also catches a distance of zero, which the division below could not take.
            if (step >= distance) {
                rect.anchoredPosition = goal;
                break;
            }
            rect.anchoredPosition = Vector2(from.x + dx / distance * step, from.y + dy / distance * step);
        }
    }
    moving = false;
    if (SkeletonAnimator* figure = skeletonAnimation.Get()) figure->SetAnimation(0, "idle", true);
}

// Counted from the recorded position, so offsets replace one another instead of adding up. An
// offset of 30 at scale 1.5 becomes 20 bubble units.
void IntroDialoguePuppy::MoveSpeechBubble(Vector2 offset) {
    GameObject* bubble = speechBubble.Get();
    if (!bubble) return;
    const float scale = RectTransform::Of(gameObject()).localScale.y;
    const float divide = scale == 0 ? 1.0f : scale;
    RectTransform::Of(*bubble).anchoredPosition =
        Vector2(originSpeechBubblePos.x + offset.x / divide, originSpeechBubblePos.y + offset.y / divide);
}
