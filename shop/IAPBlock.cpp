/*
 * Opens or blocks a store button by swapping the product id it would buy. Start keeps the real id
 * and the store name looked up from it; Check then finds that name in QuorShopPackage::dic and
 * sets the card's visibility and the id. Check runs a frame after each enable and whenever the
 * shared Refresh event fires.
 */
#include "shop/IAPBlock.h"

#include "data/ENV.h"
#include "data/ServerSetting.h"
#include "shop/IAPButton.h"
#include "shop/QuorShopPackage.h"
#include "ui/UIManager.h"

bool IAPBlock::isIAPBlock() {
    return ServerSetting::GetSetting(ENV::now().iapBlock) == thisversion;
}

void IAPBlock::TakeOwnButtons() {
    // Fills only empty references, so one that was already assigned is kept.
    if (!iapbutton) iapbutton = gameObject().GetComponent<IAPButton>();
    if (!button) button = gameObject().GetComponent<Button>();
}

void IAPBlock::DisableIAP() {
    if (IAPButton* store = iapbutton.Get()) store->productId = blockId;
}

void IAPBlock::EnableIAP() {
    if (IAPButton* store = iapbutton.Get()) store->productId = backupId;
}

void IAPBlock::Awake() {
    TakeOwnButtons();
    const ObjectRef<IAPBlock> self(this);
    if (Button* tap = button.Get())
        tap->onClick.AddListener([self] {
            IAPBlock* live = self.Get();
            IAPButton* store = live ? live->iapbutton.Get() : nullptr;
            // The id is read at the time of the tap, so the notice follows the latest Check.
            if (!store || store->productId != blockId) return;
            if (UIManager* root = UIManager::Instance())
                root->SetVisibleSimpleNotice("It is not available for purchase now.");
        });
}

void IAPBlock::Start() {
    // The block comes first, so under the global block the kept id is the dummy one until the app restarts.
    if (isIAPBlock()) DisableIAP();
    const ObjectRef<IAPBlock> self(this);
    refreshId = Refresh.AddListener([self] {
        if (IAPBlock* live = self.Get()) live->Check();
    });
    if (IAPButton* store = iapbutton.Get()) {
        backupId = store->productId;
        storeId = QuorShopPackage::GetStoreName(backupId);
    } else {
        backupId = blockId;
    }
}

void IAPBlock::OnEnable() {
    StartCoroutine(Delay());
}

void IAPBlock::OnDestroy() {
    // Refresh is static and outlives this object, so its listener has to be taken off.
    Refresh.RemoveListener(refreshId);
}

Routine IAPBlock::Delay() {
    // The frame's wait lets Start set storeId and backupId before the first Check uses them.
    co_await NextFrame();
    Check();
}

void IAPBlock::Check() {
    TakeOwnButtons();
    IAPButton* store = iapbutton.Get();
    if (!store) return;
    const auto entry = QuorShopPackage::dic.find(storeId);
    if (entry != QuorShopPackage::dic.end()) {
        if (GameObject* card = packageObject.Get()) card->SetActive(entry->second.show);
        if (entry->second.sale) {
            // Under the global block backupId is itself the dummy id, so this leaves the button
            // blocked.
            EnableIAP();
            return;
        }
        DisableIAP();
        return;
    }
    // For a product missing from the list, an open button has its card hidden and keeps its id; a
    // blocked one stays blocked and its card is left as it was.
    if (store->productId != blockId) {
        if (GameObject* card = packageObject.Get()) card->SetActive(false);
        return;
    }
    DisableIAP();
}
