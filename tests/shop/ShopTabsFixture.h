/*
 * Sets up the shop's product tables for the shop tests and clears the purchase state around each
 * of them. Set-up runs the base fixture first, resets the static store and pipeline state, then
 * appends generated rows; tear-down resets the same state before the base is taken down. Helpers
 * let a test find a package card by number and read whether it is shown or sold out.
 */
#pragma once
#include <string>

#include "engine/platform/Store.h"
#include "shop/IAPFunctions.h"
#include "shop/PackageObject.h"
#include "shop/QuorShopPackage.h"
#include "shop/ShopObject.h"
#include "tests/growth/ShopFixture.h"

// The shop over 65 package rows (row 0 removes advertisements, row 1 is the automatic buff, the others ordinary
// packages of 100 bones, one purchase each) and the 13 meat rows of the card grid: row 0 the free card, rows 1-6
// store meat, rows 7-12 meat packages.
class ShopTabsFixture : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Store::ResetForTests();
        IAPFunctions::ResetForTests();
        QuorShopPackage::ResetForTests();
        for (int r = 0; r < 65; ++r) {
            ProductData row;
            row.index = r;
            row.productName = "Package " + std::to_string(r);
            row.type = r == 0 ? 0 : r == 1 ? 1 : 2;
            row.rewardTypeList = {0};
            row.rewardEquipmentTypeList = {-1};
            row.rewardIndexList = {0};
            row.rewardValueList = {100};
            row.price = 9.99f;
            row.limit = 1;
            // Rows are appended, so index r is also position r only as long as the list starts
            // empty.
            store->packageProductDataList.push_back(row);
        }
        for (int r = 0; r < 13; ++r) {
            ProductData row;
            row.index = r;
            row.productName = "Meat " + std::to_string(r);
            // The type separates the three groups. Row 0 is type 0, free, with 30 meat; row 3 is
            // type 1 with 500 meat; row 7 is type 2 with 500 meat and 1,000,000 bones.
            row.type = r == 0 ? 0 : r < 7 ? 1 : 2;
            row.rewardTypeList = {r == 0 ? 1 : r < 7 ? 2 : 3};
            row.rewardValueList = {r == 0 ? 30 : 500};
            row.rewardBoneValueList = {r < 7 ? 0 : 1'000'000};
            row.price = r == 0 ? 0 : 0.99f;
            row.limit = 1;
            store->meatProductDataList.push_back(row);
        }
    }
    void TearDown() override {
        Store::ResetForTests();
        IAPFunctions::ResetForTests();
        QuorShopPackage::ResetForTests();
        PackageObject::ResetForTests();
        ShopFixture::TearDown();
    }

    PackageObject& PackageCard(New_shop_panel& shop, int number) {
        // Goes by the card's index, not its place in the list, and skips empty references.
        for (const ObjectRef<PackageObject>& card : shop.packageShopObjectList)
            if (card && card->index == number) return *card;
        // Marks the test as failed but still returns the first card, since a reference must refer
        // to something; the list must not be empty.
        ADD_FAILURE() << "no card " << number;
        return *shop.packageShopObjectList.front();
    }

    static bool SoldOut(const PackageObject& card) { return card.soldOutObject->activeSelf(); }
    static bool Shown(const PackageObject& card) { return card.gameObject().activeSelf(); }
};
