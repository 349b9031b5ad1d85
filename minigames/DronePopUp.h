#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/DroneInfo.h"
#include "minigames/DroneRewardSlotAnimation.h"
#include "shop/ADTYPE.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The drone's reward pop-up: face-down slots each holding a random row of the drone's type. The player picks one,
// the others reveal teasers, and the pick pays once, or three times for an ad; one ad reshuffles the slots.
class DronePopUp final : public Popups {
public:
    static constexpr const char* PopupName = "dronePopUp";
    static constexpr int SlotCount = 3;
    static constexpr ADTYPE DroneX3 = ADTYPE::DroneX3;
    static constexpr ADTYPE DroneRetry = ADTYPE::DroneRetry;

    ObjectRef<GameObject> dronePopUpPanel;
    std::vector<ObjectRef<Image>> slotImageList;
    std::vector<ObjectRef<Image>> itemImageList;
    std::vector<ObjectRef<TextMeshPro_OutlineObject>> itemValueList;
    std::vector<ObjectRef<DroneRewardSlotAnimation>> slotAnimationList;
    std::vector<ObjectRef<GameObject>> selectGuideList;
    ObjectRef<Button> receiveButton;
    ObjectRef<Button> shuffleButton;
    ObjectRef<Button> doubleButton;
    std::vector<std::string> itemSpriteList{"drone_reward_hidden", "goods_0",          "goods_1",
                                            "summon_ticket_2",     "summon_ticket_3",  "summon_ticket_0"};
    std::vector<std::string> slotSpriteList{"drone_slot_closed", "drone_slot_picked"};
    std::vector<int> itemIndex;
    std::vector<int> valueIndex;
    int slotIndex = -1;
    int shuffleCount = 1;
    std::vector<DroneInfo> infoList;
    DroneType thisType = DroneType::BONE;
    int itemIdx = 0;
    int ticketIdx = 0;

    static void Template(GameObject& root);
    // The pop-up, created on first use; nullptr without the pop-up registry.
    static DronePopUp* Get();

    void InitPanel(DroneType type);
    void OnClickItemSlot(int index);
    void OnClickShuffleButton();
    void OnClickReceiveButton();
    void OnClickAdButton();
    void OnClickCloseButton();

    // What a row pays once, and the picture it shows.
    static int64_t Amount(const DroneInfo& row, DroneType type);
    int SpriteOf(const DroneInfo& row) const;
    // True once this opening has paid, or while its ad is out: nothing more may be granted.
    bool IsSettled() const { return granted || adPending; }

    void OnEnable() override;
    void Update() override;

private:
    void ResetSlots();
    void PickRandomItem();
    // The reveal: the picked slot at once, then each teaser once the effect before it has hidden itself.
    void ShowRewardItem(int index);
    void RevealNext();
    void Reveal(int slot);
    bool EffectDone(int slot) const;
    void ShowSlot(int slot, int sprite, const std::string& amount);
    void ShowButtons(bool shown);
    void GetRewardItem(int multiple);
    void ClosePanel();

    // The slot whose effect plays now, -1 when no reveal runs; the teaser slots in order and how many have shown.
    int revealing = -1;
    std::vector<int> teasers;
    std::size_t teasersShown = 0;
    bool granted = false;
    bool adPending = false;
};
