#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

// One puppy of the prologue's staged scene: walks along its own waypoints, jumps, turns, and speaks its queued
// lines in a speech bubble, a page at a time, either on its caller's word or by itself once a second.
class IntroDialoguePuppy final : public Behaviour {
public:
    static constexpr float ShowSeconds = 2.0f;
    static constexpr float AutoLineSeconds = 1.0f;
    // Move and jump speeds are given in thousands of canvas units a second.
    static constexpr float SpeedUnit = 1000.0f;

    ObjectRef<SkeletonAnimator> skeletonAnimation;
    ObjectRef<GameObject> speechBubble;
    ObjectRef<RichText> speechText;
    std::deque<std::string> lineTextList;
    std::vector<ObjectRef<RectTransform>> mileStoneList;
    ObjectRef<GameObject> tapHint;
    float showTime = ShowSeconds;
    std::deque<std::string> autoDialogueLineQueue;
    // Waypoint index and speed in canvas units a second.
    std::deque<std::pair<int, float>> targetIndexQueue;
    Vector2 originSpeechBubblePos;
    // Characters of a line that fit in one bubble page.
    int bubbleChars = 40;

    bool isTalk() const;
    bool isAuto() const { return autoRunning; }
    bool isMove() const { return moving; }

    void Initialize(float ratio);
    void InsertDialogue(const std::string& text);
    void PlayDialogue();
    void AutoDialogue(const std::string& line);
    void Jump(float speed, int count);
    void Turn();
    void Move(int index, float speed);
    void MoveSpeechBubble(Vector2 offset);

    void Update() override;

    // A line cut into bubble pages of at most chars characters, at spaces where it can be.
    static std::vector<std::string> Pages(const std::string& line, int chars);

private:
    Routine PlayAutoDialogue();
    Routine PlayJump(int count, float speed);
    Routine PlayMove();
    RectTransform* Figure() const;

    bool autoRunning = false;
    bool moving = false;
    // The pages of the line in the bubble, and the one shown.
    std::vector<std::string> pages;
    std::size_t page = 0;
};
