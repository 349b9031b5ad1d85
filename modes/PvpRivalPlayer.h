#pragma once
#include "backend/PublicUserInfoData.h"
#include "backend/PvpPlayerStatInfo.h"
#include "battle/PlayerFrame.h"
#include "engine/core/ObjectRef.h"

// The rival party of the PvP race: a hero party that runs its own lane and takes every number from the
// opponent's published stat record instead of the local save. Mates count as level 1 (the record carries no
// mate levels) and the advertisement buff never applies.
class PvpRivalPlayer final : public PlayerFrame {
public:
    PublicUserInfoData publicUserInfoData;
    PvpPlayerStatInfo pvpPlayerStatInfo;

    static PvpRivalPlayer* Instance() { return instance.Get(); }
    void Awake() override;
    void Update() override;

    // Stores the opponent and the record the party is rebuilt from.
    void SetRival(const PublicUserInfoData& rival);

    void InitializeSkeletonData() override;
    void PlayerInit() override;
    void InitializePlayerUpgradeStatus() override;
    void InitializePlayerMateStatus() override;
    void InitializePlayerEquipmentStatus() override;
    void InitializeBuddyHpRecoveryTotalValue() override;
    bool IsApplyBuddyValue(int slotIndex) override;
    float GetTotalAttackRetentionValue() override;
    void InitializeCollectionBuff() override;

    // The three stat values of party slot k in the record; zeros past its end.
    std::vector<int32_t> SlotStatValues(int slotIndex) const;

    static void ResetStatics() { instance = nullptr; }

protected:
    // An older rival party goes at once; the new one is the instance.
    void OnAttach() override;

private:
    static inline ObjectRef<PvpRivalPlayer> instance;
    int RelationLevel(int slotIndex) const;
};
