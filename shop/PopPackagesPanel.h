#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "data/ProductData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/Popups.h"

class IAPButton;

// One package offer page of the carousel (hard, super-summon, mate): it sells its package row in the store and
// counts down to its offer's deadline.
class PackageOfferPage : public UiBehaviour {
public:
    int index = 0;
    ProductData productData;
    ObjectRef<RichText> priceText;
    ObjectRef<RichText> timeText;
    ObjectRef<IAPButton> iapButton;
    TimeSpan playtime;
    ObjectRef<GameObject> backImg;
    bool isActive = true;

    void InitializeObject(const ProductData* product);
    void OnClickPurchase();
    // Grants the row when it is an offer package (type 3); hands it to the tester purchase log in every case.
    void PurchaseReward();
    void GetReward();
    void OnClickCloseButton();

    void OnEnable() override;
    void Update() override;

    // The offer index 1, 2 or 3 and its deadline in the save.
    virtual int Offer() const = 0;
    int64_t& Deadline() const;
    // Whether the page ends its offer itself when the time is up (the mate page leaves it to the HUD).
    virtual bool ExpiresItself() const { return true; }
};

class HardPackagePop final : public PackageOfferPage {
public:
    int Offer() const override { return 1; }
};
class SuperSummonPackagePop final : public PackageOfferPage {
public:
    int Offer() const override { return 2; }
    void _OnClickExit();
};
class MatePackagePop final : public PackageOfferPage {
public:
    int Offer() const override { return 3; }
    bool ExpiresItself() const override { return false; }
};

// The first-purchase page: after the first store purchase it pays three day rewards, one per daily reset.
class FirstTimePackagePop final : public UiBehaviour {
public:
    static constexpr int64_t DayBones = 1'000'000;
    static constexpr int DayPuppies = 3;
    static constexpr int64_t DayMeat = 2'000;

    ObjectRef<GameObject> backImg;
    ObjectRef<RichText> timeText;
    ObjectRef<GameObject> timeBox;
    ObjectRef<GameObject> limitTextBox;
    std::vector<ObjectRef<GameObject>> rewardblinds;

    void OnClickGoShop();
    void OnClickCloseButton();
    void SetBlind();
    void GetBone(std::vector<ItemObjectInfo>& list);
    void GetPuppy(std::vector<ItemObjectInfo>& list);
    void GetMeat(std::vector<ItemObjectInfo>& list);

    void OnEnable() override;
    void Update() override;
};

// The pickup page: points to the shop while a pickup summon event runs.
class PickupPackagePop final : public UiBehaviour {
public:
    ObjectRef<GameObject> backImg;
    ObjectRef<RichText> dateText1;
    ObjectRef<RichText> dateText2;

    void _OnClickShop();
    void OnClickCloseButton();
    void SetDateText();
    static void SetTime(const std::string& eventtype, DateTime& start, DateTime& end);

    void OnEnable() override;
};

// The offers pop-up: a carousel of the five offer pages (0 first purchase, 1 hard, 2 super-summon, 3 mate,
// 4 pickup) over the top layer, with indicators and arrows.
class PopPackagesPanel final : public Popups {
public:
    static constexpr int TopSortOrder = 32000;
    static constexpr int PageCount = 5;
    // The package rows the hard, super-summon and mate pages sell.
    static constexpr std::array<int, 3> OfferRows = {59, 60, 61};

    std::vector<ObjectRef<GameObject>> packageList;
    std::vector<ObjectRef<GameObject>> curList = std::vector<ObjectRef<GameObject>>(PageCount);
    std::vector<ObjectRef<Image>> packageBottomBtnList;
    std::vector<ObjectRef<GameObject>> packageNextBtn;
    ObjectRef<GameObject> pickupPackage;
    int selected = -1;

    // The pages asked for, in order.
    static inline std::vector<int> openedPages;
    // Page objects shown when the scene has no offers pop-up (the HUD's own tests).
    static inline std::array<ObjectRef<GameObject>, PageCount> pages;

    static void Template(GameObject& root);

    void Show(int sortOrder) override;
    void CheckActivatePackage();
    void OffCurList();
    void ClosePopPanel();
    void _OnClickLeft();
    void _OnClickRight();

    // Opens the carousel on an offer and hands back its page.
    static GameObject* _OnClickFirstPackage() { return Open(0); }
    static GameObject* _OnClickHardPackage() { return Open(1); }
    static GameObject* _OnClickSpecialPackage() { return Open(2); }
    static GameObject* _OnClickMatePackage() { return Open(3); }
    // The scene's pop-up, made on first use; none without a registry.
    static PopPackagesPanel* Get();

    void OnEnable() override;

    static void ResetForTests() {
        pages = {};
        openedPages.clear();
    }

private:
    static GameObject* Open(int page);
    GameObject* OpenPage(int page);
    void Tint(int page, bool green);
    void Step(int direction);
};
