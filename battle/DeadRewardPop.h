#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "ui/Popups.h"

// The defeat reward: one of three mini-games offered as a bonus game, in turn, up to MAXCOUNT paid bonuses and
// once per new best stage.
class DeadRewardPop final : public Popups {
public:
    static constexpr int MAXCOUNT = 20;
    static constexpr int TutorialNeeded = 8;

    // A bonus game started here is running; the game's score pop-up pays it and clears it.
    static inline bool isBonus = false;
    // One cover per game: 0 concentration, 1 recruit, 2 drawing.
    std::vector<ObjectRef<RectTransform>> blinds;

    static void Template(GameObject& root);

    static bool CheckCondition();
    // The game on offer: 0 concentration, 1 recruit, 2 drawing.
    static int GetTurn();
    // The best stage as one key, chapter × 100 + stage.
    static int GetStage();

    void Show(int sortOrder) override;
    void _OnClickGame(int idx);
    static Routine NoBonus(ObjectRef<GameObject> obj);
};
