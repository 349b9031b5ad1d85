#pragma once
#include <optional>
#include <string>
#include <vector>

#include "backend/PublicUserInfoData.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class OpponentSlot;

// The PvP lobby: the player's name, level, power, tier and party, the own ranking card, the opponent cards
// (players ranked just above, filled up with generated opponents), the chosen opponent's party and the tickets.
// Opens from the bottom bar's PvP button; starts the match.
class PvpPop final : public Popups {
public:
    static constexpr const char* PopupName = "pvpPop";

    ObjectRef<TextMeshPro_OutlineObject> nicknameText;
    ObjectRef<TextMeshPro_OutlineObject> levelText;
    ObjectRef<TextMeshPro_OutlineObject> rivalNicknameText;
    ObjectRef<TextMeshPro_OutlineObject> ticketCountText;
    ObjectRef<TextMeshPro_OutlineObject> rivalLevelText;
    ObjectRef<TextMeshPro_OutlineObject> powerText;
    std::vector<ObjectRef<SkeletonAnimator>> playerSkeletonList;
    std::vector<ObjectRef<SkeletonAnimator>> rivalSkeletonList;
    std::vector<ObjectRef<OpponentSlot>> opponentSlotList;
    ObjectRef<Image> tierImage;
    ObjectRef<Image> rivalTierImage;
    std::vector<std::string> tierSpriteList{"pvp_tier_0", "pvp_tier_1", "pvp_tier_2"};
    std::optional<PublicUserInfoData> rivalUserInfo;
    int rivalScore = 0;
    int initCount = 0;
    ObjectRef<OpponentSlot> mySlot;
    std::vector<std::string> indateList;
    std::vector<int> scoreList;
    ObjectRef<Image> reRollImage;
    float reRollAngle = 0.0f;

    static constexpr int RankWindow = 20;

    static PvpPop* Get();
    static void Template(GameObject& root);

    void OnEnable() override;
    void GetPvpRankData();
    void UpdatePuppySpine();
    void UpdateMatchList() { UpdatePuppySpine(); }
    void SelectRival(const PublicUserInfoData& rival, int score);
    void _OnClickStart();
    void _OnClickClose();
    void _OnClickReRoll();
    void _OnClickShop();
    void _OnClickEquip();

    // The ranks the lobby asks for around own rank r: r - 20 to r above 20, else 1 to 20.
    static std::pair<int, int> RankWindowOf(int ownRank);
    // A made-up opponent for a card no ranked player fills: "_" and five random letters or digits.
    static PublicUserInfoData MakeGeneratedOpponent();
    static std::string MakeGeneratedNickname();
    // Fills the cards from the fetched snapshots, each with the score of its owner's entry.
    void FillCards(const std::vector<PublicUserInfoData>& snapshots);

private:
    Routine ReRoll();
};
