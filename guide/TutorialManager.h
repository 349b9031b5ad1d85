#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Singletone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Vector2.h"

class GameObject;
class TutotrialCover;
class TutorialTouchAnim;

// The first-play tutorial's full-screen overlay and its step engine. Each step dims the screen, shows a guide
// figure and a line of text, points at the control to learn, then sets the step number that follows; the player
// goes on through the next button or the touch hint. Its object is active exactly while the overlay is shown; the
// routines run on the game manager, so they go on while it is hidden.
class TutorialManager : public Singletone<TutorialManager> {
public:
    // The segments' first steps; each is also the segment's id in the save's clear list.
    static constexpr int Segments[] = {0,  4,  8,  12, 18, 21, 25, 28, 32, 38, 41,  45,  48, 55,
                                       58, 63, 68, 75, 79, 82, 86, 90, 95, 99, 109, 115, 120};
    // Steps 0 to 126 have a text slot each.
    static constexpr int TextSlotCount = 127;
    // The touch feedback shows this long, in real time.
    static constexpr double TouchFeedbackSeconds = 0.49;
    // After a summon result closes, a step waits this long in game time before it shows.
    static constexpr double AfterSummonSeconds = 0.5;

    ObjectRef<Image> tutorialFullCover;
    ObjectRef<Image> tutorialBottomCover;
    ObjectRef<GameObject> tutorialInfoBg;
    ObjectRef<RichText> infoText;
    ObjectRef<GameObject> bottomPosObj;
    ObjectRef<GameObject> TopPosObj;
    Vector2 bottomPos;
    Vector2 topPos;
    ObjectRef<GameObject> puppyFigure;
    ObjectRef<GameObject> chickFigure;
    ObjectRef<Button> tutoButton;
    ObjectRef<Button> stage0TouchAnimation;
    ObjectRef<GameObject> tutorialTouchAnimation;
    ObjectRef<Image> punchHole;
    // Pixels per unit of the highlight's sprite: 1.6 over a slot, else 1.
    float punchHolePixelsPerUnit = 1.0f;
    ObjectRef<TutotrialCover> coverTarget;
    ObjectRef<TutotrialCover> coverCircleTarget;
    ObjectRef<TutorialTouchAnim> tutorialGuideTouchAnimation;
    ObjectRef<Image> profileButton;
    ObjectRef<Image> skillButton;
    ObjectRef<Image> bossButton;
    ObjectRef<GameObject> weaponImage;
    ObjectRef<GameObject> sparkAnim;
    ObjectRef<GameObject> dialogueTextBG;

    std::vector<std::string> tutorialText = std::vector<std::string>(TextSlotCount);
    // A step is being set up: the next button is ignored.
    bool texting = false;
    bool isTutoing = false;
    // The overlay hid the drone pop-up and shows it again once it is gone.
    bool isDrone = false;

    // The next button and the touch hint: unless a step is being set up, the next step.
    void tutorial_next_step();
    // Waits for an open summon result to close, shows the overlay, creates the five main panels, then runs the
    // step routine.
    Routine CheckSummonAndTuto();
    // Runs the step UIManager::tutoIndex.
    Routine tutorial_text_animation();
    // Records the segment as cleared (once) and runs the red-dot pass.
    void CheckTutorial(int tutorialIndex, bool isReward = false);
    // Pays the tutorial list row of the segment. No step calls it.
    void GetReward(int tutorialIndex);
    void SetEmphasisCover(GameObject& target, float scale, bool isSlot);
    // Fills the text slots in the current language.
    void LoadText();
    void MousePositonCheck();
    Routine TutorialTouchAnimation();

    // The shared step actions.
    void ResetForStep();
    // Closes every pop-up but the drone pop-up and those named, opens the upgrade panel, lights bottom button 0.
    void ClearScreen(const std::vector<const char*>& keep = {});
    // Hides the next button and puts the touch hint on target's screen centre, moved by offset; false (nothing
    // pointed at) without a target.
    bool PointAt(const GameObject* target, Vector2 offset = {});
    void ShowPuppy();
    void ShowChick();
    void HideFigures();
    void FullCoverOff();
    void FullCoverBlocks();
    void TextBoxTop();
    void TextBoxRaised(float pixels);
    // Lifts the pause, hides the overlay and records the segment.
    void EndSegment(int segment);
    // Lifts the pause and hides the overlay.
    void Leave();
    static void GiveStarterPuppy();
    void SetStepText(int slot);

    // The overlay is shown.
    static bool IsOverlayActive();
    // The screen point the touch hint sits on, while it shows.
    static bool HintPoint(Vector2& point);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // What the step now running shows as its text.
    std::string stepText;
    // The step the routine ran last, and how many steps it has run.
    int runningStep = -1;
    int stepRuns = 0;
    // The step ran the step routine anew, which does the common ending itself.
    bool rerun = false;
    // The step ended its segment early: it shows no text and sets no next number.
    bool noText = false;
    // Starts the step routine for UIManager::tutoIndex at once, in place of the running step's ending.
    void RunAgain();
    void ShowOverlay(bool shown);
};
