#pragma once
#include <optional>

#include "backend/PublicUserInfoData.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/TextMeshPro_OutlineObject.h"

class PvpPop;

// One opponent card of the PvP lobby (and the player's own ranking card): picture, level, name, score and tier.
class OpponentSlot final : public UiBehaviour {
public:
    ObjectRef<TextMeshPro_OutlineObject> levelText;
    ObjectRef<TextMeshPro_OutlineObject> nameText;
    ObjectRef<TextMeshPro_OutlineObject> scoreText;
    ObjectRef<Image> puppyImage;
    ObjectRef<Image> puppyGradeImage;
    ObjectRef<Image> tierImage;
    std::optional<PublicUserInfoData> publicUserInfoData;
    int score = 0;
    // The lobby the card selects in.
    ObjectRef<PvpPop> lobby;

    // Stores the profile; without one the card hides.
    void UpdateSlot(const std::optional<PublicUserInfoData>& data, int score);
    void _OnClickSlot();
    void _OnClickMoreInfo();
};
