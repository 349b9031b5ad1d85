#pragma once
#include <string>
#include <vector>

#include "engine/text/Formatter.h"
#include "guide/UnlockPop.h"
#include "shop/BoneBuyPop.h"
#include "shop/BoneResetPop.h"
#include "shop/BoneShopPanel.h"
#include "shop/BoneShopProductSlot.h"
#include "shop/FriendshipBuyPop.h"
#include "shop/FriendshipResetPop.h"
#include "shop/FriendshipShopProductSlot.h"
#include "tests/growth/ShopFixture.h"
#include "ui/Reward_instance_panel.h"

// The shop with its bone tab open to the player, on a small bone-shop table: kind weights ticket 30, mini-game
// ticket 20, puppy 20, mate 10, equipment 10, skill 10 (bands up to 30, 50, 70, 80, 90); two ticket offers (1 and 3
// tickets), four mini-game kinds, three grades per unit kind. The friendship table has a summon-ticket row (50 %,
// 100 hearts a ticket), a mini-game row (30 %, 30 a ticket) and a bones row (20 %, 10,000 bones for 50).
class CurrencyShopFixture : public ShopFixture {
protected:
    static inline const DateTime Midnight = DateTime(2024, 5, 2, 0, 0, 0);

    void SetUp() override {
        ShopFixture::SetUp();
        BoneShopProbabilityInfo& info = store->boneShopProbabilityInfo;
        info.ticketProbability = 30;
        info.ticketProductList = {1, 3};
        info.ticketProbabilityList = {50, 50};
        info.ticketDefaultPriceList = {15000, 40000};
        info.rambleTicketProbability = 20;
        info.rambleTicketProductList = {0, 1, 2, 3};
        info.rambleTicketProbabilityList = {25, 25, 25, 25};
        info.rambleTicketDefaultPriceList = {10000, 12000, 12000, 12000};
        info.puppyProbability = 20;
        info.mateProbability = 10;
        info.equipmentProbability = 10;
        info.skillProbability = 10;
        for (auto* grades :
             {&info.puppyProductList, &info.mateProductList, &info.equipmentProductList, &info.skillProductList})
            *grades = {0, 1, 2};
        for (auto* odds : {&info.puppyProbabilityList, &info.mateProbabilityList, &info.equipmentProbabilityList,
                           &info.skillProbabilityList})
            *odds = {60, 30, 10};
        info.puppyDefaultPriceList = {20000, 60000, 180000};
        info.mateDefaultPriceList = {30000, 90000, 250000};
        info.equipmentDefaultPriceList = {20000, 60000, 180000};
        info.skillDefaultPriceList = {25000, 75000, 220000};
        // Puppies 0 (C), 100 (B), 200 (A), 300 and 301 (S); one item a grade for equipment and skills.
        store->puppyCountArr = {0, 1, 1, 1, 2, 0};
        for (auto* counts :
             {&store->weaponCountArr, &store->armorCountArr, &store->accessoryCountArr, &store->skillCountArr})
            *counts = {0, 1, 1, 1, 1, 1};
        store->friendshipShopProbabilityInfoList = {{0, 0, 0, 50, 100}, {1, 1, 0, 30, 30}, {2, 0, 10000, 20, 50}};
        UnlockPop::UnlockForTests(UnlockContentType::Shop_Bone);
    }

    // The shop opened on its bone tab.
    BoneShopPanel& BoneTab() {
        New_shop_panel& shop = OpenShop();
        shop.On_Click_menu(New_shop_panel::BoneMenu, true);
        return *shop.boneShopTab.Get();
    }

    static BoneShopProductSlot& BoneSlot(BoneShopPanel& tab, int i) {
        return *tab.boneShopProductList.at(static_cast<std::size_t>(i)).Get();
    }
    static FriendshipShopProductSlot& FriendshipSlot(BoneShopPanel& tab, int i) {
        return *tab.friendshipShopProductList.at(static_cast<std::size_t>(i)).Get();
    }

    static bool Shown(const Popups* pop) { return pop && pop->state == PopupState::Show; }
};
