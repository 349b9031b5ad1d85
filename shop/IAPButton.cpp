/*
 * Sends a button's product to the store and turns the store's answer into a StoreProduct for the
 * button's two events. Purchase starts the request, and its callbacks take catalog data from
 * FindProduct, then lay the reported values over it. Prices pass through Micros, which works on
 * the decimal text without floating point.
 */
#include "shop/IAPButton.h"

#include <cctype>

#include "engine/core/ObjectRef.h"

int64_t IAPButton::Micros(const std::string& decimal) {
    int64_t whole = 0;
    int64_t fraction = 0;
    int digits = 0;
    bool point = false;
    for (const char c : decimal) {
        // A second point, a sign, a comma or a space ends in the return of 0 below; an empty text
        // also gives 0.
        if (c == '.' && !point) {
            point = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            if (!point) {
                if (whole > 9'000'000'000'000) return 0;
                whole = whole * 10 + (c - '0');
            } else if (digits < 6) {
                fraction = fraction * 10 + (c - '0');
                ++digits;
            }
        } else {
            return 0;
        }
    }
    // Pads the fraction to six digits: "4.99" has fraction 99 after two digits, becomes 990000
    // here and returns 4990000.
    for (; digits < 6; ++digits) fraction *= 10;
    return whole * 1'000'000 + fraction;
}

std::optional<StoreProduct> IAPButton::FindProduct(const std::string& id) {
    const std::optional<Store::Product> found = Store::GetProduct(id);
    if (!found) return std::nullopt;
    StoreProduct product;
    product.definitionId = found->id;
    product.storeSpecificId = found->storeId;
    product.localizedPriceString = found->localizedPriceString;
    product.localizedPriceMicros = Micros(found->localizedPrice);
    product.isoCurrencyCode = found->isoCurrencyCode;
    return product;
}

void IAPButton::Purchase() {
    // The store answers through callbacks, so they hold a reference and give up if the button is
    // gone by then.
    const ObjectRef<IAPButton> self(this);
    Store::InitiatePurchase(
        productId,
        [self](const Store::Purchase& purchase) {
            IAPButton* live = self.Get();
            if (!live) return;
            // A product missing from the catalog starts blank, so the purchase is still reported,
            // just without a localized price string.
            StoreProduct product = FindProduct(purchase.definitionId).value_or(StoreProduct{});
            product.definitionId = purchase.definitionId;
            product.storeSpecificId = purchase.storeSpecificId;
            product.isoCurrencyCode = purchase.isoCurrencyCode;
            product.localizedPriceMicros = Micros(purchase.localizedPrice);
            product.receipt = purchase.receipt;
            product.transactionID = purchase.transactionId;
            product.purchase = purchase;
            live->onPurchaseComplete.Invoke(product);
        },
        [self](const std::string& id, Store::FailureReason reason) {
            IAPButton* live = self.Get();
            if (!live) return;
            // Price and currency come from the catalog alone here, since a failure brings only an
            // id and a reason.
            StoreProduct product = FindProduct(id).value_or(StoreProduct{});
            product.definitionId = id;
            product.failure = reason;
            live->onPurchaseFailed.Invoke(product, Store::ReasonName(reason));
        });
}
