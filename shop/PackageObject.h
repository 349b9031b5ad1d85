#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/ItemLogData.h"
#include "data/ItemObjectInfo.h"
#include "data/ProductData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

class IAPButton;
class TextMeshPro_OutlineObject;
class RichText;
struct StoreProduct;

// A package card of the shop's package tab, and the one routine that turns a product record into changes of the
// save (GetReward with a record): the reward codes 0 to 27 are one table, one routine per code.
class PackageObject final : public UiBehaviour {
public:
    using Infos = std::vector<ItemObjectInfo>;
    using Logs = std::vector<ItemLogData>;
    // One reward code's grant: the record, the reward's position, the caller's index and the lists it fills.
    using Grant = void (*)(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);

    static constexpr int CodeCount = 28;

    int index = 0;
    int additionalIndex = 0;
    ProductData productData;
    ObjectRef<Image> purchaseButton;
    ObjectRef<IAPButton> iapButton;
    ObjectRef<TextMeshPro_OutlineObject> purchaseText;
    ObjectRef<TextMeshPro_OutlineObject> beforePurchaseText;
    ObjectRef<GameObject> soldOutObject;
    ObjectRef<Image> soldoutImage;
    ObjectRef<GameObject> eventImage;
    ObjectRef<GameObject> LimitTimeObject;
    ObjectRef<RichText> LimitTimeText;
    ObjectRef<RichText> limitText;
    std::vector<std::string> buttonSpriteList = {"package_buy_button", "package_soldout_button"};
    std::vector<std::string> soldoutSpriteList = {"soldout_stamp", "soldout_stamp_tw"};
    TimeSpan dailytime;
    TimeSpan weektime;
    bool isLimit = false;
    std::vector<ObjectRef<Image>> rewardImageList;

    // Every card's visibility check; cards join it when they are made and stay for the shop's life.
    static inline UiEvent<> SetActiveConditionAction;

    // A card numbered index under parent, with its widgets; store product id "package.<index>".
    static PackageObject& Create(GameObject& parent, int index, int additionalIndex = 0);

    // The grant of every reward of productdata in order, then the reward pop-up, the item log and AfterAction.
    // Never saves.
    static void GetReward(const ProductData& productdata, int _index, Infos& getinfos, Logs& logs,
                          const std::function<void()>& AfterAction);
    // The grant routine of a reward code; none for codes that grant nothing (3, 7, 9 and those outside 0-27).
    static Grant GrantOf(int code);

    static void GetBones(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetMeats(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetPuppy(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetEquip(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetSkill(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetSummonTicket(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetDungeonTicket(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetShovel(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetAutoDig(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetBuffEnhanced(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetShortStage(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetRemoveAD7Day(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetAutoBuffMonth(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetRemoveAD(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetAutoBuff(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetPuppyByGrade(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetLuckyBox(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetRambleTicket(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetSkillByGrade(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetEquipByGrade(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetSPuppyBox(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);
    static void GetRulletTicket(const ProductData& product, int p, int _index, Infos& getinfos, Logs& logs);

    // Keeps the row it has when given none.
    void InitializeObject(const ProductData* product);
    void SetActiveCondition();
    static bool IsBestStageInUser(int wantStage);
    void CompareBeforePack(int beforeidx);
    void SetLimit();
    void SetPurchaseButton();
    void SetPurchaseButtonUI();
    // The localized price (millionths) ÷ percent × 100, with no decimals.
    static std::string BeforePriceText(int wantSalePresent, int64_t priceMicros);
    void SetTimeText();
    // The sale percent of the crossed-out price; 0 when the card shows none.
    static int SalePercent(int card);

    void OnClickPurchase();
    void _SuccessBuy(const StoreProduct& product);
    void _FailBuy(const StoreProduct& product, const std::string& reason);
    void PurchaseReward();
    void GetReward();
    void AfterPurchase();
    // The information pop-up with this card's row, picture and price.
    void _OnClickPackageInfo();

    void Update() override;

    static void ResetForTests() { SetActiveConditionAction.RemoveAllListeners(); }

private:
    // This card's purchase count (per banner for the pickup cards), padded as the card reads it.
    int& Count();
    void SetSoldOut(bool soldOut);
    void ShopListCheck();
};
