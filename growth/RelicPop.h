#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "ui/Popups.h"

class RelicItemResource;
class RelicLibraryPanel;

// The relic goods pop-up: the player's mystery pieces and mystery upgrades, a way to the dungeons that drop them,
// and the relic library with its grade filters.
class RelicPop final : public Popups {
public:
    static constexpr int LibraryBarIndex = 1;

    std::vector<ObjectRef<RelicItemResource>> relicItemResourceList;
    ObjectRef<RelicLibraryPanel> relicLibraryPanel;

    static void Template(GameObject& root);

    // Opens or closes the pop-up as the bottom panel (stage modes only).
    static void _OnClickRelic();
    void _OnClickDungeon();
    // Every counter, in list order.
    void InitializeData();

    void OnEnable() override;
};
