#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MinigamePanel.h"
#include "minigames/MinigameTickets.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The 30-second matching game: a conveyor of weapon, armor and accessory pictures passes the aim mark over its
// fourth slot, and the player presses the button (or the arrow key) of the kind under the aim. A match scores 1
// and slides the conveyor on by one slot; a mismatch locks the buttons for 1 second.
class ConcenGame final : public MinigamePanel {
public:
    static constexpr float BOTTOMRATIO = 0.72f;
    static constexpr int MAXCOUNT = MinigameTickets::MAXCOUNT;
    static constexpr float REFILLTIME = MinigameTickets::REFILLTIME;
    // The aim mark's slot and the length of one slide.
    static constexpr int AimSlot = 3;
    static constexpr float SlideDistance = 198.0f;

    ObjectRef<RectTransform> fullRect;
    std::vector<ObjectRef<RectTransform>> bgRect;
    float lastFullHeight = 0;
    ObjectRef<RectTransform> moveTarget;
    std::vector<std::string> weaponSprite;
    std::vector<std::string> armorSprite;
    std::vector<std::string> accessorySprite;
    int n_weapon = 0;
    int n_armor = 0;
    int n_accessory = 0;
    std::vector<ObjectRef<Image>> btnImgage;
    std::vector<ObjectRef<Button>> btns;
    std::vector<ObjectRef<Image>> targetImages;
    std::vector<int> targetNums;
    std::vector<std::string> aimSprite;
    ObjectRef<Image> aimImage;
    float aimTime = 0;
    bool stun = false;
    float stunTime = 0;
    bool isMove = false;
    ObjectRef<TextMeshPro_OutlineObject> timerText;
    float gametime = 30;
    ObjectRef<TextMeshPro_OutlineObject> countdownText;
    bool start = false;
    float startTime = 4;
    ObjectRef<SkeletonAnimator> puppyObject;
    int score = 0;

    static inline float refillTimer = REFILLTIME;

    // The concentration tickets' refill, run by the game manager every frame.
    static void CheckTime();

    static void Template(GameObject& root);

    ConcenGame();

    // A new game: pictures, conveyor, clock, countdown, puppy and score.
    void Init();
    void _OnClickButton(int idx);
    void SetStun(bool isStun);

    void Update() override;

protected:
    void OnShown() override { Init(); }

private:
    void SetResolution();
    void ResetAim();
    void ResetStun();
    void MoveBelt();
    void CountTime();
    void StartCountDown();
    void InputKey();
    void MakeNums();
    void SetTargets();
    void StopMove();
    void SetAim(int sprite, float seconds);
    const std::string& KindSprite(int kind) const;
    void ShowTime();
    void EndGame();
};
