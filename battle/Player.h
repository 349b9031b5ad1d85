#pragma once
#include <cstdint>
#include <vector>

#include "backend/PvpPlayerStatInfo.h"
#include "battle/PlayerFrame.h"

class PlayerLifeBarObject;

// The player's own hero party: the walking rule near its home position, the player's level and experience, the
// pay of kills and rewards, saving of party changes, the borrowed friend puppy of the boss dungeon and the stat
// snapshot other players fight in PvP. One per game scene, reached through Instance().
class Player final : public PlayerFrame {
public:
    int64_t previousPower = 0;
    bool isWithFriend = false;
    std::vector<int32_t> friendPuppyStatusList = std::vector<int32_t>(3, 0);
    int32_t convertedFriendMateIndex = -1;
    int32_t friendMateLevel = -1;
    std::vector<float> friendMateTotalMountList = std::vector<float>(3, 0.0f);
    int32_t friendBuddyRelationshipLevel = 0;
    float friendBuddyHpRecoveryValue = 0.0f;
    double friendPlayerAttackDamage = 0.0;
    double friendPlayerHp = 0.0;
    float friendPlayerCriticalDamage = 0.0f;
    double friendPower = 0.0;
    ObjectRef<PlayerLifeBarObject> playerLifeBarObject;

    // The newest party; nullptr once it is gone.
    static Player* Instance() { return instance.Get(); }

    void Start() override;
    void Update() override;

    // Experience of one gain; 64-bit so the late game's rewards do not wrap.
    void UserGetExp(int64_t exp);
    void UserLevelUp();
    void UserGetGold(long gold);
    void UserGetDiamond(long diamond);
    using PlayerFrame::PlayerInit;
    void PlayerInit(bool isVisiblePowerUpdate);
    void ChangePuppy(int puppyIndex, int slotIndex, bool isInit) override;
    void ChangeMate(int mateIndex, int slotIndex, bool isInit) override;
    void ChangeEquipment(int equipIndex, EQUIPMENT_TYPE typeIndex, int slotIndex, bool isInit) override;
    void BorrowFriendPuppy(int puppyIndex, const std::vector<int32_t>& puppyStatusList, int mateIndex, int mateLevel,
                           int buddyRelationshipLevel);
    void ReturnFriendPuppy();
    void PlayerInitWithFriend();
    PvpPlayerStatInfo SavePlayerStatusInfo() const;
    void PlayUpgradeEffect();
    void New_Player_die();
    void StartTutorialCheck();
    bool AdBuffCheck() override;
    void RecoveryPlayerLifePerSecondByMate() override;
    void RecoveryPlayerLife(float percent) override;
    void RecoveryPlayerLife(long value) override;

    void InitializePlayerMateStatusWithFriend();
    bool IsBuddyWithFriend() const;
    // The party's maximum life now: the friend party's while one is borrowed.
    double MaxHp() const { return isWithFriend ? friendPlayerHp : playerHp; }
    void MoveLifeBarUnderParty();
    // Shows current over maximum life on the party's life bar.
    void RefreshLifeBar();

    // Forgets the instance.
    static void ResetStatics() { instance = nullptr; }

protected:
    // An older party goes at once; the new one is the instance.
    void OnAttach() override;

private:
    static inline ObjectRef<Player> instance;
};
