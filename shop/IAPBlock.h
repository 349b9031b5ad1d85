#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

class IAPButton;

// The purchase switch on a store purchase button: the server's shop list shows or hides the product's card and
// opens or blocks its purchase (a blocked button buys the dummy product "block.iap"); the global block setting
// blocks every button until the app restarts.
class IAPBlock final : public Behaviour {
public:
    static constexpr const char* blockId = "block.iap";
    static constexpr const char* thisversion = "blockno1";

    ObjectRef<GameObject> packageObject;
    ObjectRef<IAPButton> iapbutton;
    ObjectRef<Button> button;
    std::string backupId;
    std::string storeId;

    // Every switch's Check, added when it starts; run when the shop list was fetched again.
    static inline UiEvent<> Refresh;

    // The server setting named by the flavor's iapBlock equals "blockno1".
    static bool isIAPBlock();

    void DisableIAP();
    void EnableIAP();
    void Check();
    // One frame, then Check.
    Routine Delay();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void ResetForTests() { Refresh.RemoveAllListeners(); }

private:
    void TakeOwnButtons();
    int refreshId = 0;
};
