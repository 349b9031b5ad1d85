#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/ProductData.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Popups.h"

class TextMeshPro_OutlineObject;

// The daily puzzle: every stage-loop death fills a gauge of 1000 points while the event runs; a full gauge places
// one of nine pieces a day, each piece a reward to claim, and the tenth slot pays once all nine are placed. The
// gauge and the day's piece start over at the daily reset; the placed pieces stay.
class PuzzleEventPop final : public Popups {
public:
    static constexpr const char* PopupName = "puzzleEventPop";
    static constexpr int SortOrder = 50;
    static constexpr std::size_t RewardCount = 10;
    static constexpr int Pieces = 9;
    static constexpr int CompletionSlot = 9;
    static constexpr int32_t gaugeMax = 1000;
    // Slot states.
    static constexpr int32_t Empty = 0;
    static constexpr int32_t Placed = 1;
    static constexpr int32_t Received = 2;

    ObjectRef<TextMeshPro_OutlineObject> rewardBtnTxt;
    ObjectRef<GameObject> rewardListPanel;
    // 1 collapsed description, 0 expanded.
    int expandstate = 1;
    bool expandChange = false;
    ObjectRef<RectTransform> scrollviewRect;
    ObjectRef<RectTransform> contentRect;
    float originHeight = 0.0f;
    std::vector<ObjectRef<RectTransform>> puzzlePiece;
    std::vector<ObjectRef<RectTransform>> rollingdeces;
    std::vector<ObjectRef<Button>> rewardBtns;
    ObjectRef<Image> gaugeImg;
    ObjectRef<TextMeshPro_OutlineObject> gaugeTxt;
    std::vector<ObjectRef<RectTransform>> decos;
    // The bobbing profile over one cycle, phase 0 to 1.
    std::function<float(float)> fluffyCurve;
    std::vector<float> fluffycurveValue = {0.0f, 0.5f};
    std::vector<float> fluffyYvalue;
    float fluffycurveSpeed = 1.0f;
    ObjectRef<TextMeshPro_OutlineObject> timeText;

    static int32_t& gaugeValue();
    static int32_t& daystate();
    // Padded with 0 to ten entries first (a change of the save).
    static std::vector<int32_t>& rewardList();
    static void SetRewardList(std::vector<int32_t> list);
    static DateTime starttime();
    static DateTime endtime();

    static void Template(GameObject& root);
    // The scene's pop-up, created on first use; nullptr without a pop-up registry.
    static PuzzleEventPop* Instance();

    // One stage-loop death's points, while the event runs; capped at gaugeMax.
    static void AddProgress(int addvalue);
    // Every slot, the completion reward included, claimed.
    static bool IsComplete();
    // A slot among 0 to 8 that is still empty, each with equal chance; -1 when all are placed.
    static int GetEmptyIndex();
    // The reward of a slot as a product record.
    static ProductData SlotReward(int idx);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetActviePuzzlePiece();
    void SetActiveRewardBtn();
    void SetGauge();
    void CheckGain();
    void StartGainShow();
    void SetTextRewardButton();
    void SetTimeText();
    void _OnClickRewardBtn();
    void _OnClickRecieve(int idx);
    void _OnClickExpandBtn();
    void SetExpand(int state);
    Routine GainPuzzlePiece();

private:
    RoutineHandle gaining;
    void Resize();
};
