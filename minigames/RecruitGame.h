#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MinigamePanel.h"
#include "minigames/MinigameTickets.h"
#include "minigames/RCPos.h"
#include "minigames/RecruitCrew.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The steering game on a 9 x 9 board: the player's puppy leads a line that moves from cell to cell by itself; the
// player picks the next turn or holds the current direction for speed. Stepping on the stray recruits it, and the
// game ends when the leader leaves the board or runs into its own line. The score is the line's length.
class RecruitGame final : public MinigamePanel {
public:
    static constexpr int MAXCOUNT = MinigameTickets::MAXCOUNT;
    static constexpr float REFILLTIME = MinigameTickets::REFILLTIME;
    static constexpr int BoardSize = 9;

    ObjectRef<RectTransform> panelRect;
    ObjectRef<RectTransform> bgRect;
    std::vector<ObjectRef<RectTransform>> positions;
    std::vector<RCPos> allPos;
    std::vector<RCPos*> occupy;
    ObjectRef<RecruitCrew> mainCrew;
    std::vector<ObjectRef<RecruitCrew>> subCrews;
    std::vector<ObjectRef<RecruitCrew>> pools;
    std::vector<ObjectRef<RecruitCrew>> summons;
    std::vector<ObjectRef<RecruitCrew>> pendings;
    ObjectRef<GameObject> poolParent;
    ObjectRef<GameObject> subParent;
    std::vector<ObjectRef<Button>> btns;
    bool isfirst = true;
    ObjectRef<TextMeshPro_OutlineObject> countdownText;
    bool start = false;
    float startTime = 4;
    bool stun = false;
    float stunTime = 0;
    // Local units of the board per scene unit, from the layout table: it sets how fast a speed crosses the cells.
    float unitsPerScene = 1;

    static inline int direction = 2;
    static inline int nowDirection = 2;
    static inline float speed = 0.5f;
    static inline float addSpeed = 0;
    static inline float refillTimer = REFILLTIME;

    static float totalSpeed() { return speed + addSpeed; }
    // The recruit tickets' refill, run by the game manager every frame.
    static void CheckTime();
    // The statics as at program start.
    static void ResetStatics();

    static void Template(GameObject& root);

    RecruitGame();

    void Init();
    void _OnClickDirection(int dir);
    void _OnClickUp();
    // The cell at (x, y); nullptr off the board.
    RCPos* Select(int x, int y);
    // A free cell drawn uniformly; nullptr when every cell is held.
    RCPos* FindEmpty();
    void SetStun(bool isStun);

    void Update() override;

protected:
    void OnShown() override { Init(); }

private:
    friend class RecruitCrew;

    Routine DelayInit();
    // Heading right at the base speed, without boost.
    static void ResetSteering();
    void SetRectSize();
    void ResetStun();
    void StartCountDown();
    void SummonCrew();
    void InputKey();
    void ToPool(RecruitCrew& crew);
};
