#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// The upgrade screen, so far only the skill panel's home: every mode switch puts the panel back under it.
class Upgrade_panel final : public Behaviour {
public:
    ObjectRef<GameObject> skillpanel;
    ObjectRef<GameObject> skillpanelParent;
    // The HUD point the burrow strike's puppy digs out from (an object with a rect transform on the panel).
    ObjectRef<GameObject> burrowStrikeTarget;

    static Upgrade_panel* Instance() { return instance.Get(); }
    void InitializeUpgradeCost() {}
    // Puts skillpanel back under skillpanelParent.
    void ReturnSkillPanel();

protected:
    void OnAttach() override { instance = this; }

private:
    static inline ObjectRef<Upgrade_panel> instance;
};
