#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

// The store purchase button: it carries the store product id and asks the store to buy it when tapped; the store's
// completion and failure reach its two events.
class IAPButton final : public Behaviour {
public:
    std::string productId;
    UiEvent<const StoreProduct&> onPurchaseComplete;
    UiEvent<const StoreProduct&, const std::string&> onPurchaseFailed;

    void Purchase() { Store::RequestPurchase(productId); }
};
