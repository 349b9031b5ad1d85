#pragma once
#include <string>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;
class Item_Object;
class TrackEntry;

// The one shared pop-up that shows what the player has just received: one cell per reward, revealed 10 ms of game
// time apart, a banner, and a close 2.5 s of real time after the last opening, also while the game is paused. The
// caller has added the rewards to the save already. It needs no button.
class Reward_instance_panel final : public UiBehaviour {
public:
    static constexpr float AutoExitSeconds = 2.5f;
    static constexpr double RevealSeconds = 0.01;
    // The language number whose banner carries the skin "T".
    static constexpr int BannerTLanguage = 20;

    std::vector<ObjectRef<Item_Object>> itemObjectList;
    ObjectRef<SkeletonAnimator> skeletonGraphic;
    float autoExittime = AutoExitSeconds;
    std::string animname;

    // The live panel, or nullptr.
    static Reward_instance_panel* Instance() { return instance.Get(); }
    // The panel with its banner and the cells of the "Reward_instance_panel.cells" layout row, inactive.
    static void Template(GameObject& root);

    // Opens with the given rewards and returns at once; the reveal runs as a routine on the panel. Rewards past the
    // last cell are not shown.
    void InitializePanel(std::vector<ItemObjectInfo> itemObjectInfoList);
    // 1 hides every cell and shows the panel; any other value hides the panel.
    void SetVisiblePanel(int toggle);
    // On track 0; only "idle" loops.
    void SetAnimation(const std::string& name);
    // After "start", "idle".
    void AnimationStateHandler(TrackEntry& entry);

    void Awake() override;
    // Each opening restarts the banner: fresh skeleton, language skin, "start" then "idle".
    void OnEnable() override;
    void Update() override;

    static void ResetForTests() { instance = nullptr; }

private:
    Routine Reveal(std::vector<ItemObjectInfo> rewards);

    static inline ObjectRef<Reward_instance_panel> instance;
};
