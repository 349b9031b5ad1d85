#pragma once
#include <string>

#include "backend/QuorRankType.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "social/RankData.h"
#include "ui/TextMeshPro_OutlineObject.h"

class RankPop;

// One row of the ranking: rank, profile picture and level, nickname and score. Rows ranked 1 to 3 fill at once;
// the others fill the first time their content comes between the pop-up's list markers.
class RankList final : public UiBehaviour {
public:
    // The rows ranked up to this fill when set up.
    static constexpr int FilledAtSetup = 3;
    // The digits of the server clock a mini-game score carries after the high score.
    static constexpr std::size_t TimeDigits = 10;

    ObjectRef<TextMeshPro_OutlineObject> rankText;
    ObjectRef<Image> profileFrame;
    ObjectRef<Image> profileImage;
    ObjectRef<TextMeshPro_OutlineObject> levelText;
    ObjectRef<TextMeshPro_OutlineObject> nickText;
    ObjectRef<TextMeshPro_OutlineObject> nickText2;
    ObjectRef<TextMeshPro_OutlineObject> scoreText;
    RankData data;
    bool isSet = false;
    ObjectRef<GameObject> contents;
    ObjectRef<RankPop> pop;

    // A row with its widgets under parent, reading the markers of owner.
    static RankList& Create(GameObject& parent, const std::string& name, RankPop* owner);

    void Setup(const RankData& entry);
    void SetContents(const RankData& entry);
    // Switches the content off outside the markers; inside, switches it on and fills the row once.
    void CheckRect();
    // The entry's public profile in the friend profile pop-up.
    void _OnClickDetailInfo();
    RectTransform* top() const;
    RectTransform* bottom() const;

    // The shown score: power and sports grouped in thousands, a mini-game score without its time digits.
    static std::string ScoreText(QuorRankType type, double score);

    void Update() override { CheckRect(); }
};
