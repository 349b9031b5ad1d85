/*
 * Draws one bone-shop offer, shows it and grants it when bought. ChangeProduct lets DrawKind pick
 * the kind, then picks value, price and item; LoadProductInfo fills the same fields from saved
 * values, and both end in Show. For units, equipment and skills SummonIndex is a position in the
 * save's owned lists, while the stored form is a table id, so LoadProductInfo converts one way and
 * StoredSummonIndex the other. A click only opens the buying pop-up. BuyProduct makes the sale: it
 * checks again, grants, takes the price, marks the offer sold and then saves.
 */
#include "shop/BoneShopProductSlot.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "backend/QuorServer.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "data/ItemLogData.h"
#include "data/ItemObjectInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/text/Formatter.h"
#include "engine/ui/Button.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "growth/Library_panel.h"
#include "shop/BoneBuyPop.h"
#include "shop/New_shop_panel.h"
#include "shop/ShopTicketKinds.h"
#include "ui/AlarmRed.h"
#include "ui/ItemSprites.h"
#include "ui/Reward_instance_panel.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/Top_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
constexpr int BuyQuest = 7;
constexpr int BuyMission = 13;
// These three are positions in the player's summonLevelList, passed to AtLevel to find the level
// whose odds apply.
constexpr int SummonPuppy = 0;
constexpr int SummonEquipment = 2;
constexpr int SummonSkill = 3;
// Reward kinds of the reward pop-up.
constexpr int RewardPuppy = 2;
constexpr int RewardMate = 3;
constexpr int RewardEquipment = 4;
constexpr int RewardSkill = 5;
constexpr int RewardSummonTicket = 6;
constexpr int RewardRambleTicket = 10;

// Price = factor x default price, multiplied in single precision and cut to whole bones.
int64_t PriceOf(float factor, int64_t defaultPrice) {
    // The cast drops the fraction: 1.5 x 333 = 499.5 gives 499. A float holds whole numbers
    // exactly only up to 16,777,216, so larger default prices may be rounded before the
    // multiplication.
    return static_cast<int64_t>(factor * static_cast<float>(defaultPrice));
}

// The first entry k with g <= entry k, g falling by each entry passed; none past the end.
std::optional<std::size_t> Walk(const std::vector<int32_t>& odds, float g) {
    // With odds 50, 30, 20 and g = 65, the first entry is passed and leaves 15, which fits in 30,
    // so the result is 1. A g equal to an entry still takes that entry.
    for (std::size_t k = 0; k < odds.size(); ++k) {
        if (g <= static_cast<float>(odds[k])) return k;
        g -= static_cast<float>(odds[k]);
    }
    // Reached when the odds add up to less than g or the list is empty. Take tests for this before
    // it indexes its lists.
    return std::nullopt;
}

// Grade index of a summon level's odds: 0 or 1 by the walk, else 2.
std::size_t GradeWalk(const std::vector<float>& odds, float g) {
    // Only two entries are read and the rest falls to 2, so rounding in the odds cannot run past
    // the end. With 70 and 25, g = 80 leaves 10 and gives 1, while g = 96 leaves 26 and gives 2. A
    // missing entry counts as 0, so an empty list gives 2 for any g above 0.
    for (std::size_t k = 0; k < 2; ++k) {
        const float chance = k < odds.size() ? odds[k] : 0.0f;
        if (g <= chance) return k;
        g -= chance;
    }
    return 2;
}

// Levels count from 1 and table positions from 0, so level 3 reads tables[2]. A kind beyond the
// end of the player's list counts as level 1, and a level without a table gives null. Only the
// upper end of kind is tested, so it must not be negative.
const SummonProbabilityTable* AtLevel(const std::vector<SummonProbabilityTable>& tables, int kind) {
    const std::vector<int32_t>& levels = Data::pbData.newUserInfo.summonLevelList;
    const int level = kind < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(kind)] : 1;
    if (level < 1 || level > static_cast<int>(tables.size())) return nullptr;
    return &tables[static_cast<std::size_t>(level - 1)];
}

// Type 1 is armor, 2 is accessory and any other value is weapon. EquipmentCounts has to keep the
// same mapping, because ChangeProduct hands PickId a table from here together with counts from
// there.
const std::vector<SummonProbabilityTable>& EquipmentTables(const DBManager& db, int type) {
    if (type == 1) return db.armorSummonDataList;
    if (type == 2) return db.accessorySummonDataList;
    return db.weaponSummonDataList;
}

const DBManager::GradeCounts& EquipmentCounts(const DBManager& db, int type) {
    if (type == 1) return db.armorCountArr;
    if (type == 2) return db.accessoryCountArr;
    return db.weaponCountArr;
}

// Entry j, below the grade's count and inside the id list, of the grade's ids; none when there is nothing to take.
std::optional<int> PickId(const SummonProbabilityTable* table, const DBManager::GradeCounts& counts, int grade) {
    // A null table is accepted, so AtLevel's result can be passed on untested. The limit of 4 on
    // the grade also bounds the counts, which are read one place further on: grades 0 to 4 read
    // counts 1 to 5.
    if (!table || grade < 0 || grade > 4 || static_cast<std::size_t>(grade) >= table->indexDoubleList.size())
        return std::nullopt;
    const std::vector<int32_t>& ids = table->indexDoubleList[static_cast<std::size_t>(grade)];
    // The smaller number wins: a count of 8 with 5 ids draws among 5, and a count of 3 with 5 ids
    // draws among the first 3 only.
    const int count = std::min(counts[static_cast<std::size_t>(grade + 1)], static_cast<int32_t>(ids.size()));
    if (count <= 0) return std::nullopt;
    // Relies on the integer Range leaving out its upper end: a count of 3 must give positions 0 to
    // 2.
    return ids[static_cast<std::size_t>(Random::Range(0, count))];
}

// The result points straight into the save's vector, so a change through it changes the save, and
// it must not be kept across a resize of that vector. Null tells BuyProduct that there is no
// record to grant to.
template <typename Record>
Record* OwnedAt(std::vector<Record>& owned, int position) {
    if (position < 0 || position >= static_cast<int>(owned.size())) return nullptr;
    return &owned[static_cast<std::size_t>(position)];
}

void Error(const std::string& message) {
    if (UIManager* root = UIManager::Instance()) root->SetVisibleErrorWindow(message);
}

// A hidden image keeps its old sprite, so a caller that only hides one can leave the sprite out.
void SetShown(const ObjectRef<Image>& image, bool shown, const std::string& sprite = {}) {
    if (Image* live = image.Get()) {
        live->gameObject().SetActive(shown);
        if (shown) live->sprite = sprite;
    }
}
}  // namespace

BoneShopProductSlot& BoneShopProductSlot::Create(GameObject& parent, int slotIndex) {
    GameObject& root = GameObject::Create("boneShopProductSlot" + std::to_string(slotIndex), &parent);
    BoneShopProductSlot& slot = root.AddComponent<BoneShopProductSlot>();
    slot.slotIndex = slotIndex;
    UiLayout::Place(slot.rectTransform(), "BoneShopPanel.slot" + std::to_string(slotIndex));
    root.AddComponent<Image>().sprite = "bone_shop_slot";
    const auto Picture = [&root](const char* name) -> Image& {
        GameObject& object = GameObject::Create(name, &root);
        UiLayout::Place(RectTransform::Of(object), std::string("BoneShopProductSlot.") + name);
        return object.AddComponent<Image>();
    };
    slot.productGradeImage = &Picture("productGradeImage");
    slot.ticketImage = &Picture("ticketImage");
    slot.productImage = &Picture("productImage");
    slot.productText = &TextMeshPro_OutlineObject::Create("productText", root);
    UiLayout::Place(slot.productText->rectTransform(), "BoneShopProductSlot.productText");
    slot.priceText = &TextMeshPro_OutlineObject::Create("priceText", root);
    UiLayout::Place(slot.priceText->rectTransform(), "BoneShopProductSlot.priceText");
    GameObject& soldout = Picture("soldoutImage").gameObject();
    soldout.GetComponent<Image>()->sprite = "soldout";
    soldout.SetActive(false);
    slot.soldoutImage = &soldout;
    // The listener holds an ObjectRef and looks the slot up at each click, so a click after the
    // slot is gone does nothing instead of using a dead pointer.
    root.AddComponent<Button>().onClick.AddListener([self = ObjectRef<BoneShopProductSlot>(&slot)] {
        if (BoneShopProductSlot* live = self.Get()) live->OnClickProduct();
    });
    return slot;
}

// Reads DBManager without a null test, so the caller has to make that test first, as ChangeProduct
// does. ProductIndex is written only for an accepted draw, so a failure leaves the old kind in
// place.
bool BoneShopProductSlot::DrawKind() {
    const BoneShopProbabilityInfo& info = DBManager::Instance()->boneShopProbabilityInfo;
    // Upper ends of the ticket, mini-game ticket, puppy, mate and equipment bands; past the last one lies the
    // skill, whose own weight is never read.
    const int bands[] = {Ticket, RambleTicket, Puppy, Mate, Equipment};
    const int weights[] = {info.ticketProbability, info.rambleTicketProbability, info.puppyProbability,
                           info.mateProbability, info.equipmentProbability};
    for (int attempt = 0; attempt <= MaxRedraws; ++attempt) {
        const float r = Random::Range(0.0f, 100.0f);
        int kind = Skill;
        int end = 0;
        // The weights are summed into upper ends. Weights 30, 20, 25, 0, 15 give ends 30, 50, 75,
        // 75, 90: r = 80 is equipment, r = 95 passes them all and stays a skill, and the mate band
        // of width 0 is never hit.
        for (std::size_t b = 0; b < std::size(bands); ++b) {
            end += weights[b];
            if (r <= static_cast<float>(end)) {
                kind = bands[b];
                break;
            }
        }
        // A fresh r is drawn, so the mates' share is spread over the other kinds by weight. With
        // mates at 20 of 100, a ticket weight of 40 becomes 40 / 80, a chance of one half.
        if (kind == Mate) continue;  // mates are never sold
        ProductIndex = kind;
        return true;
    }
    Debug::LogError("Bone shop slot " + std::to_string(slotIndex) + ": every draw fell on mates");
    return false;
}

// An early return keeps the whole old offer, its sold-out flag included.
void BoneShopProductSlot::ChangeProduct() {
    const DBManager* db = DBManager::Instance();
    if (!db || !DrawKind()) return;
    const BoneShopProbabilityInfo& info = db->boneShopProbabilityInfo;
    const float g = Random::Range(0.0f, 100.0f);
    // The price factor lies between half and double: a default price of 200 ends up between 100
    // and 400.
    const float m = Random::Range(0.5f, 2.0f);
    const auto Take = [&](const std::vector<int32_t>& values, const std::vector<int64_t>& prices,
                          std::optional<std::size_t> k) {
        // Value and price come from the same position, so the two table lists must line up entry
        // by entry. Both lengths are tested because they are separate lists.
        if (!k || *k >= values.size() || *k >= prices.size()) return;
        ProductValue = values[*k];
        ProductPrice = PriceOf(m, prices[*k]);
    };
    switch (ProductIndex) {
        case Ticket:
            Take(info.ticketProductList, info.ticketDefaultPriceList, Walk(info.ticketProbabilityList, g));
            // Mate summon tickets are drawn again, in line with DrawKind, which sells no mates.
            // The loop ends only because there are other ticket kinds to land on.
            do {
                SummonIndex = Random::Range(0, ShopTicketKinds::Kinds);
            } while (SummonIndex == ShopTicketKinds::MateSummon);
            EquipmentType = EQUIPMENT_TYPE::NONE;
            break;
        case RambleTicket:
            Take(info.rambleTicketProductList, info.rambleTicketDefaultPriceList,
                 Walk(info.rambleTicketProbabilityList, g));
            // No owned record belongs to this kind. ProductValue says which ticket it is, and the
            // amount is fixed at RambleTicketCount.
            SummonIndex = -1;
            EquipmentType = EQUIPMENT_TYPE::NONE;
            break;
        case Puppy: {
            const SummonProbabilityTable* odds = AtLevel(db->puppySummonDataList, SummonPuppy);
            // Take has to run before PickId, because the ProductValue it sets is the grade in
            // which PickId looks for an id. Equipment and skills follow the same order.
            Take(info.puppyProductList, info.puppyDefaultPriceList,
                 GradeWalk(odds ? odds->probabilityList : std::vector<float>{}, g));
            // PickId returns a table id. It is converted at once, since Show and BuyProduct expect
            // a position in the save's list.
            if (const std::optional<int> id = PickId(odds, db->puppyCountArr, ProductValue))
                SummonIndex = db->GetConvertUnitIndex(*id);
            EquipmentType = EQUIPMENT_TYPE::NONE;
            break;
        }
        case Equipment: {
            const SummonProbabilityTable* odds = AtLevel(EquipmentTables(*db, Random::Range(0, 3)), SummonEquipment);
            Take(info.equipmentProductList, info.equipmentDefaultPriceList,
                 GradeWalk(odds ? odds->probabilityList : std::vector<float>{}, g));
            const int type = Random::Range(0, 3);
            EquipmentType = static_cast<EQUIPMENT_TYPE>(type);
            // The ids, the counts and the conversion below must all use the same type, or an id
            // from one list would be turned into a position in another.
            const SummonProbabilityTable* own = AtLevel(EquipmentTables(*db, type), SummonEquipment);
            if (const std::optional<int> id = PickId(own, EquipmentCounts(*db, type), ProductValue))
                SummonIndex = db->GetConvertEquipmentIndex(EquipmentType, *id);
            break;
        }
        case Skill: {
            const SummonProbabilityTable* odds = AtLevel(db->skillSummonDataList, SummonSkill);
            Take(info.skillProductList, info.skillDefaultPriceList,
                 GradeWalk(odds ? odds->probabilityList : std::vector<float>{}, g));
            if (const std::optional<int> id = PickId(odds, db->skillCountArr, ProductValue))
                SummonIndex = db->GetConvertSkillIndex(*id);
            EquipmentType = EQUIPMENT_TYPE::NONE;
            break;
        }
        default:
            break;
    }
    // A new offer can be bought again. Show comes last because it reads every field set above,
    // this flag included.
    IsSoldOut = false;
    Show();
}

void BoneShopProductSlot::LoadProductInfo(int productIndex, int productValue, int64_t productPrice, int summonIndex,
                                          EQUIPMENT_TYPE equipmentType, bool isSoldOut) {
    ProductIndex = productIndex;
    ProductValue = productValue;
    ProductPrice = productPrice;
    EquipmentType = equipmentType;
    IsSoldOut = isSoldOut;
    SummonIndex = summonIndex;
    if (const DBManager* db = DBManager::Instance()) {
        // Only kinds with owned records are converted. For a summon ticket the stored number is
        // the ticket kind itself and stays as it was set above.
        if (productIndex == Puppy || productIndex == Mate) SummonIndex = db->GetConvertUnitIndex(summonIndex);
        if (productIndex == Equipment) SummonIndex = db->GetConvertEquipmentIndex(equipmentType, summonIndex);
        if (productIndex == Skill) SummonIndex = db->GetConvertSkillIndex(summonIndex);
    }
    Show();
}

// The way back from LoadProductInfo: a position in the save's lists becomes the table id again, so
// the stored offer does not depend on the order of those lists.
int BoneShopProductSlot::StoredSummonIndex(int fallback) const {
    const DBManager* db = DBManager::Instance();
    switch (ProductIndex) {
        case Ticket:
            return SummonIndex;
        case Puppy:
        case Mate:
            return db ? db->GetReverseConvertUnitIndex(SummonIndex) : fallback;
        case Equipment:
            return db ? db->GetReverseConvertEquipmentIndex(SummonIndex, EquipmentType) : fallback;
        case Skill: {
            // A skill's id is read from its owned record, so a position outside the list gives the
            // fallback.
            const UserSkillData* skill = OwnedAt(Data::pbData.userSkillDataList, SummonIndex);
            return skill ? skill->index : fallback;
        }
        default:
            return fallback;
    }
}

// Exactly one of ticketImage and productImage ends up visible, so a slot that changes kind leaves
// no picture of the old offer behind.
void BoneShopProductSlot::Show() {
    const bool ticket = ProductIndex == Ticket || ProductIndex == RambleTicket;
    if (ProductIndex == Ticket) SetShown(ticketImage, true, ItemSprites::SummonTicket(SummonIndex));
    if (ProductIndex == RambleTicket) SetShown(ticketImage, true, ItemSprites::Goods(ProductValue + 2));
    if (!ticket) SetShown(ticketImage, false);
    std::string picture;
    if (ProductIndex == Puppy) picture = ItemSprites::Puppy(SummonIndex);
    if (ProductIndex == Mate) picture = ItemSprites::Mate(SummonIndex);
    if (ProductIndex == Equipment) picture = ItemSprites::Equipment(static_cast<int>(EquipmentType), SummonIndex);
    if (ProductIndex == Skill) picture = ItemSprites::Skill(SummonIndex);
    SetShown(productImage, !ticket, picture);
    // Tickets use grade picture 0, because their ProductValue is an amount or a ticket kind and
    // not a grade.
    SetShown(productGradeImage, true, ItemSprites::Grade(ticket ? 0 : ProductValue));
    if (TextMeshPro_OutlineObject* text = productText.Get()) {
        // The amount is shown for tickets only. For other kinds the text is still set, but it
        // stays hidden.
        text->gameObject().SetActive(ticket);
        text->SetText("\n\n" + std::to_string(ProductIndex == Ticket ? ProductValue : RambleTicketCount));
    }
    if (TextMeshPro_OutlineObject* price = priceText.Get()) price->SetText(Formatter::FormatNumber(ProductPrice, "N0"));
    if (GameObject* soldout = soldoutImage.Get()) soldout->SetActive(IsSoldOut);
    SetPriceColor();
}

// Compares with the bones held at this moment, so it has to be called again whenever they change.
// A price equal to the bones stays white, matching the test in OnClickProduct that lets such an
// offer be bought.
void BoneShopProductSlot::SetPriceColor() {
    if (TextMeshPro_OutlineObject* price = priceText.Get())
        price->SetColor(Data::pbData.newUserInfo.gold < ProductPrice ? Color::red() : Color::white());
}

void BoneShopProductSlot::OnClickProduct() {
    // The sold-out test comes first, so a sold offer gives its own message even when the bones are
    // short as well.
    if (IsSoldOut) {
        Error("Already bought this product");
    } else if (Data::pbData.newUserInfo.gold >= ProductPrice) {
        if (BoneBuyPop* pop = BoneBuyPop::Get()) pop->Show(*this);
    } else {
        Error("Need more bone");
    }
}

void BoneShopProductSlot::BuyProduct() {
    NewUserInfo& user = Data::pbData.newUserInfo;
    // The bones may have changed since the click: a price they no longer cover buys nothing.
    if (IsSoldOut || ProductPrice < 0 || user.gold < ProductPrice) {
        // A slot that was never filled still has price -1 and is turned away here too, with the
        // bone message. A negative price must not get further, since the payment below negates it.
        Error(IsSoldOut ? "Already bought this product" : "Need more bone");
        return;
    }
    // Needed only for the table ids shown in the reward pop-up. Without it they become -1 and the
    // sale still goes on.
    const DBManager* db = DBManager::Instance();
    PublicData& save = Data::pbData;
    std::vector<ItemLogData> logs;
    std::vector<ItemObjectInfo> rewards;
    const std::string index = std::to_string(SummonIndex);
    // An empty rewards list after the switch means that nothing was granted, so a new kind must
    // add its row here when it grants something.
    const auto Reward = [&](int type, int equipmentType, int grade, int itemIndex, int64_t amount) {
        rewards.emplace_back(type, equipmentType, grade, itemIndex, amount, false, std::nullopt);
    };
    // One copy of a unit or an item: the first makes it level 1.
    const auto Copy = [](auto* record) {
        // Null is OwnedAt's answer for a position outside the list. The first copy counts in exp
        // as well, so a record at level 0 with exp 0 ends at level 1 with exp 1.
        if (!record) return false;
        if (record->level == 0) record->level = 1;
        record->exp += 1;
        return true;
    };
    switch (ProductIndex) {
        case Ticket:
            user.GetSummonTicket(SummonIndex, ProductValue);
            logs.emplace_back(ShopTicketKinds::SummonTicketLogType(SummonIndex), ProductValue, ItemRoute::BoneShop,
                              std::nullopt);
            Reward(RewardSummonTicket, -1, 0, SummonIndex, ProductValue);
            break;
        case RambleTicket: {
            const ShopTicketKinds::RambleTicket ticket = ShopTicketKinds::RambleTicketOf(user, ProductValue);
            if (ticket.counter) {
                *ticket.counter += RambleTicketCount;
                logs.emplace_back(ticket.logType, RambleTicketCount, ItemRoute::BoneShop, std::nullopt);
            }
            Reward(RewardRambleTicket, -1, 0, ProductValue, RambleTicketCount);
            break;
        }
        case Puppy:
            if (NewUserPuppyInfo* puppy = OwnedAt(save.userPuppyInfoList, SummonIndex)) {
                // A first copy gets its level and stat point before AutoStatUpgradePuppy is
                // called, so the call finds both already set.
                if (puppy->level == 0) {
                    puppy->level = 1;
                    puppy->statPoint = 1;
                    Library_panel::AutoStatUpgradePuppy(SummonIndex);
                }
                puppy->exp += 1;
                // The log carries the position in the save's list, while the pop-up row below gets
                // the table id.
                logs.emplace_back(ItemInfoType::Puppy, 1, ItemRoute::BoneShop, index);
                Reward(RewardPuppy, -1, ProductValue, db ? db->GetReverseConvertUnitIndex(SummonIndex) : -1, 1);
            }
            break;
        // DrawKind yields no mates, but LoadProductInfo accepts whatever kind it is given, so a
        // loaded offer can still be one.
        case Mate:
            if (Copy(OwnedAt(save.userMateList, SummonIndex))) {
                logs.emplace_back(ItemInfoType::Mate, 1, ItemRoute::BoneShop, index);
                Reward(RewardMate, -1, ProductValue, db ? db->GetReverseConvertUnitIndex(SummonIndex) : -1, 1);
            }
            break;
        case Equipment: {
            // With EQUIPMENT_TYPE::NONE no branch matches, granted stays false and the offer is
            // not sold.
            bool granted = false;
            ItemInfoType type = ItemInfoType::None;
            if (EquipmentType == EQUIPMENT_TYPE::WEAPON) {
                granted = Copy(OwnedAt(save.userWeaponList, SummonIndex));
                type = ItemInfoType::Weapon;
            } else if (EquipmentType == EQUIPMENT_TYPE::ARMOR) {
                granted = Copy(OwnedAt(save.userArmorList, SummonIndex));
                type = ItemInfoType::Armor;
            } else if (EquipmentType == EQUIPMENT_TYPE::ACCESSORY) {
                granted = Copy(OwnedAt(save.userAccessoryList, SummonIndex));
                type = ItemInfoType::Accessory;
            }
            if (granted) {
                logs.emplace_back(type, 1, ItemRoute::BoneShop, index);
                Reward(RewardEquipment, static_cast<int>(EquipmentType), ProductValue,
                       db ? db->GetReverseConvertEquipmentIndex(SummonIndex, EquipmentType) : -1, 1);
            }
            break;
        }
        case Skill:
            if (UserSkillData* skill = OwnedAt(save.userSkillDataList, SummonIndex)) {
                if (skill->level == 0) {
                    skill->level = 1;
                    skill->isActivated = 1;
                }
                // Skills count their copies in stock, where units and equipment use exp.
                skill->stock += 1;
                logs.emplace_back(ItemInfoType::Skill, 1, ItemRoute::BoneShop, index);
                Reward(RewardSkill, -1, ProductValue, skill->index, 1);
            }
            break;
        default:
            break;
    }
    // An offer whose unit or item the save does not hold is not sold: nothing paid for nothing.
    if (rewards.empty()) {
        Debug::LogError("Bone shop slot " + std::to_string(slotIndex) + ": nothing to grant for kind " +
                        std::to_string(ProductIndex) + " / " + index);
        return;
    }
    // The sale is settled from here on: each path that refuses it has already returned, so logs,
    // pop-up, payment and quest progress happen once per purchase.
    QuorServer::GetItemLog(logs);
    if (Reward_instance_panel* panel = Reward_instance_panel::Instance()) panel->InitializePanel(rewards);
    user.GetGold(-ProductPrice);
    if (Top_panel* top = Top_panel::Instance()) top->UserGoodsSetting();
    if (DailyQuestPanel* quests = DailyQuestPanel::inst()) {
        quests->DailyQuestUpdate(BuyQuest, 1);
        quests->WeeklyQuestUpdate(BuyQuest, 1);
    }
    if (StartMissionPop* missions = StartMissionPop::inst()) missions->AddMissionProgress(BuyMission, 1);
    // The flag is kept twice: here for the next click, and below in the save's list under
    // slotIndex. The range test skips the second when that list has no entry for this slot.
    IsSoldOut = true;
    if (GameObject* soldout = soldoutImage.Get()) soldout->SetActive(true);
    if (slotIndex >= 0 && slotIndex < static_cast<int>(user.boneShopSoldOutList.size()))
        user.boneShopSoldOutList[static_cast<std::size_t>(slotIndex)] = true;
    // Saved only after the grant, the payment and the sold-out flag, so that one save holds all
    // three. An earlier save could keep the item without its price.
    Data::SaveLocal();
    if (New_shop_panel* shop = New_shop_panel::Instance()) shop->RefreshBoneShopProduct();
    AlarmRed::Check();
}
