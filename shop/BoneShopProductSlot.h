#pragma once
#include <cstdint>

#include "data/EQUIPMENT_TYPE.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;
class TextMeshPro_OutlineObject;

// One offer of the bone shop: summon tickets, mini-game tickets, a puppy, an equipment item or a skill, drawn by
// the kind weights of the bone-shop table and priced at its default price times a random factor. Bought once until
// the next draw.
class BoneShopProductSlot final : public UiBehaviour {
public:
    // Product kinds.
    static constexpr int Ticket = 0;
    static constexpr int RambleTicket = 1;
    static constexpr int Puppy = 2;
    static constexpr int Mate = 3;
    static constexpr int Equipment = 4;
    static constexpr int Skill = 5;
    static constexpr int RambleTicketCount = 10;
    // A table whose whole weight lies in the mate band would redraw for ever; past this many redraws in a row the
    // slot keeps what it had.
    static constexpr int MaxRedraws = 1000;

    int slotIndex = 0;
    int ProductIndex = -1;
    int ProductValue = -1;
    int64_t ProductPrice = -1;
    int SummonIndex = -1;
    EQUIPMENT_TYPE EquipmentType = EQUIPMENT_TYPE::NONE;
    bool IsSoldOut = false;

    ObjectRef<Image> ticketImage;
    ObjectRef<Image> productImage;
    ObjectRef<Image> productGradeImage;
    ObjectRef<TextMeshPro_OutlineObject> productText;
    ObjectRef<GameObject> soldoutImage;
    ObjectRef<TextMeshPro_OutlineObject> priceText;

    // A slot with its pictures, texts and button under parent.
    static BoneShopProductSlot& Create(GameObject& parent, int slotIndex);

    void ChangeProduct();
    // summonIndex is the stored table id (or the ticket kind).
    void LoadProductInfo(int productIndex, int productValue, int64_t productPrice, int summonIndex,
                         EQUIPMENT_TYPE equipmentType, bool isSoldOut);
    // Red while the player's bones are below the price.
    void SetPriceColor();
    void OnClickProduct();
    // Grants the offer and takes its price; refuses when the bones no longer cover it.
    void BuyProduct();

    // The save's table id of the offer: the ticket kind, the unit's, equipment's or skill's id; fallback for other
    // kinds.
    int StoredSummonIndex(int fallback) const;

private:
    bool DrawKind();
    void Show();
};
