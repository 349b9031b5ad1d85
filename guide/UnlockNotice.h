#pragma once
#include <array>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Singletone.h"
#include "engine/ui/Image.h"
#include "engine/ui/Vector2.h"

class GameObject;
class TextMeshPro_OutlineObject;

// The banner in the middle of the screen that announces a content as it opens. Style 0 (the dungeons) dims the
// screen and plays "unlock", then loops "text"; style 1 plays "idle". The text then fades in within a second,
// stays two seconds and the banner hides. The fade keeps its pace while the game is paused.
class UnlockNotice final : public Singletone<UnlockNotice> {
public:
    static constexpr int StyleCount = 2;
    static constexpr std::array<float, StyleCount> Scales = {0.9f, 1.08f};
    static constexpr double ShowSeconds = 2.0;

    ObjectRef<SkeletonAnimator> skeleton;
    // Skeleton owner kinds, one per style.
    std::array<std::string, StyleCount> skeletonDataAssets;
    std::array<Vector2, StyleCount> skeletonPos;
    ObjectRef<Image> blind;
    ObjectRef<TextMeshPro_OutlineObject> msg1;
    ObjectRef<TextMeshPro_OutlineObject> msg2;
    std::string testmsg = "Test message\vSecond line";

    static void Template(GameObject& root);

    // msg splits at the vertical tab into the two lines; type is the style, 0 or 1.
    void ShowMsg(const std::string& msg, int type);
    Routine ShowText();
    // The frame's step of the fade, in real time: a pause slows the game clock to almost nothing, and the double
    // speed would hurry it.
    static float DeltaTime();
    void HideUnlockNotice();
    void Test();
    void Test2();

    // The banner view is showing.
    bool IsShowing() const;
    // A hidden banner takes the next queued row.
    void Update() override;

private:
    void HideViews();

    RoutineHandle textRoutine;
};
